#include "codegen/page_events.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "codegen/event_code.h"
#include "codegen/tag_attributes.h"

namespace corvane {
namespace {

// The bytes the walk stops at ("<", ">", quotes, "=", "-", "!", "/") are
// all below 0x40: none is ever the second byte of a double-byte character.

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower_ascii(x) == lower_ascii(y); });
}

// Elements whose content is text to the browser, never markup: a "<BODY"
// inside a script, a style sheet, a title or a text area is no tag.
bool holds_raw_text(std::string_view name) {
  static const Text chinese[] = {gb("脚本"), gb("样式表"), gb("标题"), gb("文字区块")};
  for (std::string_view ascii : {"script", "style", "title", "textarea"})
    if (same_ignoring_ascii_case(name, ascii)) return true;
  for (const Text& c : chinese)
    if (name == c) return true;
  return false;
}

bool names_body(std::string_view name) {
  static const Text chinese = gb("内容");
  return name == chinese || same_ignoring_ascii_case(name, "body");
}

bool names_title(std::string_view name) {
  static const Text chinese = gb("标题");
  return name == chinese || same_ignoring_ascii_case(name, "title");
}

// What the page holds from byte `at` on, as a browser reads it: the next
// comment, declaration or tag (a raw-text element together with its content
// and closing tag), each from its "<" to just after its end.
struct Markup {
  size_t from = 0, to = 0;
  size_t tag_end = 0;  // a tag: just after its own ">"
  // A raw-text element: where its closing tag starts (npos when it has none).
  size_t content_end = std::string_view::npos;
  std::string_view name;  // a tag's name ("" for a comment or declaration)
  bool closing = false;
};

// The end of a tag that opens at `at`: just after its ">" (a quoted value
// skipped), or the text's end.
size_t end_of_tag(std::string_view text, size_t at) {
  size_t i = at + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '>') return i + 1;
    if (c == '=') {
      ++i;
      while (i < text.size() && is_space(text[i])) ++i;
      if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) return text.size();
        i = close + 1;
      }
      continue;
    }
    i += char_width_at(text, i);
  }
  return text.size();
}

std::optional<Markup> next_markup(std::string_view text, size_t at) {
  for (size_t i = text.find('<', at); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (i + 1 >= text.size()) continue;
    Markup m;
    m.from = i;
    if (text.compare(i, 4, "<!--") == 0) {
      const size_t close = text.find("-->", i + 4);
      m.to = m.tag_end = close == std::string_view::npos ? text.size() : close + 3;
      return m;
    }
    const char next = text[i + 1];
    if (next == '!' || next == '?') {
      const size_t close = text.find('>', i + 2);
      m.to = m.tag_end = close == std::string_view::npos ? text.size() : close + 1;
      return m;
    }
    m.closing = next == '/';
    const size_t name_at = i + (m.closing ? 2 : 1);
    if (name_at >= text.size()) continue;
    const char first = text[name_at];
    const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || is_lead_byte(first);
    if (!letter) continue;  // "a < b" is text
    size_t name_end = name_at;
    while (name_end < text.size() && !is_space(text[name_end]) && text[name_end] != '>' && text[name_end] != '/')
      name_end += char_width_at(text, name_end);
    m.name = text.substr(name_at, name_end - name_at);
    m.to = m.tag_end = end_of_tag(text, i);
    if (!m.closing && holds_raw_text(m.name)) {
      // Through the closing tag of the same name, the case aside.
      for (size_t c = text.find("</", m.tag_end); c != std::string_view::npos; c = text.find("</", c + 2)) {
        const std::string_view rest = text.substr(c + 2);
        if (rest.size() >= m.name.size() && same_ignoring_ascii_case(rest.substr(0, m.name.size()), m.name) &&
            (rest.size() == m.name.size() || is_space(rest[m.name.size()]) || rest[m.name.size()] == '>')) {
          m.content_end = c;
          m.to = end_of_tag(text, c);
          return m;
        }
      }
      m.to = text.size();
    }
    return m;
  }
  return std::nullopt;
}

// The page's body tag: the first opening tag named "<内容" or "<BODY" (in any
// letter case) that stands outside comments, scripts and other raw text
// and outside every other tag's values.
std::optional<Markup> find_body_tag(std::string_view text) {
  for (std::optional<Markup> m = next_markup(text, 0); m; m = next_markup(text, m->to))
    if (!m->closing && names_body(m->name)) return m;
  return std::nullopt;
}

// The first line from line `line` on whose end stands outside every
// comment, tag and raw-text element from byte `from` on: where a skeleton
// may go after it. -1 when every line end up to the page's end is inside
// one.
int first_free_line_end(const PageLines& lines, size_t from, int line) {
  const std::string_view text = lines.page();
  for (std::optional<Markup> m = next_markup(text, from); m; m = next_markup(text, m->to)) {
    const size_t line_end = lines.index().end(line);
    if (m->from >= line_end) break;
    if (m->to > line_end) {
      // A line end inside it: the line of its end, unless that is the last.
      if (m->to >= text.size()) return -1;
      line = lines.index().line_at(m->to - 1, line);
    }
  }
  return line;
}

// One page event to be written on the body tag.
struct BodyEvent {
  Text attribute;           // " onclick=": the name it is written with
  std::vector<Text> names;  // the names it is found by, without blank and "="
};

// The user's own code in the value of an event attribute: the value less
// the calls of `function` that this program wrote, its blanks and ";"
// trimmed at the end. An older page called the function under the name
// it had before names a handler cannot reach were given a "_" ("open();"
// for "open_"): those calls go too.
Text user_code(std::string_view value, const Text& function) {
  Text code(value);
  std::vector<Text> calls = {function + "();", function + "()"};
  const Text older = function.substr(0, function.size() - 1);
  if (!older.empty() && function.back() == '_' && page_code_name(older) == function)
    calls.insert(calls.end(), {older + "();", older + "()"});
  for (const Text& call : calls) {
    for (int at = search_whole(code, call); at > 0; at = search_whole(code, call))
      code.erase(static_cast<size_t>(at - 1), call.size());
  }
  while (!code.empty() && (is_space(code.back()))) code.pop_back();
  while (!code.empty() && is_space(code.front())) code.erase(0, 1);
  return code;
}

// The body tag `tag` (from its "<" through its ">") with the page events
// written into it: each event's attribute calls `function`; an attribute
// the tag holds under one of the event's names goes, the user's own code in
// its value kept before the call, and the events take the place of the
// first one that went, or stand before the tag's final ">".
Text write_body_events(std::string_view tag, const std::vector<BodyEvent>& events, const Text& function) {
  const std::vector<TagAttribute> attributes = tag_at(tag, 0).attributes;
  std::vector<bool> gone(attributes.size(), false);
  Text run;
  for (const BodyEvent& e : events) {
    Text kept;
    for (size_t k = 0; k < attributes.size(); ++k) {
      const TagAttribute& a = attributes[k];
      if (gone[k] || !a.has_value) continue;
      const bool named = std::any_of(e.names.begin(), e.names.end(),
                                     [&](const Text& n) { return same_ignoring_ascii_case(a.name(tag), n); });
      if (!named) continue;
      gone[k] = true;
      const Text code = user_code(a.bare_value(tag), function);
      if (code.empty()) continue;
      if (!kept.empty()) kept += kept.back() == ';' ? " " : "; ";
      kept += code;
    }
    if (!kept.empty()) kept += kept.back() == ';' ? " " : "; ";
    Text value = kept + function + "();";
    // A value holding a double quote came in single quotes; one holding
    // both quotes keeps its double ones as a reference.
    char quote = '"';
    if (value.find('"') != Text::npos) {
      if (value.find('\'') == Text::npos) quote = '\'';
      else value = replace_all(value, "\"", "&quot;");
    }
    run += e.attribute;
    run += quote;
    run += value;
    run += quote;
  }
  // The tag without the attributes that went; the run where the first stood.
  Text out;
  size_t copied = 0;
  bool placed = false;
  for (size_t k = 0; k < attributes.size(); ++k) {
    if (!gone[k]) continue;
    const TagAttribute& a = attributes[k];
    size_t from = a.name_at;
    if (from > copied && tag[from - 1] == ' ') --from;
    size_t to = a.value_end;
    if (to < tag.size() && tag[to] == ';') ++to;  // the ";" this program once wrote after the quote
    out.append(tag.substr(copied, from - copied));
    if (!placed) out += run;
    placed = true;
    copied = to;
  }
  if (placed) {
    out.append(tag.substr(copied));
    return out;
  }
  size_t at = tag.size();
  if (at > 0 && tag[at - 1] == '>') --at;
  if (at > 1 && tag[at - 1] == '/') --at;
  if (at > 1 && tag[at - 1] == ' ') --at;
  out.append(tag.substr(0, at));
  out += run;
  out.append(tag.substr(at));
  return out;
}

}  // namespace

bool rewrite_body_tag(const PageLines& lines, const BodyTag& body, std::string_view tag, PagePatch& patch) {
  const std::string_view text = lines.page();
  const size_t lines_start = lines.index().start(body.lines.first);
  const size_t lines_end = lines.index().end(body.lines.last);
  if (body.to > lines_end) return false;  // a tag ending in a line's CR LF: no whole lines
  Text changed(text.substr(lines_start, body.from - lines_start));
  changed += tag;
  changed.append(text.substr(body.to, lines_end - body.to));
  changed += "\r\n";
  patch.set_lines(lines, body.lines.first, body.lines.last - body.lines.first + 1, std::move(changed));
  return true;
}

std::optional<BodyTag> page_body_tag(const PageLines& lines) {
  const std::optional<Markup> body = lines.empty() ? std::nullopt : find_body_tag(lines.page());
  if (!body) return std::nullopt;
  const int first = lines.index().line_at(body->from);
  return BodyTag{body->from, body->tag_end, {first, lines.index().line_at(body->tag_end - 1, first)}};
}

std::optional<TitleText> page_title_text(const PageLines& lines) {
  const std::string_view text = lines.page();
  for (std::optional<Markup> m = next_markup(text, 0); m; m = next_markup(text, m->to)) {
    if (m->closing) continue;
    if (names_body(m->name)) break;
    if (!names_title(m->name)) continue;
    if (m->content_end == std::string_view::npos) break;
    const int first = lines.index().line_at(m->from);
    return TitleText{m->tag_end, m->content_end, {first, lines.index().line_at(m->to - 1, first)}};
  }
  return std::nullopt;
}

LineSpan body_tag_lines(const PageLines& lines) {
  const std::optional<BodyTag> body = page_body_tag(lines);
  return body ? body->lines : LineSpan{};
}

PagePatch insert_page_event_code(const ProgramState& state, PageMode mode, std::string_view title,
                                 const PageLines& lines) {
  PagePatch patch;
  const EventMarks marks(state.event_marks);
  const Text& project_created = GB("√ 项目创建完毕");
  std::vector<BodyEvent> events;
  for (size_t i : marks.of(GB("开发窗口"))) {
    const Text& mark_text = marks.text_at(i);
    if (mark_text == project_created) continue;
    events.push_back({event_attribute_name(mode, mark_text), event_attribute_names(mark_text)});
  }
  if (events.empty() || lines.empty()) return patch;
  const std::optional<BodyTag> body = page_body_tag(lines);
  if (!body) return patch;
  const Text function = page_code_name(title);
  if (!rewrite_body_tag(lines, *body, write_body_events(body->text(lines), events, function), patch)) return patch;
  // The skeleton after the first line end from the tag on that is no
  // comment's, script's or other tag's.
  const int after = first_free_line_end(lines, body->to, body->lines.last);
  if (after >= 0) patch.insert_before(after + 1, script_skeleton(mode, SkeletonForm::inserted, title));
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
