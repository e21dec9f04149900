#include "properties/page_properties.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "properties/source_patch.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;
using namespace ui;

namespace {

Text page_value(const PropertyDescription& d, const PageView& page) {
  switch (d.property) {
    case Property::left: return std::to_string(page.left);
    case Property::top: return std::to_string(page.top);
    case Property::width: return std::to_string(page.width);
    case Property::height: return std::to_string(page.height);
    case Property::caption: return page.title;
    case Property::visible: return page.visible ? GB("真") : GB("假");
    case Property::background_colour: return page.colour_text;
    case Property::picture_path: return page.picture_path;
    default: return gb(d.initial);
  }
}

}  // namespace

std::vector<RowText> page_property_rows(const PageView& page) {
  static const std::vector<Text> captions = [] {
    std::vector<Text> c;
    for (const PropertyDescription& d : kPageProperties) c.push_back(gb(d.caption));
    return c;
  }();
  std::vector<RowText> rows{{GB("属性"), GB("属性值")}};
  for (size_t i = 0; i < kPageProperties.size(); ++i)
    rows.push_back({captions[i], page_value(kPageProperties[i], page)});
  return rows;
}

namespace {

// Whether the editor is laid over one of the rows of the grid's target.
bool serves_target(const GridTarget& target, GridEditor editor) {
  return target.editors_shown && editor_target(editor).kind == target.kind;
}

}  // namespace

void hide_editors_before_refill(Forms& f) {
  const GridTarget& target = state().selection.grid_target;
  for (const main_window::GridEditorControl& c : main_window::kGridEditors) {
    const ComponentRef editor = main_control(f, c.name);
    // One that show_editors_over_rows lays over the same kind's rows again
    // stays up: hidden and shown in one step, it would be drawn twice and
    // the grid under it once more. A focused one goes, and the focus with it.
    if (serves_target(target, c.editor) && !f.has_focus(editor)) continue;
    set_visible(f, editor, false);
  }
  set_visible(f, main_control(f, main_window::kPictureDialog), false);
}

void show_page_rows(Forms& f, const PageView& page) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  f.reset_grid(grid);
  state().selection.grid_target = {};
  const std::vector<RowText> rows = page_property_rows(page);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    f.set_grid_cell(grid, row, 0, rows[row].caption);
    f.set_grid_cell(grid, row, 1, rows[row].value);
  }
  hide_editors_before_refill(f);
  show_editors_over_rows(f);  // the value column fitted beside the grid's scroll bar
}

PageView canvas_page_view(Forms& f) {
  // The page's own colour and size as kept, not whatever the screen shows
  // under the mouse (another window, a component or the background picture)
  // or the start page made of the canvas; the canvas's own before a page
  // has them.
  const ProgramState& s = state();
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  PageView page;
  page.left = f.get_int(canvas, Prop::left);
  page.top = f.get_int(canvas, Prop::top);
  page.width = s.page_size ? (*s.page_size)[0] : f.get_int(canvas, Prop::width);
  page.height = s.page_size ? (*s.page_size)[1] : f.get_int(canvas, Prop::height);
  page.title = s.page_title;
  page.visible = f.get_bool(canvas, Prop::visible);
  page.colour_text =
      s.page_background_colour ? s.page_background_colour->text : colour_text(f.get_int(canvas, Prop::back_colour));
  page.picture_path = s.page_background_picture_path;
  return page;
}

void show_page_properties(Forms& f) {
  ProgramState& s = state();
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  // A page without a colour of its own yet takes the canvas's; the canvas
  // shows the page's.
  if (!s.page_background_colour) {
    const int canvas_colour = f.get_int(canvas, Prop::back_colour);
    s.page_background_colour = PageColour{colour_text(canvas_colour), canvas_colour};
  }
  f.set_int(canvas, Prop::back_colour, s.page_background_colour->rgb);
  show_page_rows(f, canvas_page_view(f));
  // The swatch shows the colour its row says, not the one chosen last.
  f.set_int(main_control(f, main_window::kPageColourPicker), Prop::colour, s.page_background_colour->rgb);
  for (std::string_view handle : designer_window::kHandles) set_visible(f, designer_control(f, handle), false);
  s.selection.grid_target.editors_shown = true;
  show_editors_over_rows(f);
}

void take_page_colour(Forms& f, const Text& colour, int rgb) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.set_int(canvas, Prop::back_colour, rgb);
  state().page_background_colour = PageColour{colour, f.get_int(canvas, Prop::back_colour), true};
  f.set_int(main_control(f, main_window::kPageColourPicker), Prop::colour, rgb);
  patch_page_source_property(f, {PatchProperty::background_colour, colour});
}

void idle_property_grid(Forms& f) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  f.set_bool(grid, Prop::disabled, true);
  // No rows of a page or component that is not shown: the header alone.
  f.reset_grid(grid);
  const RowText header = page_property_rows({}).front();
  f.set_grid_cell(grid, 0, 0, header.caption);
  f.set_grid_cell(grid, 0, 1, header.value);
  state().selection.grid_target.editors_shown = false;
  hide_editors_before_refill(f);
  show_editors_over_rows(f);
}

void show_editors_over_rows(Forms& f) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  const GridTarget& target = state().selection.grid_target;
  // The value column no wider than the visible cells leave it beside the
  // grid's scroll bar (the two columns end 4 pixels short of the grid's
  // width as designed), so that the grid never scrolls sideways and its
  // editors end where the cells do.
  const int cells_width = std::min(f.get_int(grid, Prop::width) - 4, f.get_int(grid, Prop::client_width));
  f.set_grid_column_width(grid, 1, std::max(1, cells_width - f.grid_column_width(grid, 0)));
  std::array<int, kPropertyGridRowCount> margins{};
  for (const main_window::GridEditorControl& c : main_window::kGridEditors) {
    const EditorTarget place = editor_target(c.editor);
    const std::optional<Forms::RowPlace> row =
        serves_target(target, c.editor) ? f.grid_row_place(grid, place.row) : std::nullopt;
    const ComponentRef editor = main_control(f, c.name);
    set_visible(f, editor, row.has_value());
    if (!row) continue;
    f.set_int(editor, Prop::top, row->top);
    // A path or a colour text stays readable left of a label or swatch.
    if (editor_role(c.editor) != EditorRole::choice)
      margins[static_cast<size_t>(place.row)] = row->left + row->width - f.get_int(editor, Prop::left);
  }
  for (int row = 0; row < kPropertyGridRowCount; ++row)
    f.set_grid_cell_right_margin(grid, row, 1, margins[static_cast<size_t>(row)]);
}

}  // namespace corvane::properties
