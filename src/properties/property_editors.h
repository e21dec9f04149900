// The editor controls laid over the property grid's value cells: the choice
// boxes, the colour pickers and the "添加" labels that choose a file or open
// the combo-box items dialog. Each works on what the grid shows, rebuilds
// the component's design record and carries its value into the page source
// (the page's colour and picture into the body line) like a typed edit.
#pragma once

#include <optional>

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::properties {

// A choice in the choice box `control` (UTF-8 name) of the shown component.
void apply_list_choice(platform::Forms& forms, std::string_view control);

// The colour `rgb` chosen in the colour picker `control` (UTF-8 name): its
// colour text ("#" and six hexadecimal digits) goes into the picker's grid
// row and the page source; a rectangle bar and the page's canvas take the
// colour itself.
void apply_colour_choice(platform::Forms& forms, std::string_view control, int rgb);

// A file chosen through the "添加" label `control` (UTF-8 name):
// "添加背景标签" (the page's background picture), "添加图片标签" (a picture
// box's picture) or "影片地址标签" (a player's media file). A cancelled
// dialog changes nothing. A picture file that cannot be read is reported
// in the information pane and the old picture and path stay.
void choose_property_file(platform::Forms& forms, std::string_view control);

// What became of a picture file shown in a control.
enum class PictureShown {
  shown,
  unread,         // the file could not be read: the control is as it was
  not_a_picture,  // the file read but is no picture the designer can show
};

// Shows the picture file at `path` in `target`. Every picture file the
// designer shows is read here, whole and no larger than kMaxPictureFileBytes:
// the grid's rows, "添加", an opened design and the page shown again when the
// start page is left. It tells the user nothing; its callers say why no
// picture shows where they need to.
PictureShown show_picture_file(platform::Forms& forms, ComponentRef target, const Text& path);

// How a picture file that cannot be read is taken.
enum class UnreadPicture {
  refused,  // nothing changes
  kept,     // no picture shows, and the path is used all the same
};

// The page's background picture becomes the file at `path`: the page keeps
// the path (page_background_picture_path) and the canvas shows its picture,
// none for an empty path. A file that cannot be read or is no picture the
// designer can show leaves the canvas without one, and the information pane
// says why; with `unread` refused, a file that cannot be read changes
// nothing (false). Every way the page's path is set goes through here: the
// grid's row, "添加背景标签", an opened design and a new page. The page
// source is the caller's.
bool take_page_picture(platform::Forms& forms, const Text& path, UnreadPicture unread = UnreadPicture::kept);

// Binds the editor controls' events.
void bind_property_editors(platform::Forms& forms);

}  // namespace corvane::properties
