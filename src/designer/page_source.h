// The page source held by "HTML_代码编辑框", read and written whole as
// GB2312 text, and the information pane "信息_编辑框" that says why a read
// or write did not happen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "codegen/page_lines.h"
#include "codegen/source_lines.h"
#include "common/change_log.h"
#include "common/text.h"
#include "model/program_state.h"
#include "platform/forms.h"

namespace corvane::designer {

// The whole text of "HTML_代码编辑框" in GB2312. nullopt when the editor
// holds a character GB2312 (GBK) cannot store: the information pane then
// names it, and the caller changes nothing (an unreadable page is not an
// empty one).
std::optional<Text> read_page_source(platform::Forms& forms);

// The page source as lines, viewing the text and line index the editor keeps
// for it (no copy, no split after a patch): valid until the editor's text
// changes. nullopt as for read_page_source.
std::optional<PageLines> read_page_lines(platform::Forms& forms);

// The page source split into its lines at CR LF (an empty remainder after
// the last CR LF makes no line; an empty editor gives no line). nullopt as
// for read_page_source.
std::optional<std::vector<Text>> read_page_source_lines(platform::Forms& forms);

// Joins the lines, each followed by CR LF, and sets the result as the whole
// text of "HTML_代码编辑框", only when it is not empty. A line that does not
// convert for the editor writes nothing: the editor keeps its text and the
// information pane names the character. True when the text was set.
bool write_page_source_lines(platform::Forms& forms, const std::vector<Text>& lines);

// Sets a whole generated page (already converted) as the editor's text, or,
// when it did not convert, leaves the editor alone and names the character
// in the information pane. True when the text was set.
bool write_page_source(platform::Forms& forms, const GeneratedPage& page);

// Writes only the patch's lines into "HTML_代码编辑框", whose page `lines`
// was read from it just before: one undo step, the caret stays on its text,
// the first visible line where it was. A text that does not convert writes
// nothing: the editor keeps its text and the information pane names the
// character. True when the patch was written (an empty one writes nothing).
bool write_page_patch(platform::Forms& forms, const PageLines& lines, const PagePatch& patch);

// What changed in the page source since the last call, in its lines and
// bytes (the page read first): for the live preview, which keeps what it
// made of the page. nullopt when that is not known (the first call, a page
// that cannot be read): the whole page is then to be looked at.
std::optional<std::vector<SpanChange>> take_page_changes(platform::Forms& forms);

// Whether the whole text of "HTML_代码编辑框" is the empty text.
bool page_source_is_empty(platform::Forms& forms);

// The page source translated from the Chinese tag dialect into standard
// HTML (GB2312, every line ended by CR LF; empty for an empty editor). Reads
// the editor itself and changes nothing in it. nullopt when the editor's
// text cannot be stored in GB2312 (the information pane names the
// character): the caller then writes nothing.
std::optional<Text> translate_html_to_english(platform::Forms& forms);

// Shows `text` (GB2312), which speaks of the design, in the information
// pane "信息_编辑框", as a message of the HTML page (ui/messages.h).
void show_information(platform::Forms& forms, const Text& text);

// The same for a step of the user's that was refused (a typed value): the
// information pane's page comes forward, so that the words are seen. The
// message rests on `cause`.
void show_refusal(platform::Forms& forms, const Text& text, MessageCause cause = MessageCause::other);

// Shows `text` (GB2312), which says that the text of `component` (a
// component, or the designer window for the page's title) holds a character
// GB2312 cannot store, as show_information does and, with `bring_forward`,
// as show_refusal does. The words hold while that text does: they go once
// check_text_refusal finds it changed to one GB2312 holds, or the component
// gone.
void show_text_refusal(platform::Forms& forms, ComponentRef component, const Text& text, bool bring_forward);

// The text of `component` changed, or the component went: a refusal of its
// text is checked again.
void check_text_refusal(platform::Forms& forms, ComponentRef component);

// "有无法以GB2312保存的字符（U+2713）": how every refusal of a typed text
// says why, naming the character by its code point where it is known
// (`code_point` "" leaves the brackets out).
Text unstorable_words(std::string_view code_point);

// The HTML page's message goes, out of the pane while it still shows it: a
// design that goes takes its words with it, and what the pane says of
// anything else stays.
void forget_design_information(platform::Forms& forms);

}  // namespace corvane::designer
