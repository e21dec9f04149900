// The project tab control "项目_高级选择夹": one page per dialect with its
// editor. Choosing a page makes its dialect the current one, shows its
// editor, sets the second toolbar's buttons and shows (HTML) or hides the
// designer window.
#pragma once

#include <string_view>

#include "platform/forms.h"

namespace corvane::app {

// The code editor of a dialect ("HTML", "CSS", "JS", "ASP", "VS", "PHP"):
// its control's name (UTF-8); "" for any other dialect.
std::string_view dialect_editor_name(std::string_view dialect);

// The page-changed handler: reads the current page; a page other than 0 to
// 5 does nothing.
void on_project_tab_changed(platform::Forms& forms);

// Lays out the design view for the HTML page: the tab control's width, the
// designer window over it, the canvas and the scroll bars.
void lay_out_design_view(platform::Forms& forms);

// The design view's layout with its two offsets: the designer window's top
// below the tab control's top, and the gap it leaves beside the component box
// (the tab change and the new page use slightly different ones).
void place_designer_over_tabs(platform::Forms& forms, int top_offset, int box_gap);
// Only the designer window's place and size in that layout, over the HTML
// tab page, clear of its bottom and of the component box.
void place_designer_window(platform::Forms& forms, int top_offset, int box_gap);

void bind_project_tabs(platform::Forms& forms);

}  // namespace corvane::app
