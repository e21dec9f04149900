// Event code insertion: the events bound to one design component written
// into the page source as attributes of the component's tag, with a script
// function skeleton after its element, in the Chinese tag dialect or in
// standard HTML. The page is not regenerated: the patch names the lines it
// changes.
//
// One engine serves the nine kinds that carry events in both modes; a table
// gives each kind's tag and how its element block ends.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/component_reader.h"
#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "model/kinds.h"
#include "model/program_state.h"

namespace corvane {

// Whether components of `kind` carry events (all but labels and rectangle
// bars).
bool kind_takes_event_code(ComponentKind kind);

// Where the tag that carries the events of a component of `kind` (its
// input tag, "<输入域" or "<INPUT" for a button) begins in `line` as a page
// of `mode` writes it (bytes from 0), if the line holds one. Its attributes
// may go on over the lines after it (tag_over_lines).
std::optional<size_t> event_tag_start(std::string_view line, ComponentKind kind, PageMode mode);

// The patch that writes the events bound to component `name` of `kind`
// into the page `lines` (GB2312) in `mode`. The bound events are the
// marks of state.event_marks whose name is `name` whole, in binding
// order; every one of them calls the function `name` (its page code name).
//
// A component whose style rule ("#name {", the name as name_in_page finds
// it) is in the page keeps its code:
// the attributes of its bound events replace those already on its tag (the
// kind's input tag inside its element block), or, when the tag carries
// none, go in before the tag's final ">" with its other attributes left as
// they are. A new skeleton follows the element's closing line, before the
// skeletons of earlier picks; where the kind's element ends in an inner
// closer ("</表格>", "</FONT>" ...), that closer (and, for a Chinese table,
// its row lines) stands just before the element's closing line. An element
// block that is not closed, or whose closing line holds more than the
// closer, gets no skeleton (a combo box's always gets one).
//
// A component whose style rule is not in the page gets its whole code as
// placement writes it (insert_after_markers), with the attributes on its
// tag and the skeleton after its element; its texts are read through
// `reader`.
//
// An event picked again (EventPick::again: its item showed "√", so the
// page binds it already) writes the attributes of the bound events as
// above but no further skeleton into the component's code in the page.
//
// The page keeps every other line; it ends with CR LF. Labels and
// rectangle bars give an empty patch.
enum class EventPick { new_event, again };
PagePatch insert_event_code(ProgramState& state, const ComponentReader& reader, ComponentKind kind, PageMode mode,
                            std::string_view name, const PageLines& lines, EventPick pick = EventPick::new_event);

// The tag line `line` with `attributes` (a run of event attributes, each
// beginning with a blank) written into the tag that begins at byte
// `tag_start`: every attribute of the tag that one of `words` names
// (' 单击鼠标=', ' onclick=': in any letter case, with any blanks around
// its "=") goes, and the run takes the place of the first of them; a tag
// holding none gets the run before its final ">" (before a blank or "/" in
// front of it). `line` may hold the tag's lines joined by CR LF, which
// stand between its attributes as blanks do; a tag without ">" runs to the
// text's end.
Text write_tag_events(std::string_view line, size_t tag_start, const std::vector<Text>& words,
                      std::string_view attributes);

}  // namespace corvane
