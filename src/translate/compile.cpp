#include "translate/compile.h"

#include <array>

#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "translate/script_translator.h"

namespace corvane {

namespace {

// The report's words: one line per file, each naming the file by its full
// path as it was (or would have been) saved.
const Text& written_prefix() { return GB("     恭喜...    写出源码文本："); }
const Text& failed_prefix() { return GB("   写出源码文本："); }
const Text& output_written_prefix() { return GB("     恭喜...    写出可执行文本："); }
const Text& output_failed_prefix() { return GB("   写出可执行文本："); }
const Text& written_tail() { return GB("  成功！\r\n"); }
const Text& failed_tail() { return GB("  失败，请检查你的代码！\r\n"); }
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
  if (ends_with_extension(source_path, row.source_extension)) source_path.remove_suffix(row.source_extension.size());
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
    case Dialect::asp:
    case Dialect::vbscript:
    case Dialect::php: break;  // server pages and VBScript are written as they are
  }
  return Text(editor_text);
}

Text compile_start_line() { return GB("开始编译：请稍等...\r\n"); }

Text source_report(const DialectFacts&, const CompileNames& names, bool written, std::string_view reason) {
  if (written) return written_prefix() + names.source_path + written_tail();
  return failed_prefix() + names.source_path + failed_tail() + Text(reason) + failed_line();
}

Text output_report(const DialectFacts& row, const CompileNames& names, bool written, std::string_view reason) {
  const Text path = names.output_base + Text(row.output_extension);
  if (written)
    return output_written_prefix() + path + written_tail() +
           (row.dialect == Dialect::html ? GB("   编译完成...\r\n") : Text());
  return output_failed_prefix() + path + failed_tail() + Text(reason) + failed_line();
}

}  // namespace corvane
