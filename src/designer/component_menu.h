// The component menu "组件操作" of the designer window: copy, paste, delete,
// lock, unlock and paste external text.
//
// Every item acts on the selection as the press that opened the menu made
// it, found by its reference and kind (a radio button whose caption was
// edited is still a radio button); with the page selected, copy, delete,
// lock and unlock do nothing. A right press on the empty canvas offers the
// two paste items only.
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

// Pops the menu up at the mouse: all six items over a component, the two
// paste items over the empty canvas.
void open_component_menu(platform::Forms& forms, bool over_component);

// "复制组件": remembers the kind word and number and the size of the
// selected component for a later paste.
void copy_component(platform::Forms& forms);

// "粘贴组件": a new component of the copied kind, numbered with the kind's
// next number, at left 1 and top 1 with the copied size and the kind's
// pasted record; its code goes into the page source as a placement's does.
// Nothing happens while nothing has been copied.
void paste_component(platform::Forms& forms);

// "删除组件": a locked component is refused with a message; otherwise the
// component is destroyed, leaves the design model and, while dynamic
// generation is on and the page source holds text, its code leaves the page
// source (in place, one undo step) and the live preview follows.
void delete_component(platform::Forms& forms);

// "锁住组件" and "解锁组件": the lock mark, the forbidden-sign pointer. A
// locked component refuses the mouse drag, the arrow keys and delete.
void lock_component(platform::Forms& forms);
void unlock_component(platform::Forms& forms);

// "粘贴外部文本": the clipboard's text becomes the whole text of the selected
// text box or edit box; a clipboard without text changes nothing.
void paste_external_text(platform::Forms& forms);

// Binds the six items.
void bind_component_menu(platform::Forms& forms);

}  // namespace corvane::designer
