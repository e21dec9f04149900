// What one kind of design component is, in one place: the facts by kind
// that the designer, the property grid and the design records read here
// instead of each deciding them again.
#pragma once

#include <string_view>
#include <vector>

#include "model/kinds.h"

namespace corvane {

// The fields a new component's first design record has after its name and
// window handle, in this order: the grid's name-row value, the geometry, the
// table sizes, the caption (captioned kinds), the visibility "真", the input
// mode, then the kind's constant fields.
struct RecordLayout {
  bool name_row = false;     // labels, buttons: the grid's name-row value ("标签")
  bool table_sizes = false;  // tables: row height, column width, row and column count
  bool visible = true;       // every kind but the table
  bool input_mode = false;   // edit boxes: the input-mode combo's text
  std::vector<std::string_view> defaults;  // UTF-8
  // A pasted component's last constant where it differs from a placed
  // one's ("" where it does not).
  std::string_view pasted_last_default{};  // UTF-8
};

// What a component keeps in a content block of the page source and the
// design file beside its attributes.
enum class KindContent {
  none,
  text,         // edit boxes, text boxes: the text typed into them
  combo_items,  // combo boxes: their items
  table_cells,  // tables: their cells
};

struct KindDescriptor {
  // Shows a caption, which its record keeps and grid row 6 edits; a new one
  // is captioned with its name (labels, buttons, radio buttons, check boxes).
  bool captioned = false;
  // Goes by its caption in the page source, its event marks and the
  // selection instead of by its name (radio buttons, check boxes).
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
  RecordLayout record;
};

const KindDescriptor& kind_descriptor(ComponentKind kind);

}  // namespace corvane
