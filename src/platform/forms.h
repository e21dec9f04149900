// The forms runtime: windows and controls built from form definitions,
// addressed by ComponentRef (window number, control number), with
// synchronous property writes and events bound by window, control and kind.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/component_ref.h"
#include "common/text.h"
#include "window_data/form_def.h"

class QAction;
class QWidget;

namespace corvane::platform {

class CodeEditor;
class Control;
class ControlHost;
class Services;
class WebBrowser;
using window_data::ControlKind;
template <class K>
K* control_cast(Control* c);

// Properties. 0 to 7 are common to every control (and window); the rest
// belong to the kinds that have them. A window is ComponentRef{window, 0}.
enum class Prop : int {
  left = 0,
  top = 1,
  width = 2,
  height = 3,
  tag = 4,
  visible = 5,
  disabled = 6,
  mouse_pointer = 7,  // 0 default, 1 arrow, 2 cross, 3 I-beam ... 14 hand

  caption = 100,  // text: caption, title or text content (GB2312)
  back_colour,    // int: red + green*256 + blue*65536
  text_colour,
  text_back_colour,  // list views
  header_colour,     // grids
  border_style,      // labels and panels: 0 none, 1 sunken, 2 raised, 3 shallow, 4 framed, 5 single
  checked,           // check box, radio button: 1 checked
  current_item,      // list box, combo box, list view, tree view: -1 none; tab control: page from 0
  item_count,        // read only
  multi_line,        // edit box: 1 multi-line
  read_only,         // edit box
  scroll_bar,        // edit box: 1 (the default) a scroll bar while multi-line and overflowing, 0 never
  position,          // scroll bars, slider
  minimum,
  maximum,
  page_step,
  period,        // timer, ms; 0 stops
  colour,        // colour picker: the current colour
  address,       // hyperlink target, web browser address (text)
  title,         // file dialog title (text)
  file_name,     // file dialog file name (text)
  filter,        // file dialog filter (text, "desc|*.a|desc|*.b")
  client_width,  // window: the inner width; grid: the cells' visible width; toolbar: its buttons' (read only)
  client_height,
  handle,     // the synthetic window handle (read only)
  row_count,  // grids
  column_count,
  fixed_rows,          // grids: header rows at the top, not editable
  cursor_row,          // grids: the row of the current cell, -1 none
  first_selected_row,  // grids: the topmost selected row (the cursor row when none)
  min_client_width,    // window: the smallest client area the user may give it
  min_client_height,
};

// A grid's design: what reset_grid returns it to.
struct GridDesign {
  int rows = 1, columns = 1, fixed_rows = 1;
  int row_height = 24, column_width = 64;  // pixels
  int back_colour = -1, text_colour = -1, header_colour = -1;
  // Widths of the first columns, each in place of column_width.
  std::vector<int> column_widths;
};

// One item of a tree view in definition order: its indent level (a top item
// is 1) places it under the nearest earlier item one level up.
struct TreeItemDef {
  Text text;
  int level = 1;
  int image = -1, selected_image = -1;
  bool bold = false, expanded = false;
};

enum class EventKind : int {
  left_down,
  left_up,
  right_down,
  right_up,
  double_click,
  mouse_move,
  focus_in,
  focus_out,
  key_down,
  key_up,
  character,
  wheel,
  clicked,
  menu_item,
  created,
  may_close,
  destroyed,
  moved,
  resized,
  item_selected,
  timer,
  scroll_changed,
  splitter_dragged,
  text_changed,
  label_feedback,
  toolbar_clicked,
  tree_selection_changed,
  slider_moved,
  list_view_click,
  colour_chosen,
  cell_edit_start,
  cell_edit_end,
  tab_changed,
  editor_updated,
};

// Key-state bits of mouse events.
inline constexpr int kLeftButton = 1, kRightButton = 2, kShiftKey = 4, kControlKey = 8, kMiddleButton = 16;

struct EventArgs {
  ComponentRef source;        // the control (or window: control 0) that raised it
  int x = 0, y = 0;           // mouse position in the control's client coordinates
  int key_state = 0;          // kLeftButton | kRightButton | kShiftKey | kControlKey ...
  int key = 0;                // virtual-key code (key events), hot key id (label feedback)
  int character = 0;          // character event: the character; the handler may replace it, 0 cancels
  int delta = 0;              // wheel: +120 per notch away from the user
  int index = -1;             // item, toolbar button, tab page, scroll or slider position, menu item
  int row = -1, column = -1;  // grid cell
  bool refuse = false;        // may_close: set true to keep the window open
  int update = 0;             // editor_updated: kEditorTextChanged | kEditorTyped
  // editor_updated: the lines the changes reached and the lines they added
  // (EditorUpdate in platform/editor/code_editor.h).
  int first_line = 0, last_line = -1, lines_added = 0;
};

// Bits of EventArgs::update: the code editor's text changed since its last
// update; every such change was typed (see CodeEditor::set_update_handler).
inline constexpr int kEditorTextChanged = 1, kEditorTyped = 2;

// Events come from the user's actions. A program write raises none, except
// that moving or resizing a window raises its moved or resized event at once.
using Handler = std::function<void(EventArgs&)>;

class Forms {
 public:
  explicit Forms(Services& services);
  ~Forms();
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  Services& services() { return services_; }

  // Work for the main thread, handed over from another thread: each call of
  // the poster queues `work` for the event loop, which runs it once, on the
  // main thread. Work still queued when these forms go is dropped, and a
  // call after that does nothing. The poster may be copied, kept and called
  // on any thread.
  using Poster = std::function<void(std::function<void()>)>;
  Poster main_thread_poster();

  // --- Windows -----------------------------------------------------------
  // Builds the window, shows it and raises its created event; `owner` is the
  // owning window's number (0 for none). Loading a window that is already
  // loaded only shows it. False when there is no such definition or the
  // owner of a child window is not loaded.
  bool load_window(const window_data::WindowDef& def, int owner);
  // One of the program's windows, from its definition.
  bool load_window(WindowId window, std::optional<WindowId> owner = std::nullopt);
  // Loads a window modally: the other windows take no input, and the call
  // returns once the window has been destroyed.
  bool load_modal_window(const window_data::WindowDef& def, int owner);
  bool load_modal_window(WindowId window, std::optional<WindowId> owner = std::nullopt);
  // Raises the destroyed event, then removes the window, its controls and
  // the windows it owns. Destroying the first window loaded without an owner
  // ends the message loop.
  void destroy_window(int window);
  bool window_loaded(int window) const;
  // Asks the may-close handler, then destroys unless it refused. True when
  // the window was destroyed.
  bool close_window(int window);
  // Makes a window the active one (a child window inside its owner).
  void activate_window(int window);
  bool window_is_active(int window) const;
  // The same for the program's windows, by their id.
  void destroy_window(WindowId window) { destroy_window(window_number(window)); }
  bool window_loaded(WindowId window) const { return window_loaded(window_number(window)); }
  bool close_window(WindowId window) { return close_window(window_number(window)); }
  void activate_window(WindowId window) { activate_window(window_number(window)); }
  bool window_is_active(WindowId window) const { return window_is_active(window_number(window)); }

  // --- Controls ----------------------------------------------------------
  // The control named `name` (GB2312, whole name) on `window`, or {0, 0}.
  ComponentRef find(int window, std::string_view name) const;
  ComponentRef find(WindowId window, std::string_view name) const { return find(window_number(window), name); }
  // Searches every loaded window in number order.
  ComponentRef find_any(std::string_view name) const;
  bool is_live(ComponentRef ref) const;
  std::optional<ControlKind> kind(ComponentRef ref) const;
  Text name(ComponentRef ref) const;
  // Copies a template control with its properties and event handlers onto
  // the same window (same parent). The copy has no name. {0,0} if the
  // template is not a live control.
  ComponentRef clone_control(ComponentRef template_ref);
  void destroy_control(ComponentRef ref);
  // Destroys each of `refs` in turn; the copies of a layer that all go
  // leave the screen together.
  void destroy_controls(const std::vector<ComponentRef>& refs);
  // The synthetic handle shown to the program, unique for the run; 0 if dead.
  int hwnd(ComponentRef ref) const;
  ComponentRef ref_of_hwnd(int handle) const;

  // --- Properties --------------------------------------------------------
  int get_int(ComponentRef ref, Prop p) const;
  void set_int(ComponentRef ref, Prop p, int value);
  // Texts: GB2312. get_text writes "?" for a character GBK cannot hold;
  // try_get_text gives nullopt then, and unstorable_character names the
  // first such character ("U+2713") of a window's caption or of a text the
  // user typed into an edit box ("" for other controls and texts). A text
  // set with bytes that are no GBK (a stored value) shows U+FFFD for them and
  // reads back as it was set while the control shows it unchanged, so that
  // opening and saving keeps it.
  Text get_text(ComponentRef ref, Prop p) const;
  std::optional<Text> try_get_text(ComponentRef ref, Prop p) const;
  std::string unstorable_character(ComponentRef ref, Prop p) const;
  // False (and nothing changes) when the control has no such text.
  bool set_text(ComponentRef ref, Prop p, const Text& value);
  bool get_bool(ComponentRef ref, Prop p) const { return get_int(ref, p) != 0; }
  void set_bool(ComponentRef ref, Prop p, bool v) { set_int(ref, p, v ? 1 : 0); }

  // Items of list boxes, combo boxes, list views, toolbars (button captions)
  // and tab controls (page titles).
  std::vector<Text> items(ComponentRef ref) const;
  Text item_text(ComponentRef ref, int index) const;
  void set_items(ComponentRef ref, const std::vector<Text>& items);
  // Appends an item (list views: with a picture number); its index or -1.
  int add_item(ComponentRef ref, const Text& text, int picture = -1);
  // A list view's pictures, numbered from 0 (bytes as set_picture takes):
  // an item shows the picture of its number; an item whose number has no
  // decodable picture shows none. Items already listed keep theirs.
  // A toolbar's: button n shows picture n in place of its caption (which
  // stays its text); a button without a decodable picture shows its caption.
  void set_item_pictures(ComponentRef ref, const std::vector<std::string>& pictures);
  void clear_items(ComponentRef ref);

  // Toolbar buttons: state 4 disables a button, 0 enables it.
  void set_toolbar_button_state(ComponentRef ref, int index, int state);
  int toolbar_button_state(ComponentRef ref, int index) const;

  // Tab control sub-pages, counted from 0.
  void set_sub_page_hidden(ComponentRef ref, int page, int hidden);
  bool sub_page_hidden(ComponentRef ref, int page) const;
  void set_sub_page_title(ComponentRef ref, int page, const Text& title);

  // Grids: cells by row and column, both from 0 (row 0 is the header).
  // grid_cell writes "?" for a character GBK cannot hold; try_grid_cell
  // gives nullopt then, and unstorable_character_in_cell names the first
  // such character ("U+2713"; "" when there is none). A cell's bytes that
  // are no GBK come back as set_text's do.
  Text grid_cell(ComponentRef ref, int row, int column) const;
  std::optional<Text> try_grid_cell(ComponentRef ref, int row, int column) const;
  std::string unstorable_character_in_cell(ComponentRef ref, int row, int column) const;
  // False (nothing changes) outside the grid.
  bool set_grid_cell(ComponentRef ref, int row, int column, const Text& text);
  int grid_row_height(ComponentRef ref, int row) const;
  int grid_column_width(ComponentRef ref, int column) const;
  // Row or column -1: all of them.
  void set_grid_row_height(ComponentRef ref, int row, int height);
  void set_grid_column_width(ComponentRef ref, int column, int width);
  // Makes `design` the grid's design and applies it (cells emptied).
  void set_grid_design(ComponentRef ref, const GridDesign& design);
  // Back to the design rows, columns, sizes and colours, every cell empty.
  void reset_grid(ComponentRef ref);
  // Makes the grid's present colours its design colours, so that resets
  // keep them; rows, columns and cells stay as they are.
  void keep_grid_colours(ComponentRef ref);
  // Keeps `pixels` at the right end of a cell free for a control laid over
  // it: the cell's text, and the box that edits it, end short of them (the
  // text cut with "…"). 0 gives the cell its whole width again.
  void set_grid_cell_right_margin(ComponentRef ref, int row, int column, int pixels);
  // Where a row shows, in the coordinates of the grid's parent, while all
  // of its height lies among the grid's visible cells: its top and height,
  // and the left and width of the visible cells (scroll bars and frame
  // off). None while any of it is scrolled out of view or cut off by the
  // grid's edge. A grid raises scroll_changed (index: its first row shown)
  // when the user scrolls it.
  struct RowPlace {
    int left = 0, top = 0, width = 0, height = 0;
  };
  std::optional<RowPlace> grid_row_place(ComponentRef ref, int row) const;

  // Tree views: items by their index in definition order, -1 for none.
  void set_tree_items(ComponentRef ref, const std::vector<TreeItemDef>& items);
  // The tree's image list: the bytes of each picture (XPM, PNG or another
  // format Qt reads), indexed by the items' image and selected-image numbers.
  void set_tree_pictures(ComponentRef ref, const std::vector<std::string>& pictures);
  int tree_parent(ComponentRef ref, int item) const;
  // The item's indent level, counting the item itself (a top item is 1); 0 for none.
  int tree_level(ComponentRef ref, int item) const;
  // Item texts come from item_text(); current item from Prop::current_item.

  // Pictures: the bytes of a JPEG, BMP, ICO, CUR, GIF, PCX or PNG file; empty
  // bytes remove the picture. False (picture unchanged) when undecodable.
  bool set_picture(ComponentRef ref, std::string_view bytes);
  bool has_picture(ComponentRef ref) const;
  // A mouse pointer from the bytes of a cursor (or icon) file; empty bytes
  // return to the pointer number. False when undecodable.
  bool set_pointer_picture(ComponentRef ref, std::string_view bytes);

  // The rubber band of a drawing panel: a focus rectangle between two
  // corners in the panel's coordinates, shown until the next redraw or
  // erase; it replaces the panel's band before.
  void draw_focus_rect(ComponentRef ref, int x1, int y1, int x2, int y2);
  // Erases the panel's rubber band at once (and draws whatever else waits
  // to be drawn in its window), repainting only where the band was.
  void erase_focus_rect(ComponentRef ref);

  // Shows a pop-up menu control at the mouse; the chosen item raises its
  // menu-item event.
  void popup_menu(ComponentRef menu);
  // Runs the file dialog control (open or save) and stores the chosen file
  // name in its file_name property; false when cancelled. A save dialog
  // asks before a chosen file is replaced unless the caller asks itself.
  enum class ReplaceQuestion { dialog, caller };
  bool run_file_dialog(ComponentRef dialog, bool save, ReplaceQuestion replace = ReplaceQuestion::dialog);
  // Opens a hyperlink box's address with the desktop's handler.
  bool open_hyperlink(ComponentRef link);

  // A point in a control's (or a window's client area's) coordinates on the
  // screen, and back: for mapping the mouse position onto controls.
  struct Point {
    int x = 0, y = 0;
  };
  Point to_screen(ComponentRef ref, int x, int y) const;
  Point from_screen(ComponentRef ref, int x, int y) const;

  // Focus and z-order.
  void set_focus(ComponentRef ref);
  bool has_focus(ComponentRef ref) const;
  void bring_to_front(ComponentRef ref);
  void send_to_back(ComponentRef ref);
  // Draws the control anew, at once.
  void redraw(ComponentRef ref);
  // Draws, at once, whatever is waiting to be drawn in the window that holds
  // the control: the places that moved, shown or hidden controls left and
  // took. Costs what changed, not the number of controls in the window.
  void paint_pending(ComponentRef ref);
  // Holds the drawing of a control and of everything inside it, or lets it
  // go: while held, a change inside marks nothing to draw (creating and
  // showing thousands of controls marks each place once); let go, the
  // control is drawn once, whole.
  void hold_drawing(ComponentRef ref, bool held);

  // --- Events ------------------------------------------------------------
  // Binds the handler of one event of a control (control 0: the window).
  // A later binding of the same event replaces the earlier one.
  void bind(ComponentRef ref, EventKind kind, Handler handler);
  // Binds by the control's GB2312 name ("" for the window itself), as the
  // forms declare their handlers: the binding is kept and attached again
  // every time the window is loaded, so it may come before the load (the
  // created event's handler does). False when the window is loaded and has
  // no such control.
  bool bind(int window, std::string_view name, EventKind kind, Handler handler);
  bool bind(WindowId window, std::string_view name, EventKind kind, Handler handler) {
    return bind(window_number(window), name, kind, std::move(handler));
  }
  // Raises an event as the platform would; true when a handler ran.
  bool raise(ComponentRef ref, EventKind kind, EventArgs& args);
  // The control that raised the event being handled, or {0,0}.
  ComponentRef event_source() const { return event_source_; }

  // A control whose mouse only selects it (a design component on its
  // canvas): its press, moves and release raise their events and do nothing
  // else (a check box is not ticked, a list does not drop down, a text area
  // gets no caret), and the press takes the keyboard focus to the control's
  // window, so that keys do not go to the control. A double click on a
  // control that takes text (an edit box, a rich edit box, a grid's cells)
  // gives it the focus and the caret instead: from then on, until the focus
  // leaves it, its mouse and keys are its own and raise no mouse events.
  // Copies of the control take the setting over.
  void set_mouse_selects_only(ComponentRef ref, bool on);

  // Mouse capture: until released, mouse events reach `ref` wherever the
  // mouse is, in its coordinates.
  void set_capture(ComponentRef ref);
  void release_capture();
  ComponentRef capture() const { return capture_; }

  // Arrow keys as hot keys: a key press of `virtual_key` (no modifiers)
  // reaches `label`'s label-feedback event with the returned id (from 33001
  // on, in order of registration) while `window` is the active window and
  // the focus is not in a control that takes typed text. Elsewhere the key
  // keeps its normal meaning. A key already registered keeps its first
  // registration (the id is still used up).
  int register_hot_key(int virtual_key, ComponentRef label, int window);
  int register_hot_key(int virtual_key, ComponentRef label, WindowId window) {
    return register_hot_key(virtual_key, label, window_number(window));
  }

  // The code editor or web browser of a control; nullptr for other kinds.
  // Their mouse, key and character events reach the handlers bound to the
  // control, reported by the editor before it handles them.
  CodeEditor* editor(ComponentRef ref) const;
  WebBrowser* browser(ComponentRef ref) const;

  // The Qt widget of a control or window (for the test driver); nullptr
  // when it has none.
  QWidget* widget(ComponentRef ref) const;
  // The action of a menu item; nullptr for anything else.
  QAction* menu_action(ComponentRef ref) const;
  // The widget that takes the control's focus and typing; a stand-in builds
  // its real widget for it.
  QWidget* focus_widget(ComponentRef ref) const;

  struct Impl;

 private:
  // For the calls that only one kind of control answers, defined beside
  // that kind in controls/: the live control, of kind class K or nullptr.
  Control* control_of(ComponentRef ref) const;
  template <class K>
  K* control_as(ComponentRef ref) const {
    return control_cast<K>(control_of(ref));
  }
  ControlHost& host() const;

  Services& services_;
  std::unique_ptr<Impl> d_;
  ComponentRef event_source_;
  ComponentRef capture_;
};

// Windows virtual-key code of a Qt key (0 when there is none).
int virtual_key_of(int qt_key);
// Qt key of a virtual-key code (0 when there is none).
int qt_key_of(int virtual_key);

}  // namespace corvane::platform
