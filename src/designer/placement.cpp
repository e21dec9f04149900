#include "designer/placement.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "codegen/code_names.h"
#include "codegen/insert_code.h"
#include "designer/code_sync.h"
#include "designer/component_state.h"
#include "designer/handles.h"
#include "designer/hooks.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/tools.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/design_limits.h"
#include "model/design_records.h"
#include "model/kind_descriptor.h"
#include "model/program_state.h"
#include "model/properties.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

namespace {

bool switch_checked(Forms& f, std::string_view name) {
  return f.get_int(ui::main_control(f, name), Prop::checked) == 1;
}

// The values of the new component's first design record: its own
// properties as they read now and what the kind's grid fill left behind.
PlacementValues placement_values(Forms& f, ComponentKind kind, ComponentRef ref) {
  return {read_component_values(f, kind, ref),
          f.grid_cell(ui::main_control(f, main_window::kPropertyGrid), kNameRow, 1),
          f.get_text(ui::main_control(f, main_window::kInputModeCombo), Prop::caption)};
}

// One press on a tool places one component: the tool looks normal again,
// the pointers are plain, and an armed placement is spent.
void disarm_tool(Forms& f, ComponentKind kind) {
  ProgramState& s = state();
  f.set_int(tool_control(f, kind), Prop::border_style, kToolNormalLook);
  f.set_int(ui::designer_control(f, designer_window::kCanvas), Prop::mouse_pointer, 0);
  f.set_int(ui::kDesignerWindowRef, Prop::mouse_pointer, 0);
  s.surface.place_press_x = 0;
  s.surface.place_press_y = 0;
  if (s.surface.gesture == Gesture::placement_pending) s.surface.gesture = Gesture::rubber_band;
}

// The new component's blocks for the page in the current mode; nothing (and
// the information pane says why) when the component's own texts could not
// be read whole, which would put "?" into the page.
std::optional<InsertResult> code_of_new_component(Forms& f, ComponentKind kind, const Text& name,
                                                  const PageLines& lines) {
  const PageMode mode = state().page_mode;
  const FormsComponentReader reader(f);
  InsertResult result = insert_component_code(state(), reader, kind, mode, name, &lines);
  if (reader.unreadable() && *reader.unreadable() == state().design.current[kind_index(kind)]) {
    show_information(
        f, GB("组件代码未插入：组件的文字中") + unstorable_words(reader.unreadable_character()) + GB("，代码未改动。"));
    return std::nullopt;
  }
  return result;
}

// Writes the inserted blocks, or shows why there are none; the preview
// follows only when its file could be written.
void write_inserted_code(Forms& f, const PageLines& lines, const InsertResult& result) {
  if (!result.should_write()) {
    if (!result.message.empty()) show_information(f, result.message);
    return;
  }
  if (!write_page_patch(f, lines, result.patch)) return;
  refresh_live_preview_aside(f);
}

// The gesture and its band end; the band's last rectangle disappears. True
// when the press had armed a placement.
bool end_band_gesture(Forms& f) {
  ProgramState& s = state();
  const bool placing = s.surface.gesture == Gesture::placement_pending;
  s.surface.gesture = Gesture::none;
  f.erase_focus_rect(ui::designer_control(f, designer_window::kCanvas));
  return placing;
}

}  // namespace

void select_new_component(Forms& f, ComponentKind kind, ComponentRef ref) {
  if (!f.is_live(ref)) return;
  ProgramState& s = state();
  s.selection.name = code_name(f, kind, ref);
  s.selection.ref = ref;
  s.selection.kind = kind;
  // The code insertion and the preview follow: the pass of the event loop
  // after them paints the new component, its handles and the rest once.
  place_handles(f, ref, HandlesDrawn::with_next_pass);
  list_component_events(f, kind);
}

void append_first_record(Forms& f, ComponentKind kind, ComponentRef ref, RecordOrigin origin) {
  std::vector<DesignRecord>& records = state().design.records_of(kind);
  records.push_back(build_design_record(kind, placement_values(f, kind, ref), origin));
  show_record_look(f, kind, ref, records.back());
}

PlacementRect placement_rect(int press_x, int press_y, int release_x, int release_y) {
  // In 64 bits: a release far outside the canvas must not overflow.
  const auto extent = [](int a, int b) {
    const long long d = std::llabs(static_cast<long long>(b) - a);
    return static_cast<int>(std::min<long long>(d, 2147483647LL));
  };
  return {std::min(press_x, release_x), std::min(press_y, release_y), extent(press_x, release_x),
          extent(press_y, release_y)};
}

ComponentRef create_numbered_component(Forms& f, ComponentKind kind, int number, const PlacementRect& rect) {
  ProgramState& s = state();
  const ComponentRef ref = f.clone_control(f.find(WindowId::designer, template_name(kind)));
  if (!f.is_live(ref)) return {};
  s.design.current[kind_index(kind)] = ref;
  s.design.components_of(kind).push_back(ref);
  f.set_int(ref, Prop::left, rect.left);
  f.set_int(ref, Prop::top, rect.top);
  f.set_int(ref, Prop::width, rect.width);
  f.set_int(ref, Prop::height, rect.height);
  f.set_int(ref, Prop::tag, number);
  if (kind == ComponentKind::edit_box) f.set_int(ref, Prop::multi_line, 1);
  return ref;
}

long long design_table_cells(Forms& f, ComponentRef except) {
  long long cells = 0;
  for (ComponentRef t : state().design.components_of(ComponentKind::table))
    if (t != except && f.is_live(t))
      cells += static_cast<long long>(f.get_int(t, Prop::row_count)) * f.get_int(t, Prop::column_count);
  return cells;
}

ComponentRef create_next_component(Forms& f, ComponentKind kind, const PlacementRect& rect) {
  ProgramState& s = state();
  // A new table has its template's cells, which the design's tables must have room for.
  if (kind == ComponentKind::table) {
    const ComponentRef model = f.find(WindowId::designer, template_name(kind));
    const long long cells =
        static_cast<long long>(f.get_int(model, Prop::row_count)) * f.get_int(model, Prop::column_count);
    if (design_table_cells(f) + cells > kMaxTableCells) {
      show_refusal(f, GB("设计中表格的单元格最多 ") + std::to_string(kMaxTableCells) +
                          GB(" 个，没有地方再放一个表格，表格未放置。"));
      return {};
    }
  }
  // The number, the kind's current component and its list; placed, sized,
  // shown, numbered. The counter counts only a component that exists.
  const int number = s.design.counter[kind_index(kind)] + 1;
  const ComponentRef ref = create_numbered_component(f, kind, number, rect);
  if (!f.is_live(ref)) return {};
  f.set_int(ref, Prop::visible, 1);
  s.design.counter[kind_index(kind)] = number;
  // A captioned kind shows its name, and a kind named by its caption takes
  // its code name from it; a combo box's canvas is drawn again.
  if (kind_descriptor(kind).captioned) f.set_text(ref, Prop::caption, component_name(kind, number));
  if (kind_descriptor(kind).named_by_caption)
    give_code_name(s.design, FormsComponentReader(f), ref, component_name(kind, number), component_name(kind, number));
  if (kind == ComponentKind::combo_box) f.redraw(ui::designer_control(f, designer_window::kCanvas));
  return ref;
}

ComponentRef create_component(Forms& f, ComponentKind kind, const PlacementRect& rect) {
  ProgramState& s = state();
  // The component itself, numbered after the last of its kind.
  const ComponentRef ref = create_next_component(f, kind, rect);
  if (!f.is_live(ref)) return {};
  const int number = f.get_int(ref, Prop::tag);
  disarm_tool(f, kind);
  // Then the grid, the combo box's items and the design record.
  show_component_properties(f, kind, ref);
  if (kind == ComponentKind::combo_box) s.design.combo_items.push_back(new_combo_items(number));
  append_first_record(f, kind, ref, RecordOrigin::placement);
  return ref;
}

void insert_placed_component_code(Forms& f, ComponentKind kind, const Text& name) {
  // An empty editor gets the whole page (nothing while generation is off).
  if (page_source_is_empty(f)) {
    regenerate_page_and_preview(f);
    return;
  }
  // Only dynamic generation writes into a page that holds text.
  if (!switch_checked(f, main_window::kDynamicGenerationBox)) return;
  // The inserter of the mode, over the page and line index the editor keeps;
  // a page it cannot read or write stays.
  const std::optional<PageLines> lines = read_page_lines(f);
  if (!lines) return;  // the information pane already names the character
  if (const std::optional<InsertResult> result = code_of_new_component(f, kind, name, *lines))
    write_inserted_code(f, *lines, *result);
}

void place_new_component(Forms& f, int x, int y) {
  const ProgramState& s = state();
  const bool placing = end_band_gesture(f);
  // A press that armed a placement places the armed tool's component, selects it and writes its code.
  if (const std::optional<ComponentKind> kind = placing ? armed_tool(f) : std::nullopt) {
    const PlacementRect rect = placement_rect(s.surface.place_press_x, s.surface.place_press_y, x, y);
    const ComponentRef ref = create_component(f, *kind, rect);
    if (f.is_live(ref)) {
      select_new_component(f, *kind, ref);
      insert_placed_component_code(f, *kind, code_name(f, *kind, ref));
    }
  }
  // The capture ends on every path.
  f.release_capture();
}

}  // namespace corvane::designer
