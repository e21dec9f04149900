#include "codegen/attribute_text.h"

namespace corvane {

Text without_line_breaks(std::string_view value) {
  Text out;
  out.reserve(value.size());
  for (char c : value)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

Text html_text(std::string_view text) {
  Text out;
  out.reserve(text.size());
  // "&", "<" and ">" are never the second byte of a double-byte character.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\r':
      case '\n': break;
      default: out += c;
    }
  }
  return out;
}

Text attribute_text(std::string_view value, bool always) {
  Text v = html_text(value);
  // The bytes looked for are all below 0x40: never the second byte of a
  // double-byte character.
  bool quote = always || (!v.empty() && v.front() == '\'');
  for (char c : v)
    if (c == ' ' || c == '\t' || c == '"' || c == '=' || c == '`') quote = true;
  if (!quote) return v;
  return "\"" + replace_all(v, "\"", "&quot;") + "\"";
}

Text attribute_field_text(std::string_view field, bool always) {
  const int equals = search_text(field, "=");
  if (equals <= 0) return Text(field);
  const size_t value_at = static_cast<size_t>(equals);
  return Text(field.substr(0, value_at)) + attribute_text(field.substr(value_at), always);
}

}  // namespace corvane
