#include "properties/grid_edit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/code_names.h"
#include "codegen/event_code.h"
#include "codegen/property_patch.h"
#include "codegen/rename_code.h"
#include "common/colour.h"
#include "designer/code_sync.h"
#include "designer/component_state.h"
#include "designer/design_view.h"
#include "designer/handles.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/design_limits.h"
#include "model/design_records.h"
#include "model/kind_descriptor.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "properties/combo_items_dialog.h"
#include "properties/fill_properties.h"
#include "properties/page_properties.h"
#include "properties/property_editors.h"
#include "properties/source_patch.h"
#include "properties/record_update.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace corvane::properties {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

ComponentRef property_grid(Forms& f) { return ui::main_control(f, main_window::kPropertyGrid); }
Text value_cell(Forms& f, int row) { return f.grid_cell(property_grid(f), row, 1); }

// Makes the value cell of `row` read `text` (no write when it does).
void show_value(Forms& f, int row, const Text& text) {
  if (value_cell(f, row) != text) f.set_grid_cell(property_grid(f), row, 1, text);
}

// The number the text of `row` gives, set as property `p` of `target`; the
// cell then shows what the control took.
void apply_number(Forms& f, int row, ComponentRef target, Prop p) {
  f.set_int(target, p, parse_int(value_cell(f, row)));
  show_value(f, row, std::to_string(f.get_int(target, p)));
}

void apply_geometry(Forms& f, ComponentRef target) {
  apply_number(f, kLeftRow, target, Prop::left);
  apply_number(f, kTopRow, target, Prop::top);
  apply_number(f, kWidthRow, target, Prop::width);
  apply_number(f, kHeightRow, target, Prop::height);
}

// The rows whose value applies nothing, where starting an edit beeps.
const std::vector<int>& warned_rows(const GridTarget& target) {
  static const std::vector<int> page_rows = [] {
    std::vector<int> rows;
    for (size_t i = 0; i < kPageProperties.size(); ++i)
      if (kPageProperties[i].beeps) rows.push_back(static_cast<int>(i) + 1);
    return rows;
  }();
  if (target.is_page()) return page_rows;
  return kind_descriptor(*target.kind).warned_rows;
}

// --- The page ---------------------------------------------------------------

Text page_row_caption(int row) {
  const std::vector<RowText> rows = page_property_rows({});
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].caption : Text();
}

void apply_page_edit(Forms& f, int row) {
  // Rows below the page's last stay empty.
  if (page_row_caption(row).empty()) {
    show_value(f, row, {});
    return;
  }
  ProgramState& s = state();
  const ComponentRef canvas = ui::designer_control(f, designer_window::kCanvas);
  constexpr int kVisibleRow = page_row(Property::visible), kTitleRow = page_row(Property::caption),
                kColourRow = page_row(Property::background_colour), kPictureRow = page_row(Property::picture_path);
  // The rows that apply nothing show their values again.
  show_value(f, kNameRow, GB("窗口"));
  show_value(f, kVisibleRow, f.get_bool(canvas, Prop::visible) ? GB("真") : GB("假"));
  show_value(f, page_row(Property::window_class), GB("窗口"));
  apply_geometry(f, canvas);
  s.page_size = std::array<int, 2>{f.get_int(canvas, Prop::width), f.get_int(canvas, Prop::height)};
  designer::fit_scroll_range(f);
  const Text title = value_cell(f, kTitleRow);
  const bool retitled = title != s.page_title;
  ui::set_page_title(f, title);
  if (row == kTitleRow) {
    if (retitled) patch_page_source_property(f, {PatchProperty::caption, title});
  } else if (row == kColourRow) {
    const Text colour = value_cell(f, kColourRow);
    const std::optional<int> rgb = colour_of_text(colour);
    if (!rgb) {
      // Nothing but a colour reaches the page: the row shows the page's again.
      show_value(f, kColourRow, s.page_background_colour ? s.page_background_colour->text : Text());
      designer::show_refusal(
          f, GB("属性“背景颜色”的值“") + colour + GB("”不是颜色（#和六位十六进制数字，如#FF0000），属性未改动。"),
          MessageCause::grid_value);
      return;
    }
    take_page_colour(f, colour, *rgb);
  } else if (row == kPictureRow) {
    // The path as it was (an edit ended unchanged) reads no file again.
    const Text path = value_cell(f, kPictureRow);
    if (path == s.page_background_picture_path) return;
    take_page_picture(f, path);
    patch_page_source_property(f, {PatchProperty::picture_path, path});
  }
}

// --- A component ------------------------------------------------------------

// A radio button or check box goes by a code name from its caption in the
// page source: a new caption gives it a new one (clashing with no other
// component's), its code follows (renamed, the caption beside its box
// rewritten), and so do its event marks and, when it is selected, the
// selection's name.
void recaption_choice(Forms& f, ComponentKind kind, ComponentRef ref, const Text& old_name) {
  ProgramState& s = state();
  const Text caption = f.get_text(ref, Prop::caption);
  const Text new_name = give_code_name(s.design, designer::FormsComponentReader(f), ref,
                                       component_name(kind, f.get_int(ref, Prop::tag)), caption);
  if (old_name != new_name) {
    for (EventMark& mark : s.event_marks)
      if (mark.name == old_name) mark.name = new_name;
    for (std::optional<PickedEvent>& picked : s.design.picked_event)
      if (picked && picked->component == old_name) picked->component = new_name;
    if (s.selection.ref == ref) s.selection.name = new_name;
  }
  designer::sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    return recaption_choice_code(lines, mode, old_name, new_name, caption);
  });
}

// A colour typed into a row with a colour picker shows in the picker too,
// which the design record keeps beside the text.
void show_typed_colour_in_swatch(Forms& f, ComponentKind kind, int row) {
  for (const EditorSetting& e : component_property_editors(kind)) {
    if (e.row != row || e.colour < 0) continue;
    if (const std::optional<int> rgb = colour_of_text(value_cell(f, row)))
      f.set_int(ui::main_control(f, e.control), Prop::colour, *rgb);
  }
}

void apply_component_edit(Forms& f, ComponentKind kind, ComponentRef ref, int row) {
  const PropertyDescription* edited = at_row(kind, row);
  // Rows below the kind's last stay empty.
  if (!edited) {
    show_value(f, row, {});
    return;
  }
  // The rows that apply nothing show the component's own values again.
  if (edited->property == Property::name || edited->property == Property::visible) {
    const std::vector<RowText> rows = component_property_rows(kind, designer::read_component_values(f, kind, ref));
    show_value(f, row, rows[static_cast<size_t>(row)].value);
  }
  const Text old_code_name = designer::code_name(f, kind, ref);
  const Text old_caption = kind_descriptor(kind).captioned ? f.get_text(ref, Prop::caption) : Text();
  apply_geometry(f, ref);
  if (kind_descriptor(kind).captioned) f.set_text(ref, Prop::caption, value_cell(f, grid_row(kind, Property::caption)));
  constexpr int kRowHeightRow = grid_row(ComponentKind::table, Property::row_height),
                kColumnWidthRow = grid_row(ComponentKind::table, Property::column_width),
                kRowCountRow = grid_row(ComponentKind::table, Property::row_count),
                kColumnCountRow = grid_row(ComponentKind::table, Property::column_count);
  if (kind == ComponentKind::table) {
    apply_number(f, kRowCountRow, ref, Prop::row_count);
    apply_number(f, kColumnCountRow, ref, Prop::column_count);
    f.set_grid_row_height(ref, -1, parse_int(value_cell(f, kRowHeightRow)));
    f.set_grid_column_width(ref, -1, parse_int(value_cell(f, kColumnWidthRow)));
    show_value(f, kRowHeightRow,
               std::to_string(f.get_int(ref, Prop::row_count) > 0 ? f.grid_row_height(ref, 0)
                                                                  : parse_int(value_cell(f, kRowHeightRow))));
    show_value(f, kColumnWidthRow,
               std::to_string(f.get_int(ref, Prop::column_count) > 0 ? f.grid_column_width(ref, 0)
                                                                     : parse_int(value_cell(f, kColumnWidthRow))));
  }
  // A typed colour shows as the page will show it, and in its swatch.
  if (editor_role(edited->editor) == EditorRole::colour) designer::show_colour_field(f, kind, ref, value_cell(f, row));
  show_typed_colour_in_swatch(f, kind, row);
  update_design_record(f, kind, ref);
  if (state().selection.ref == ref && f.get_bool(designer::handle_control(f, 1), Prop::visible))
    designer::place_handles(f, ref);

  if (kind_descriptor(kind).named_by_caption && edited->property == Property::caption) {
    if (f.get_text(ref, Prop::caption) != old_caption) recaption_choice(f, kind, ref, old_code_name);
  } else if (kind == ComponentKind::table && (row == kRowCountRow || row == kColumnCountRow)) {
    designer::sync_table_cells_to_code(f, ref);
  } else if (const std::optional<PatchProperty> p = patch_property_of(kind, edited->property)) {
    patch_component_source(f, kind, ref, {*p, value_cell(f, row)});
  } else {
    refresh_page_source(f);
  }
}

// A refused value changes nothing: the cell reads as it did before the
// edit and the information pane says why (`why`, after the row's caption).
void refuse_value(Forms& f, int row, const GridTarget& target, const std::optional<ShownComponent>& component,
                  const Text& why) {
  const SelectionState& s = state().selection;
  if (s.edited_row == row) {
    f.set_grid_cell(property_grid(f), row, 1, s.value_before_edit);
  } else if (target.is_page()) {
    show_page_properties(f);
  } else {
    fill_properties(f, component->kind, component->ref);
  }
  const Text caption = target.is_page() ? page_row_caption(row) : property_row_caption(component->kind, row);
  designer::show_refusal(f, GB("属性“") + caption + GB("”的值") + why + GB("，属性未改动。"), MessageCause::grid_value);
}

// Why `value` typed into `row` would take the design past a limit it is
// saved and opened within (kDesignLimits, the tables' cells), or nothing.
std::optional<Text> past_limit(Forms& f, int row, const GridTarget& target,
                               const std::optional<ShownComponent>& component, const Text& value) {
  const PropertyDescription* edited = target.is_page() ? at_row(kPageProperties, row) : at_row(component->kind, row);
  if (!edited) return std::nullopt;
  const std::optional<DesignLimit> limit = design_limit(edited->property, target.is_page());
  if (!limit) return std::nullopt;
  const int v = parse_int(value);
  const Text quoted = GB("“") + value + GB("”");
  if (const std::optional<Text> past = past_limit_words(*limit, v)) return quoted + *past;
  if (!target.is_page() && component->kind == ComponentKind::table &&
      (edited->property == Property::row_count || edited->property == Property::column_count)) {
    const int other =
        f.get_int(component->ref, edited->property == Property::row_count ? Prop::column_count : Prop::row_count);
    if (designer::design_table_cells(f, component->ref) + static_cast<long long>(v) * other > kMaxTableCells)
      return quoted + GB("会使设计中表格的单元格超过 ") + std::to_string(kMaxTableCells) + GB(" 个的上限");
  }
  return std::nullopt;
}

}  // namespace

void warn_on_read_only_property_row(Forms& f, int row) {
  const std::vector<int>& rows = warned_rows(state().selection.grid_target);
  if (std::find(rows.begin(), rows.end(), row) != rows.end()) f.services().beep();
}

void start_property_grid_edit(Forms& f, int row) {
  SelectionState& s = state().selection;
  s.edited_row = row;
  s.value_before_edit = value_cell(f, row);
  warn_on_read_only_property_row(f, row);
}

void apply_property_grid_edit(Forms& f, int row, int column) {
  if (row < 1 || row >= kPropertyGridRowCount) return;
  const ComponentRef grid = property_grid(f);
  const GridTarget target = state().selection.grid_target;
  // Rows that are not live (the start page's, another dialect's tab in
  // front) apply nothing.
  if (!target.editors_shown) return;
  const std::optional<ShownComponent> component = shown_component(f);
  if (!target.is_page() && !component) return;
  // A property's name typed over reads as it did; nothing changed.
  if (column == 0) {
    const Text caption = target.is_page() ? page_row_caption(row) : property_row_caption(component->kind, row);
    if (f.grid_cell(grid, row, 0) != caption) f.set_grid_cell(grid, row, 0, caption);
    return;
  }
  const std::optional<Text> read = f.try_grid_cell(grid, row, 1);
  if (!read) {
    // A value holding a character GB2312 cannot store would reach the
    // design, the page and the saved file as "?".
    const std::string character = f.unstorable_character_in_cell(grid, row, 1);
    refuse_value(f, row, target, component, GB("中") + designer::unstorable_words(character));
    return;
  }
  // A "|" would split the record the value goes into.
  const Text& typed = *read;
  const Text stored = record_value(typed);
  if (const std::optional<Text> past = past_limit(f, row, target, component, stored)) {
    refuse_value(f, row, target, component, *past);
    return;
  }
  if (stored != typed) show_value(f, row, stored);
  // A value taken: what the grid refused before no longer stands.
  ui::forget_document_message_on(f, Dialect::html, MessageCause::grid_value);
  if (target.is_page()) {
    apply_page_edit(f, row);
  } else {
    apply_component_edit(f, component->kind, component->ref, row);
  }
}

void bind_property_grid(Forms& f) {
  f.bind(WindowId::main, gb(main_window::kPropertyGrid), EventKind::cell_edit_start,
         [&f](EventArgs& a) { start_property_grid_edit(f, a.row); });
  f.bind(WindowId::main, gb(main_window::kPropertyGrid), EventKind::cell_edit_end,
         [&f](EventArgs& a) { apply_property_grid_edit(f, a.row, a.column); });
  f.bind(WindowId::main, gb(main_window::kPropertyGrid), EventKind::scroll_changed,
         [&f](EventArgs&) { show_editors_over_rows(f); });
  bind_property_editors(f);
  bind_combo_items_dialog(f);
}

}  // namespace corvane::properties
