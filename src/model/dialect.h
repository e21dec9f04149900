// The six dialects a document is written in, and what each is: the name the
// program keeps as the current dialect, its page of the project tabs and the
// extensions of its source and output files. The controls that show a
// dialect (its editor, its compile dialog) are named by the handlers
// (ui/main_window.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane {

enum class Dialect { html, css, js, asp, vs, php };
inline constexpr std::size_t kDialectCount = 6;
inline constexpr std::array<Dialect, kDialectCount> kDialects = {Dialect::html, Dialect::css, Dialect::js,
                                                                  Dialect::asp,  Dialect::vs,  Dialect::php};

inline constexpr std::size_t dialect_index(Dialect d) { return static_cast<std::size_t>(d); }

struct DialectFacts {
  Dialect dialect;
  std::string_view name;              // the value of current_dialect: "HTML" ...
  int page;                           // its page of the project tabs
  std::string_view source_extension;  // ".QeHTML" ...
  std::string_view output_extension;  // ".html" ...
};

const DialectFacts& dialect_facts(Dialect d);

// The dialect of a current_dialect value; nullptr for any other value.
const DialectFacts* find_dialect(std::string_view name);

// The mode of the page source and the records: the Chinese tag dialect with
// Chinese keys, or standard HTML with English ones.
enum class PageMode { chinese, english };

}  // namespace corvane
