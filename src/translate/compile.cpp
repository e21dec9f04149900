#include "translate/compile.h"

#include <array>

#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "translate/script_translator.h"

namespace corvane {

namespace {

// The report's texts of one dialect (UTF-8; their blanks differ from row to
// row and belong to them). The HTML output failure is a whole line.
struct ReportTexts {
  std::string_view source_written, source_failed, output_written, output_failed;
};
constexpr std::array<ReportTexts, 6> kReports = {{
    {"  成功！\r\n", ".Qehtml  失败，请检查你的代码！\r\n", ".html  成功！\r\n",
     "   写出可执行文本： .html  失败，请检查你的代码！\r\n"},
    {"  成功！\r\n", "   失败，请检查你的代码！\r\n", ".CSS    成功！\r\n", ".CSS  失败，请检查你的代码！\r\n"},
    {"  成功！\r\n", "   失败，请检查你的代码！\r\n", ".JS  成功！\r\n", ".JS  失败，请检查你的代码！\r\n"},
    {"   成功！\r\n", " 失败，请检查你的代码！\r\n", ".ASP  成功！\r\n", ".ASP 失败，请检查你的代码！\r\n"},
    {"  成功！\r\n", "  失败，请检查你的代码！\r\n", ".VS  成功！\r\n", ".VS  失败，请检查你的代码！\r\n"},
    {"   成功！\r\n", "   失败，请检查你的代码！\r\n", ".PHP  成功！\r\n", ".PHP  失败，请检查你的代码！\r\n"},
}};

const ReportTexts& report_texts(const DialectFacts& row) {
  return kReports[dialect_index(row.dialect)];
}

const Text& written_prefix() { return GB("     恭喜...    写出源码文本："); }
const Text& failed_prefix() { return GB("   写出源码文本："); }
const Text& failed_line() { return GB("   编译失败...\r\n"); }

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `path` ends in `extension` (ASCII, starting with "."), in any
// letter case. A "." is never the second byte of a double-byte character,
// so a match is a whole ending.
bool ends_with_extension(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) return false;
  const std::string_view tail = path.substr(path.size() - extension.size());
  for (size_t i = 0; i < tail.size(); ++i)
    if (lower_ascii(tail[i]) != lower_ascii(extension[i])) return false;
  return true;
}

}  // namespace

Text compile_output_base(std::string_view source_path, const DialectFacts& row) {
  if (ends_with_extension(source_path, row.source_extension))
    source_path.remove_suffix(row.source_extension.size());
  return Text(source_path);
}

Text last_compiled_page(std::string_view last_source_path) {
  return compile_output_path(last_source_path, dialect_facts(Dialect::html));
}

Text compile_output_text(const DialectFacts& row, bool chinese_mode, std::string_view editor_text) {
  if (!chinese_mode) return Text(editor_text);
  switch (row.dialect) {
    case Dialect::html: return translate_html_page(editor_text);
    case Dialect::css: return translate_css_text(editor_text);
    case Dialect::js: return translate_script_block(editor_text);
    default: return Text(editor_text);
  }
}

Text compile_start_line() { return GB("开始编译：请稍等...\r\n"); }

Text source_report(const DialectFacts& row, const CompileNames& names, bool written,
                   std::string_view reason) {
  const ReportTexts& t = report_texts(row);
  if (written) {
    const Text& name = row.dialect == Dialect::js ? names.page_title : names.source_path;
    return written_prefix() + name + gb(t.source_written);
  }
  const Text& name = row.dialect == Dialect::html ? names.designer_caption : names.source_path;
  return failed_prefix() + name + gb(t.source_failed) + Text(reason) + failed_line();
}

Text output_report(const DialectFacts& row, const CompileNames& names, bool written,
                   std::string_view reason) {
  const ReportTexts& t = report_texts(row);
  const bool html = row.dialect == Dialect::html;
  if (written)
    return written_prefix() + names.output_base + gb(t.output_written) +
           (html ? GB("   编译完成...\r\n") : Text());
  const Text failure = html ? gb(t.output_failed) : failed_prefix() + names.output_base + gb(t.output_failed);
  return failure + Text(reason) + failed_line();
}

}  // namespace corvane
