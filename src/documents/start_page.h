// The start page: a panel on the designer window with one picture per
// dialect; a press on a picture starts a document of that dialect.
#pragma once

#include <string_view>

#include "platform/forms.h"

namespace corvane::documents {

// "新建(&X)" and button 0 of "工具条1": shows the start page on the designer
// window, placed at a fixed spot of the main window, hides the project tabs
// (remembering how they were shown) and selects the page; "返回文档" shows
// while documents lie behind it, and undo and redo are greyed.
void show_start_page(platform::Forms& forms);

// Hides the start page: the title, colour and picture of the page behind
// it, which it showed as a new page's, come back.
void hide_start_page(platform::Forms& forms);

// Whether the start page is on the screen.
bool start_page_showing(platform::Forms& forms);

// "返回文档" on the start page, and a question about a new or opened
// document answered so that nothing starts: the start page gives way to the
// documents it covers, shown as they were (the page in front, the HTML
// page's view, the canvas, the grid, the HTML document changed or saved).
// False, and nothing changes, while the start page is not showing or no
// documents lie behind it.
bool leave_start_page(platform::Forms& forms);

// The canvas's own colour as the designer window's definition gives it.
int default_canvas_colour();

// "新建(&X)" and button 0 of "工具条1": shows the start page. Nothing is
// asked: the documents stay behind it until a picture or an open replaces
// one, which asks then about that one's unsaved work.
void new_document(platform::Forms& forms);

// Puts the six dialect pictures into "图片框1" to "图片框6".
void load_start_page_pictures(platform::Forms& forms);

// The item-selected handler of "例程_列表框": opens the chosen example, the
// file of that name in the examples folder, with its type's loader; the
// example becomes the document's place.
void open_selected_example(platform::Forms& forms);

// Binds the start page's handlers: "新建(&X)", the HTML picture and the
// examples list.
void bind_start_page(platform::Forms& forms);

// The JPEG bytes of the start page's picture n (1 to 6), "" for another n.
std::string_view start_picture_jpeg(int n);

}  // namespace corvane::documents
