// Code editors and web browsers: the widgets of src/platform/editor hosted
// as controls. A code editor reports its mouse, key and character events
// itself, before it handles them.
#pragma once

#include <memory>

#include "platform/controls/control.h"

namespace corvane::platform {

class CodeEditor;
class WebBrowser;

class CodeEditorControl : public Control {
 public:
  ~CodeEditorControl() override;
  void build(const BuildContext& ctx) override;
  bool reports_own_input() const override { return editor_ != nullptr; }
  void release() override;
  void release_with_window() override;
  CodeEditor* editor() const { return editor_.get(); }

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;

 private:
  void silence_and_release();
  std::shared_ptr<CodeEditor> editor_;
};

class WebBrowserControl : public Control {
 public:
  ~WebBrowserControl() override;
  void build(const BuildContext& ctx) override;
  std::optional<Text> text(Prop p, bool strict) const override;
  bool set_text(Prop p, const Text& bytes, const QString& q) override;
  void release() override;
  void release_with_window() override;
  WebBrowser* browser() const { return browser_.get(); }

 private:
  std::shared_ptr<WebBrowser> browser_;
  Text address_;  // without a browser in the build
};

}  // namespace corvane::platform
