// The attributes of a page's first start tag as an HTML5 parser reads them:
// the input stream's line breaks normalised, the tokenizer's attribute
// states, and the character references the page writers write (&amp;,
// &lt;, &gt;, &quot; and numeric ones) decoded; any other "&" stays. Works
// on UTF-8. The first of two attributes of one name wins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::fuzz {

using Html5Attributes = std::vector<std::pair<std::string, std::string>>;

inline void append_utf8(std::string& out, uint32_t c) {
  if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace html5_detail {

inline bool is_space(char c) { return c == '\t' || c == '\n' || c == '\f' || c == ' '; }

// The character reference at `at` (its "&") onto `out`; where it ends.
inline size_t read_reference(std::string_view s, size_t at, std::string& out) {
  size_t i = at + 1;
  if (i < s.size() && s[i] == '#') {
    ++i;
    const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
    if (hex) ++i;
    uint64_t value = 0;
    const size_t digits_at = i;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') d = (c | 0x20) - 'a' + 10;
      if (d < 0) break;
      value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
      if (value > 0x10FFFF) value = 0x110000;
    }
    if (i == digits_at) {  // no digits: no reference
      out += '&';
      return at + 1;
    }
    if (i < s.size() && s[i] == ';') ++i;
    append_utf8(out, static_cast<uint32_t>(value));
    return i;
  }
  for (auto [name, text] : {std::pair{"amp;", "&"}, {"lt;", "<"}, {"gt;", ">"}, {"quot;", "\""}}) {
    if (s.substr(i, std::string_view(name).size()) == name) {
      out += text;
      return i + std::string_view(name).size();
    }
  }
  out += '&';
  return at + 1;
}

}  // namespace html5_detail

// The attributes of the first start tag of `page`; nullopt when it has none
// that ends.
inline std::optional<Html5Attributes> first_tag_attributes(std::string_view page) {
  using namespace html5_detail;
  // The input stream: CR LF and a lone CR become LF.
  std::string s;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\r') {
      s += '\n';
      if (i + 1 < page.size() && page[i + 1] == '\n') ++i;
    } else {
      s += page[i];
    }
  }
  size_t i = s.find('<');
  while (i != std::string::npos && !(i + 1 < s.size() && ((s[i + 1] | 0x20) >= 'a' && (s[i + 1] | 0x20) <= 'z')))
    i = s.find('<', i + 1);
  if (i == std::string::npos) return std::nullopt;
  // The tag name.
  for (++i; i < s.size() && !is_space(s[i]) && s[i] != '/' && s[i] != '>';) ++i;
  Html5Attributes attributes;
  const auto add = [&](std::string name, std::string value) {
    for (const auto& a : attributes)
      if (a.first == name) return;
    attributes.emplace_back(std::move(name), std::move(value));
  };
  while (i < s.size()) {
    // Before an attribute name.
    while (i < s.size() && (is_space(s[i]) || s[i] == '/')) ++i;
    if (i >= s.size()) return std::nullopt;
    if (s[i] == '>') return attributes;
    std::string name;
    // A leading "=" belongs to the name.
    name += static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] | 0x20 : s[i]);
    for (++i; i < s.size() && !is_space(s[i]) && s[i] != '/' && s[i] != '>' && s[i] != '='; ++i)
      name += static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] | 0x20 : s[i]);
    // After the name.
    while (i < s.size() && is_space(s[i])) ++i;
    if (i >= s.size()) return std::nullopt;
    if (s[i] != '=') {
      add(std::move(name), "");
      continue;  // "/", ">" or the next attribute's name
    }
    // Before the value.
    for (++i; i < s.size() && is_space(s[i]);) ++i;
    if (i >= s.size()) return std::nullopt;
    std::string value;
    if (s[i] == '"' || s[i] == '\'') {
      const char quote = s[i++];
      while (i < s.size() && s[i] != quote) {
        if (s[i] == '&') {
          i = read_reference(s, i, value);
        } else {
          value += s[i++];
        }
      }
      if (i >= s.size()) return std::nullopt;
      ++i;
    } else {
      while (i < s.size() && !is_space(s[i]) && s[i] != '>') {
        if (s[i] == '&') {
          i = read_reference(s, i, value);
        } else {
          value += s[i++];
        }
      }
    }
    add(std::move(name), std::move(value));
  }
  return std::nullopt;
}

// The value of attribute `name` (lower case), or nullopt.
inline std::optional<std::string> attribute_of(const Html5Attributes& attributes, std::string_view name) {
  for (const auto& a : attributes)
    if (a.first == name) return a.second;
  return std::nullopt;
}

}  // namespace corvane::fuzz
