// The main window's own commands: the sixteen buttons of "工具条1", the
// Chinese and English mode boxes, the dynamic-generation box, the rotating
// banner, and the tools and history menus.
#pragma once

#include <string_view>

#include "platform/forms.h"
#include "platform/services.h"

namespace corvane::app {

// The PNG picture of button `button` of "工具条1"; "" for the buttons
// without a command (11, 12, 13 and 15).
std::string_view toolbar1_picture_png(int button);

// Gives the buttons of "工具条1" their pictures; their captions stay their
// texts.
void show_toolbar1_pictures(platform::Forms& forms);

// A press on button `index` of "工具条1": 0 a new document, 1 to 3 the open,
// save and save-as menus, 4 to 9 select all, cut, copy, paste, undo and redo
// on the editor the user sees (greyed while none shows), 10 the find window,
// 14 the compile menu; the others do nothing.
void on_toolbar1_button(platform::Forms& forms, int index);

// Each mode box ticks itself and unticks the other: exactly one is ticked.
void on_chinese_mode_clicked(platform::Forms& forms);
void on_english_mode_clicked(platform::Forms& forms);
// The dynamic-generation box's caption names its state: "动态代码生成"
// ticked, "静态代码生成" not.
void on_code_generation_mode_clicked(platform::Forms& forms);

// Every tick of "广告时钟": the next slogan; the first tick shows the first
// slogan again, then 2 to 6 and round from 2.
void rotate_banner_text(platform::Forms& forms);

// The tools menu: the desktop's calculator, paint program and text editor;
// where none is installed, the information pane names the programs tried.
void run_calculator(platform::Forms& forms);
void run_paint(platform::Forms& forms);
void run_notepad(platform::Forms& forms);

// Opens a folder, file or address with the desktop's opener; when there is
// none, the information pane says so and where `what` (a UTF-8 name) is.
bool open_with_desktop(platform::Forms& forms, const Text& target, std::string_view what);
// An opener that started and gave up: the information pane says what was
// tried and why it failed, then gives the opener's own words.
void report_shell_failure(platform::Forms& forms, const platform::ShellFailure& failure);

// The history menu: the test folder in the desktop's file manager (a missing
// folder is reported); clearing asks before it removes anything, then
// removes everything in it and leaves it there empty, and says whether that
// worked.
void open_test_folder(platform::Forms& forms);
void clear_test_folder(platform::Forms& forms);

// "关联文件": the program leaves the desktop's file associations alone;
// the information pane says so and where the user sets them.
void on_associate_files(platform::Forms& forms);

void bind_shell_commands(platform::Forms& forms);

}  // namespace corvane::app
