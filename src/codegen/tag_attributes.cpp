#include "codegen/tag_attributes.h"

#include <algorithm>

namespace corvane {
namespace {

// The bytes the walk stops at are all below 0x40: none is ever the second
// byte of a double-byte character, so stepping by char_width_at is safe.
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_blank_or_break(char c) { return is_blank(c) || c == '\r' || c == '\n'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool names_tag(std::string_view line, size_t i) {
  return line[i] == '<' && i + 1 < line.size() && (is_ascii_letter(line[i + 1]) || is_lead_byte(line[i + 1]));
}

// The tag that opens at byte `at` ("<" and a name); `end` is set past it.
// A tag read off a text of several lines takes its line breaks for blanks.
template <bool (*is_blank)(char)>
LineTag read_tag(std::string_view line, size_t at) {
  LineTag tag;
  tag.at = at;
  const size_t n = line.size();
  size_t j = at + 1;
  while (j < n && !is_blank(line[j]) && line[j] != '>') j += char_width_at(line, j);
  while (j < n) {
    while (j < n && is_blank(line[j])) ++j;
    if (j >= n) break;
    if (line[j] == '>') {
      ++j;
      tag.closed = true;
      break;
    }
    TagAttribute a;
    a.name_at = j;
    while (j < n && !is_blank(line[j]) && line[j] != '>' && line[j] != '=') j += char_width_at(line, j);
    a.name_end = j;
    // Blanks may stand around the "=" ("onclick = \"a();\""). After an
    // "=" that follows the name at once they lead to a quoted value only:
    // "width= height=2" is an empty width (as a patch leaves it) beside a
    // height.
    size_t equals = j;
    while (equals < n && is_blank(line[equals])) ++equals;
    const bool spaced = equals > j;
    if (a.name_end > a.name_at && equals < n && line[equals] == '=') j = equals;
    if (j < n && line[j] == '=') {
      ++j;
      size_t value = j;
      while (value < n && is_blank(line[value])) ++value;
      if (value < n && (spaced || line[value] == '"' || line[value] == '\'')) j = value;
      a.has_value = true;
      a.value_at = j;
      if (j < n && (line[j] == '"' || line[j] == '\'')) {
        const size_t close = line.find(line[j], j + 1);
        j = close == std::string_view::npos ? n : close + 1;
      } else {
        while (j < n && !is_blank(line[j]) && line[j] != '>') j += char_width_at(line, j);
      }
      a.value_end = j;
    } else {
      a.value_at = a.value_end = j;
    }
    if (a.name_end > a.name_at || a.has_value) tag.attributes.push_back(a);
    if (a.name_end == a.name_at && !a.has_value) ++j;  // a stray byte: step over it
  }
  tag.end = j;
  return tag;
}

bool is_style_attribute(std::string_view line, const TagAttribute& a,
                        const std::vector<std::string_view>& style_names) {
  if (!a.has_value) return false;
  for (std::string_view s : style_names)
    if (equal_ignoring_ascii_case(a.name(line), s)) return true;
  return false;
}

}  // namespace

std::string_view TagAttribute::bare_value(std::string_view line) const {
  std::string_view v = value(line);
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    v.remove_prefix(1);
    if (!v.empty() && v.back() == line[value_at]) v.remove_suffix(1);
  }
  return v;
}

std::vector<LineTag> line_tags(std::string_view line) {
  std::vector<LineTag> tags;
  size_t i = line.find('<');
  while (i != std::string_view::npos && i < line.size()) {
    if (at_character_start(line, i) && names_tag(line, i)) {
      tags.push_back(read_tag<is_blank>(line, i));
      i = line.find('<', tags.back().end);
    } else {
      i = line.find('<', i + 1);
    }
  }
  return tags;
}

LineTag tag_at(std::string_view text, size_t at) { return read_tag<is_blank_or_break>(text, at); }

PageTag tag_over_lines(const PageLines& lines, int line, size_t at, int stop) {
  const size_t from = lines.index().start(line);
  const size_t to = lines.index().start(std::clamp(stop, line + 1, lines.size()));
  PageTag out{tag_at(lines.page().substr(0, to), from + at), line};
  out.last = lines.index().line_at(std::max(out.tag.end, from + 1) - 1, line);
  return out;
}

const TagAttribute* attribute_named(std::string_view text, const std::vector<TagAttribute>& attributes,
                                    const std::vector<std::string_view>& keys) {
  for (std::string_view key : keys) {
    const std::string_view name = key.substr(0, key.size() - 1);
    for (const TagAttribute& a : attributes)
      if (a.has_value && equal_ignoring_ascii_case(a.name(text), name)) return &a;
  }
  return nullptr;
}

bool line_holds_tag(std::string_view line) {
  for (size_t i = line.find('<'); i != std::string_view::npos; i = line.find('<', i + 1))
    if (names_tag(line, i) && at_character_start(line, i)) return true;
  return false;
}

std::optional<size_t> find_attribute_key(std::string_view line, std::string_view key, size_t from) {
  if (key.empty()) return std::nullopt;
  if (!line_holds_tag(line)) {
    const int at = search_whole(line, key, static_cast<int>(from) + 1);
    if (at > 0) return static_cast<size_t>(at - 1);
    return std::nullopt;
  }
  const bool with_value = key.back() == '=';
  const std::string_view name = with_value ? key.substr(0, key.size() - 1) : key;
  for (const LineTag& tag : line_tags(line))
    for (const TagAttribute& a : tag.attributes)
      // A key with "=" is found where the "=" follows the name at once: the
      // callers read the value after the key.
      if (a.name_at >= from && a.name(line) == name && (!with_value || (a.has_value && line[a.name_end] == '=')))
        return a.name_at;
  return std::nullopt;
}

std::optional<size_t> find_style_key(std::string_view line, std::string_view key,
                                     const std::vector<std::string_view>& style_names) {
  const std::vector<LineTag> tags = line_tags(line);
  for (int at = search_whole(line, key); at > 0; at = search_whole(line, key, at + 1)) {
    const size_t p = static_cast<size_t>(at - 1);
    const LineTag* inside = nullptr;
    for (const LineTag& t : tags)
      if (t.at <= p && p < t.end) inside = &t;
    if (!inside) return p;  // rule text, outside every tag
    for (const TagAttribute& a : inside->attributes)
      if (a.value_at <= p && p < a.value_end && is_style_attribute(line, a, style_names)) return p;
  }
  return std::nullopt;
}

bool opens_element_named(std::string_view line, std::string_view name, const std::vector<std::string_view>& openers) {
  if (name.empty()) return false;
  static const Text chinese_id = gb("身份");
  for (const LineTag& tag : line_tags(line)) {
    const std::string_view rest = line.substr(tag.at);
    bool opener = false;
    for (std::string_view o : openers) {
      // The opener stands at the tag's start; one without its blank must
      // end the tag's name there.
      if (rest.substr(0, o.size()) != o) continue;
      const size_t after = tag.at + o.size();
      if (o.back() == ' ' || after >= line.size() || is_blank(line[after]) || line[after] == '>') opener = true;
    }
    if (!opener) continue;
    for (const TagAttribute& a : tag.attributes) {
      if (!a.has_value) continue;
      const std::string_view n = a.name(line);
      if (!(n == chinese_id || equal_ignoring_ascii_case(n, "id"))) continue;
      if (a.bare_value(line) == name) return true;
      // A page saved before names were made identifiers wrote a caption
      // holding blanks unquoted ("身份=同意 条款"): the name runs on past
      // the value to a blank or the tag's end.
      if (name.find(' ') != std::string_view::npos && line.substr(a.value_at, name.size()) == name &&
          line[a.value_at] != '"') {
        const size_t after = a.value_at + name.size();
        if (after >= line.size() || is_blank(line[after]) || line[after] == '>') return true;
      }
    }
  }
  return false;
}

bool holds_rule_selector(std::string_view line, std::string_view name) {
  if (name.empty()) return false;
  Text probe = "#";
  probe += name;
  for (int at = search_whole(line, probe); at > 0; at = search_whole(line, probe, at + 1)) {
    size_t after = static_cast<size_t>(at - 1) + probe.size();
    while (after < line.size() && is_blank(line[after])) ++after;
    if (after >= line.size() || line[after] == '{' || line[after] == ',') return true;
  }
  return false;
}

}  // namespace corvane
