// The program's start-up, main window set-up and end.
#pragma once

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::app {

// The program's entry: creates the application, the program-wide state and
// the main window, runs the message loop and returns 0 when it has ended.
int run_program();

// Start-up on given forms, for run_program and for tests that drive the real
// program: creates the run's state, the program-wide state (`run_dir` is
// the program's folder) and the editors' hint state, registers their release
// as the exit routine, binds every handler and loads the main window, whose
// created handler runs to its end.
void start_program(platform::Forms& forms, const Text& run_dir);

// Releases the run's state: the hint state and the program-wide state. The
// exit routine; safe when nothing is allocated.
void free_run_state();

// Binds the handlers of the main and designer windows (before they load).
void bind_program_handlers(platform::Forms& forms);

// The main window's created handler: fills the screen, applies the
// settings, loads the designer window hidden, prepares and hides the
// editors and the controls that need a document.
void on_main_window_created(platform::Forms& forms);

// Applies the settings file beside the program to the main window's colours
// and sets the syntax-hint switch and colours.
void load_interface_colours(platform::Forms& forms);

// Places the property grid's editor controls for the grid's height.
void place_property_editors(platform::Forms& forms);

// Fills "例程_列表框" and example_paths from the examples folder.
void load_examples_list(platform::Forms& forms);

// The four arrow keys reach "返回事件_标签" with the ids 33001 to 33004
// while the designer window is active and the focus is not in a control
// that takes typed text.
void register_arrow_hotkeys(platform::Forms& forms);

// "退出": destroys the main window; the program then ends without a question.
void exit_program(platform::Forms& forms);

}  // namespace corvane::app
