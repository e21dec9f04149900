/*
 * Flattens tables of control rows into the one vector a window definition holds, where nesting
 * survives only as parent numbers. Controls are appended in call order and no number is checked
 * for being taken, so callers must keep their number ranges apart.
 */
#include "window_data/control_rows.h"

namespace corvane::window_data {

// The spans of items and tips become vectors, but of views only: the characters of names, captions
// and items must outlive the definition.
ControlDef control_of(const ControlRow& row, int parent) {
  const Extras& e = row.extras;
  return {.number = row.number,
          .name = row.name,
          .kind = row.kind,
          .parent = parent,
          .sub_page = e.sub_page,
          .left = row.place.left,
          .top = row.place.top,
          .width = row.place.width,
          .height = row.place.height,
          .caption = row.caption,
          .visible = e.visible,
          .back_colour = e.back_colour,
          .items = {e.items.begin(), e.items.end()},
          .border = e.border,
          .tips = {e.tips.begin(), e.tips.end()},
          .period = e.period,
          .multi_line = e.multi_line,
          .read_only = e.read_only,
          .centred = e.centred};
}

void add_rows(std::vector<ControlDef>& controls, std::span<const ControlRow> rows, int parent) {
  for (const ControlRow& row : rows) controls.push_back(control_of(row, parent));
}

int add_menu_items(std::vector<ControlDef>& controls, int menu, int number, std::span<const std::string_view> items) {
  for (std::string_view name : items)
    controls.push_back(
        {.number = number++, .name = name, .kind = ControlKind::menu_item, .parent = menu, .caption = name});
  return number;
}

void add_menu(std::vector<ControlDef>& controls, int number, std::string_view name, std::string_view caption,
              std::span<const std::string_view> items) {
  controls.push_back(
      {.number = number, .name = name, .kind = ControlKind::menu_item, .caption = caption, .visible = false});
  // The menu takes `number` itself, so its items start one later: menu 110 with three items uses
  // 110 to 113.
  add_menu_items(controls, number, number + 1, items);
}

}  // namespace corvane::window_data
