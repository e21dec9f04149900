// Pages written by hand for reading: UTF-8, every line ended by "¶" and a
// line feed, which stand for CR LF (blanks before "¶" are part of the page).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text.h"

namespace corvane::testing {

// The page as GB2312 with CR LF line ends; "" when a line lacks the marker,
// so that no page equals it.
inline Text pilcrow_page(std::string_view file) {
  const std::string_view marker = "¶\n";
  std::string utf8_page;
  size_t from = 0;
  while (from < file.size()) {
    const size_t end = file.find('\n', from);
    if (end == std::string::npos || end < from + marker.size() - 1 ||
        file.compare(end + 1 - marker.size(), marker.size(), marker) != 0)
      return Text();
    utf8_page.append(file, from, end + 1 - marker.size() - from);
    utf8_page += "\r\n";
    from = end + 1;
  }
  return gb(utf8_page);
}

inline Text load_pilcrow_page(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return pilcrow_page(buffer.str());
}

}  // namespace corvane::testing
