// One property edit of a design component, or of the page, carried into the
// page source in place: the value of the property's key in the component's
// style rule or in the tag lines of its element block is replaced, and a
// few edits insert or drop whole lines (a button's form line, a link around
// a label or picture, an edit box's text area). The page is never
// regenerated, so hand-written code around the component survives.
//
// The property grid hands over a PatchRequest: which property changed and
// its new value as the grid's cell or editor control shows it. The handler
// entry is properties/source_patch.h:
//
//   patch_component_source(forms, kind, ref, {PatchProperty::caption, gb("确定")});
//   patch_page_source_property(forms, {PatchProperty::background_colour, gb("#FF0000")});
//
// patch_property_of gives the property a grid row holds when the row's kind
// carries that property into the page source.
//
// Chinese mode writes Chinese keys and finds the English keys and tags of a
// page written in English as well (an English key it edits gives way to the
// Chinese one); English mode knows the English forms only. Keys and names
// are found whole, as everywhere in the line engine.
//
// Values are written safely: CR and LF are dropped; an attribute value that
// holds a blank, ">", a double quote or "=" is written in double quotes
// (a double quote inside as &quot;), and paths and link addresses always
// are; an old value in quotes ends at its closing quote. A key with no end
// after it in its line leaves the line as it is.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "common/text.h"
#include "model/kinds.h"
#include "model/properties.h"

namespace corvane {

// What changed: the property (model/properties.h) whose grid row was
// edited. Each kind's rows (property_rows.cpp) say which of its properties
// reach its page source.
using PatchProperty = Property;

// One property edit. `value` is the GB2312 text of the grid's value cell or
// of the editor control laid over it, unquoted, in the grid's own words
// ("真", "提交按钮", "正常面板"): English mode writes the English word of a
// fixed choice ("true", "Submit", "console") and ignores a word outside the
// choice's list.
struct PatchRequest {
  PatchProperty property = PatchProperty::left;
  Text value;
};

// The grid's cells that two edits read besides the request, as they stand
// when the edit is made: a button's caption (row 6) for a type change, and
// an edit box's rows and columns (rows 8 and 9) for the switch to
// multi-line input.
struct PatchCells {
  Text caption;
  Text rows;
  Text columns;
};

// The property a grid row of `kind` holding `property` carries into the page
// source; nullopt for a row that changes no code (名称, 可视, 项目, a
// table's 行高 ...) and for a property the kind lacks.
std::optional<PatchProperty> patch_property_of(ComponentKind kind, Property property);

// The edit of component `name` (its code name: a radio button's or check
// box's, found as name_in_page finds it, else kind word and number) in the page
// `lines` of `mode`. Empty when the kind carries no such property, for a
// choice word outside its list, and for an edit that has nothing to do (the
// switch to multi-line input of an edit box that has a text area, its rows
// or columns without one). Otherwise the page also ends with CR LF
// afterwards, whether or not the component's code was found.
PagePatch patch_component_property(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name,
                                   const PatchRequest& request, const PatchCells& cells = {});

// The page's own edit: the background colour or picture (background_colour,
// picture_path) in the page's body line ("<内容", "<BODY"), the attribute
// replaced where it stands or added after the tag's name (a picture after
// the colour), an empty picture path taking the picture's attribute away;
// the title (caption) as the text of the page's title element ("<标题>" or
// "<TITLE>" before the body tag, in either mode), written as the page
// generators write it, the rest of its lines kept. Empty for another
// property, for a page without a body line (the colour and picture) or
// without a closed title element (the title), and for a value already in
// place.
PagePatch patch_page_property(const PageLines& lines, PageMode mode, const PatchRequest& request);

}  // namespace corvane
