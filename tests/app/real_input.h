// Real input for the on-screen tests: the pointer is moved and the buttons
// and keys are pressed through the X server's XTEST extension, so that the
// events come from the X server as a user's do, through the window manager
// and the toolkit's own routing (grabs, focus, pop-ups). Every step waits
// until the program has received what it caused.
//
// Gestures are given on widgets: a point in a widget's coordinates is
// mapped to the screen at the moment of the step, so they hit what they aim
// at under any window manager and with none.
#pragma once

#include <QEvent>
#include <QPoint>
#include <initializer_list>
#include <memory>
#include <string_view>

class QWidget;

namespace corvane::testing {

// X key symbols the tests use (as <X11/keysym.h> numbers them).
constexpr unsigned long kShiftKeysym = 0xffe1, kControlKeysym = 0xffe3, kReturnKeysym = 0xff0d, kLeftKeysym = 0xff51,
                        kUpKeysym = 0xff52, kRightKeysym = 0xff53, kDownKeysym = 0xff54, kEscapeKeysym = 0xff1b,
                        kTabKeysym = 0xff09, kBackspaceKeysym = 0xff08;

class RealInput {
 public:
  // The X server of $DISPLAY with XTEST; nullptr when there is none.
  static std::unique_ptr<RealInput> open();
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  // The pointer to a point on the screen, or to a point of `w`.
  void move_to(QPoint screen);
  void move_to(QWidget* w, QPoint at);
  // Buttons: 1 left, 2 middle, 3 right.
  void press(int button = 1);
  void release(int button = 1);
  void click(QWidget* w, QPoint at, int button = 1);
  void double_click(QWidget* w, QPoint at);
  // Presses at `at` in `w`, moves by `delta` in `steps` equal steps (the
  // last one lands exactly) and releases there.
  void drag(QWidget* w, QPoint at, QPoint delta, int steps = 5);
  // Turns the wheel where the pointer is by `notches`: away from the user
  // when positive, towards the user when negative.
  void wheel(int notches);
  // Presses the key of an X key symbol (kLeftKeysym, 'a' ...) while the
  // `held` key symbols (kShiftKeysym, kControlKeysym) are held, then lets go.
  void key(unsigned long keysym, std::initializer_list<unsigned long> held = {});
  // Types printable ASCII text key by key.
  void type(std::string_view text);
  // Types text of any characters (UTF-8) key by key, as a keyboard layout
  // or input method of the character gives it: a character no key of the
  // keyboard carries is put on a spare key for its press.
  void type_utf8(std::string_view text);

  // Lets the program handle what is pending, for about `ms` milliseconds.
  static void settle(int ms = 50);

  // Sends one event to the X server and returns at once, for timing what the
  // program does with it.
  void send_motion(QPoint screen);
  void send_button(int button, bool down);
  void send_key(unsigned long keysym, bool down);
  // Waits until the X server has carried out every request the program sent
  // it (its drawing included).
  static void sync_program_with_server();

 private:
  explicit RealInput(void* display);
  // Flushes the request and waits until the program received an event of
  // `type` (for moves: at `screen`), or a second has passed.
  void flush_and_wait(QEvent::Type type, QPoint screen = QPoint(-1, -1));

  void* display_;
  class Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace corvane::testing
