#include "codegen/attribute_text.h"

#include <string>

namespace corvane {

Text without_line_breaks(std::string_view value) {
  Text out;
  out.reserve(value.size());
  for (char c : value)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

namespace {

// The double-byte characters that the page translator folds into one that
// could end a tag or a value (the full-width "<", ">", "&", double and
// single quote, "=", "`" and blank, and the typographic double quotes),
// written as numeric character references, which every browser shows as
// the character itself. 0 for any other character.
unsigned folding_code_point(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3) {
    switch (trail - 0x80) {
      case '<':
      case '>':
      case '&':
      case '"':
      case '\'':
      case '=':
      case '`': return 0xFF01 + (trail - 0xA1);
      default: return 0;
    }
  }
  if (lead == 0xA1 && trail == 0xA1) return 0x3000;
  if (lead == 0xA1 && trail == 0xB0) return 0x201C;
  if (lead == 0xA1 && trail == 0xB1) return 0x201D;
  return 0;
}

// The text escaped; CR and LF dropped, or written as &#13; and &#10;.
enum class LineBreaks { dropped, encoded };

Text escaped(std::string_view text, LineBreaks breaks) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t width = char_width_at(text, i);
    if (width == 2) {
      if (const unsigned code =
              folding_code_point(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]))) {
        out += "&#" + std::to_string(code) + ";";
      } else {
        out.append(text.substr(i, 2));
      }
    } else {
      switch (text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r':
          if (breaks == LineBreaks::encoded) out += "&#13;";
          break;
        case '\n':
          if (breaks == LineBreaks::encoded) out += "&#10;";
          break;
        default: out.append(text.substr(i, width));
      }
    }
    i += width;
  }
  return out;
}

// An escaped value, quoted where it must be.
Text quoted_where_needed(Text v, bool always) {
  // The bytes looked for are ASCII: a double-byte character whose second
  // byte is one of them is quoted too, which reads the same.
  bool quote = always || v.empty() || v.front() == '\'';
  for (char c : v)
    if (c == ' ' || c == '\t' || c == '\f' || c == '"' || c == '=' || c == '`') quote = true;
  if (!quote) return v;
  return "\"" + replace_all(v, "\"", "&quot;") + "\"";
}

}  // namespace

Text html_text(std::string_view text) { return escaped(text, LineBreaks::dropped); }

Text line_without_declaration_look(std::string_view line) {
  // The page translator folds the full-width forms and reads a line that
  // holds both a colon and a semicolon as style declarations.
  const Text &wide_colon = GB("："), &wide_semicolon = GB("；");
  const bool colon = line.find(':') != std::string_view::npos || holds(line, wide_colon);
  const bool semicolon = line.find(';') != std::string_view::npos || holds(line, wide_semicolon);
  if (!colon || !semicolon) return Text(line);
  return replace_all(replace_all(line, ":", "&#58;"), wide_colon, "&#65306;");
}

Text html_line_text(std::string_view text) { return line_without_declaration_look(html_text(text)); }

Text text_area_lines(std::string_view text) {
  Text out;
  for_each_piece(text, "\r\n", [&](std::string_view line) {
    out += html_line_text(line);
    out += "\r\n";
  });
  return out;
}

Text text_box_lines(std::string_view text, std::string_view line_break) {
  Text out;
  for_each_piece(text, "\r\n", [&](std::string_view line) {
    out += html_text(line);
    out += line_break;
  });
  return out;
}

Text attribute_text(std::string_view value, bool always) {
  return quoted_where_needed(escaped(value, LineBreaks::encoded), always);
}

Text attribute_text_of_lines(const std::vector<Text>& lines) {
  Text v;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) v += kEncodedLineBreak;
    // Page text keeps its character references, but for the colon a line
    // of text writes as &#58; (line_without_declaration_look), which a value
    // needs not; a "<" or ">" written as it is would end the tag.
    v += replace_all(replace_all(replace_all(lines[i], "&#58;", ":"), "<", "&lt;"), ">", "&gt;");
  }
  return quoted_where_needed(std::move(v), false);
}

Text attribute_field_text(std::string_view field, bool always) {
  const int equals = search_text(field, "=");
  if (equals <= 0) return Text(field);
  const size_t value_at = static_cast<size_t>(equals);
  return Text(field.substr(0, value_at)) + attribute_text(field.substr(value_at), always);
}

}  // namespace corvane
