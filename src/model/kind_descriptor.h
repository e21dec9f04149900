// What one kind of design component is, in one place: the facts by kind
// that the designer, the property grid and the design records read here
// instead of each deciding them again.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/kinds.h"

namespace corvane {

// What a component keeps in a content block of the page source and the
// design file beside its attributes.
enum class KindContent {
  none,
  text,         // edit boxes, text boxes: the text typed into them
  combo_items,  // combo boxes: their items
  table_cells,  // tables: their cells
};

// A kind's rows in the page-source writers' and patchers' tables. Those
// tables are indexed by these rows, not by the kind, so that kinds written
// alike share one row and each kind's row is named only here.

// Its section of a generated page; the sections stand in this order.
enum class PageSection : int {
  edit_boxes,
  labels,
  buttons,
  radio_buttons,
  check_boxes,
  combo_boxes,
  text_boxes,
  picture_boxes,
  players,
  tables,
  rectangle_bars,
};
inline constexpr int kPageSectionCount = 11;

// Where its geometry stands in the page source.
enum class GeometryRow : int {
  rule,             // position and size in its style rule
  style_attribute,  // position in the rule, size in a style attribute of its tag line
  size_attributes,  // position in the rule, size in width and height attributes of its tag line
};

// The property rows a grid edit patches the page source through.
enum class PropertyRows : int {
  label,
  button,
  edit_box,
  picture_box,
  choice_box,  // radio buttons and check boxes
  combo_box,
  player,
  text_box,
  table,
  rectangle_bar,
};
inline constexpr int kPropertyRowsCount = 10;

// How removing, renaming and event edits find its tag line.
enum class RemoverRow : int {
  block_only,  // no tag line of its own: its element block's first line
  input,       // an input line (buttons, radio buttons, check boxes)
  edit_box,    // an input line or, failing that, a text area
  picture_box,
  combo_box,
  player,
  text_box,
  table,
};
inline constexpr int kRemoverRowCount = 8;

struct KindCodeRows {
  PageSection section;
  GeometryRow geometry;
  PropertyRows properties;
  RemoverRow remover;
};

// Indexed by kind; constant so that the tables can check themselves
// against it when they are compiled.
inline constexpr std::array<KindCodeRows, kComponentKindCount> kKindCodeRows = {{
    {PageSection::labels, GeometryRow::rule, PropertyRows::label, RemoverRow::block_only},
    {PageSection::buttons, GeometryRow::style_attribute, PropertyRows::button, RemoverRow::input},
    {PageSection::edit_boxes, GeometryRow::style_attribute, PropertyRows::edit_box, RemoverRow::edit_box},
    {PageSection::picture_boxes, GeometryRow::size_attributes, PropertyRows::picture_box, RemoverRow::picture_box},
    {PageSection::radio_buttons, GeometryRow::rule, PropertyRows::choice_box, RemoverRow::input},
    {PageSection::check_boxes, GeometryRow::rule, PropertyRows::choice_box, RemoverRow::input},
    {PageSection::combo_boxes, GeometryRow::style_attribute, PropertyRows::combo_box, RemoverRow::combo_box},
    {PageSection::players, GeometryRow::size_attributes, PropertyRows::player, RemoverRow::player},
    {PageSection::text_boxes, GeometryRow::rule, PropertyRows::text_box, RemoverRow::text_box},
    {PageSection::tables, GeometryRow::size_attributes, PropertyRows::table, RemoverRow::table},
    {PageSection::rectangle_bars, GeometryRow::rule, PropertyRows::rectangle_bar, RemoverRow::block_only},
}};

// Every section is one kind's and every kind writes a counted section, so a
// new section is counted in kPageSectionCount and the section writers'
// tables, sized by it, fail to compile until they write it.
static_assert(
    [] {
      std::array<bool, kPageSectionCount> used{};
      for (const KindCodeRows& rows : kKindCodeRows) {
        const int section = static_cast<int>(rows.section);
        if (section < 0 || section >= kPageSectionCount) return false;
        used[static_cast<std::size_t>(section)] = true;
      }
      for (bool u : used)
        if (!u) return false;
      return true;
    }(),
    "every page section is written by a kind, and every kind's section is counted");

constexpr const KindCodeRows& kind_code_rows(ComponentKind kind) { return kKindCodeRows[kind_index(kind)]; }

// The facts below its properties (model/kind_table.h) give a kind are
// derived from them once; the others are the kind's own.
struct KindDescriptor {
  // Shows a caption, which its record keeps and its Property::caption row
  // edits; a new one is captioned with its name (labels, buttons, radio
  // buttons, check boxes).
  bool captioned = false;
  // Goes by a code name given from its caption in the page source, its
  // event marks and the selection instead of by its name (radio buttons,
  // check boxes; codegen/code_names.h).
  bool named_by_caption = false;
  // Its events reach the page source: event attributes on its element and
  // their skeletons (every kind but labels and rectangle bars).
  bool carries_events = true;
  KindContent content = KindContent::none;
  // The grid rows whose value applies nothing, where starting an edit beeps.
  std::vector<int> warned_rows;
  // The grid row of its link, which an empty value turns into "XXX"; -1 for
  // a kind without one.
  int link_row = -1;
  // Its rows in the page-source tables (kKindCodeRows).
  KindCodeRows code{};
};

const KindDescriptor& kind_descriptor(ComponentKind kind);

}  // namespace corvane
