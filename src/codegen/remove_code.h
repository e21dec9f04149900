// Taking a deleted component's code out of the page source: its style
// block in the head, its element block in the body and the script
// skeletons of its events, found by the component's code name (kind word
// and number, or the code name of a radio button or check box, as
// name_in_page finds it), matched whole: removing 按钮1 never touches the
// code of 按钮10.
//
// Chinese mode knows the Chinese tags and the English ones (a page keeps
// the mode it was written in); English mode knows the English tags only.
// Script skeletons may end in "</脚本>", "</SCRIPT>" (an event pick) or
// "</script>" (the English whole-page generator); English mode knows the
// last two.
//
// A removal never takes another component's code:
// - the style block goes from its opener line, directly before the rule
//   line, through its closer; when further rules follow the component's
//   rule inside that block, only the component's rule goes;
// - the element block goes from its opening line through the first element
//   closer from there on (a one-line block is its own closer);
// - the skeletons that go are the component's own (a skeleton whose
//   function line defines the name), one per call of the name on the
//   element's tag line, wherever they stand: the whole-page generators
//   write the skeletons of tables and text boxes after the last component
//   of the kind, and a user may move them;
// - a block or skeleton that meets the start of another block before its
//   own end, or has no end, is left in place.
#pragma once

#include <string_view>
#include <vector>

#include "codegen/source_lines.h"
#include "model/kinds.h"

namespace corvane {

// Where a component's code stands; a span not opened was not found.
struct ComponentCode {
  LineSpan style;                 // the style block, or the rule alone
  LineSpan element;               // the element block
  LineSpan tag_line;              // the line carrying the event calls (first = last)
  int calls = 0;                  // the calls of the name on the tag line
  std::vector<LineSpan> scripts;  // the component's own skeletons, in page order
};

ComponentCode find_component_code(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name);

// The patch that drops every line of the component's code, the page's last
// line ending with CR LF; empty when that would leave no line at all (the
// editor then keeps its text).
PagePatch remove_component_code(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name);

}  // namespace corvane
