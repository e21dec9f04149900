// Definitions of the program's windows and their controls, as data. The
// platform's forms runtime builds real windows from these.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace corvane {

// The program's windows. Each value is the window's number, by which the forms
// runtime and every ComponentRef know it.
enum class WindowId : int {
  main = 1,
  designer = 2,
  help = 3,
  release_history = 4,
  colour_tool = 5,
  combo_items = 6,
  find = 7,
  settings = 8,
};

constexpr int window_number(WindowId id) { return static_cast<int>(id); }

// Every window, in the order of their numbers.
inline constexpr WindowId kWindowIds[] = {
    WindowId::main,        WindowId::designer,    WindowId::help, WindowId::release_history,
    WindowId::colour_tool, WindowId::combo_items, WindowId::find, WindowId::settings};
static_assert(
    [] {
      for (size_t i = 0; i < std::size(kWindowIds); ++i)
        if (window_number(kWindowIds[i]) != static_cast<int>(i) + 1) return false;
      return true;
    }(),
    "the windows are numbered from 1 without a gap");

}  // namespace corvane

namespace corvane::window_data {

enum class ControlKind {
  menu_item,  // caption; parent is the menu (or 0 for a top-level menu)
  edit_box,
  picture_box,
  drawing_panel,  // container with its own coordinate space
  group_box,
  label,
  button,
  check_box,
  radio_button,
  combo_box,
  list_box,
  hscroll,
  vscroll,
  slider,
  colour_picker,
  hyperlink,
  file_dialog,  // not shown; holds title, filter, file name
  timer,        // not shown; period in ms
  code_editor,
  tree_view,
  toolbar,  // `items` holds the button captions, numbered from 0
  list_view,
  tab_control,  // `items` holds the sub-page titles, numbered from 1
  popup_menu,
  web_browser,
  splitter,
  rich_edit,
  grid,
};

struct ControlDef {
  int number = 0;           // unique within the window, from 1
  std::string_view name{};  // the control's Chinese name, UTF-8
  ControlKind kind = ControlKind::label;
  int parent = 0;    // number of the containing control; 0 = the window
  int sub_page = 0;  // for a control on a tab control: its sub-page from 1
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption{};  // caption or text, UTF-8
  bool visible = true;
  bool disabled = false;
  int tag = 0;
  int back_colour = -1;  // 32-bit RGB (red + green*256 + blue*65536); -1 = default
  int text_colour = -1;
  std::vector<std::string_view> items{};  // toolbar buttons, tab titles, list items, grid header
  int border = 1;                         // border style: 0 none, 1 single
  std::vector<std::string_view> tips{};   // toolbar buttons: tip of each button ("" none)
  int period = 0;                         // timer: period in ms, 0 = stopped
  bool multi_line = false;                // edit box: wrapped lines and a vertical scroll bar
  bool read_only = false;                 // edit box: shows a fixed text the user cannot change
  bool centred = false;                   // label: the caption centred in the label
};

struct WindowDef {
  int number = 0;
  std::string_view name{};     // UTF-8
  std::string_view caption{};  // UTF-8
  int left = 0, top = 0, width = 0, height = 0;
  int back_colour = -1;
  bool child = false;  // lives inside its owner window (the designer window)
  std::vector<ControlDef> controls{};
};

// The definition of window `id`, or nullptr when there is none.
const WindowDef* window_def(WindowId id);

}  // namespace corvane::window_data
