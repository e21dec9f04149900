// The six dialects a document is written in, and what each is: its name,
// its page of the project tabs and its document type, the extensions of its
// source and output files, the colouring of its editor and the marks that
// comment its code out. Every list of dialects in the program is read from
// kDialectFacts; the controls that show a dialect (its editor, its compile
// dialog) are named beside the main window's definition
// (forms/main_window.h).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corvane {

enum class Dialect { html, css, js, asp, vs, php };
inline constexpr std::size_t kDialectCount = 6;

inline constexpr std::size_t dialect_index(Dialect d) { return static_cast<std::size_t>(d); }

// Every dialect in Dialect's order, which is the order of the project tabs' pages.
inline constexpr std::array<Dialect, kDialectCount> kDialects = [] {
  std::array<Dialect, kDialectCount> all{};
  for (std::size_t i = 0; i < kDialectCount; ++i) all[i] = static_cast<Dialect>(i);
  return all;
}();

// The colouring an editor gives its text (editors/editor_setup.h): the
// hypertext lexer for HTML and for the pages with embedded server code (ASP,
// PHP), and one lexer each for CSS, JavaScript and VBScript.
enum class EditorLanguage { html, css, javascript, asp, vbscript, php };

// How code marks a comment: a block from `open` to `close`, or, when `close`
// is empty, a line from `open` to its end.
struct CommentMarks {
  std::string_view open;
  std::string_view close;
};

// The server code of a page: from `open` to `close`, commented line by line
// with `marks`.
struct ServerCode {
  std::string_view open;
  std::string_view close;
  CommentMarks marks;
};

struct DialectFacts {
  Dialect dialect;
  std::string_view name;              // "HTML" ...: its short name, as messages and tests give it
  int page;                           // its page of the project tabs
  std::string_view document_type;     // "QeHTML" ...: its tab's first title and its file menu items' suffix
  std::string_view source_extension;  // ".QeHTML" ...
  std::string_view output_extension;  // ".html" ...
  EditorLanguage language;            // the colouring of its editor
  CommentMarks comment;               // its marks; on a page, those of the text outside the server code
  std::optional<ServerCode> server;   // a page's server code (ASP, PHP)
};

inline constexpr std::array<DialectFacts, kDialectCount> kDialectFacts = {{
    {Dialect::html, "HTML", 0, "QeHTML", ".QeHTML", ".html", EditorLanguage::html, {"<!--", "-->"}, std::nullopt},
    {Dialect::css, "CSS", 1, "QeCSS", ".QeCSS", ".CSS", EditorLanguage::css, {"/*", "*/"}, std::nullopt},
    {Dialect::js, "JS", 2, "QeJavascript", ".QeJS", ".JS", EditorLanguage::javascript, {"//", ""}, std::nullopt},
    {Dialect::asp,
     "ASP",
     3,
     "QeASP",
     ".QeASP",
     ".ASP",
     EditorLanguage::asp,
     {"<!--", "-->"},
     ServerCode{"<%", "%>", {"'", ""}}},
    {Dialect::vs, "VS", 4, "QeVBscript", ".QeVS", ".VS", EditorLanguage::vbscript, {"'", ""}, std::nullopt},
    {Dialect::php,
     "PHP",
     5,
     "QePHP",
     ".QePHP",
     ".PHP",
     EditorLanguage::php,
     {"<!--", "-->"},
     ServerCode{"<?", "?>", {"//", ""}}},
}};

// A row left out or out of order, or a fact left empty, fails the build.
static_assert(
    [] {
      for (std::size_t i = 0; i < kDialectCount; ++i) {
        const DialectFacts& f = kDialectFacts[i];
        if (f.dialect != static_cast<Dialect>(i) || f.name.empty() || f.document_type.empty() ||
            f.source_extension.empty() || f.output_extension.empty() || f.comment.open.empty())
          return false;
        if (f.server && (f.server->open.empty() || f.server->close.empty() || f.server->marks.open.empty()))
          return false;
        for (std::size_t j = 0; j < i; ++j)
          if (kDialectFacts[j].page == f.page || kDialectFacts[j].name == f.name ||
              kDialectFacts[j].source_extension == f.source_extension)
            return false;
      }
      return true;
    }(),
    "every dialect has one row, in Dialect's order, with every fact given and its page, name and extension its own");

constexpr const DialectFacts& dialect_facts(Dialect d) { return kDialectFacts[dialect_index(d)]; }

// The dialect named `name` ("HTML" ...); nullptr for any other name.
const DialectFacts* find_dialect(std::string_view name);

// The dialect whose page of the project tabs is `page`; nullopt for none.
std::optional<Dialect> dialect_of_page(int page);

// The mode of the page source and the records: the Chinese tag dialect with
// Chinese keys, or standard HTML with English ones.
enum class PageMode { chinese, english };

}  // namespace corvane
