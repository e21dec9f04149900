#include "documents/design_document.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "codegen/bound_events.h"
#include "codegen/code_names.h"
#include "codegen/insert_events.h"
#include "common/files.h"
#include "designer/clear_surface.h"
#include "designer/component_state.h"
#include "designer/design_view.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "designer/selection.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "events/event_lists.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/design_records.h"
#include "model/kind_descriptor.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/document_file.h"
#include "documents/project_tabs.h"
#include "documents/start_page.h"
#include "properties/page_properties.h"
#include "properties/property_editors.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::documents {

using platform::Forms;
using platform::Prop;
using ui::designer_control;
using ui::kDesignerWindowRef;
using ui::kMainWindowRef;
using ui::main_control;
using ui::set_visible;

namespace {

platform::CodeEditor* html_editor(Forms& f) { return f.editor(main_control(f, main_window::kHtmlEditor)); }

// What a save writes: the header, the interface text and the design file's
// bytes, or nothing when a text cannot be stored (the user is told which).
struct SaveTexts {
  DesignHeaderText header;
  std::string design_bytes;
};

std::optional<SaveTexts> texts_to_save(Forms& f) {
  std::optional<ComponentRef> unreadable;
  SaveTexts t{build_design_header_text(f, &unreadable), {}};
  if (unreadable) {
    inform(f, GB("文件未保存：") + component_label(f, *unreadable) + GB("的文字中有无法以GB2312保存的字符。"));
    return std::nullopt;
  }
  std::optional<Text> code = designer::read_page_source(f);
  if (!code) {
    // The information pane names the character and its line.
    inform(f, GB("文件未保存：代码编辑框中有无法以GB2312保存的字符，详见信息栏。"));
    return std::nullopt;
  }
  // The next open would hold a value past its limit to it.
  if (const Text past = values_past_limits(t.header.header); !past.empty()) {
    inform(f, GB("文件未保存：") + past + GB("。打开时程序只能读入上限以内的值。"));
    return std::nullopt;
  }
  if (t.header.interface_text.size() > kMaxReadBytes) {
    inform(f, GB("文件未保存：界面文件") + read_failure_text(ReadFailure::too_large) + GB("。"));
    return std::nullopt;
  }
  std::optional<std::string> bytes = stored_bytes(f, design_file_bytes(t.header.header, *code));
  if (!bytes) return std::nullopt;
  t.design_bytes = std::move(*bytes);
  return t;
}

ComponentRef tabs(Forms& f) { return main_control(f, main_window::kProjectTabs); }

// The hash of what the document saves, and of its page source, from the
// header's record lines and interface text (`h`, built in the current mode by
// either reader). The canvas's place and size are left out: the layout and the
// scroll bars move and size the canvas (a window resized, the start page,
// another tab), which changes nothing the user made; the page's size as the
// user set it in the grid counts.
uint64_t document_fingerprint(Forms& f, const DesignHeaderText& h) {
  const ProgramState& s = state();
  DesignPage page;
  page.background_colour = stored_page_colour(s.page_background_colour);
  page.picture_path = s.page_background_picture_path;
  const PageMode mode = s.page_mode;
  const platform::CodeEditor* editor = html_editor(f);
  const std::hash<std::string_view> hash;
  uint64_t v = hash(std::string_view(h.header).substr(0, h.records_size));
  v = v * 1000003u ^ hash(design_window_lines(page, designer::FormsComponentReader(f).page_title(), mode));
  v = v * 1000003u ^ hash(h.interface_text);
  v = v * 1000003u ^ hash(editor ? editor->utf8_text() : std::string());
  // The page's size as the design or the grid gave it, not as the layout sized the canvas.
  if (s.page_size)
    for (const int side : *s.page_size) v = v * 1000003u ^ static_cast<uint32_t>(side);
  return v;
}

uint64_t document_fingerprint(Forms& f) {
  ProgramState& s = state();
  const designer::FormsComponentReader reader(f);
  return document_fingerprint(f, corvane::build_design_header_text(s.design, reader, DesignPage{}, s.page_mode));
}

bool document_is_empty(Forms& f) {
  for (const auto& list : state().design.components)
    if (!list.empty()) return false;
  return designer::page_source_is_empty(f);
}

// The designer window laid over the project tabs, its size left to the tabs.
void lay_designer_over_tabs(Forms& f) { ui::place_designer_window(f); }

// The component's contents and caption, as its line gave them.
void apply_extras(Forms& f, ComponentRef ref, const LoadedComponent& c) {
  if (kind_descriptor(c.kind).captioned) f.set_text(ref, Prop::caption, c.caption);
  switch (c.kind) {
    case ComponentKind::edit_box:
    case ComponentKind::text_box: f.set_text(ref, Prop::caption, c.text); break;
    case ComponentKind::table:
      f.set_int(ref, Prop::row_count, c.rows);
      f.set_int(ref, Prop::column_count, c.columns);
      f.set_grid_row_height(ref, -1, c.row_height);
      f.set_grid_column_width(ref, -1, c.column_width);
      for (size_t r = 0; r < c.cells.rows(); ++r)
        for (size_t col = 0; col < c.cells.row_size(r); ++col)
          if (const std::string_view cell = c.cells.at(r, col); !cell.empty())
            f.set_grid_cell(ref, static_cast<int>(r), static_cast<int>(col), Text(cell));
      break;
    default: break;  // the captioned kinds above; a picture box, combo box or player has no extras
  }
  // What its record says the page shows: a colour, an input mode.
  designer::show_record_look(f, c.kind, ref, c.record);
}

// The page's colour on the canvas, given before its components are placed
// on it: a colour given later goes through every one of them.
void apply_page_colour(Forms& f, const LoadedPage& page) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  // Only a colour other than the one the canvas has by itself (that of the
  // designer window it lies on) is a chosen colour that the page carries.
  f.set_int(canvas, Prop::back_colour, page.colour.rgb);
  state().page_background_colour = PageColour{page.colour.text, f.get_int(canvas, Prop::back_colour),
                                              page.colour.rgb != f.get_int(kDesignerWindowRef, Prop::back_colour)};
}

// The rest of the page from the window line: canvas size, title and
// picture, and the body attributes the page generators copy.
void apply_page(Forms& f, const LoadedPage& page) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.set_int(canvas, Prop::width, page.width);
  f.set_int(canvas, Prop::height, page.height);
  designer::fit_scroll_range(f);
  ui::set_page_title(f, page.title);
  // A picture that does not read or decode leaves the canvas without one,
  // and the information pane says so as the grid's picture row does (the
  // page keeps the path).
  properties::take_page_picture(f, page.picture_path);
}

void choose_file_item(Forms& f, std::string_view item, void (*command)(Forms&)) {
  f.bind(WindowId::main, gb(item), platform::EventKind::menu_item, [&f, command](platform::EventArgs&) { command(f); });
}

}  // namespace

Text component_label(Forms& f, ComponentRef ref) {
  const DesignModel& d = state().design;
  for (ComponentKind k : kAllComponentKinds)
    for (ComponentRef c : d.components_of(k))
      if (c == ref) return component_name(k, f.get_int(ref, Prop::tag));
  return {};
}

DesignHeaderText build_design_header_text(Forms& f, std::optional<ComponentRef>* unreadable) {
  ProgramState& s = state();
  // The page's size as kept, not as the layout or the start page sized the canvas.
  const properties::PageView view = properties::canvas_page_view(f);
  DesignPage page;
  page.left = view.left;
  page.top = view.top;
  page.width = view.width;
  page.height = view.height;
  page.background_colour = stored_page_colour(s.page_background_colour);
  page.picture_path = view.picture_path;
  const designer::FormsComponentReader reader(f);
  DesignHeaderText text = corvane::build_design_header_text(s.design, reader, page, s.page_mode);
  if (unreadable) *unreadable = reader.unreadable();
  return text;
}

namespace {

// Save as: the file chosen in the save dialog; "保存成功！" follows a
// successful write when `say_saved`.
bool save_html_file_where_chosen(Forms& f, bool say_saved);

}  // namespace

bool save_html_file(Forms& f) {
  // A page never saved under a name of its own is given one first.
  if (document_own_file(Dialect::html).empty()) return save_html_file_where_chosen(f, false);
  // The file the document names, whatever the letter case of its
  // extension; its interface file beside it as the opening read it. A name
  // whose interface file would be the design file itself cannot be kept:
  // the user is asked for one.
  const Text design_path = document_file(Dialect::html);
  const Text interface_path = interface_file_path(design_path);
  if (equal_ignoring_ascii_case(design_path, interface_path)) return save_html_file_where_chosen(f, false);
  // What is written, checked before anything is asked or written.
  const std::optional<SaveTexts> texts = texts_to_save(f);
  if (!texts) return false;
  // The two files are written as a pair: both or neither.
  if (!save_document_files(
          f, Dialect::html, {design_path, interface_path},
          [&] { return write_design_pair(design_path, texts->design_bytes, texts->header.interface_text); },
          {GB("保存 .Qehtml文件失败！"), GB("保存 .jm文件失败！")}))
    return false;
  set_saved_fingerprint(Dialect::html, document_fingerprint(f, texts->header));
  return true;
}

bool save_html_file_as(Forms& f) { return save_html_file_where_chosen(f, true); }

namespace {

bool save_html_file_where_chosen(Forms& f, bool say_saved) {
  const ComponentRef dialog = main_control(f, main_window::kSaveAsDialog);
  f.set_text(dialog, Prop::filter, Text("Corvane(*.QeHTML)|*.QeHTML"));
  // A page without a file of its own is offered its name, which its tab shows.
  if (document_own_file(Dialect::html).empty()) f.set_text(dialog, Prop::file_name, document_name(Dialect::html));
  // A cancelled dialog saves nothing.
  if (!f.run_file_dialog(dialog, true, Forms::ReplaceQuestion::caller)) {
    inform(f, GB("你已经取消了保存文件！"));
    return false;
  }
  f.set_text(dialog, Prop::title, GB("请选择要保存的路劲"));
  const Text path = with_design_extension(f.get_text(dialog, Prop::file_name));
  // What is written, checked before anything is written; the two files as a pair.
  const std::optional<SaveTexts> texts = texts_to_save(f);
  if (!texts) return false;
  // The document is that file from now on: its place, its tab's name, and
  // saved as it stands.
  if (!save_document_files(f, Dialect::html, {path, interface_file_path(path)},
                           [&] { return write_design_pair(path, texts->design_bytes, texts->header.interface_text); },
                           {GB("保存失败！"), GB("写出界面失败！")}))
    return false;
  set_saved_fingerprint(Dialect::html, document_fingerprint(f, texts->header));
  if (say_saved) inform(f, GB("保存成功！"));
  return true;
}

// The design pair at `path` read, and what the reading says shown: its
// refusal (none is then returned), or each file it did not take as stored.
std::optional<DesignPairReading> read_design_file_at(Forms& f, const Text& path) {
  DesignPairReading reading = read_design_pair(path);
  if (!reading.design) {
    inform(f, reading.refusal);
    return std::nullopt;
  }
  for (const UnkeptFile& file : reading.unkept) inform(f, file.warning);
  return reading;
}

// What a long load shows while it runs: after the first part of a second,
// and then a few times a second, the information pane says how many
// components are in and the windows are painted (no user input runs
// meanwhile). A load that ends sooner shows nothing; the pane gets back
// its text at the end.
class LoadProgress {
 public:
  LoadProgress(Forms& f, size_t total) : f_(f), total_(total), last_(Clock::now()) {}
  // The pane's text put back as it was, belonging where it did.
  ~LoadProgress() {
    if (shown_) f_.set_text(pane(), Prop::caption, before_);
  }
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  void step() {
    ++done_;
    if (done_ % 16 != 0) return;
    const Clock::time_point now = Clock::now();
    if (now - last_ < kInterval) return;
    last_ = now;
    if (!shown_) before_ = f_.get_text(pane(), Prop::caption);
    shown_ = true;
    f_.set_text(pane(), Prop::caption,
                GB("正在打开设计：已载入") + std::to_string(done_) + " / " + std::to_string(total_) + GB("个组件……"));
    f_.services().pump_paint_events();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{200};
  ComponentRef pane() { return main_control(f_, main_window::kInformationBox); }
  Forms& f_;
  size_t total_;
  size_t done_ = 0;
  Clock::time_point last_;
  bool shown_ = false;
  Text before_;
};

// The document's place and its tab.
void take_document_place(Forms& f, const Text& path) {
  take_document_file(Dialect::html, path);
  f.set_sub_page_title(tabs(f), 0, document_name(Dialect::html));
  f.set_int(tabs(f), Prop::current_item, 0);
}

// The records and items of the design replaced, and what named its
// components forgotten: marks, picked events, the selection.
void replace_design_records(const LoadedDesign& d) {
  ProgramState& s = state();
  for (std::vector<DesignRecord>& records : s.design.records) records.clear();
  s.design.combo_items = d.combo_items;
  s.design.code_names.clear();
  s.forget_bound_events();
  designer::select_page();
}

// Every component line, in order, with its record; nothing else runs meanwhile.
void create_loaded_components(Forms& f, LoadedDesign& d) {
  DesignModel& design = state().design;
  // The canvas is drawn once, with every component on it, rather than a
  // place marked for each; the progress shown meanwhile draws the pane.
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.hold_drawing(canvas, true);
  LoadProgress progress(f, d.components.size());
  for (LoadedComponent& c : d.components) {
    progress.step();
    const ComponentRef ref =
        designer::create_numbered_component(f, c.kind, c.number, {c.left, c.top, c.width, c.height});
    if (!f.is_live(ref)) continue;
    apply_extras(f, ref, c);
    f.set_int(ref, Prop::visible, 1);
    if (kind_descriptor(c.kind).named_by_caption) design.code_names[component_name(c.kind, c.number)] = c.code_name;
    c.cells = {};  // in the grid now
    design.records_of(c.kind).push_back(std::move(c.record));
  }
  f.hold_drawing(canvas, false);
}

// The events the opened page binds, known again as if the user had picked
// them: marked in the event lists, and picked for their kinds and the page,
// so that every writer of events keeps them.
void recover_bound_events(Forms& f, const Text& code) {
  ProgramState& s = state();
  std::vector<EventOwner> owners;
  for (ComponentKind k : kAllComponentKinds) {
    if (!kind_takes_event_code(k)) continue;
    for (ComponentRef c : s.design.components_of(k)) {
      const Text own = component_name(k, f.get_int(c, Prop::tag));
      owners.push_back(
          {component_code_name(s.design, k, own, f.get_text(c, Prop::caption)), k, &events::component_event_items(k)});
    }
  }
  s.event_marks = events_bound_in_page(PageLines(code), s.page_mode, owners, events::window_event_items());
  std::unordered_map<Text, ComponentKind> kinds;
  for (const EventOwner& o : owners) kinds.try_emplace(o.name, o.kind);
  for (const EventMark& m : s.event_marks) {
    PickedEvent picked{m.name, trim_spaces(mid_text(m.text, 3))};
    if (m.name == GB("开发窗口")) s.picked_window_event = std::move(picked);
    else if (const auto it = kinds.find(m.name); it != kinds.end())
      s.design.picked_event[kind_index(it->second)] = std::move(picked);
  }
}

// The page mode the design file names, if it names one.
void apply_page_mode(Forms& f, std::optional<PageMode> mode) {
  if (mode) designer::set_page_mode(f, *mode);
}

// The design view over the tabs, scrolled and with its border.
void show_scrolled_design_view(Forms& f) {
  set_visible(f, designer_control(f, designer_window::kVerticalScrollBar), true);
  set_visible(f, designer_control(f, designer_window::kHorizontalScrollBar), true);
  f.set_int(kDesignerWindowRef, Prop::border_style, 1);
  lay_designer_over_tabs(f);
}

// The page code in the HTML editor, which fills its tab page in place of the
// component box; an opened document starts its own history, so undo never
// empties it.
void show_page_code(Forms& f, const Text& code) {
  const ComponentRef editor_ref = main_control(f, main_window::kHtmlEditor);
  platform::CodeEditor* editor = html_editor(f);
  if (editor) editor->clear_all();
  set_visible(f, editor_ref, true);
  set_visible(f, main_control(f, main_window::kComponentBox), false);
  f.set_int(editor_ref, Prop::width, ui::tab_page_editor_width(f));
  if (editor) {
    // Checked to convert when the file was read. Every character converts
    // back byte for byte, so the editor knows its text as stored, with its
    // lines, and the first step that reads the page after typing converts
    // only what the typing changed.
    if (editor->set_text(code)) editor->remember_text(code);
    editor->clear_undo_history();
  }
}

// The design read at `path` replaces the page on a cleared surface:
// components, records, combo box items, counters, page, mode and page
// source; the document is that file, as saved, and the files its reading
// did not take as stored are the ones a save asks before replacing. Each
// table's cells are let go once they are in its grid, so that a large
// design is never held twice.
void apply_loaded_design(Forms& f, const Text& path, DesignPairReading reading) {
  LoadedDesign& d = *reading.design;
  designer::clear_design_surface(f);
  take_document_place(f, path);
  set_unkept_files(Dialect::html, std::move(reading.unkept));
  state().page_before_english.clear();
  forget_conversion(f, Dialect::html);
  replace_design_records(d);
  apply_page_colour(f, d.page);
  create_loaded_components(f, d);
  // The view laid out before the page takes its size: laying it out sizes
  // the canvas to the designer window, which must not reach the page.
  show_scrolled_design_view(f);
  apply_page(f, d.page);
  state().page_size = std::array<int, 2>{d.page.width, d.page.height};
  apply_page_mode(f, d.mode);
  recover_bound_events(f, d.code);
  show_page_code(f, d.code);
  state().design.counter = d.counters;
  // The page selected, its rows and its events shown.
  properties::show_page_properties(f);
  events::list_window_events(f);
  editors::follow_shown_editor(f);
  mark_html_document_saved(f);
}

}  // namespace

bool load_design_file(Forms& f, const Text& path) {
  std::optional<DesignPairReading> reading = read_design_file_at(f, path);
  if (!reading) return false;
  apply_loaded_design(f, path, std::move(*reading));
  return true;
}

void open_html_file(Forms& f) {
  const ComponentRef dialog = main_control(f, main_window::kOpenDialog);
  f.set_text(dialog, Prop::filter, Text("Corvane(*.QeHTML)|*.QeHTML"));
  if (!f.run_file_dialog(dialog, false)) return;
  open_design_file_at(f, f.get_text(dialog, Prop::file_name));
}

bool open_design_file_at(Forms& f, const Text& path) {
  // The file, checked before anything changes.
  std::optional<DesignPairReading> reading = read_design_file_at(f, path);
  if (!reading) return false;
  // Unsaved work is offered a save; a page as saved goes without a
  // question, as nothing of it is lost. An answer that opens nothing leaves
  // the start page for the documents it covers.
  const uint64_t saved_before = saved_fingerprint(Dialect::html);
  if (!confirm_leaving_html_document(f)) {
    leave_start_page(f);
    return false;
  }
  // A save the question made may have written the very file opened: it is
  // read as it is now.
  if (saved_fingerprint(Dialect::html) != saved_before) {
    reading = read_design_file_at(f, path);
    if (!reading) return false;
  }
  // The start page gives way to the design view, on the HTML page's tab.
  hide_start_page(f);
  set_visible(f, tabs(f), true);
  f.set_sub_page_hidden(tabs(f), 0, 0);
  f.set_int(tabs(f), Prop::current_item, 0);
  // The design view laid out as it will show, beside the component box,
  // before the page takes its size: a later change of the view's size
  // would size the page with it.
  show_design_view(f);
  f.set_int(kDesignerWindowRef, Prop::border_style, 1);
  f.set_bool(main_control(f, main_window::kPropertyGrid), Prop::disabled, false);
  // The design replaces the surface; the document counts as saved.
  state().current_dialect = Dialect::html;
  apply_loaded_design(f, path, std::move(*reading));
  // Every toolbar button of a document, the first toolbar's compile button
  // as a new page has it, and the HTML page in front.
  using B2 = main_window::Toolbar2Button;
  for (int b = static_cast<int>(B2::program); b <= static_cast<int>(B2::help); ++b)
    ui::set_toolbar_button_enabled(f, static_cast<B2>(b), true);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::blank, true);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::compile, true);
  // The design view as "窗口" shows it: the component box beside the
  // designer window, which covers the whole HTML editor.
  show_design_view(f);
  return true;
}

bool html_document_changed(Forms& f) {
  return !document_is_empty(f) && document_fingerprint(f) != saved_fingerprint(Dialect::html);
}

void mark_html_document_saved(Forms& f) { set_saved_fingerprint(Dialect::html, document_fingerprint(f)); }

bool confirm_leaving_html_document(Forms& f) {
  if (!html_document_changed(f)) return true;
  return confirm_leaving(
      f, GB("当前网页“") + document_name(Dialect::html) + GB("”的设计或代码已改动，尚未保存！要先保存吗？"),
      save_html_file);
}

void inform(Forms& f, const Text& text) {
  f.services().message_box(text, {}, platform::Buttons::ok, platform::Icon::information);
}

std::optional<std::string> stored_bytes(Forms& f, SourceFileBytes bytes) {
  if (!bytes) inform(f, GB("文件未保存：") + unstorable_text_reason(bytes) + GB("。"));
  return std::move(bytes.bytes);
}

std::optional<Text> choose_save_folder(Forms& f) {
  const Text folder = f.services().folder_dialog(GB("请选择您要保存的路劲！"));
  if (folder.empty()) {
    inform(f, GB("你已经取消了保存文件！"));
    return std::nullopt;
  }
  return folder.back() == '/' ? folder : folder + "/";
}

namespace {

// Whether a write of a document's files stored them; when not, one message
// names each file after its own failure, with why it was not written.
bool report_write(Forms& f, const StoredFilesWrite& write, const std::vector<Text>& failures) {
  if (write) return true;
  Text message;
  for (size_t i = 0; i < write.unwritten.size() && i < failures.size(); ++i) {
    if (!message.empty()) message += "\r\n";
    message += failures[i] + GB("（") + write.unwritten[i].path + GB("：") + write.unwritten[i].reason + GB("）");
  }
  inform(f, message);
  return false;
}

// Whether two program paths name one file: the same file on disk when both
// exist, otherwise the same path once "." and ".." are resolved.
bool same_file(const Text& a, const Text& b) {
  const std::filesystem::path pa = to_fs_path_or_raw_bytes(a), pb = to_fs_path_or_raw_bytes(b);
  std::error_code error;
  if (std::filesystem::exists(pa, error) && std::filesystem::exists(pb, error))
    return std::filesystem::equivalent(pa, pb, error);
  return pa.lexically_normal() == pb.lexically_normal();
}

// Before a save writes `paths`: for each of them that is a file the
// document's opening did not take as stored, the question whether to
// replace it (Yes/No, titled "警告"). True to go on.
bool may_replace_unkept_files(Forms& f, Dialect d, const std::vector<Text>& paths) {
  for (const UnkeptFile& file : unkept_files(d)) {
    if (std::none_of(paths.begin(), paths.end(), [&](const Text& path) { return same_file(path, file.path); }))
      continue;
    const platform::Answer answer = f.services().message_box(replace_unkept_question(file), GB("警告"),
                                                             platform::Buttons::yes_no, platform::Icon::warning);
    if (answer != platform::Answer::yes) return false;
  }
  return true;
}

// After a save wrote `paths`: those files hold the document as it is.
void forget_replaced_unkept_files(Dialect d, const std::vector<Text>& paths) {
  std::vector<UnkeptFile> kept = unkept_files(d);
  std::erase_if(kept, [&](const UnkeptFile& file) {
    return std::any_of(paths.begin(), paths.end(), [&](const Text& path) { return same_file(path, file.path); });
  });
  set_unkept_files(d, std::move(kept));
}

// Before a save writes `paths`: true when the first is the document's
// `own_file` (the file it was opened from or last written to in this run),
// when none of them exists, or when the user agrees to replace those that
// do (the question names each; Yes/No, titled "警告").
bool may_write_document_files(Forms& f, const Text& own_file, const std::vector<Text>& paths) {
  if (paths.empty() || (!own_file.empty() && same_file(paths.front(), own_file))) return true;
  Text existing;
  for (const Text& path : paths) {
    std::error_code error;
    if (!std::filesystem::exists(to_fs_path_or_raw_bytes(path), error)) continue;
    existing += GB("“") + path + GB("”\r\n");
  }
  if (existing.empty()) return true;
  const platform::Answer answer =
      f.services().message_box(GB("下列文件已经存在，它们不是当前文档打开或保存过的文件：\r\n") + existing +
                                   GB("要用当前文档替换它们吗？选“否”则什么也不保存。"),
                               GB("警告"), platform::Buttons::yes_no, platform::Icon::warning);
  return answer == platform::Answer::yes;
}

}  // namespace

bool save_document_files(Forms& f, Dialect d, const std::vector<Text>& paths,
                         const std::function<StoredFilesWrite()>& write, const std::vector<Text>& failures) {
  if (!may_write_document_files(f, document_own_file(d), paths)) return false;
  if (!may_replace_unkept_files(f, d, paths)) return false;
  if (!report_write(f, write(), failures)) return false;
  forget_replaced_unkept_files(d, paths);
  take_document_file(d, paths.front());
  f.set_sub_page_title(tabs(f), dialect_facts(d).page, document_name(d));
  return true;
}

bool confirm_leaving(Forms& f, const Text& question, const std::function<bool(Forms&)>& save) {
  switch (f.services().message_box(question, GB("警告"), platform::Buttons::yes_no_cancel, platform::Icon::warning)) {
    case platform::Answer::yes: return save(f);
    case platform::Answer::no: return true;
    default: return false;
  }
}

void bind_design_document(Forms& f) {
  using main_window::FileMenu;
  choose_file_item(f, main_window::file_menu_item(FileMenu::open, Dialect::html), open_html_file);
  choose_file_item(f, main_window::file_menu_item(FileMenu::save, Dialect::html),
                   [](Forms& forms) { save_html_file(forms); });
  choose_file_item(f, main_window::file_menu_item(FileMenu::save_as, Dialect::html),
                   [](Forms& forms) { save_html_file_as(forms); });
}

}  // namespace corvane::documents
