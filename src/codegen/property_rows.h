// The property rows of each component kind: which property a kind carries
// into its page source, the grid row that sends it, the edit it makes, the
// block lines it looks at and the key it writes.
#pragma once

#include <vector>

#include "codegen/patch_keys.h"
#include "codegen/property_patch.h"
#include "model/kinds.h"

namespace corvane::patching {

// What a request does with the lines.
enum class Edit {
  key,            // the key edit in the style rule, or in the block lines holding the marker
  edit_box_size,  // width or height in the input line, or in the text area's opener
  area_key,       // rows or columns in the text area's opener; nothing without a text area
  label_caption,  // the label's caption line
  label_link,     // a label's link: edited, or wrapped around its caption
  picture_link,   // a picture box's link: edited, wrapped around its picture, or dropped
  button_type,    // a button's input lines rebuilt, its form line inserted or dropped
  input_mode,     // an edit box's input line and text area switched
  flag,           // an attribute present only while true: set or inserted, or dropped
};

struct Row {
  PatchProperty property;
  Edit edit;
  Literal marker;  // the block lines the edit looks at; empty: the style rule
  Literal key;
  Term term;
  ValueForm value;
  bool chinese_in_both_modes = false;  // written by the Chinese-mode edit whatever the mode
};

// How a kind's element block is found in a mode: the opener with or without
// its blank ("<DIV " or "<DIV"), the closer with or without its ">", and
// whether it is looked for only when the style rule opens.
struct BlockForm {
  bool opener_blank;
  bool closer_bracket;
  bool needs_rule;
};

struct KindTable {
  bool has_block = false;
  BlockForm chinese{}, english{};
  std::vector<Row> rows;

  const Row* row_of(PatchProperty p) const {
    for (const Row& r : rows)
      if (r.property == p) return &r;
    return nullptr;
  }
};

// The edit box's own markers.
struct EditBoxMarkers {
  Literal input = lit("<输入域 ", "<INPUT ");
  Literal input_to_area = lit("<输入域 ", "<INPUT ", false);  // the lines a switch to multi-line converts
  Literal area = lit("<文字区块 ", "<TEXTAREA ");
  Literal area_closer = lit("</文字区块>", "</TEXTAREA>");
  Literal dropped_area_closer = lit("</文字区块>", "</TEXTAREA>", false);
  Literal type_key = lit("类型=", "type=");
  Literal text_key = lit("标题=", "value=");
  Literal style = lit("样式", "style", false);
};
const EditBoxMarkers& edit_box_markers();

// The rows of `kind`; a kind that carries no property has none.
const KindTable& kind_table(ComponentKind kind);

}  // namespace corvane::patching
