// A window's controls as tables: one row per control, naming its number,
// kind, name, place and caption, and what else sets it apart. A short
// builder turns the rows into the window's control definitions.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "window_data/form_def.h"

namespace corvane::window_data {

// Where a control stands in its container, and its size.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// What sets a control apart beyond its kind, name, place and caption;
// most rows give none of it.
struct Extras {
  int sub_page = 0;  // its page of the tab control it stands on, from 1
  bool visible = true;
  int border = 1;
  int back_colour = -1;
  int period = 0;
  bool multi_line = false;
  bool read_only = false;
  bool centred = false;
  std::span<const std::string_view> items{};
  std::span<const std::string_view> tips{};
};

// The common look of a caption that stands on its container without a
// frame.
inline constexpr Extras kFlat{.border = 0};

// One control of a window's table.
struct ControlRow {
  int number;
  ControlKind kind;
  std::string_view name;
  Place place{};
  std::string_view caption{};
  Extras extras{};
};

// The definition of `row`'s control in the container numbered `parent`
// (0 for the window itself).
ControlDef control_of(const ControlRow& row, int parent = 0);

// Appends the rows' controls, in their order, in the container numbered
// `parent`.
void add_rows(std::vector<ControlDef>& controls, std::span<const ControlRow> rows, int parent = 0);

// Appends a menu "name" with `caption` (hidden: the toolbars pop it up) and
// its items, numbered on from `number`, each captioned with its name.
void add_menu(std::vector<ControlDef>& controls, int number, std::string_view name, std::string_view caption,
              std::span<const std::string_view> items);

// Appends `items`, numbered on from `number`, to the menu numbered `menu`,
// each captioned with its name; returns the number after the last.
int add_menu_items(std::vector<ControlDef>& controls, int menu, int number, std::span<const std::string_view> items);

}  // namespace corvane::window_data
