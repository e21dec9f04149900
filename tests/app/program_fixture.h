// Runs the real program in this process on scripted services, with its own
// run directory, for tests that drive it through the test driver.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "common/text.h"
#include "model/program_state.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_driver.h"
#include "translate/compile.h"
#include "ui/controls.h"

namespace corvane {

// The live preview of `page` as the program writes it while no player's
// media file is in the test folder.
inline Text preview_without_media(std::string_view page) {
  return preview_page_text(page, [](std::string_view) { return false; });
}

}  // namespace corvane

namespace corvane::app::testing {

// The tests reach the windows' controls by name, as the handlers do.
using namespace ::corvane::ui;

// One application object for the whole test program.
void ensure_application();

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes one key of the settings file beside the program (UTF-8 texts).
  void write_setting(std::string_view section, std::string_view key, std::string_view value);
  // Puts an empty file into the examples folder.
  void add_example(const std::string& utf8_name);
  // Starts the program: the main window's created handler runs to its end.
  void start();
  // Starts the program and a new HTML page as the user does: "新建(&X)",
  // then a press on the start page's HTML picture.
  void start_new_page();

  // The run folder as a program text (GB2312), a file in it as a program
  // text, and the same file as a path; names in UTF-8.
  Text dir() const { return *transcode_bytes(run_dir_.string(), "UTF-8", "GB2312"); }
  Text in_dir(std::string_view utf8_name) const { return dir() + "/" + gb(utf8_name); }
  std::filesystem::path native(std::string_view utf8_name) const { return run_dir_ / std::string(utf8_name); }

  ComponentRef main(std::string_view name) { return main_control(*forms_, name); }
  ComponentRef designer(std::string_view name) { return designer_control(*forms_, name); }
  int get(ComponentRef ref, platform::Prop p) { return forms_->get_int(ref, p); }
  bool visible(ComponentRef ref) { return get(ref, platform::Prop::visible) != 0; }

  std::filesystem::path run_dir_;
  platform::ScriptedServices services_;
  std::unique_ptr<platform::Forms> forms_;
  std::unique_ptr<platform::TestDriver> driver_;
};

}  // namespace corvane::app::testing
