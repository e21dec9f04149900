#include "codegen/page_lines.h"

#include <cstdio>

namespace corvane {
namespace {

bool converts(std::string_view bytes) { return transcode_bytes(bytes, "GB2312", "UTF-8").has_value(); }

}  // namespace

EditorTextConversion page_to_editor_text(std::string_view page) {
  EditorTextConversion result;
  if (auto converted = transcode_bytes(page, "GB2312", "UTF-8")) {
    result.ok = true;
    result.utf8 = std::move(*converted);
    return result;
  }
  // Find the culprit line by line, then character by character within it, so
  // that a large page is not converted one character at a time.
  size_t line_start = 0;
  int line = 1;
  while (line_start < page.size()) {
    // Search from the line start: it is a character boundary, so the rest of
    // the page reads the same, and the scan stays linear in the page size.
    const int crlf = search_text(page.substr(line_start), "\r\n");
    const size_t line_end = crlf > 0 ? line_start + static_cast<size_t>(crlf - 1) + 2 : page.size();
    const std::string_view text = page.substr(line_start, line_end - line_start);
    if (!converts(text)) {
      for (size_t i = 0; i < text.size();) {
        const size_t w = char_width_at(text, i);
        if (!converts(text.substr(i, w))) {
          result.bad_bytes = Text(text.substr(i, w));
          result.bad_position = static_cast<int>(line_start + i) + 1;
          result.bad_line = line;
          return result;
        }
        i += w;
      }
      // Every character converts alone: the line as a whole did not (a
      // shift state, say). Name its first byte.
      result.bad_bytes = Text(text.substr(0, 1));
      result.bad_position = static_cast<int>(line_start) + 1;
      result.bad_line = line;
      return result;
    }
    line_start = line_end;
    ++line;
  }
  // The page failed as a whole but no line does: name nothing in particular.
  result.bad_position = 1;
  result.bad_line = 1;
  return result;
}

PatchConversion patch_to_editor_texts(const PagePatch& patch) {
  PatchConversion result;
  result.utf8.reserve(patch.edits().size());
  int shift = 0;  // lines the edits before this one added (or took away)
  for (const LineEdit& e : patch.edits()) {
    if (auto converted = transcode_bytes(e.text, "GB2312", "UTF-8")) {
      result.utf8.push_back(std::move(*converted));
    } else {
      const EditorTextConversion bad = page_to_editor_text(e.text);
      result.utf8.clear();
      result.bad_bytes = bad.bad_bytes;
      result.bad_line = e.first + shift + bad.bad_line;
      return result;
    }
    int new_lines = 0;
    for_each_piece(e.text, "\r\n", [&](std::string_view) { ++new_lines; });
    shift += new_lines - e.count;
  }
  result.ok = true;
  return result;
}

std::string bytes_as_hex(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s0x%02X", out.empty() ? "" : " ", c);
    out += buf;
  }
  return out;
}

}  // namespace corvane
