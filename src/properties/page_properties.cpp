#include "properties/page_properties.h"

#include <string>

#include "forms/designer_window.h"
#include "forms/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;
using namespace ui;

std::vector<GridRow> page_property_rows(const PageView& page) {
  const Text yes_no = page.visible ? GB("真") : GB("假");
  return {
      {GB("属性"), GB("属性值")},
      {GB("名称"), GB("窗口")},
      {GB("左边"), std::to_string(page.left)},
      {GB("上边"), std::to_string(page.top)},
      {GB("宽度"), std::to_string(page.width)},
      {GB("高度"), std::to_string(page.height)},
      {GB("标题"), page.title},
      {GB("可视"), yes_no},
      {GB("背景颜色"), page.colour_text},
      {GB("背景图片"), page.picture_path},
      {GB("窗口类名"), GB("窗口")},
  };
}

void hide_property_editors(Forms& f) {
  for (std::string_view name :
       {main_window::kPageColourPicker, main_window::kBackgroundLabel, main_window::kMovieAddressLabel, main_window::kPictureDialog, main_window::kBorderColourPicker,
        main_window::kTopLeftColourPicker, main_window::kBottomRightColourPicker, main_window::kBackColourPicker, main_window::kStyleCombo, main_window::kAutoPlayCombo,
        main_window::kLoopCombo, main_window::kHiddenCombo, main_window::kButtonTypeCombo, main_window::kInputModeCombo, main_window::kComboItemsLabel,
        main_window::kFontCombo, main_window::kFontSizeCombo, main_window::kPictureLabel, main_window::kBarColourPicker, main_window::kTextColourPicker}) {
    set_visible(f, main_control(f, name), false);
  }
}

void show_page_rows(Forms& f, const PageView& page) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  f.reset_grid(grid);
  state().grid_target = {};
  const std::vector<GridRow> rows = page_property_rows(page);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    f.set_grid_cell(grid, row, 0, rows[row].caption);
    f.set_grid_cell(grid, row, 1, rows[row].value);
  }
  hide_property_editors(f);
}

PageView canvas_page_view(Forms& f) {
  // The canvas's own colour, not whatever the screen shows under the mouse
  // (another window, a component or the background picture).
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  PageView page;
  page.left = f.get_int(canvas, Prop::left);
  page.top = f.get_int(canvas, Prop::top);
  page.width = f.get_int(canvas, Prop::width);
  page.height = f.get_int(canvas, Prop::height);
  page.title = f.get_text(kDesignerWindowRef, Prop::caption);
  page.visible = f.get_bool(canvas, Prop::visible);
  page.colour_text = colour_text(f.get_int(canvas, Prop::back_colour));
  page.picture_path = state().page_background_picture_path;
  return page;
}

void show_page_properties(Forms& f) {
  const PageView page = canvas_page_view(f);
  state().page_background_colour =
      page.colour_text + std::to_string(f.get_int(designer_control(f, designer_window::kCanvas), Prop::back_colour));
  show_page_rows(f, page);
  for (int i = 1; i <= 8; ++i) {
    set_visible(f, designer_control(f, "画板" + std::to_string(i)), false);
  }
  set_visible(f, main_control(f, main_window::kPageColourPicker), true);
  set_visible(f, main_control(f, main_window::kBackgroundLabel), true);
}

}  // namespace corvane::properties
