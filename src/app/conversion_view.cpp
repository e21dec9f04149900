#include "app/conversion_view.h"

#include <string>
#include <vector>

#include "editors/editor_setup.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/project_tabs.h"
#include "translate/compile.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace corvane::app {

using namespace ui;

using platform::Forms;
using platform::Prop;

namespace {

// One dialect's conversion view: its dialect and its side editor.
struct Conversion {
  const DialectFacts& row;
  std::string_view side;
};

std::optional<Conversion> conversion_of_current_dialect() {
  ProgramState& s = state();
  if (!s.current_dialect) return std::nullopt;
  const std::string_view side = main_window::dialect_controls(*s.current_dialect).side_editor;
  if (side.empty()) return std::nullopt;
  return Conversion{dialect_facts(*s.current_dialect), side};
}

void tell(Forms& f, const Text& text) {
  f.services().message_box(text, {}, platform::Buttons::ok, platform::Icon::none);
}

// The names of the dialects with a conversion view, "HTML、CSS 或 JS":
// `last` before the last name.
Text conversion_dialect_names(const Text& last) {
  std::vector<Text> names;
  for (const DialectFacts& row : kDialectFacts)
    if (row.conversion != ConversionView::none) names.emplace_back(row.display_name);
  Text joined;
  for (size_t i = 0; i < names.size(); ++i)
    joined += (i == 0 ? Text() : i + 1 == names.size() ? last : GB("、")) + names[i];
  return joined;
}

// Why a press of `command` ("转换" or "退出转换") changed nothing: no
// document is open, or its dialect is compiled as it stands and has no
// conversion view.
void say_why_no_conversion(Forms& f, std::string_view command) {
  const std::optional<Dialect> dialect = state().current_dialect;
  if (!dialect) {
    show_in_info_pane(f, gb(command) + GB("：还没有打开文档。请先新建或打开一个 ") +
                             conversion_dialect_names(GB(" 或 ")) + GB(" 文档。\r\n"));
    return;
  }
  const DialectFacts& row = dialect_facts(*dialect);
  ui::show_document_message(f, *dialect,
                            gb(command) + GB("：") + Text(row.display_name) +
                                GB(" 文档没有转换区。编译时它的代码按原样写进 ") + Text(row.output_extension) +
                                GB(" 文件，其中的中文不会被译成英文关键字；只有 ") +
                                conversion_dialect_names(GB(" 和 ")) + GB(" 文档能在转换区看到翻译好的代码。\r\n"));
}

int tabs_width(Forms& f) { return f.get_int(main_control(f, main_window::kProjectTabs), Prop::width); }

// The editor at the left half of the page and its side editor beside it,
// at the editor's top and height. (The main window's layout leaves the HTML
// and CSS side editors over the code, so every side editor is placed here
// as the script's is.)
void lay_out(Forms& f, const Conversion& c, ComponentRef editor, ComponentRef side) {
  set_visible(f, side, true);
  if (c.row.dialect == Dialect::html) {
    // Clear of the component box, which shares the HTML page.
    fit_html_code_area(f);
  } else {
    f.set_int(editor, Prop::width, tabs_width(f) / 2);
    f.set_int(side, Prop::top, f.get_int(editor, Prop::top));
    f.set_int(side, Prop::height, f.get_int(editor, Prop::height));
    f.set_int(side, Prop::left, f.get_int(editor, Prop::width));
  }
  platform::CodeEditor* side_editor = f.editor(side);
  if (!side_editor) return;
  // The HTML side editor has its colouring from the start.
  if (c.row.dialect != Dialect::html) editors::set_up_dialect_editor(*side_editor, c.row.language);
}

}  // namespace

void show_conversion_view(Forms& f) {
  if (state().page_mode == PageMode::english) {
    tell(f, GB("当前是英文模式不必转换： 本功能是为中文转英文打造的！"));
    return;
  }
  const std::optional<Conversion> c = conversion_of_current_dialect();
  if (!c) {
    say_why_no_conversion(f, "转换");
    return;
  }
  const ComponentRef editor_ref = main_control(f, main_window::dialect_controls(c->row.dialect).editor);
  const ComponentRef side_ref = main_control(f, c->side);
  platform::CodeEditor* editor = f.editor(editor_ref);
  platform::CodeEditor* side = f.editor(side_ref);
  if (!editor || !side) return;
  if (editor->length() == 0) {
    tell(f, GB("没有可转换的内容！"));
    return;
  }
  // A text that cannot be stored in GB2312 cannot be translated: nothing
  // changes, and the information pane names the character.
  const Dialect dialect = c->row.dialect;
  const std::optional<Text> text = editor->text();
  if (!text) {
    const UnstorableCharacter bad = find_unstorable_character(editor->utf8_text());
    ui::show_document_message(f, dialect,
                              GB("代码编辑框第") + std::to_string(bad.line) + GB("行有无法以GB2312保存的字符（") +
                                  bad.code_point + GB("），转换区没有改动。"),
                              ui::MessageCause::unstorable_text);
    return;
  }
  ui::forget_unstorable_text_message(f, dialect);
  // A view opened afresh always shows the translation of the text on
  // screen; only a press on an open view shows the text it was made from.
  const bool translate = !documents::conversion_shown(dialect) || !f.get_bool(side_ref, Prop::visible);
  lay_out(f, *c, editor_ref, side_ref);
  if (!side->set_text(translate ? compile_output_text(c->row, true, *text) : documents::conversion_source(dialect))) {
    ui::show_document_message(f, dialect, GB("转换结果中有无法显示的字符，转换区没有改动。"));
    return;
  }
  if (translate) documents::take_conversion(dialect, *text);
  else documents::leave_conversion(dialect);
}

void close_conversion_view(Forms& f) {
  const std::optional<Conversion> c = conversion_of_current_dialect();
  if (!c) {
    say_why_no_conversion(f, "退出转换");
    return;
  }
  // The next "转换" translates afresh.
  documents::leave_conversion(c->row.dialect);
  // A press with nothing to close still lays the editor out, and says why
  // nothing else changed.
  if (!documents::close_conversion_side(f, c->row.dialect))
    ui::show_document_message(f, c->row.dialect,
                              GB("退出转换：转换区没有打开。按“转换”可在源码旁边显示翻译好的代码。\r\n"));
}

}  // namespace corvane::app
