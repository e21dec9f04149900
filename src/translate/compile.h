// Compile of the current dialect's document: the output path beside the
// source path, the plain output text and the lines of the report shown in
// the information pane.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "model/dialect.h"

namespace corvane {

// The output path's base: the source path less the dialect's source
// extension when the path ends in it (in any letter case), otherwise the
// whole path, so that another name keeps all of itself.
Text compile_output_base(std::string_view source_path, const DialectFacts& row);
inline Text compile_output_path(std::string_view source_path, const DialectFacts& row) {
  return compile_output_base(source_path, row) + Text(row.output_extension);
}

// The page the last HTML compile wrote, found from its source path as the
// compile found it; the bare name ".html" before any HTML compile.
Text last_compiled_page(std::string_view last_source_path);

// The plain output of the editor's text (GB2312): in Chinese mode an HTML
// page, a stylesheet or a script translated to the standard keywords; ASP,
// VBScript and PHP, and every dialect in English mode, as they are.
Text compile_output_text(const DialectFacts& row, bool chinese_mode, std::string_view editor_text);

// The page with its character set declared, as every compiled and previewed
// page is written: a page that declares none gets
// <META http-equiv="Content-Type" content="text/html; charset=gb2312"> right
// after its head tag (or its html tag, or its document type line, or at its
// very start), on the same line, so that no line of the page moves. An empty
// page stays empty.
Text declare_page_charset(std::string_view page);

// Whether the file a player's <EMBED> names in its src (GB2312, as written
// in the page) is there.
using MediaPresent = std::function<bool(std::string_view src)>;

// The page as the live preview writes it for the web engine: its character
// set declared as declare_page_charset declares it, and two things left out
// that only cost the engine time, every component and every line staying:
// - A "</STYLE>" followed by nothing but blanks and line ends and a plain
//   "<STYLE>" goes, with that "<STYLE>", so that style blocks in a row make
//   one style sheet: the engine matches every element against every sheet,
//   and a page with a block per component cost it the square of the
//   components. A block joins the one before only when that one is whole
//   (its comments, strings and brackets closed, its last rule ended) and it
//   holds no at-rule ("@"), which may have to begin a sheet.
// - An <EMBED> whose src names a file here (no scheme, no query) that
//   `present` does not find gets an empty src: the engine would load a
//   frame of its own for each such player to show nothing in it, and with
//   an empty src it keeps the player's box and loads nothing.
// The compiled page keeps everything; see declare_page_charset.
Text preview_page_text(std::string_view page, const MediaPresent& present);

// The lines of a Chinese page (GB2312) where a tag or attribute name is
// left in Chinese by the page translator (an unknown tag, a tag not closed
// on its line): its line number, from 1, and the names as they stand.
struct UntranslatedLine {
  int line = 0;
  std::vector<Text> names;
};
std::vector<UntranslatedLine> untranslated_names(std::string_view chinese_page);

// A Chinese page translated as translate_html_page translates it, and the
// lines untranslated_names gives, from one translation of the page.
struct TranslatedChinesePage {
  Text page;
  std::vector<UntranslatedLine> untranslated;
};
TranslatedChinesePage translate_chinese_page(std::string_view chinese_page);

// The report lines for them: one line per page line, then a closing line
// in place of plain success; "" when there are none.
Text untranslated_report(const std::vector<UntranslatedLine>& lines);

// The names a report gives.
struct CompileNames {
  Text source_path;  // where the source file goes
  Text output_base;  // compile_output_base of it
  Text page_title;   // the title of the dialect's page of the project tabs
};

// "开始编译：请稍等...", the first line of every report.
Text compile_start_line();
// The lines that say whether the source file or the output file was
// written. A failure ends with "   编译失败..."; `reason` (a whole line, may
// be empty) comes before that line and says why nothing was written.
Text source_report(const DialectFacts& row, const CompileNames& names, bool written, std::string_view reason = {});
Text output_report(const DialectFacts& row, const CompileNames& names, bool written, std::string_view reason = {});

}  // namespace corvane
