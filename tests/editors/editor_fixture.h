// The real program with its HTML editor shown, for typing into the hinting
// editors through the test driver.
#pragma once

#include <string>
#include <vector>

#include "app/program_fixture.h"
#include "platform/editor/code_editor.h"

namespace corvane::editors::testing {

class EditorTest : public app::testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    for (std::string_view name : {main_window::kProjectTabs, main_window::kHtmlEditor, main_window::kCssEditor})
      ui::set_visible(*forms_, main(name), true);
    // The HTML page's tab, as a started page shows it.
    forms_->set_sub_page_hidden(main(main_window::kProjectTabs), 0, 0);
  }
  platform::CodeEditor& editor(std::string_view name = main_window::kHtmlEditor) { return *forms_->editor(main(name)); }
  // Sets an editor's UTF-8 text; "|" marks the caret.
  void set_text(std::string text, std::string_view name = main_window::kHtmlEditor) {
    const size_t caret = text.find('|');
    text.erase(caret, 1);
    editor(name).set_utf8_text(text);
    editor(name).set_selection(static_cast<int>(caret), static_cast<int>(caret));
  }
  std::string text(std::string_view name = main_window::kHtmlEditor) { return editor(name).utf8_text(); }
  void type(std::string_view utf8_text, std::string_view name = main_window::kHtmlEditor) {
    driver_->type(main(name), gb(utf8_text));
  }
  // The items of a hint list, as UTF-8.
  std::vector<std::string> items(std::string_view list = main_window::kHtmlHintList) {
    std::vector<std::string> out;
    for (const Text& t : forms_->items(main(list))) out.push_back(utf8(t));
    return out;
  }
  int index_of(const std::string& item, std::string_view list = main_window::kHtmlHintList) {
    const auto all = items(list);
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == item) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace corvane::editors::testing
