// Dialogs, pop-up menus, shell requests, the screen, the clipboard and event
// pumping, behind one interface: QtServices shows real dialogs; tests use
// ScriptedServices, which answers from a queue and records every request.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/text.h"

namespace corvane::platform {

enum class Buttons { ok, yes_no, yes_no_cancel, ok_cancel };
enum class Icon { none, information, question, warning, error };
// The answer codes of the message box, with their usual numeric values.
enum class Answer { ok = 1, cancel = 2, yes = 6, no = 7 };

struct FileDialogRequest {
  Text title;
  Text filter;     // "description|*.ext|description|*.a;*.b"
  Text file_name;  // initial file name or path
  Text folder;     // initial folder
  // Whether a save dialog asks before a chosen file that exists is
  // replaced; off where the program asks itself, after adding the extension.
  bool asks_before_replacing = true;
};

// An opener that started on `target` and gave up: its exit code (-1 when
// it did not end normally) and what it wrote, as it wrote it (characters
// GB2312 cannot hold as "?").
struct ShellFailure {
  Text target;
  int exit_code = -1;
  Text said;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
};

// Held while a mouse event of a control is handled: the pointer stands where
// that event, or a later one handled meanwhile, put it, so that reading the
// mouse position there does not ask the X server again (a round trip on
// every mouse move of a drag). Outside mouse events the server is asked.
class MouseEventScope {
 public:
  explicit MouseEventScope(ScreenPoint at);
  ~MouseEventScope();
  MouseEventScope(const MouseEventScope&) = delete;
  MouseEventScope& operator=(const MouseEventScope&) = delete;
};

// An item of a pop-up menu: the caption "-" makes a separator; an item with
// items of its own opens them as a sub-menu and is not chosen itself.
struct MenuItem {
  Text caption;
  bool enabled = true;
  std::vector<MenuItem> items = {};
  bool operator==(const MenuItem&) const = default;
};
// The chosen item of a pop-up menu: its index in the menu, then its index in
// each sub-menu on the way down to it.
using MenuChoice = std::vector<int>;

class Services {
 public:
  virtual ~Services() = default;

  // A message box; an empty title shows "信息：".
  virtual Answer message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) = 0;
  // The input box: the typed text, or nullopt when cancelled.
  virtual std::optional<Text> input_box(const Text& prompt, const Text& title, const Text& initial) = 0;
  // File dialogs: the chosen path as a program text, nullopt when cancelled.
  virtual std::optional<Text> open_file_dialog(const FileDialogRequest& request) = 0;
  virtual std::optional<Text> save_file_dialog(const FileDialogRequest& request) = 0;
  // Folder dialog: the chosen folder, "" when cancelled.
  virtual Text folder_dialog(const Text& title) = 0;
  // Colour picker: the chosen colour (red + green*256 + blue*65536) or nullopt.
  virtual std::optional<int> choose_colour(int initial) = 0;
  // A pop-up menu at the mouse, its sub-menus opening by pointer and keys:
  // the chosen item, or nullopt when none was chosen. Disabled items show
  // but cannot be chosen.
  virtual std::optional<MenuChoice> popup_menu(const std::vector<MenuItem>& items) = 0;
  // Starts a program ("calc.exe", "mspaint.exe", "notepad.exe" name the usual
  // desktop tools) or opens a folder, file or address. False when nothing
  // could be started; no message is shown. An opener that starts and then
  // gives up (no browser, no file manager) is reported later, through
  // `on_shell_failure`.
  virtual bool shell_open(const Text& target) = 0;
  std::function<void(const ShellFailure&)> on_shell_failure;
  virtual void beep() = 0;

  virtual ScreenPoint screen_size() = 0;
  // The part of the screen that windows may take: the screen less the
  // panels and docks the desktop keeps for itself.
  virtual ScreenArea available_area() = 0;
  virtual ScreenPoint mouse_position() = 0;
  // The colour of the screen pixel at (x, y) as red + green*256 + blue*65536.
  virtual int screen_pixel(int x, int y) = 0;
  // False where the desktop lets no program read the screen (a Wayland
  // session); screen_pixel then gives nothing useful.
  virtual bool can_read_screen() = 0;

  virtual std::optional<Text> clipboard_text() = 0;
  virtual void set_clipboard_text(const Text& text) = 0;

  // Lets pending window events run (long loops call it between items).
  virtual void pump_events() = 0;
  // Lets the window events run that lay out and paint the windows, but no
  // user input: a long step calls it now and then so that the windows stay
  // painted and what it shows of its progress is seen, while no click or
  // key can start another step in the middle of it.
  void pump_paint_events();

  // The folder of the running program, without a final "/": as the file
  // system spells it, and as a program text ("" if GBK cannot hold it).
  static std::string program_folder_native();
  static Text program_folder();
};

// The desktop programs tried for a shell request, in order; empty for a
// target that is not one of the named tools.
const std::vector<std::string>& shell_program_candidates(const Text& target);
// The program that opens folders, files and addresses.
inline constexpr std::string_view kShellOpener = "xdg-open";

class QtServices : public Services {
 public:
  Answer message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) override;
  std::optional<Text> input_box(const Text& prompt, const Text& title, const Text& initial) override;
  std::optional<Text> open_file_dialog(const FileDialogRequest& request) override;
  std::optional<Text> save_file_dialog(const FileDialogRequest& request) override;
  Text folder_dialog(const Text& title) override;
  std::optional<int> choose_colour(int initial) override;
  std::optional<MenuChoice> popup_menu(const std::vector<MenuItem>& items) override;
  bool shell_open(const Text& target) override;
  void beep() override;
  ScreenPoint screen_size() override;
  ScreenArea available_area() override;
  ScreenPoint mouse_position() override;
  int screen_pixel(int x, int y) override;
  bool can_read_screen() override;
  std::optional<Text> clipboard_text() override;
  void set_clipboard_text(const Text& text) override;
  void pump_events() override;

 private:
  // Lets an opener that ends after these services report nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Answers dialogs from queues filled by the test and records each request.
// With an empty queue: OK boxes answer ok, Yes/No boxes no, Yes/No/Cancel
// boxes cancel, and every other dialog is cancelled.
class ScriptedServices : public Services {
 public:
  enum class RequestKind { message_box, input_box, open_file, save_file, folder, colour, popup_menu, shell_open, beep };
  struct Request {
    RequestKind kind;
    Text text;   // message, prompt, dialog title, or shell target
    Text title;  // message box or input box title (after the default)
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
    std::vector<Text> items;  // pop-up menu: the captions of its own items
    FileDialogRequest file;
    std::vector<MenuItem> menu = {};  // pop-up menu: its items with their sub-menus
  };

  void answer_message(Answer a) { messages_.push_back(a); }
  void answer_input(std::optional<Text> t) { inputs_.push_back(std::move(t)); }
  void answer_file(std::optional<Text> path) { files_.push_back(std::move(path)); }
  void answer_folder(Text path) { folders_.push_back(std::move(path)); }
  void answer_colour(std::optional<int> c) { colours_.push_back(c); }
  // A pop-up menu's answer: the index of an item of the menu itself, or the
  // path to an item of a sub-menu. An answer that names no item that can be
  // chosen (out of range, disabled, a separator, an item with a sub-menu)
  // dismisses the menu.
  void answer_popup(std::optional<int> index) {
    popups_.push_back(index ? std::optional<MenuChoice>(MenuChoice{*index}) : std::nullopt);
  }
  void answer_popup(MenuChoice path) { popups_.push_back(std::move(path)); }
  // On a real display: pop-up menus are shown as for the user, and the
  // choice made on them by real input is the answer.
  void show_real_popups(bool on) { real_popups_ = on; }
  // On a real display: message boxes are shown as for the user, and the
  // button chosen on them by real input is the answer.
  void show_real_message_boxes(bool on) { real_message_boxes_ = on; }
  // Called with a request when it is made, before it is answered (a test
  // may queue its answer from here).
  std::function<void(const Request&)> on_request;

  // The whole screen is available unless an area is set.
  void set_screen_size(int w, int h) { screen_ = {w, h}; }
  void set_available_area(ScreenArea area) { area_ = area; }
  void set_mouse_position(int x, int y) { mouse_ = {x, y}; }
  // On a real display, with real input: the mouse position is where the
  // pointer really is, as for the user.
  void follow_real_mouse(bool on) { real_mouse_ = on; }
  void set_screen_pixel(int rgb) { pixel_ = rgb; }
  void set_screen_readable(bool readable) { screen_readable_ = readable; }
  void set_shell_succeeds(bool ok) { shell_ok_ = ok; }
  // The next shell requests start, and their opener then gives up with
  // `exit_code`, having written `said` (reported at once through
  // on_shell_failure); nullopt: they succeed.
  void set_shell_gives_up(std::optional<Text> said, int exit_code = 4) {
    shell_gives_up_ = std::move(said);
    shell_exit_code_ = exit_code;
  }

  const std::vector<Request>& requests() const { return requests_; }
  std::vector<Request> requests_of(RequestKind k) const;
  void clear_requests() { requests_.clear(); }

  Answer message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) override;
  std::optional<Text> input_box(const Text& prompt, const Text& title, const Text& initial) override;
  std::optional<Text> open_file_dialog(const FileDialogRequest& request) override;
  std::optional<Text> save_file_dialog(const FileDialogRequest& request) override;
  Text folder_dialog(const Text& title) override;
  std::optional<int> choose_colour(int initial) override;
  std::optional<MenuChoice> popup_menu(const std::vector<MenuItem>& items) override;
  bool shell_open(const Text& target) override;
  void beep() override;
  ScreenPoint screen_size() override { return screen_; }
  ScreenArea available_area() override { return area_ ? *area_ : ScreenArea{0, 0, screen_.x, screen_.y}; }
  ScreenPoint mouse_position() override;
  int screen_pixel(int, int) override { return pixel_; }
  bool can_read_screen() override { return screen_readable_; }
  std::optional<Text> clipboard_text() override { return clipboard_; }
  void set_clipboard_text(const Text& text) override { clipboard_ = text; }
  void pump_events() override;

 private:
  void record(Request r);
  std::deque<Answer> messages_;
  std::deque<std::optional<Text>> inputs_, files_;
  std::deque<Text> folders_;
  std::deque<std::optional<int>> colours_;
  std::deque<std::optional<MenuChoice>> popups_;
  std::vector<Request> requests_;
  ScreenPoint screen_{1024, 768}, mouse_{0, 0};
  std::optional<ScreenArea> area_;
  int pixel_ = 0;
  bool screen_readable_ = true;
  bool real_mouse_ = false;
  bool real_popups_ = false;
  bool real_message_boxes_ = false;
  bool shell_ok_ = true;
  std::optional<Text> shell_gives_up_;
  int shell_exit_code_ = 4;
  Text clipboard_;
};

// The item a choice names in a menu, when it can be chosen: enabled, not a
// separator, and opening no sub-menu; nullptr otherwise.
const MenuItem* chosen_menu_item(const std::vector<MenuItem>& items, const MenuChoice& choice);

// The title a message box shows: `title`, or "信息：" when it is empty.
const Text& message_box_title(const Text& title);

}  // namespace corvane::platform
