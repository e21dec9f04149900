// Code insertion of a newly placed component: its style block goes after
// every line holding the title marker ("<TITLE>", Chinese "<标题>") and its
// element block after every other line holding the body marker ("<BODY",
// "<内容"), without regenerating the page. The page source is GB2312 text;
// the caller reads it from the HTML editor and writes the new lines back.
//
// One skeleton serves every kind in both modes; the kinds differ only in the
// body written between the element's opener and closer.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/component_reader.h"
#include "codegen/page_lines.h"
#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "model/kinds.h"
#include "model/program_state.h"

namespace corvane {

enum class InsertStatus {
  written,          // write `patch` into the editor (the page's new lines)
  no_components,    // the kind has no component: nothing happens
  empty_page,       // the page source had no line: nothing to write
  unreadable_page,  // the editor's text did not convert to GB2312: nothing written
  unwritable_page,  // a new line does not convert back for the editor: nothing written
};

struct InsertResult {
  InsertStatus status = InsertStatus::no_components;
  PagePatch patch;   // the blocks after their marker lines, when one was built
  Text message;      // for the information pane; "" when there is nothing to say
  int bad_line = 0;  // unwritable_page: the line of the new page that does not convert

  bool should_write() const { return status == InsertStatus::written; }
};

// Inserts the code of component `name` of `kind` into the page `lines` (the
// editor's text in GB2312; nullptr when it did not convert) in `mode`.
//
// The kind's record writer rebuilds its code records from the design; the
// record whose name equals `name` whole gives the blocks (radio buttons and
// check boxes sharing a caption: the record of the kind's current
// component, the one just placed). A page without a marker line, or with
// the markers of the other mode, gets no block, only the final CR LF it may
// lack; so does a page when no record carries the name.
//
// A text that does not convert, on the way in or out, is never written:
// the editor keeps its page and `message` says why for the information
// pane. The caller writes `patch` only when should_write() says so.
InsertResult insert_component_code(ProgramState& state, const ComponentReader& reader, ComponentKind kind,
                                   PageMode mode, std::string_view name, const PageLines* lines);

// The code of component `name` as insert_component_code writes it: the
// style block and the element block (opener, the kind's body, closer), each
// "" when no record of the kind carries the name.
struct ComponentBlocks {
  Text style;
  Text element;
};
ComponentBlocks component_blocks(ProgramState& state, const ComponentReader& reader, ComponentKind kind, PageMode mode,
                                 std::string_view name);

// `style` after every line holding the title marker of `mode`, `element`
// after every other line holding its body marker; and the page's final CR LF.
PagePatch insert_after_markers(const PageLines& lines, PageMode mode, const Text& style, const Text& element);

}  // namespace corvane
