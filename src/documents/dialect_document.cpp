#include "documents/dialect_document.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document_files/design_file.h"
#include "document_files/dialect_file.h"
#include "common/files.h"
#include "events/event_lists.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/hint_editors.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "documents/project_tabs.h"
#include "documents/start_page.h"
#include "properties/page_properties.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace corvane::documents {

using platform::Forms;
using platform::Prop;
using ui::kDesignerWindowRef;
using ui::main_control;
using ui::set_visible;

namespace {

ComponentRef tabs(Forms& f) { return main_control(f, main_window::kProjectTabs); }
ComponentRef editor_ref(Forms& f, Dialect d) { return main_control(f, main_window::dialect_controls(d).editor); }
platform::CodeEditor* editor_of(Forms& f, Dialect d) { return f.editor(editor_ref(f, d)); }
Text extension_of(Dialect d) { return Text(dialect_facts(d).source_extension); }
Text filter_of(Dialect d) { return "Corvane(*" + extension_of(d) + ")|*" + extension_of(d); }
ComponentRef open_dialog_of(Forms& f, Dialect d) {
  return main_control(f, main_window::dialect_controls(d).open_dialog);
}
ComponentRef save_dialog_of(Forms& f, Dialect d) {
  return main_control(f, main_window::dialect_controls(d).save_dialog);
}

uint64_t fingerprint_of(Forms& f, Dialect d) {
  const platform::CodeEditor* editor = editor_of(f, d);
  return std::hash<std::string>()(editor ? editor->utf8_text() : std::string());
}
void mark_saved(Forms& f, Dialect d) { set_saved_fingerprint(d, fingerprint_of(f, d)); }

bool holds_text(Forms& f, Dialect d) {
  const platform::CodeEditor* editor = editor_of(f, d);
  return editor && editor->length() > 0;
}

// The editor's text in GB2312, or nothing (after naming the character GB2312
// cannot hold): a text that does not convert is never saved empty.
std::optional<Text> text_to_save(Forms& f, Dialect d) {
  const platform::CodeEditor* editor = editor_of(f, d);
  if (!editor) return Text();
  if (std::optional<Text> text = editor->text()) {
    ui::forget_unstorable_text_message(f, d);  // no such character any more
    return text;
  }
  const UnstorableCharacter bad = find_unstorable_character(editor->utf8_text());
  inform(f, GB("文件未保存：代码第") + std::to_string(bad.line) + GB("行有无法以GB2312保存的字符（") + bad.code_point +
                GB("）。"));
  return std::nullopt;
}

// The file at `path` checked to be a dialect source file; a refusal is
// told, and so is a text cut at a NUL, whose file `unkept` then holds.
std::optional<Text> read_dialect_file_at(Forms& f, const Text& path, std::vector<UnkeptFile>& unkept) {
  DialectFileReading reading = corvane::read_dialect_file_at(path);
  if (!reading.text) inform(f, reading.refusal);
  unkept.clear();
  if (reading.unkept) {
    inform(f, reading.unkept->warning);
    unkept.push_back(std::move(*reading.unkept));
  }
  return std::move(reading.text);
}

// The file's bytes for the editor's text, or nothing (after saying why):
// a text that cannot be stored is never saved cut or empty.
std::optional<std::string> bytes_to_save(Forms& f, Dialect d) {
  const std::optional<Text> text = text_to_save(f, d);
  if (!text) return std::nullopt;
  return stored_bytes(f, dialect_file_bytes(*text));
}

// Shows the project tabs with the dialect's page, selected.
void show_dialect_page(Forms& f, Dialect d) {
  const int page = dialect_facts(d).page;
  set_visible(f, tabs(f), true);
  f.set_sub_page_hidden(tabs(f), page, 0);
  f.set_int(tabs(f), Prop::current_item, page);
}

}  // namespace

bool dialect_document_changed(Forms& f, Dialect d) {
  return holds_text(f, d) && fingerprint_of(f, d) != saved_fingerprint(d);
}

bool confirm_leaving_dialect_document(Forms& f, Dialect d) {
  if (!dialect_document_changed(f, d)) return true;
  return confirm_leaving(f, GB("当前文档“") + document_name(d) + GB("”的代码已改动，尚未保存！要先保存吗？"),
                         [d](Forms& forms) { return save_dialect_file(forms, d); });
}

bool confirm_leaving_all_documents(Forms& f) {
  if (!confirm_leaving_html_document(f)) return false;
  for (Dialect d : kDialects)
    if (d != Dialect::html && !confirm_leaving_dialect_document(f, d)) return false;
  return true;
}

namespace {

// The new document's name, asked for; nothing when the user cancels.
std::optional<Text> ask_document_name(Forms& f) {
  std::optional<Text> name = f.services().input_box(GB("请输入你要保存的文件名称"), GB("文件名称"), GB("在这里输入"));
  if (!name) inform(f, GB("你已经取消了，项目"));
  return name;
}

// The tab named after the document, which has no place yet; the dialect current.
void name_new_document(Forms& f, Dialect d, const Text& name) {
  state().current_dialect = d;
  forget_document_file(d, name + extension_of(d));
  f.set_sub_page_title(tabs(f), dialect_facts(d).page, document_name(d));
  set_unkept_files(d, {});
}

// A new document starts its own history: undo never brings back (or
// empties) the text it started with.
void start_fresh_history(platform::CodeEditor* editor) {
  if (editor) editor->clear_undo_history();
}

// The dialect's editor in front of the start page and the designer window,
// set up for its language, as wide as its tab page leaves room for.
void bring_editor_forward(Forms& f, Dialect d, platform::CodeEditor* editor) {
  hide_start_page(f);
  set_visible(f, kDesignerWindowRef, false);
  // The grid's rows and the event list wait for the HTML page's design.
  properties::idle_property_grid(f);
  events::list_events_in_front(f);
  set_visible(f, editor_ref(f, d), true);
  if (editor) editors::set_up_dialect_editor(*editor, dialect_facts(d).language);
  f.set_int(editor_ref(f, d), Prop::width, ui::tab_page_editor_width(f));
}

// The hint lists and palettes a new document of `d` hides: those of the
// dialects before it and its own (HintEditorSteps::new_document_hides_hints).
void hide_hints_at_new_document(Forms& f, Dialect d) {
  const editors::HintEditorSteps* steps = editors::hint_editor_steps(d);
  if (!steps || !steps->new_document_hides_hints) return;
  for (Dialect hinting : kHintDialects) {
    if (dialect_index(hinting) > dialect_index(d)) break;
    set_visible(f, main_control(f, main_window::dialect_controls(hinting).hint_list), false);
    set_visible(f, main_control(f, main_window::dialect_controls(hinting).palette), false);
  }
}

// The component box at the edge of the tab area: past it beside a page
// whose conversion side editor stands beside its editor (the script's).
void place_component_box_at_tab_edge(Forms& f, Dialect d) {
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  const int tabs_width = f.get_int(tabs(f), Prop::width);
  f.set_int(box, Prop::left,
            dialect_facts(d).conversion == ConversionView::beside_editor
                ? tabs_width
                : tabs_width - f.get_int(box, Prop::width) + state().tab_width_adjust);
}

}  // namespace

void new_dialect_file(Forms& f, Dialect d) {
  // The name, then unsaved work of the document replaced is offered a save
  // under its own name and place. A cancel at either goes back to the
  // documents as they were: every tab keeps its name, its file and its
  // place in front. A document as saved goes without a question.
  const std::optional<Text> name = ask_document_name(f);
  if (!name || !confirm_leaving_dialect_document(f, d)) {
    leave_start_page(f);
    return;
  }
  name_new_document(f, d, *name);
  platform::CodeEditor* editor = editor_of(f, d);
  if (editor) editor->clear_all();
  mark_saved(f, d);         // empty, and nothing to save until typed into
  forget_conversion(f, d);  // nor does the conversion of the document before reach it
  ui::forget_document_message(f, d);
  start_fresh_history(editor);
  bring_editor_forward(f, d, editor);
  hide_hints_at_new_document(f, d);
  show_dialect_page(f, d);
  offer_code_page_commands(f);  // the toolbars offer the commands of the page now in front
  place_component_box_at_tab_edge(f, d);
  editors::fill_hint_words(d, false);
  editors::follow_shown_editor(f);
  f.set_focus(editor_ref(f, d));  // the document's first keys go into its editor
}

namespace {

// The opened text in the editor; an opened document starts its own history,
// so undo never empties it.
void put_opened_text(platform::CodeEditor* editor, const Text& text) {
  if (!editor) return;
  editor->clear_all();
  editor->set_text(text);  // checked to convert when the file was read
  editor->clear_undo_history();
}

// The loader once the file at `path` has given `text` (GB2312, checked)
// and the text it replaces may go.
void load_checked_text(Forms& f, Dialect d, const Text& path, const Text& text) {
  platform::CodeEditor* editor = editor_of(f, d);
  put_opened_text(editor, text);
  mark_saved(f, d);
  forget_conversion(f, d);
  ui::forget_document_message(f, d);
  // The tab named after the file, and the dialect current.
  f.set_sub_page_title(tabs(f), dialect_facts(d).page, split_path(path).file_name);
  state().current_dialect = d;
  ui::set_toolbar_button_enabled(f, main_window::Toolbar2Button::compile, true);
  // The page shown as choosing it shows it, so the document opened is
  // the one in front.
  show_dialect_page(f, d);
  on_project_tab_changed(f);
  if (editor) editors::set_up_dialect_editor(*editor, dialect_facts(d).language);
  editors::follow_shown_editor(f);
  // The words the hints offer, where an opened document fills them again.
  editors::fill_hint_words(d, true);
  f.set_focus(editor_ref(f, d));
}

}  // namespace

bool open_dialect_file_at(Forms& f, Dialect d, const Text& path) {
  // The file, checked, and the text it replaces let go, before anything
  // changes: unsaved work is offered a save, which names the document
  // replaced (it need not be the one in front); a text as saved goes
  // without a question. An answer that opens nothing leaves the start page
  // for the documents it covers.
  std::vector<UnkeptFile> unkept;
  std::optional<Text> text = read_dialect_file_at(f, path, unkept);
  if (!text) return false;
  const uint64_t saved_before = saved_fingerprint(d);
  if (!confirm_leaving_dialect_document(f, d)) {
    leave_start_page(f);
    return false;
  }
  // A save the question made may have written the very file opened: it is
  // read as it is now.
  if (saved_fingerprint(d) != saved_before) {
    text = read_dialect_file_at(f, path, unkept);
    if (!text) return false;
  }
  // The start page gives way to the editor.
  if (f.get_bool(ui::designer_control(f, designer_window::kStartPage), Prop::visible)) {
    hide_start_page(f);
    set_visible(f, kDesignerWindowRef, false);
    set_visible(f, editor_ref(f, d), true);
  }
  load_checked_text(f, d, path, *text);
  take_document_file(d, path);
  set_unkept_files(d, std::move(unkept));
  return true;
}

void open_dialect_file(Forms& f, Dialect d) {
  // A cancelled dialog opens nothing.
  const ComponentRef dialog = open_dialog_of(f, d);
  f.set_text(dialog, Prop::filter, filter_of(d));
  if (!f.run_file_dialog(dialog, false)) {
    inform(f, GB("您已取消了打开此文件！"));
  } else {
    f.set_text(dialog, Prop::title, GB("请选择您要打开的文件！"));
    open_dialect_file_at(f, d, f.get_text(dialog, Prop::file_name));
  }
  // Whether or not a file was opened, the tabs show, unless the start page
  // still stands over them; the undo buttons follow the editor then shown.
  if (!start_page_showing(f)) set_visible(f, tabs(f), true);
  editors::follow_shown_editor(f);
}

bool save_dialect_file(Forms& f, Dialect d) {
  // What is written, checked before anything is asked or written.
  const std::optional<std::string> bytes = bytes_to_save(f, d);
  if (!bytes) return false;
  // The file the document names, as it was opened or saved whatever the
  // letter case of its extension; a document without a file of its own asks
  // for a folder and takes its name (its name and extension).
  Text path = document_own_file(d).empty() ? Text() : document_file(d);
  if (path.empty()) {
    const std::optional<Text> folder = choose_save_folder(f);
    if (!folder) return false;
    // The name typed for the new document is taken as a name typed in the
    // save dialog is: one that names no file is refused.
    const Text title = document_name(d);
    if (const std::optional<Text> refusal =
            unsavable_name_message(*folder + without_extension(title, extension_of(d)))) {
      f.services().message_box(*refusal, GB("警告"), platform::Buttons::ok, platform::Icon::warning);
      return false;
    }
    path = *folder + title;
  }
  // Another file of that name is replaced only when the user agrees.
  if (!save_document_files(f, d, {path}, [&] { return write_dialect_file_at(path, *bytes); }, {GB("保存失败！")}))
    return false;
  mark_saved(f, d);
  return true;
}

bool save_dialect_file_as(Forms& f, Dialect d) {
  // A cancelled dialog saves nothing.
  const ComponentRef dialog = save_dialog_of(f, d);
  f.set_text(dialog, Prop::filter, filter_of(d));
  if (!f.run_file_dialog(dialog, true, Forms::ReplaceQuestion::caller)) {
    inform(f, GB("你已经取消了保存文件！"));
    return false;
  }
  f.set_text(dialog, Prop::title, GB("请选择要保存的路劲"));
  const Text path = with_extension(f.get_text(dialog, Prop::file_name), extension_of(d));
  // The document is that file from now on: its place, its tab's name,
  // and saved as it stands. Another file is replaced only when the user agrees.
  const std::optional<std::string> bytes = bytes_to_save(f, d);
  if (!bytes) return false;
  if (!save_document_files(f, d, {path}, [&] { return write_dialect_file_at(path, *bytes); }, {GB("保存失败！")}))
    return false;
  mark_saved(f, d);
  inform(f, GB("保存成功！"));
  return true;
}

void bind_dialect_documents(Forms& f) {
  for (Dialect d : kDialects) {
    if (d == Dialect::html) continue;  // the design document has commands of its own
    f.bind(WindowId::designer, gb(designer_window::start_picture(dialect_facts(d).page + 1)),
           platform::EventKind::left_down, [&f, d](platform::EventArgs&) { new_dialect_file(f, d); });
    const auto item = [&f, d](main_window::FileMenu menu, std::function<void()> command) {
      f.bind(WindowId::main, gb(main_window::file_menu_item(menu, d)), platform::EventKind::menu_item,
             [command](platform::EventArgs&) { command(); });
    };
    item(main_window::FileMenu::open, [&f, d] { open_dialect_file(f, d); });
    item(main_window::FileMenu::save, [&f, d] { save_dialect_file(f, d); });
    item(main_window::FileMenu::save_as, [&f, d] { save_dialect_file_as(f, d); });
  }
}

}  // namespace corvane::documents
