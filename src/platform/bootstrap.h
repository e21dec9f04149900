// Starting and ending the application.
#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace corvane::platform {

// Prepares the process and creates the application: shared OpenGL contexts
// for the web engine, the web engine's sandbox off when running as root, its
// language Chinese (it reads pages without a character set as GB2312), and
// a font that has Chinese glyphs. `argc` must outlive the application.
std::unique_ptr<QApplication> create_application(int& argc, char** argv);

// Sets up what create_application sets before a QApplication exists; for
// test programs that make their own application.
void prepare_process();
// Makes a CJK font the application font when one is installed.
void use_cjk_font();

// The routine run once when the program ends (after the message loop, or at
// process exit if the loop never ran).
void set_exit_routine(std::function<void()> routine);
void run_exit_routine();

// Runs the message loop until the main window is destroyed, then the exit
// routine; returns the loop's result.
int run_message_loop();

}  // namespace corvane::platform
