// One typed letter in the HTML, CSS and script editors with hints on, in a
// 10,000-line document (and "...LongLine", "...LongTextLine",
// "...LongCommentLine" and "...LongWordsCommentLine": at the end of a line of
// 70,000 characters of elements, of page text and of a script comment in
// Chinese or in English words, against a short one, in a
// coloured editor painted again after the key): the whole character handler
// (the caret line read, the record check, the initials scan and the list
// filled and placed; in
// HTML also the tag's attributes), at the end of the document and in its
// middle. "Handler" raises the character event alone; "Key" sends the key
// press, so the editor also inserts the letter (its repaint is not part of
// either). The CSS and script backspaces list by prefix.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QWidget>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "editors/editor_setup.h"
#include "editors/hint_state.h"
#include "editors/hint_tables.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "platform/test_driver.h"
#include "ui/controls.h"

namespace {

using namespace corvane;

using platform::EventArgs;
using platform::EventKind;

constexpr int kLines = 10000;

struct Program {
  Program() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char program_name[] = "corvane";
    static char* argv[] = {program_name, nullptr};
    application = std::make_unique<platform::Application>(argc, argv);
    dir = std::filesystem::temp_directory_path() / ("corvane_bench_hints_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "例程");
    forms = std::make_unique<platform::Forms>(services);
    app::start_program(*forms, dir.string());
    driver = std::make_unique<platform::TestDriver>(*forms);
    html = ui::main_control(*forms, main_window::kHtmlEditor);
    css = ui::main_control(*forms, main_window::kCssEditor);
    js = ui::main_control(*forms, main_window::kJsEditor);
    for (std::string_view name :
         {main_window::kProjectTabs, main_window::kHtmlEditor, main_window::kCssEditor, main_window::kJsEditor})
      ui::set_visible(*forms, ui::main_control(*forms, name), true);
    // A page of element lines; every line holds a tag, so every letter passes.
    std::string page;
    for (int i = 0; i < kLines; ++i)
      page += "<定义元素 身份=标签" + std::to_string(i) + " 左边=10 上边=20>文本</定义元素>\r\n";
    page += "<>";
    editor().set_utf8_text(page);
    // A style sheet and a script of as many lines; each ends with a line to type on.
    std::string sheet, script;
    for (int i = 0; i < kLines; ++i) {
      sheet += "    背景颜色:#FF00" + std::to_string(i % 100) + "; 字体样式:倾斜字体;\r\n";
      script += "    甲" + std::to_string(i) + ".取对象数据 = 乙.取文档域名(" + std::to_string(i) + ");\r\n";
    }
    forms->editor(css)->set_utf8_text(sheet + "    ");
    forms->editor(js)->set_utf8_text(script + "    ");
    editors::fill_css_property_names(editors::hint_state().css_property_names);
    editors::fill_script_words(editors::hint_state().js_object_words, editors::hint_state().js_member_words);
    state().syntax_hints_enabled = true;
  }
  ~Program() {
    forms->destroy_window(WindowId::main);
    driver.reset();
    forms.reset();
    app::free_run_state();
    application.reset();
    std::filesystem::remove_all(dir);
  }
  platform::CodeEditor& editor() { return *forms->editor(html); }
  // The caret just after the "<" of line `line` (the last line is "<>").
  void caret_into_tag(int line) {
    const int at = editor().position_from_line(line) + 1;
    editor().set_selection(at, at);
  }

  std::filesystem::path dir;
  std::unique_ptr<platform::Application> application;
  platform::ScriptedServices services;
  std::unique_ptr<platform::Forms> forms;
  std::unique_ptr<platform::TestDriver> driver;
  ComponentRef html, css, js;
};

Program* program = nullptr;

int line_of(const benchmark::State& bench) { return bench.range(0) == 0 ? kLines : kLines / 2; }

void BM_HtmlLetterHandler(benchmark::State& bench) {
  Program& p = *program;
  p.caret_into_tag(line_of(bench));
  for (auto _ : bench) {
    EventArgs a;
    a.character = 'w';
    p.forms->raise(p.html, EventKind::character, a);
    bench.PauseTiming();
    editors::hint_state().of(Dialect::html).typed_initials.clear();  // always the first letter
    bench.ResumeTiming();
  }
  bench.counters["items"] =
      p.forms->get_int(ui::main_control(*p.forms, main_window::kHtmlHintList), platform::Prop::item_count);
}
BENCHMARK(BM_HtmlLetterHandler)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

void BM_HtmlLetterKey(benchmark::State& bench) {
  Program& p = *program;
  p.caret_into_tag(line_of(bench));
  const Text w = "w";
  for (auto _ : bench) {
    p.driver->type(p.html, w);
    bench.PauseTiming();
    p.editor().set_selection(p.editor().caret() - 1, p.editor().caret());
    p.editor().delete_selection();
    editors::hint_state().of(Dialect::html).typed_initials.clear();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_HtmlLetterKey)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

void BM_HtmlLetterKeyHintsOff(benchmark::State& bench) {
  state().syntax_hints_enabled = false;
  BM_HtmlLetterKey(bench);
  state().syntax_hints_enabled = true;
}
BENCHMARK(BM_HtmlLetterKeyHintsOff)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

// A key typed at the end of a line of `range(0)` characters made of
// `segment` over and over, after 200 lines of `segment`, with hints on, and the
// editor painted again, as on the screen.
void key_at_the_end_of_a_long_line(benchmark::State& bench, ComponentRef Program::*which, Dialect hints,
                                   const std::string& segment) {
  Program& p = *program;
  platform::CodeEditor& e = *p.forms->editor(p.*which);
  // Coloured as a document of its kind colours it.
  editors::set_up_dialect_editor(
      e, which == &Program::html ? editors::EditorLanguage::html : editors::EditorLanguage::javascript);
  const std::string kept = e.utf8_text();
  size_t characters = 0;  // of `segment`
  for (char c : segment) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  std::string line;
  while (line.size() / segment.size() * characters < static_cast<size_t>(bench.range(0))) line += segment;
  std::string page;
  for (int i = 0; i < 200; ++i) page += segment + "\r\n";
  e.set_utf8_text(page + line);
  QWidget* w = e.widget();
  w->window()->show();
  // The editor's page current, as when the user types into it: an editor
  // on a hidden page is never painted, so its text is never coloured.
  const ComponentRef tabs = ui::main_control(*p.forms, main_window::kProjectTabs);
  for (int page_number = 0; page_number < 10 && !w->isVisible(); ++page_number)
    p.forms->set_int(tabs, platform::Prop::current_item, page_number);
  w->resize(900, 400);
  w->show();
  e.set_selection(-1, -1);
  QCoreApplication::processEvents();
  const Text letter = "a";
  for (auto _ : bench) {
    p.driver->type(p.*which, letter);
    QCoreApplication::processEvents();
    w->repaint();
    bench.PauseTiming();
    editors::hint_state().of(hints).typed_initials.clear();
    bench.ResumeTiming();
  }
  bench.counters["visible"] = w->isVisible() ? 1 : 0;
  e.set_utf8_text(kept);
}

// HTML elements: short runs of many styles.
void BM_HtmlKeyAtTheEndOfALongLine(benchmark::State& bench) {
  key_at_the_end_of_a_long_line(bench, &Program::html, Dialect::html, "<定义元素 身份=标签1 左边=10>文本</定义元素>");
}
BENCHMARK(BM_HtmlKeyAtTheEndOfALongLine)->Arg(40)->Arg(70000)->ArgName("characters")->Unit(benchmark::kMillisecond);

// Page text: one run of one style.
void BM_HtmlKeyAtTheEndOfALongTextLine(benchmark::State& bench) {
  key_at_the_end_of_a_long_line(bench, &Program::html, Dialect::html, "这是一段很长的页面文字，每一行都有许多字。");
}
BENCHMARK(BM_HtmlKeyAtTheEndOfALongTextLine)->Arg(40)->Arg(70000)->ArgName("characters")->Unit(benchmark::kMillisecond);

// A script line of statements behind which a long comment runs.
void BM_ScriptKeyAtTheEndOfALongCommentLine(benchmark::State& bench) {
  key_at_the_end_of_a_long_line(bench, &Program::js, Dialect::js, "甲1.取对象数据 = 乙.取文档域名(1); // 说明文字");
}
BENCHMARK(BM_ScriptKeyAtTheEndOfALongCommentLine)
    ->Arg(40)
    ->Arg(70000)
    ->ArgName("characters")
    ->Unit(benchmark::kMillisecond);

// A script line behind which a long comment of English words runs.
void BM_ScriptKeyAtTheEndOfALongWordsCommentLine(benchmark::State& bench) {
  key_at_the_end_of_a_long_line(bench, &Program::js, Dialect::js, "a = b + 1; // plain words of a comment ");
}
BENCHMARK(BM_ScriptKeyAtTheEndOfALongWordsCommentLine)
    ->Arg(40)
    ->Arg(70000)
    ->ArgName("characters")
    ->Unit(benchmark::kMillisecond);

// The caret at the end of line `line` of a CSS or script editor.
void caret_at_line_end(platform::CodeEditor& e, int line) {
  const int at = line + 1 < e.line_count() ? e.position_from_line(line + 1) - 2 : e.length();
  e.set_selection(at, at);
}

struct HintedEditor {
  ComponentRef Program::*editor;
  Dialect which;
  int letter;
  std::string_view list;
};

void count_items(benchmark::State& bench, const HintedEditor& d) {
  bench.counters["items"] =
      program->forms->get_int(ui::main_control(*program->forms, d.list), platform::Prop::item_count);
}

// One letter raised as the character event (CSS: property names by "b";
// script: object words by "q").
void letter_handler(benchmark::State& bench, const HintedEditor& d) {
  Program& p = *program;
  platform::CodeEditor& e = *p.forms->editor(p.*d.editor);
  caret_at_line_end(e, line_of(bench));
  for (auto _ : bench) {
    EventArgs a;
    a.character = d.letter;
    p.forms->raise(p.*d.editor, EventKind::character, a);
    bench.PauseTiming();
    editors::hint_state().of(d.which).typed_initials.clear();
    bench.ResumeTiming();
  }
  count_items(bench, d);
}

// A backspace's listing by prefix, raised after the character before the
// caret was removed (CSS: the values of "字体样式"; script: the members
// behind a "." starting with "取").
void backspace_handler(benchmark::State& bench, const HintedEditor& d, const std::string& line_text) {
  Program& p = *program;
  platform::CodeEditor& e = *p.forms->editor(p.*d.editor);
  const int line = line_of(bench);
  const int start = e.position_from_line(line);
  const int end = line + 1 < e.line_count() ? e.position_from_line(line + 1) - 2 : e.length();
  const std::string old_line = e.text_range(start, end);
  e.set_selection(start, end);
  e.replace_selection(line_text);
  e.set_selection(start + static_cast<int>(line_text.size()), start + static_cast<int>(line_text.size()));
  for (auto _ : bench) {
    EventArgs a;
    a.character = 8;
    p.forms->raise(p.*d.editor, EventKind::character, a);
  }
  count_items(bench, d);
  e.set_selection(start, start + static_cast<int>(line_text.size()));
  e.replace_selection(old_line);
}

const HintedEditor kCss{&Program::css, Dialect::css, 'b', main_window::kCssHintList};
const HintedEditor kScript{&Program::js, Dialect::js, 'q', main_window::kJsHintList};

void BM_CssLetterHandler(benchmark::State& bench) { letter_handler(bench, kCss); }
BENCHMARK(BM_CssLetterHandler)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);
void BM_ScriptLetterHandler(benchmark::State& bench) { letter_handler(bench, kScript); }
BENCHMARK(BM_ScriptLetterHandler)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);
void BM_CssBackspaceHandler(benchmark::State& bench) { backspace_handler(bench, kCss, "    字体样式:倾"); }
BENCHMARK(BM_CssBackspaceHandler)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);
void BM_ScriptBackspaceHandler(benchmark::State& bench) { backspace_handler(bench, kScript, "    甲.取"); }
BENCHMARK(BM_ScriptBackspaceHandler)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  program = new Program;
  benchmark::RunSpecifiedBenchmarks();
  delete program;
  benchmark::Shutdown();
  return 0;
}
