// The page's own events written into the page source the way a component's
// events are: their attributes on the body tag, a script skeleton after it,
// the rest of the page untouched. The page is not regenerated: the patch
// names the lines it changes.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "model/program_state.h"

namespace corvane {

// The patch that writes the events bound to the page ("开发窗口") into the
// page `lines` (GB2312) in `mode`, every one calling the function named
// after the page title `title` (by its page code name). 项目创建完毕 is
// never written.
//
// The body tag is the page's real one: the first "<内容" or "<BODY" tag (in
// any letter case) outside comments, scripts, style sheets, titles, text
// areas and the values of other tags, over as many lines as it runs. The
// attributes of the bound events take the place of those the tag already
// holds under the event's name (as this program writes it, as earlier pages
// wrote it, or as the other tag language names it), or go in before its
// final ">"; the tag's other bytes and its line breaks stay. A handler the
// user wrote into such an attribute is kept, the call following it
// (单击鼠标="a(); 示例页();"). A new skeleton follows the first line end from
// the tag on that stands outside every comment, script and tag (none when
// there is no such line end). A page without a body tag (or one whose tag
// never ends), or without any page event to write, gets an empty patch.
PagePatch insert_page_event_code(const ProgramState& state, PageMode mode, std::string_view title,
                                 const PageLines& lines);

// The page's real body tag, as insert_page_event_code finds it: its bytes
// in the page (from its "<" to just after its ">") and its lines.
struct BodyTag {
  size_t from = 0, to = 0;
  LineSpan lines;
  std::string_view text(const PageLines& page) const { return page.page().substr(from, to - from); }
};
std::optional<BodyTag> page_body_tag(const PageLines& lines);

// Puts `tag` in place of the body tag in the patch, the rest of its lines
// kept. False (and no edit) for a tag that ends inside a line's CR LF.
bool rewrite_body_tag(const PageLines& lines, const BodyTag& body, std::string_view tag, PagePatch& patch);

// The page's title element before its body tag, found as the body tag is
// ("<标题>" or "<TITLE>", any letter case): the bytes of its text, from
// just after its opening tag to where its closing tag starts, and the lines
// from its opening to its closing tag. None when the head holds no title or
// the title never closes.
struct TitleText {
  size_t from = 0, to = 0;
  LineSpan lines;
};
std::optional<TitleText> page_title_text(const PageLines& lines);

// The lines of the page's real body tag; not opened when the page holds
// none.
LineSpan body_tag_lines(const PageLines& lines);

}  // namespace corvane
