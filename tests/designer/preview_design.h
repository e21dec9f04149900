// Designs built from real components on the designer window of the running
// program: placed the way the component box places them, or copied from the
// fixture design of the page generators (tests/codegen), whose components
// are fakes.
#pragma once

#include <string>
#include <vector>

#include "codegen/design_fixture.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "platform/forms.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::designer::testing {

using corvane::testing::has_caption;
using platform::Prop;

// A copy of the kind's template on the designer window with the given
// properties, shown; not yet part of the design.
inline ComponentRef clone_component(platform::Forms& f, ComponentKind kind, const corvane::testing::FakeComponent& c) {
  const ComponentRef ref = f.clone_control(f.find(WindowId::designer, template_name(kind)));
  f.set_int(ref, Prop::tag, std::stoi(c.tag));
  f.set_int(ref, Prop::left, c.left);
  f.set_int(ref, Prop::top, c.top);
  f.set_int(ref, Prop::width, c.width);
  f.set_int(ref, Prop::height, c.height);
  f.set_bool(ref, Prop::visible, c.visible);
  if (has_caption(kind)) f.set_text(ref, Prop::caption, c.caption);
  if (kind == ComponentKind::radio_button || kind == ComponentKind::check_box)
    f.set_int(ref, Prop::checked, c.checked ? 1 : 0);
  if (kind == ComponentKind::edit_box || kind == ComponentKind::text_box) f.set_text(ref, Prop::caption, c.text);
  if (kind == ComponentKind::table) {
    f.set_int(ref, Prop::row_count, c.rows);
    f.set_int(ref, Prop::column_count, c.columns);
    for (int r = 0; r < c.rows; ++r) {
      for (int col = 0; col < c.columns; ++col) {
        const bool has = static_cast<size_t>(r) < c.cells.size() && static_cast<size_t>(col) < c.cells[r].size();
        f.set_grid_cell(ref, r, col, has ? c.cells[r][col] : Text());
      }
    }
    if (c.first_cell_height > 0) f.set_grid_row_height(ref, -1, c.first_cell_height);
    if (c.first_cell_width > 0) f.set_grid_column_width(ref, -1, c.first_cell_width);
  }
  return ref;
}

// Places a component as the component box does: the kind's counter gives
// its number and tag, a captioned kind takes its name as caption, the
// design model gets the component, its first DesignRecord and, for a combo
// box, its items entry. A table gets two rows and two columns.
inline ComponentRef place_component(platform::Forms& f, ComponentKind kind, int left, int top, int width, int height) {
  DesignModel& d = state().design;
  const int number = ++d.counter[kind_index(kind)];
  corvane::testing::FakeComponent c;
  c.tag = std::to_string(number);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  if (has_caption(kind)) c.caption = component_name(kind, number);
  if (kind == ComponentKind::table) {
    c.rows = 2;
    c.columns = 2;
    c.cells = {{"1", "2"}, {"3", "4"}};
    c.first_cell_height = 20;
    c.first_cell_width = 60;
  }
  const ComponentRef ref = clone_component(f, kind, c);
  c.handle = f.hwnd(ref);
  d.components_of(kind).push_back(ref);
  d.records_of(kind).push_back(build_design_record(kind, corvane::testing::placement_values(kind, number, c)));
  if (kind == ComponentKind::combo_box) d.combo_items.push_back(new_combo_items(number));
  return ref;
}

// The i-th component (from 0) of a page of every kind in turn, row by row
// on the canvas, in bands of 800 rows side by side, so that every place
// stays within the limits a design is saved and opened with.
inline ComponentRef place_mixed_component(platform::Forms& f, int i) {
  const ComponentKind kind = kAllComponentKinds[static_cast<size_t>(i) % kAllComponentKinds.size()];
  return place_component(f, kind, 10 + (i % 10) * 90 + (i / 8000) * 900, 10 + (i / 10 % 800) * 40, 80, 30);
}

// Places `count` components of every kind in turn, row by row on the canvas.
inline void place_mixed_components(platform::Forms& f, int count) {
  for (int i = 0; i < count; ++i) place_mixed_component(f, i);
}

// Makes the running program hold the fixture design: every fake component
// becomes a real one with the same properties, and the records, items,
// marks, picked events, page attributes and page title are taken over.
inline void load_fixture_design(platform::Forms& f, const ProgramState& fixture,
                                const corvane::testing::FakeComponentReader& reader) {
  ProgramState& s = state();
  s.design = fixture.design;
  for (ComponentKind kind : kAllComponentKinds) {
    for (ComponentRef& ref : s.design.components_of(kind)) ref = clone_component(f, kind, reader.at(ref));
  }
  s.event_marks = fixture.event_marks;
  s.picked_window_event = fixture.picked_window_event;
  s.page_background_colour = fixture.page_background_colour;
  s.page_background_picture_path = fixture.page_background_picture_path;
  ui::set_page_title(f, reader.title);
}

}  // namespace corvane::designer::testing
