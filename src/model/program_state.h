// The program-wide state: everything the program keeps for the whole run.
// One object, created before the main window and dropped after the message
// loop ends. Handlers read and write it; nobody keeps hidden copies.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/files.h"
#include "common/text.h"
#include "model/design_records.h"
#include "model/dialect.h"
#include "model/kinds.h"

namespace corvane {

template <typename T>
using PerKind = std::array<T, kComponentKindCount>;

// An event picked in the event list: the component (or "开发窗口") it was
// picked for, by name, and the event as the list shows it, blanks trimmed
// ("单击鼠标"; "√ 单击鼠标" for an event already bound, picked again).
struct PickedEvent {
  Text component;
  Text event;
  // Whether it names an event: a bound event picked again counts as the
  // event it names, so its "√" and the blanks after it are not counted.
  bool names_an_event() const;
  friend bool operator==(const PickedEvent&, const PickedEvent&) = default;
};

// The design model: one set of lists per component kind, indexed by kind.
struct DesignModel {
  PerKind<std::vector<ComponentRef>> components;  // creation order
  PerKind<std::vector<DesignRecord>> records;
  PerKind<ComponentRef> current{};                   // last created or selected
  PerKind<int> counter{};                            // highest number given
  PerKind<std::optional<PickedEvent>> picked_event;  // the kind's last; labels never have one
  std::vector<ComboItems> combo_items;               // one entry per combo box
  // The code names of the radio buttons and check boxes, by their own name
  // (kind word and number): the name their code goes by in the page source,
  // given once from the caption and kept (codegen/code_names.h).
  std::unordered_map<Text, Text> code_names;

  std::vector<ComponentRef>& components_of(ComponentKind k) { return components[kind_index(k)]; }
  std::vector<DesignRecord>& records_of(ComponentKind k) { return records[kind_index(k)]; }
  const std::vector<ComponentRef>& components_of(ComponentKind k) const { return components[kind_index(k)]; }
  const std::vector<DesignRecord>& records_of(ComponentKind k) const { return records[kind_index(k)]; }
};

// What the property grid "高级表格1" shows: the page, or one component by
// its reference and kind.
struct GridTarget {
  std::optional<ComponentKind> kind;  // none for the page
  ComponentRef ref;
  // Its rows are live: its editor controls lie over them and what is typed
  // or chosen there applies. Set by every fill; not while the start page or
  // another dialect's tab stands in front.
  bool editors_shown = false;
  bool is_page() const { return !kind; }
};

// What a document's message in the information pane rests on: where the
// program checks it again (ui/messages.h). `other`: nothing but the
// document's replacement takes it away.
enum class MessageCause {
  other,
  unstorable_text,  // the document's text holds a character GB2312 cannot store
  page_size,        // the page's size and the design view's scroll position
  comment_marks,    // comment marks in lines of the document's editor
  component_text,   // a component's text holds a character GB2312 cannot store
  grid_value,       // a value typed into the property grid was refused
};

// What changed, as the place that changed it knows it, for the check of a
// message resting on it: the lines of an editor that the changes since its
// last report reached, as they stand now (`first_line` to `last_line`; none
// while `last_line` < `first_line`), and how many lines they added
// (negative: took away), so that a line below them stood that many lines
// higher before; or the component whose text changed.
struct MessageChange {
  int first_line = 0, last_line = -1, lines_added = 0;
  ComponentRef component;
};

namespace documents {
struct DocumentFileAccess;
struct ConversionAccess;
}  // namespace documents
namespace ui {
struct DocumentMessageAccess;
}  // namespace ui

// What a document knows of its files, private to the documents
// (documents/document_file.h reads and sets it).
class DocumentFiles {
  friend struct documents::DocumentFileAccess;
  // The file the document names, where a save writes it: the whole path,
  // its file name the one its tab shows; a document without a file of its
  // own holds its name alone (empty: its tab's first title).
  Text file;
  // The file the document was opened from or last written to in this run
  // (the whole path, with its extension); empty while it has none. A save
  // replaces no other file without asking.
  Text own_file;
  // The files of the document that its opening did not take as stored (an
  // interface file too large to read, a text cut at a NUL, a value held to
  // a limit): a save asks before replacing one of them.
  std::vector<UnkeptFile> unkept_files;
  // A hash of the document when it was last saved, opened or left: leaving
  // unsaved work asks first. The HTML page's covers its design and page
  // source, the others' their editor's text.
  uint64_t saved_fingerprint = 0;
};

// The document's conversion view (HTML, CSS and script), private to the
// documents (documents/project_tabs.h reads and sets it): whether the side
// editor shows the translation, and the editor's text it was made from.
class DocumentConversion {
  friend struct documents::ConversionAccess;
  bool shown = false;
  Text source;
};

// The last message the information pane was given about the document,
// which it shows again while the document is in front, what it rests on
// and, for a message that holds only while a condition holds, its owner's
// check; private to the pane's messages (ui/messages.h).
class DocumentMessage {
  friend struct ui::DocumentMessageAccess;
  Text text;
  MessageCause cause = MessageCause::other;
  std::function<std::optional<Text>(const MessageChange&)> check;
};

// One dialect's document as the program keeps it, whichever editor shows it.
struct DialectDocument {
  DocumentFiles files;
  DocumentConversion conversion;
  DocumentMessage message;
};

// A write to the designer window asked for before the window was loaded;
// the writes wait, in order, until it loads.
struct PendingDesignerWrite {
  std::string control;  // UTF-8 name; "" for the window itself
  int property = 0;     // the platform's property, by its number
  int value = 0;
};

// One opening of the combo box items dialog: the combo box it edits and,
// once "确定" was pressed, the items it stored.
struct ComboItemsSession {
  ComponentRef combo;
  std::optional<std::vector<Text>> confirmed;
};

// An event bound in the design: the component (or "开发窗口") it is bound
// to by name, the event's place in that one's event list, and the item the
// list shows for it there: "√" and the event text.
struct EventMark {
  Text name;
  int index = 0;
  Text text;
  friend bool operator==(const EventMark&, const EventMark&) = default;
};

// The page's colour: as the grid's colour row shows it ("#RRGGBB") and as
// the canvas holds it, and whether the page's body tag carries it (a colour
// chosen or typed for the page, or one an opened design gave it other than
// the canvas's own); the page writers make its attribute from it.
struct PageColour {
  Text text;
  int rgb = 0;
  bool carried = false;
  friend bool operator==(const PageColour&, const PageColour&) = default;
};

// The mouse gesture in progress on the design surface; one at a time.
enum class Gesture {
  none,
  dragging_component,  // a left-pressed component follows the mouse until its release
  dragging_handle,     // a pressed resize handle resizes the selection until its release
  rubber_band,         // a band drawn from a press on the canvas; its release places nothing
  placement_pending,   // the same band while its release places the armed tool's component
};

// The selection: the component (or the page) picked last, and what the
// property grid shows.
struct SelectionState {
  Text name;  // "开发窗口" for the page itself
  // The selected component's reference and kind, kept with the name so that
  // operations on the selection dispatch on the kind, not on a caption.
  ComponentRef ref;
  std::optional<ComponentKind> kind;  // none for the page or nothing
  GridTarget grid_target;             // set by every fill of the grid
  // The grid row whose value cell began to be edited last, and its value
  // then: an edit that is refused gives the cell that value back.
  int edited_row = -1;
  Text value_before_edit;
};

// The copy buffer: the component copied last, by name, and its size.
struct CopiedComponent {
  Text name;
  int width = 0;
  int height = 0;
};

// The design surface: the gesture in progress and where it started, the
// scroll bars, the text boxes awaiting their sync and the designer window's
// sizes.
struct DesignSurface {
  std::array<int, 2> press_position{};  // left and top of a component at its left press
  Gesture gesture = Gesture::none;
  int drag_press_x = 0, drag_press_y = 0;
  int drag_offset_x = 0, drag_offset_y = 0;
  int handle_press_x = 0, handle_press_y = 0;
  int anchor_right = 0, anchor_bottom = 0;
  int scroll_x = 0, scroll_y = 0;  // last scroll bar positions
  int place_press_x = 0, place_press_y = 0;
  std::vector<ComponentRef> edited_texts;       // text boxes and edit boxes typed into since their last sync
  int designer_width = 0, designer_height = 0;  // size at the last resize
  int designer_initial_width = 0, designer_initial_height = 0;  // size when a new page was laid out
  std::vector<PendingDesignerWrite> pending_designer_writes;
};

// The title a new page starts with, which the start page shows too.
inline const Text& new_page_title() { return GB("无标题"); }

struct ProgramState {
  // Design model.
  DesignModel design;

  // Page and events.
  // The page's facts, each kept here once: the canvas, the grid and the
  // design file show them, and the page writers make the body tag's
  // attributes from them. The colour is none until the page's rows were
  // first shown; the picture's path is empty while it has none.
  std::optional<PageColour> page_background_colour;
  Text page_background_picture_path;
  // The page's width and height as the new page started with them, the
  // opened design gave them or the grid last set them (none before any
  // page): the canvas shows them, and neither the layout nor the start page
  // changes them. A change of them is a change of the document.
  std::optional<std::array<int, 2>> page_size;
  // The page's title, as the new page started with it, the opened design
  // gave it or the grid last set it: the designer window's caption shows it
  // (ui::set_page_title), the grid's row, the design file and the page
  // writers read it here.
  Text page_title = new_page_title();
  Text page_body_text;
  std::optional<PickedEvent> picked_window_event;
  std::vector<EventMark> event_marks;  // in binding order
  // The Chinese page source as it was when the switch into English mode
  // translated it; the switch back brings its lines back where the English
  // page kept their translation. Empty while there is none.
  Text page_before_english;
  // The page mode; "中文模式_选择框" and "英文模式_选择框" show it. English,
  // as the unticked boxes say, until start-up sets Chinese.
  PageMode page_mode = PageMode::english;

  SelectionState selection;
  CopiedComponent copied;
  DesignSurface surface;
  // Whether the start page shows a new page's title, colour, picture and
  // size in place of the page's own, which the state keeps and which come
  // back when the start page is left.
  bool start_page_covers_page = false;
  // The documents the start page covers, as they were shown: the tab page in
  // front (the HTML page's view is kept in html_page_view) and the page's
  // place on the canvas (as scrolled); the grid follows the tab in front.
  // Leaving the start page without starting or opening a document shows
  // them again so. Empty while no tab showed.
  struct TabsLook {
    int page = 0;
    int canvas_left = 0, canvas_top = 0;
  };
  std::optional<TabsLook> tabs_behind_start_page;
  // How the HTML page was shown when another page, or the start page, took
  // its place: the design view or the code view, with or without the
  // component box. Choosing its tab again shows it so.
  struct HtmlPageView {
    bool design_view = true;
    bool component_box = true;
  };
  HtmlPageView html_page_view;

  // Documents and compile.
  std::optional<Dialect> current_dialect;  // the dialect of the tab in front; none before any document
  std::array<DialectDocument, kDialectCount> documents;
  DialectDocument& document(Dialect d) { return documents[dialect_index(d)]; }
  // The document the find window's range was counted for (none: no
  // document was in front).
  std::optional<Dialect> find_window_document;
  Text last_compiled_source_path;
  bool compile_is_test = false;  // compile into the test folder, not beside the page

  // Shell and settings.
  Text run_dir;  // the program's folder, without a final "/"
  Text os_version_name;
  int info_width_adjust = 0, tab_width_adjust = 0, info_height_adjust = 0, start_page_top_adjust = 0;
  int banner_step = 0;
  bool syntax_hints_enabled = false;
  int hint_list_back_colour = 0, hint_list_text_colour = 0, hint_list_text_back_colour = 0;
  std::optional<int> selected_colour_area;  // the settings' colour area chosen last, from 1; none on opening
  std::vector<Text> example_paths;
  Text combo_dialog_record_name;
  int combo_dialog_item_count = 0;
  std::optional<ComboItemsSession> combo_dialog_session;  // while the dialog is open
  // The information pane has said that the live preview file could not be
  // written; cleared by the next write that succeeds.
  bool preview_write_failure_said = false;
  // While `pane_follows_documents`, the information pane shows the message
  // of `pane_document` (none while no document is in front: no message),
  // and swaps it for the message of the document that comes in front.
  bool pane_follows_documents = false;
  std::optional<Dialect> pane_document;

  // Forgets every event bound in the design: the marks and the picked
  // events. A new or opened design starts with none, so that the marks of
  // one design never reach another.
  void forget_bound_events() {
    event_marks.clear();
    for (std::optional<PickedEvent>& picked : design.picked_event) picked.reset();
    picked_window_event.reset();
  }
};

}  // namespace corvane

namespace corvane {

// The program-wide state of this run. Exists from allocate_program_globals
// until free_program_globals; state() must not be called outside that time.
ProgramState& state();
bool state_exists();

// Creates the program-wide state in its starting state: every list empty,
// every text empty, every integer 0. Called once, first; a second call starts afresh.
void allocate_program_globals();

// Releases the whole program-wide state; the exit routine, run once when the
// program ends. Safe when nothing is allocated.
void free_program_globals();

}  // namespace corvane
