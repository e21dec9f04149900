// A component's position and size carried into the page source in place:
// the geometry line of its style rule, and for the kinds whose rule holds
// only left and top, the size in the tag line of its element block (the
// style attribute of buttons, edit boxes and combo boxes; the width and
// height attributes of picture boxes, players and tables).
//
// The values go in as the property grid holds them: not parsed, trimmed or
// checked; "px" follows each in the style rule.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/source_lines.h"
#include "model/kinds.h"

namespace corvane {

struct Geometry {
  Text left, top, width, height;
};

// What a style-rule line gets and which lines answer.
enum class RuleForm {
  four_values,            // left, top, width and height
  four_values_from_left,  // the same; in English mode only a line holding "left:" answers
  two_values,             // left and top
};

// Whether the kind's style rule carries its size (labels, radio buttons,
// check boxes, text boxes, rectangle bars) or only its position.
bool rule_holds_size(ComponentKind kind);

// The new text of one line of a style rule, or nullopt when the line meets
// none of the form's tests. Chinese mode answers to the Chinese keys
// ("左边:", "上边:", "宽度:", "高度:") and, failing them, the English ones and
// writes the family it found; English mode knows the English keys only.
// The line becomes any text before its rule's "{", the values in the
// template ("左边:" L "px; 上边:" T "px; …", English "left:" L "px; top:" …),
// then every declaration of the line that is not one the form writes: those
// that stood before the last written one each after one blank, those after
// it byte for byte (a rectangle bar's colour).
std::optional<Text> rewrite_rule_line(std::string_view line, PageMode mode, RuleForm form, const Geometry& g);

// Rewrites every line of a closed rule span that answers to the form.
void rewrite_style_rule_geometry(const PageLines& lines, LineSpan rule, PageMode mode, RuleForm form, const Geometry& g,
                                 PagePatch& patch);

// The new text of a tag line of a button, edit box or combo box: the style
// attribute's size declarations give way to "样式=宽度:" W "px;高度:" H "px;"
// (English "style=width:" W "px;height:" H "px;"), its other declarations
// following; nullopt for a line without size keys or without the attribute.
std::optional<Text> rewrite_style_attribute_size(std::string_view line, PageMode mode, const Geometry& g);

// The new text of a tag line of a picture box, player or table: the values
// of its width and height attributes ("宽度=" and "高度=", or "width=" and
// "height=") replaced, every other byte kept; nullopt for a line without them.
std::optional<Text> rewrite_attribute_size(std::string_view line, PageMode mode, const Geometry& g);

// Components are found by their code name as name_in_page finds it.
//
// A resize-handle release of component `name` of `kind`: the style rule
// gets the geometry (all four values, or left and top), and for the kinds
// whose rule holds no size, the tag lines of the element block (its opener
// line included, its closer line not) get width and height, provided the
// page holds the component's style rule.
PagePatch patch_resized_geometry(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name,
                                 const Geometry& g);

// A drop or an arrow-key nudge: the style rule alone, all four values for
// the kinds whose rule holds the size, left and top for the others.
PagePatch patch_moved_geometry(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name,
                               const Geometry& g);

}  // namespace corvane
