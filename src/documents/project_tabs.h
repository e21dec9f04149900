// The project tab control "项目_高级选择夹": one page per dialect with its
// editor. Choosing a page makes its dialect the current one, shows its
// editor, sets the second toolbar's buttons and shows (HTML) or hides the
// designer window.
#pragma once

#include "model/dialect.h"
#include "platform/forms.h"

namespace corvane::documents {

// The page-changed handler: reads the current page; a page other than 0 to
// 5 does nothing.
void on_project_tab_changed(platform::Forms& forms);

// "组件箱": the component box at the right of the HTML page, the HTML
// editor and the design view making room for it.
void show_component_box(platform::Forms& forms);
// The HTML page's design view ("窗口", and an opened design), laid out as
// the HTML page lays it out: the designer window over the whole HTML
// editor, the component box beside it; the designer window takes the
// keyboard.
void show_design_view(platform::Forms& forms);
// "代码区": the HTML editor uncovered and widened, with the keyboard focus;
// the component box and the designer window hidden.
void show_code_view(platform::Forms& forms);

// Remembers the view of the HTML page (design or code view, with or
// without the component box) when it is in front, for choosing it again.
void remember_html_page_view(platform::Forms& forms);

// The toolbar buttons of a CSS, script, ASP, VBScript or PHP page: its edit,
// view, compile and conversion commands offered, the run and design-view
// buttons greyed.
void offer_code_page_commands(platform::Forms& forms);

// The conversion side editor of the HTML, CSS or script page hidden and its
// editor as wide as before the conversion; false when it was not shown (or
// the dialect has none).
bool close_conversion_side(platform::Forms& forms, Dialect dialect);

// A document started or opened in the dialect: the conversion of the one
// before is closed and forgotten, so the next "转换" translates this one.
void forget_conversion(platform::Forms& forms, Dialect dialect);

// Whether the document's conversion side editor shows the translation, and
// the editor's text the translation was last made from.
bool conversion_shown(Dialect dialect);
const Text& conversion_source(Dialect dialect);

// The side editor now shows the translation of `source`.
void take_conversion(Dialect dialect, const Text& source);

// The side editor no longer shows the translation (it shows the text it was
// made from, or was closed): the next "转换" translates afresh.
void leave_conversion(Dialect dialect);

void bind_project_tabs(platform::Forms& forms);

}  // namespace corvane::documents
