// Real input for the on-screen tests: the pointer is moved and the buttons
// and keys are pressed through the X server's XTEST extension, so that the
// events come from the X server as a user's do, through the window manager
// and the toolkit's own routing (grabs, focus, pop-ups). Every step waits
// until the program has received and handled what it caused, for up to
// kReceiveLimitMs (a loaded machine may take seconds), and says whether it
// did.
//
// Gestures are given on widgets: a point in a widget's coordinates is
// mapped to the screen at the moment of the step, once the X server and the
// program agree where the widget's window stands (a window the window
// manager is moving stands elsewhere on the server than the program has
// heard), so they hit what they aim at under any window manager and with
// none.
#pragma once

#include <QEvent>
#include <QPoint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace corvane::testing {

// X key symbols the tests use (as <X11/keysym.h> numbers them).
constexpr unsigned long kShiftKeysym = 0xffe1, kControlKeysym = 0xffe3, kReturnKeysym = 0xff0d, kLeftKeysym = 0xff51,
                        kUpKeysym = 0xff52, kRightKeysym = 0xff53, kDownKeysym = 0xff54, kEscapeKeysym = 0xff1b,
                        kTabKeysym = 0xff09, kBackspaceKeysym = 0xff08;

// How long a step waits for the program to receive what it sent.
constexpr int kReceiveLimitMs = 10000;

class RealInput {
 public:
  // The X server of $DISPLAY with XTEST; nullptr when there is none.
  static std::unique_ptr<RealInput> open();
  ~RealInput();
  RealInput(const RealInput&) = delete;
  RealInput& operator=(const RealInput&) = delete;

  // Each gesture returns whether the program received all of it in time.
  // The pointer to a point on the screen, or to a point of `w`.
  bool move_to(QPoint screen);
  bool move_to(QWidget* w, QPoint at);
  // Buttons: 1 left, 2 middle, 3 right.
  bool press(int button = 1);
  bool release(int button = 1);
  bool click(QWidget* w, QPoint at, int button = 1);
  // Two clicks the program takes as a double click. A pair the program took
  // as two single clicks (a loaded X server stamped them too far apart) is
  // given again, up to three times; false when it never took one.
  bool double_click(QWidget* w, QPoint at);
  // Presses at `at` in `w`, moves by `delta` in `steps` equal steps (the
  // last one lands exactly) and releases there.
  bool drag(QWidget* w, QPoint at, QPoint delta, int steps = 5);
  // Turns the wheel where the pointer is by `notches`: away from the user
  // when positive, towards the user when negative.
  bool wheel(int notches);
  // Presses the key of an X key symbol (kLeftKeysym, 'a' ...) while the
  // `held` key symbols (kShiftKeysym, kControlKeysym) are held, then lets go.
  bool key(unsigned long keysym, std::initializer_list<unsigned long> held = {});
  // Types printable ASCII text key by key.
  bool type(std::string_view text);
  // Types text of any characters (UTF-8) key by key, as a keyboard layout
  // or input method of the character gives it: a character no key of the
  // keyboard carries is put on a spare key for its press.
  bool type_utf8(std::string_view text);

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
  // `type` (for moves: at `screen`), or kReceiveLimitMs have passed; whether
  // it came.
  bool flush_and_wait(QEvent::Type type, QPoint screen = QPoint(-1, -1));
  // Where point `at` of `w` is on the screen, once the X server and the
  // program agree where its window stands.
  QPoint on_screen(QWidget* w, QPoint at);
  // Tells the stall guard what is being given and where.
  void note(const char* what, QPoint screen = QPoint(-1, -1));

  void* display_;
  class Watch;
  std::unique_ptr<Watch> watch_;
};

// Ends a test program that makes no progress for `limit_seconds` (a pop-up
// or a wait that nothing ends), naming the test, the step under way and the
// last gesture given, so that a stuck test fails at once instead of holding
// the run until ctest's limit. Progress is an input event the program
// received and a step begun or reached.
class StallGuard {
 public:
  static void arm(std::string test, int limit_seconds);
  static void disarm();
  static void step(std::string what);
  static void gesture(std::string what);
  static void progress();
};

}  // namespace corvane::testing
