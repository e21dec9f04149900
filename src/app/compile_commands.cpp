#include "app/compile_commands.h"

#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "document_files/design_file.h"
#include "document_files/dialect_file.h"
#include "document_files/source_file.h"
#include "common/files.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "translate/compile.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

void warn(Forms& f, const Text& text) {
  f.services().message_box(text, {}, platform::Buttons::ok, platform::Icon::warning);
}

// The report so far, a message of the document compiled; each step
// appends whole lines.
class Report {
 public:
  Report(Forms& f, Dialect dialect) : f_(f), dialect_(dialect) {}
  void start() {
    text_ = compile_start_line();
    ui::show_document_message(f_, dialect_, text_);
  }
  void append(const Text& lines) {
    text_ += lines;
    ui::show_document_message(f_, dialect_, text_, ui::MessageCause::other, false);
  }

 private:
  Forms& f_;
  Dialect dialect_;
  Text text_;
};

// The line that says why a file was not written: a character of the
// editor, or a component's text, that GB2312 cannot hold.
Text editor_reason(const UnstorableCharacter& bad) {
  return GB("   代码第") + std::to_string(bad.line) + GB("行有无法以GB2312保存的字符（") + bad.code_point +
         GB("），文件没有写出。\r\n");
}
Text component_reason(const Text& label) {
  return GB("   ") + label + GB("的文字中有无法以GB2312保存的字符，文件没有写出。\r\n");
}
// A text holding a NUL byte, which a source file cannot keep.
Text nul_reason(const Text& place) { return GB("   ") + place + GB("有空字符（NUL），文件没有写出。\r\n"); }

// The editor's text in GB2312, or why it cannot be had.
struct EditorText {
  std::optional<Text> text;
  Text reason;
};
EditorText read_editor(const platform::CodeEditor& editor) {
  EditorText t{editor.text(), {}};
  if (!t.text) t.reason = editor_reason(find_unstorable_character(editor.utf8_text()));
  return t;
}

// The source file's bytes, made as a save makes them: an HTML design file
// (the design header, the code-start line and the page) or the dialect file
// of the other dialects; nullopt with `reason` set when a text cannot be
// stored.
std::optional<std::string> source_bytes(Forms& f, const DialectFacts& row, const EditorText& editor, Text& reason) {
  if (!editor.text) {
    reason = editor.reason;
    return std::nullopt;
  }
  SourceFileBytes bytes;
  if (row.dialect != Dialect::html) {
    bytes = dialect_file_bytes(*editor.text);
  } else {
    std::optional<ComponentRef> unreadable;
    const DesignHeaderText header = documents::build_design_header_text(f, &unreadable);
    if (unreadable) {
      reason = component_reason(documents::component_label(f, *unreadable));
      return std::nullopt;
    }
    bytes = design_file_bytes(header.header, *editor.text);
  }
  if (!bytes) reason = nul_reason(bytes.nul_place);
  return std::move(bytes.bytes);
}

// Writes a file of the compile; when it is not written, sets `reason` to
// the line that says why. A test compile's files in the test folder are
// scratch that the next test compile writes again: replaced atomically, not
// flushed to the disk first.
bool write(const Text& path, std::string_view bytes, Text& reason) {
  const StoredFilesWrite write =
      write_stored_file({path, bytes}, state().compile_is_test == 1 ? Flush::not_for_scratch : Flush::to_disk);
  if (!write) reason = GB("   ") + write.unwritten.front().reason + GB("。\r\n");
  return bool(write);
}

// The source path of this run: the test folder and the page's title, or
// the path chosen in the dialect's dialog; nullopt when it was cancelled.
std::optional<Text> source_path(Forms& f, const DialectFacts& row, const Text& page_title) {
  if (state().compile_is_test) return state().run_dir + GB("/测试程序/") + page_title;
  const ComponentRef dialog = main_control(f, main_window::dialect_controls(row.dialect).compile_dialog);
  const Text extension(row.source_extension);
  f.set_text(dialog, Prop::filter, "Corvane(*" + extension + ")|*" + extension);
  if (!f.run_file_dialog(dialog, true)) {
    warn(f, GB("您已经取消了编译： ") + page_title);
    return std::nullopt;
  }
  return f.get_text(dialog, Prop::file_name);
}

// The plain output of the editor's text (nullopt when the text cannot be
// stored), for an HTML page the output file's text (its character set
// declared), and, for a Chinese page, the lines whose names its translation
// left in Chinese.
struct CompiledText {
  std::optional<Text> output;
  Text page_file;
  std::vector<UntranslatedLine> untranslated;
};

// The output worked out on a thread of its own: it is pure text work, and
// the design header meanwhile reads every component from the controls,
// which only this thread may do. `text` outlives the result's last use.
std::shared_future<CompiledText> compile_text_aside(const EditorText& text, const DialectFacts& row, bool chinese) {
  auto work = [&text, &row, chinese]() -> CompiledText {
    if (!text.text) return {};
    if (row.dialect != Dialect::html) return {compile_output_text(row, chinese, *text.text), {}, {}};
    CompiledText compiled;
    if (chinese) {
      TranslatedChinesePage page = translate_chinese_page(*text.text);
      compiled.output = std::move(page.page);
      compiled.untranslated = std::move(page.untranslated);
    } else {
      compiled.output = compile_output_text(row, chinese, *text.text);
    }
    compiled.page_file = declare_page_charset(*compiled.output);
    return compiled;
  };
  try {
    return std::async(std::launch::async, work).share();
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, work).share();  // no thread to be had: here, when asked for
  }
}

// Writes the source file and the output file of `row`'s editor and reports
// them; `compiled` gives the output once the source file is written. With
// `monitor`, shows the output in the monitor box as well.
void write_compiled_files(Forms& f, const DialectFacts& row, const platform::CodeEditor& editor, const EditorText& text,
                          const std::shared_future<CompiledText>& compiled, bool monitor) {
  ProgramState& s = state();
  Report report(f, row.dialect);
  report.start();
  if (editor.length() == 0) {
    warn(f, GB("目前没有可编译的内容！"));
    return;
  }
  const Text page_title = documents::document_name(row.dialect);
  const std::optional<Text> path = source_path(f, row, page_title);
  if (!path) return;
  if (row.dialect == Dialect::html) s.last_compiled_source_path = *path;

  CompileNames names{*path, compile_output_base(*path, row), page_title};
  Text reason;
  const std::optional<std::string> source = source_bytes(f, row, text, reason);
  const bool source_written = source && write(*path, *source, reason);
  report.append(source_report(row, names, source_written, reason));
  const std::optional<Text>& output = compiled.get().output;
  const std::vector<UntranslatedLine>& untranslated = compiled.get().untranslated;

  // A page file declares its character set; the monitor shows the page as
  // translated.
  Text output_reason = output ? Text() : text.reason;
  const bool output_written =
      output && write(names.output_base + Text(row.output_extension),
                      row.dialect == Dialect::html ? compiled.get().page_file : *output, output_reason);
  Text output_lines = output_report(row, names, output_written, output_reason);
  // A page with Chinese names the translator left is no plain success: each
  // such line is named instead of "编译完成".
  const Text& done = GB("   编译完成...\r\n");
  if (output_written && !untranslated.empty() && output_lines.size() >= done.size() &&
      output_lines.compare(output_lines.size() - done.size(), done.size(), done) == 0) {
    output_lines.resize(output_lines.size() - done.size());
    output_lines += untranslated_report(untranslated);
  }
  report.append(output_lines);
  // An HTML page shows in the monitor only once it was written.
  if (monitor && output && (row.dialect != Dialect::html || output_written))
    f.set_text(main_control(f, main_window::kMonitorBox), Prop::caption, *output);
}

}  // namespace

void compile_current_dialect(Forms& f) {
  if (!state().current_dialect) return;
  const DialectFacts* row = &dialect_facts(*state().current_dialect);
  const platform::CodeEditor* editor = f.editor(main_control(f, main_window::dialect_controls(row->dialect).editor));
  if (!editor) return;
  const bool chinese = state().page_mode == PageMode::chinese;
  const bool translated_page = chinese && row->dialect == Dialect::html;
  // A Chinese-mode page is looked at before the report starts.
  if (translated_page && editor->length() == 0) {
    warn(f, GB("目前没有可编译的内容！"));
    return;
  }
  const EditorText text = read_editor(*editor);
  const std::shared_future<CompiledText> compiled = compile_text_aside(text, *row, chinese);
  write_compiled_files(f, *row, *editor, text, compiled, !translated_page);
  // The translated page shows whatever became of the files.
  const std::optional<Text>& output = compiled.get().output;
  if (translated_page && output) f.set_text(main_control(f, main_window::kMonitorBox), Prop::caption, *output);
}

void on_test_compile(Forms& f) {
  state().compile_is_test = true;
  compile_current_dialect(f);
}

void on_full_compile(Forms& f) {
  state().compile_is_test = false;
  compile_current_dialect(f);
}

void bind_compile_menu(Forms& f) {
  f.bind(WindowId::main, gb(main_window::kTestCompileItem), EventKind::menu_item,
         [&f](EventArgs&) { on_test_compile(f); });
  f.bind(WindowId::main, gb(main_window::kFullCompileItem), EventKind::menu_item,
         [&f](EventArgs&) { on_full_compile(f); });
}

}  // namespace corvane::app
