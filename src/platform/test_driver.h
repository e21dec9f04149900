// Injects user actions into the forms at the event level and reads any
// control's properties, for tests of handlers.
#pragma once

#include "platform/forms.h"

namespace corvane::platform {

class TestDriver {
 public:
  explicit TestDriver(Forms& forms) : forms_(forms) {}
  Forms& forms() { return forms_; }

  // Mouse actions at (x, y) in the control's coordinates (control 0: the
  // window's own area). They go through Qt's routing of the control's
  // window, so a press grabs the mouse for the pressed control. With
  // ScriptedServices the program's mouse position follows them.
  void press(ComponentRef ref, int x, int y, int key_state = 0);
  void move(ComponentRef ref, int x, int y);
  void release(ComponentRef ref, int x, int y, int key_state = 0);
  void right_press(ComponentRef ref, int x, int y);
  void right_release(ComponentRef ref, int x, int y);
  void click(ComponentRef ref, int x, int y);
  void double_click(ComponentRef ref, int x, int y);
  // A drag: press at (x1, y1), moves in `steps` steps, release at (x2, y2),
  // all in the pressed control's coordinates.
  void drag(ComponentRef ref, int x1, int y1, int x2, int y2, int steps = 4);

  // Keyboard: focuses the control, then types each character of the GB2312
  // text; `key` sends one virtual-key press and release.
  void type(ComponentRef ref, const Text& text);
  void key(ComponentRef ref, int virtual_key, int key_state = 0);
  // A key press to whatever has the focus in `window` (hot keys included).
  void key_to_window(int window, int virtual_key);
  void key_to_window(WindowId window, int virtual_key) { key_to_window(window_number(window), virtual_key); }

  // Commands the user gives.
  void choose_menu(ComponentRef item);
  void click_toolbar(ComponentRef toolbar, int index);
  void choose_tab(ComponentRef tabs, int page);
  void choose_item(ComponentRef list, int index);
  void scroll_to(ComponentRef bar, int position);
  void click_button(ComponentRef button);
  // Edits a grid cell as the user does: the cell becomes current, editing
  // starts, the text is typed over the old one and Enter ends it (Escape
  // when `commit` is false). False when no editing started.
  bool edit_cell(ComponentRef grid, int row, int column, const Text& text, bool commit = true);
  // The same with a text in UTF-8, which may hold what GB2312 cannot.
  bool edit_cell_utf8(ComponentRef grid, int row, int column, std::string_view text, bool commit = true);
  void choose_tree_item(ComponentRef tree, int index);
  // Drags a splitter bar to a new left (or top, for a horizontal bar).
  void drag_splitter(ComponentRef bar, int position);
  void request_close(int window);
  void request_close(WindowId window) { request_close(window_number(window)); }

  // Reads.
  int get(ComponentRef ref, Prop p) const { return forms_.get_int(ref, p); }
  Text text(ComponentRef ref, Prop p = Prop::caption) const { return forms_.get_text(ref, p); }

 private:
  Forms& forms_;
};

}  // namespace corvane::platform
