// Starting and ending the application.
#pragma once

#include <functional>
#include <memory>

namespace corvane::platform {

// The program's application for the run. Creating it prepares the process
// (shared OpenGL contexts for the web engine, the web engine's sandbox off
// when running as root, its language Chinese so that it reads pages without
// a character set as GB2312), then makes a font with Chinese glyphs the
// application font. One per process; `argc` must outlive it.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the message loop until the main window is destroyed, then the exit
  // routine; returns the loop's result.
  int run();

 private:
  struct State;  // the Qt application object
  std::unique_ptr<State> state_;
};

// Sets up what Application sets before a QApplication exists; for test
// programs that make their own application.
void prepare_process();
// Makes a CJK font the application font when one is installed.
void use_cjk_font();
// Gives Qt's own dialogs and buttons their Chinese texts when Qt's
// translations are installed.
void use_chinese_qt_texts();

// The routine run once when the program ends (after the message loop, or at
// process exit if the loop never ran).
void set_exit_routine(std::function<void()> routine);
void run_exit_routine();

// Runs the message loop until the main window is destroyed, then the exit
// routine; returns the loop's result.
int run_message_loop();

}  // namespace corvane::platform
