// The six dialects a document is written in, and what each is: its names,
// its page of the project tabs and its document type, the extensions of its
// source and output files, the colouring of its editor, the marks that
// comment its code out, its conversion view, its hints and its picture on
// the start page. Every list of dialects in the program is read from
// kDialectFacts; the controls that show a dialect (its editor, its compile
// dialog, its hint list and palette) are named beside the main window's
// definition (window_data/main_window.h).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corvane {

enum class Dialect { html, css, js, asp, vbscript, php };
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
// with `marks`. A page whose server code has a long opening tag (`open`
// followed by `long_tag`, "<?php") comments the short and echo tags out as
// that long tag; "" for none.
struct ServerCode {
  std::string_view open;
  std::string_view close;
  CommentMarks marks;
  std::string_view long_tag;
};

// A dialect's conversion view, where the source shows beside its translation.
enum class ConversionView {
  none,           // none: the dialect is compiled as it stands
  laid_out,       // its side editor kept over the code by the main window's layout
  beside_editor,  // its side editor beside its editor, placed as its page is chosen; its size kept
};

// A dialect's picture on the start page, which starts a new document of it:
// the caption below the picture, and the letters the picture shows on its
// colour (drawn when the program is built).
struct StartPicture {
  std::string_view caption;
  std::string_view letters;
  int red, green, blue;
};

struct DialectFacts {
  Dialect dialect;
  std::string_view name;              // "HTML" ...: its short name, as tests and its controls' names give it
  std::string_view display_name;      // "VBScript" ...: its name in the program's messages
  int page;                           // its page of the project tabs
  std::string_view document_type;     // "QeHTML" ...: its tab's first title and its file menu items' suffix
  std::string_view source_extension;  // ".QeHTML" ...
  std::string_view output_extension;  // ".html" ...
  EditorLanguage language;            // the colouring of its editor
  CommentMarks comment;               // its marks; on a page, those of the text outside the server code
  std::optional<ServerCode> server;   // a page's server code (ASP, PHP)
  ConversionView conversion;          // its conversion view
  bool hints;                         // its editor offers hint lists and a palette (editors/hint_editors.cpp)
  StartPicture start;                 // its picture on the start page
};

// Every row names each fact: a fact left out fails the build
// (-Wmissing-field-initializers under -Werror), as does a row left out.
inline constexpr std::array<DialectFacts, kDialectCount> kDialectFacts = {{
    {.dialect = Dialect::html,
     .name = "HTML",
     .display_name = "HTML",
     .page = 0,
     .document_type = "QeHTML",
     .source_extension = ".QeHTML",
     .output_extension = ".html",
     .language = EditorLanguage::html,
     .comment = {"<!--", "-->"},
     .server = std::nullopt,
     .conversion = ConversionView::laid_out,
     .hints = true,
     .start = {"HTML", "HTML", 228, 77, 38}},
    {.dialect = Dialect::css,
     .name = "CSS",
     .display_name = "CSS",
     .page = 1,
     .document_type = "QeCSS",
     .source_extension = ".QeCSS",
     .output_extension = ".CSS",
     .language = EditorLanguage::css,
     .comment = {"/*", "*/"},
     .server = std::nullopt,
     .conversion = ConversionView::laid_out,
     .hints = true,
     .start = {"CSS", "CSS", 38, 100, 220}},
    {.dialect = Dialect::js,
     .name = "JS",
     .display_name = "JS",
     .page = 2,
     .document_type = "QeJavascript",
     .source_extension = ".QeJS",
     .output_extension = ".JS",
     .language = EditorLanguage::javascript,
     .comment = {"//", ""},
     .server = std::nullopt,
     .conversion = ConversionView::beside_editor,
     .hints = true,
     .start = {"Javascript", "JS", 230, 180, 20}},
    {.dialect = Dialect::asp,
     .name = "ASP",
     .display_name = "ASP",
     .page = 3,
     .document_type = "QeASP",
     .source_extension = ".QeASP",
     .output_extension = ".ASP",
     .language = EditorLanguage::asp,
     .comment = {"<!--", "-->"},
     .server = ServerCode{"<%", "%>", {"'", ""}, ""},
     .conversion = ConversionView::none,
     .hints = false,
     .start = {"ASP", "ASP", 130, 60, 170}},
    {.dialect = Dialect::vbscript,
     .name = "VS",
     .display_name = "VBScript",
     .page = 4,
     .document_type = "QeVBscript",
     .source_extension = ".QeVS",
     .output_extension = ".VS",
     .language = EditorLanguage::vbscript,
     .comment = {"'", ""},
     .server = std::nullopt,
     .conversion = ConversionView::none,
     .hints = false,
     .start = {"VBscript", "VBS", 20, 140, 130}},
    {.dialect = Dialect::php,
     .name = "PHP",
     .display_name = "PHP",
     .page = 5,
     .document_type = "QePHP",
     .source_extension = ".QePHP",
     .output_extension = ".PHP",
     .language = EditorLanguage::php,
     .comment = {"<!--", "-->"},
     .server = ServerCode{"<?", "?>", {"//", ""}, "php"},
     .conversion = ConversionView::none,
     .hints = false,
     .start = {"PHP", "PHP", 90, 100, 170}},
}};

// A row out of order, or a fact left empty, fails the build.
static_assert(
    [] {
      for (std::size_t i = 0; i < kDialectCount; ++i) {
        const DialectFacts& f = kDialectFacts[i];
        if (f.dialect != static_cast<Dialect>(i) || f.name.empty() || f.display_name.empty() ||
            f.document_type.empty() || f.source_extension.empty() || f.output_extension.empty() ||
            f.comment.open.empty() || f.start.caption.empty() || f.start.letters.empty())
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

// The dialects whose editors offer hints, in Dialect's order.
inline constexpr std::size_t kHintDialectCount = [] {
  std::size_t n = 0;
  for (const DialectFacts& f : kDialectFacts) n += f.hints ? 1 : 0;
  return n;
}();
inline constexpr std::array<Dialect, kHintDialectCount> kHintDialects = [] {
  std::array<Dialect, kHintDialectCount> hinting{};
  std::size_t n = 0;
  for (const DialectFacts& f : kDialectFacts)
    if (f.hints) hinting[n++] = f.dialect;
  return hinting;
}();

// The dialect named `name` ("HTML" ...); nullptr for any other name.
const DialectFacts* find_dialect(std::string_view name);

// The dialect whose page of the project tabs is `page`; nullopt for none.
std::optional<Dialect> dialect_of_page(int page);

// The mode of the page source and the records: the Chinese tag dialect with
// Chinese keys, or standard HTML with English ones.
enum class PageMode { chinese, english };

}  // namespace corvane
