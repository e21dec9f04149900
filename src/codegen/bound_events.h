// The events a page source binds, read back from it, and the handlers it
// holds, kept through a whole-page rebuild. A design file keeps no event
// marks: an opened design learns its bindings from its page, so that the
// event lists show them and every writer of events keeps them.
#pragma once

#include <vector>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "model/kinds.h"
#include "model/program_state.h"

namespace corvane {

// A design component whose events the page may bind: the name its code goes
// by (its code name), its kind and the items of its event list.
struct EventOwner {
  Text name;
  ComponentKind kind = ComponentKind::button;
  const std::vector<Text>* items = nullptr;
};

// The marks of the events the page `lines` (written in `mode`, or in the
// other tag language) binds: for each owner, the attributes of the tag its
// events go on (the kind's input tag in the first element block named as
// name_in_page names it), and for the page ("开发窗口", `page_items`) those
// of its body tag. An item is bound when the tag carries an attribute of
// its event under any name this program writes or wrote for it (in either
// mode, any letter case); each attribute binds one item, the first of the
// list. Marks come as the list shows them ("√" and the item less its first
// two bytes), the owners' in their order and each owner's in list order,
// the page's last. Separators and 项目创建完毕 are never bound.
std::vector<EventMark> events_bound_in_page(const PageLines& lines, PageMode mode,
                                            const std::vector<EventOwner>& owners, const std::vector<Text>& page_items);

// The page `rebuilt` (GB2312) with the handlers of `replaced`, the page it
// replaces: each script function the rebuild wrote ("函数 name() {" or
// "function name() {" alone on its line, up to the line that closes its
// braces) takes the lines of the function of the same name in `replaced`
// (the n-th for the n-th of that name), from after its opening line through
// its closing line. The page's handlers, named after the page's title, are
// paired first by the body tag's event attributes (the k-th attribute that
// calls a name calls the k-th function of that name): each takes the lines
// of the one the same attribute of the replaced body tag called, whatever
// its name, for the title may have changed since. A function left without
// a pair takes the one of `replaced` whose name gives its name by
// page_code_name (an older page's "name" for "name_"). No function of
// either page is paired twice. Other functions `replaced` does not hold,
// and ones written whole on one line, stay as the rebuild wrote them.
Text keep_handler_bodies(std::string_view replaced, const Text& rebuilt);

}  // namespace corvane
