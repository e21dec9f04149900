// The items dialog of a combo box ("项目管理对话框"): the combo
// box's items from combo_items in a list, inserted before or after the
// current item and deleted; "确定" stores them and writes them into the
// combo box's options in the page source.
#pragma once

#include "platform/forms.h"

namespace corvane::properties {

// Opens the dialog, modal, for the combo box the property grid shows, and
// returns when it has closed. After "确定": the combo box's entry of
// combo_items is replaced by one at the end of the list, its items each
// stored with a "|" after it (a "|" typed into an item is stored as "｜"),
// and, while dynamic generation is on, the options of the combo box in the
// page source become one per item, each carrying the combo box's title (an
// empty editor is regenerated whole), and the live preview is refreshed.
// Closed any other way, nothing changes. Nothing when the grid shows no
// combo box.
void open_combo_items_dialog(platform::Forms& forms);

// Binds the dialog's events (before it is ever loaded).
void bind_combo_items_dialog(platform::Forms& forms);

}  // namespace corvane::properties
