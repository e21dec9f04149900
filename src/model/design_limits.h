// The ranges a design is held to. The design file's reader holds what it
// reads to them (a guard against a hostile file), so the property grid
// refuses a value past them, a paste, copy or placement that would take the
// tables past the cells limit does nothing, and a save refuses a design past
// them: what the program saves opens again as it was saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"
#include "model/properties.h"

namespace corvane {

// One number a component (or the page) stores, and its range. `caption` is
// its row's caption in the grid (UTF-8), which messages name.
struct DesignLimit {
  Property property;
  std::string_view caption;
  int min, max;
  bool page;  // the page's window line keeps it too (its width and height)
};

inline constexpr std::array<DesignLimit, 8> kDesignLimits{{
    {Property::left, "左边", -32768, 32767, false},
    {Property::top, "上边", -32768, 32767, false},
    {Property::width, "宽度", 0, 32767, true},
    {Property::height, "高度", 0, 32767, true},
    {Property::row_height, "行高", 0, 2000, false},
    {Property::column_width, "列宽", 0, 2000, false},
    {Property::row_count, "行数", 0, 500, false},
    {Property::column_count, "列数", 0, 500, false},
}};

// The limit of `property` of a component (or of the page when `page`);
// none for a property that is not held to one.
constexpr std::optional<DesignLimit> design_limit(Property property, bool page = false) {
  for (const DesignLimit& l : kDesignLimits)
    if (l.property == property && (!page || l.page)) return l;
  return std::nullopt;
}

// What `value` is past `limit`, for the user ("超过上限 500", "低于下限 0"),
// or nothing while it is within it.
inline std::optional<Text> past_limit_words(const DesignLimit& limit, int value) {
  if (value > limit.max) return GB("超过上限 ") + std::to_string(limit.max);
  if (value < limit.min) return GB("低于下限 ") + std::to_string(limit.min);
  return std::nullopt;
}

// Rows times columns, all tables of a design together.
inline constexpr long long kMaxTableCells = 250000;
// The highest number of a component that its kind's counter follows.
inline constexpr int kMaxComponentNumber = 1000000000;

// The names the reader and the tests use for the ranges above.
inline constexpr int kMinCoordinate = design_limit(Property::left)->min,
                     kMaxCoordinate = design_limit(Property::left)->max;
inline constexpr int kMaxExtent = design_limit(Property::width)->max;  // widths and heights, canvas included
inline constexpr int kMaxTableRows = design_limit(Property::row_count)->max,
                     kMaxTableColumns = design_limit(Property::column_count)->max;
inline constexpr int kMaxTableCellSize = design_limit(Property::row_height)->max;  // row height and column width

}  // namespace corvane
