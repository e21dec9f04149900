// Resizing the selected component with the eight handles "画板1" to "画板8"
// (1 top-left, then clockwise): a press on a handle starts the drag, every
// move moves the handle with the mouse and the component's edges with it,
// and the release ends it.
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

// The left press on handle n at (x, y) in the handle's own pixels.
void grab_handle(platform::Forms& forms, int n, int x, int y);

// Stores the selected component's right and bottom edges as the anchors.
void capture_selection_anchor(platform::Forms& forms);

// A mouse move over handle n: its pointer, and while a handle drag is
// active the resize step of that handle; a handle dragged past the
// opposite edge leaves a size of one pixel.
void resize_by_handle(platform::Forms& forms, int n);

// Places the handles around the selected component.
void replace_handles_for_selection(platform::Forms& forms);

// The left release on handle n: ends the drag, then carries the selected
// component's geometry into the page source (sync_resized_geometry).
void release_handle(platform::Forms& forms, int n);

}  // namespace corvane::designer
