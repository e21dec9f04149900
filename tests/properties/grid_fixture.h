// The real program with its designer shown and its property grid in reach
// of the user: components placed, selected with the mouse, cells edited as
// a user edits them, the page source and the live preview file read back.
#pragma once

#include <filesystem>
#include <string>

#include "common/files.h"
#include "designer/page_refresh.h"
#include "designer/surface_fixture.h"
#include "platform/editor/code_editor.h"
#include "properties/page_properties.h"
#include "model/record_texts.h"

namespace corvane::app::testing {

class GridProgram : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    start_design();
    // The HTML page's tab in front, as a page shows it, the start page
    // gone: the grid and the event list are live.
    state().current_dialect = Dialect::html;
    set_visible(*forms_, main(main_window::kProjectTabs), true);
    set_visible(*forms_, designer(designer_window::kStartPage), false);
    forms_->set_bool(grid(), platform::Prop::disabled, false);
    driver_->choose_tab(main(main_window::kFunctionTabs), 2);
  }
  ComponentRef grid() { return main(main_window::kPropertyGrid); }
  Text preview() { return read_file(preview_file()).value_or("(no preview)"); }
  // Types `text` (UTF-8) into the value cell of `row` and presses Enter.
  void edit(int row, const char* text) { EXPECT_TRUE(driver_->edit_cell(grid(), row, 1, gb(text))) << row; }
  // The record of component `number` of `kind`, in UTF-8.
  std::string record(ComponentKind kind, int number) {
    const std::vector<DesignRecord>& records = state().design.records_of(kind);
    const int at = find_design_record(records, component_name(kind, number));
    return at < 0 ? std::string("(none)") : corvane::testing::record_utf8(records[static_cast<size_t>(at)]);
  }
  std::string hwnd(ComponentRef ref) { return std::to_string(forms_->hwnd(ref)); }
  bool holds_text(const Text& text, const char* utf8_part) { return search_text(text, gb(utf8_part)) > 0; }
};

}  // namespace corvane::app::testing
