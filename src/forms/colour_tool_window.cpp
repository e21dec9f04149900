// The colour tool "Corvane配色工具": a palette picture with the
// texts of the colour picked from it, and three sliders with a screen
// picker, a swatch and the texts of the mixed or sampled colour.
#include "forms/colour_tool_window.h"
#include "forms/windows.h"

namespace corvane::forms {

namespace {

using K = ControlKind;

// Fixed numbers, because the controls inside a group name it by number as their parent.
enum : int { kStatusGroup = 2, kMixGroup = 3 };

// One row of a loop that adds like controls, holding only what differs between them. The views
// point at literals or named constants, so they outlive the temporary list the loop runs over. A
// loop for controls that start without text passes "" and sets no caption.
struct Place {
  std::string_view name, caption;
  int left, top, width;
};

// Builds the definition in one pass. Each group is added ahead of the controls that name it as
// parent, and the places of those controls count from the group's corner, not the window's: the
// box at top 93 lies in a group that itself starts at 154.
WindowDef build() {
  WindowDef w{.number = window_number(WindowId::colour_tool),
              .name = "配色工具",
              .caption = "Corvane配色工具",
              .left = 50,
              .top = 50,
              .width = 448,
              .height = 305};
  auto& c = w.controls;
  // Counts on through the rest of the function, clear of the fixed numbers 1 to 3. A control added
  // in the middle shifts the number of each later one, so code should reach these controls by
  // name.
  int n = 10;
  c.push_back({.number = 1,
               .name = colour_tool_window::kWebPalette,
               .kind = K::picture_box,
               .left = 2,
               .top = 1,
               .width = 247,
               .height = 152,
               .border = 0});
  c.push_back({.number = kStatusGroup,
               .name = "分组框1",
               .kind = K::group_box,
               .left = 2,
               .top = 154,
               .width = 247,
               .height = 122,
               .caption = "颜色状态区"});
  // Four columns for red, green, blue and the combined value. From the top, the rows are the
  // column titles, the captions of the hexadecimal boxes and, at 75, those of the decimal boxes.
  // These twelve labels take the numbers 10 to 21.
  for (const Place& t : {Place{"标签1", "红（R）", 11, 15, 48}, Place{"标签2", "绿（G）", 63, 15, 48},
                         Place{"标签3", "蓝（B）", 116, 14, 48}, Place{"标签19", "合值", 186, 14, 40},
                         Place{"标签5", "十六进制", 5, 33, 52}, Place{"标签6", "十六进制", 57, 32, 52},
                         Place{"标签7", "十六进制", 111, 32, 52}, Place{"标签11", "十六进制", 174, 32, 64},
                         Place{"标签8", "十进制", 9, 75, 48}, Place{"标签9", "十进制", 61, 75, 48},
                         Place{"标签10", "十进制", 115, 76, 48}, Place{"标签12", "十进制", 184, 76, 48}}) {
    c.push_back({.number = n++,
                 .name = t.name,
                 .kind = K::label,
                 .parent = kStatusGroup,
                 .left = t.left,
                 .top = t.top,
                 .width = t.width,
                 .height = 16,
                 .caption = t.caption,
                 .border = 0});
  }
  // The boxes fit between the caption rows: the hexadecimal ones run from 50 to 74, just above the
  // decimal captions at 75, and the decimal ones from 93 to 117, inside the group's height of 122.
  // They take the numbers 22 to 29.
  for (const Place& t :
       {Place{colour_tool_window::kRedHexBox, "", 5, 50, 53}, Place{colour_tool_window::kGreenHexBox, "", 59, 50, 53},
        Place{colour_tool_window::kBlueHexBox, "", 113, 50, 53}, Place{colour_tool_window::kPartsBox, "", 166, 50, 75},
        Place{colour_tool_window::kRedNumberBox, "", 5, 93, 53},
        Place{colour_tool_window::kGreenNumberBox, "", 59, 93, 53},
        Place{colour_tool_window::kBlueNumberBox, "", 113, 93, 53},
        Place{colour_tool_window::kPartsNumberBox, "", 166, 93, 75}}) {
    c.push_back({.number = n++,
                 .name = t.name,
                 .kind = K::edit_box,
                 .parent = kStatusGroup,
                 .left = t.left,
                 .top = t.top,
                 .width = t.width,
                 .height = 24});
  }

  // Starts at 251, two pixels right of the palette and the status group, which both end at 249,
  // and reaches down to 276 as the status group does.
  c.push_back({.number = kMixGroup,
               .name = "分组框2",
               .kind = K::group_box,
               .left = 251,
               .top = 2,
               .width = 190,
               .height = 274,
               .caption = "手动调色"});
  // The letters stand 32 pixels apart, the same pitch as the sliders beside them, so a row is
  // moved by changing its letter, slider and value label together.
  for (const Place& t :
       {Place{"标签20", "R", 7, 18, 12}, Place{"标签21", "G", 8, 50, 12}, Place{"标签22", "B", 8, 82, 12}}) {
    c.push_back({.number = n++,
                 .name = t.name,
                 .kind = K::label,
                 .parent = kMixGroup,
                 .left = t.left,
                 .top = t.top,
                 .width = t.width,
                 .height = 16,
                 .caption = t.caption,
                 .border = 0});
  }
  // No range or starting position is given for the three sliders, so they begin with the defaults
  // of the control definition.
  c.push_back({.number = n++,
               .name = colour_tool_window::kRedSlider,
               .kind = K::slider,
               .parent = kMixGroup,
               .left = 21,
               .top = 16,
               .width = 130,
               .height = 24});
  c.push_back({.number = n++,
               .name = colour_tool_window::kGreenSlider,
               .kind = K::slider,
               .parent = kMixGroup,
               .left = 21,
               .top = 48,
               .width = 130,
               .height = 24});
  c.push_back({.number = n++,
               .name = colour_tool_window::kBlueSlider,
               .kind = K::slider,
               .parent = kMixGroup,
               .left = 21,
               .top = 80,
               .width = 128,
               .height = 22});
  for (const Place& t : {Place{colour_tool_window::kRedValueLabel, "", 149, 16, 36},
                         Place{colour_tool_window::kGreenValueLabel, "", 149, 48, 36},
                         Place{colour_tool_window::kBlueValueLabel, "", 149, 80, 36}}) {
    // Four pixels are added to the row's top to bring the text level with its slider: the red
    // slider starts at 16 and its value at 20.
    c.push_back({.number = n++,
                 .name = t.name,
                 .kind = K::label,
                 .parent = kMixGroup,
                 .left = t.left,
                 .top = t.top + 4,
                 .width = t.width,
                 .height = 20,
                 .border = 0});
  }
  c.push_back({.number = n++,
               .name = colour_tool_window::kScreenPicker,
               .kind = K::picture_box,
               .parent = kMixGroup,
               .left = 5,
               .top = 105,
               .width = 30,
               .height = 25,
               .border = 0});
  c.push_back({.number = n++,
               .name = colour_tool_window::kStatusLabel,
               .kind = K::label,
               .parent = kMixGroup,
               .left = 40,
               .top = 112,
               .width = 149,
               .height = 16,
               .caption = "点击左边方框获取屏幕颜色",
               .border = 0});
  // A label serves as the colour area. It has no caption, and its border keeps the area visible
  // whatever colour it shows. It ends at 228, where the captions of the two boxes below begin.
  c.push_back({.number = n++,
               .name = colour_tool_window::kSwatch,
               .kind = K::label,
               .parent = kMixGroup,
               .left = 5,
               .top = 131,
               .width = 180,
               .height = 97,
               .border = 1});
  for (const Place& t : {Place{"标签13", "十六进制", 21, 230, 60}, Place{"标签14", "十进制", 122, 228, 60}}) {
    c.push_back({.number = n++,
                 .name = t.name,
                 .kind = K::label,
                 .parent = kMixGroup,
                 .left = t.left,
                 .top = t.top,
                 .width = t.width,
                 .height = 16,
                 .caption = t.caption,
                 .border = 0});
  }
  // The two result boxes share the last row: this one ends at 93 and the decimal one begins at 94
  // and ends at 185, level with the swatch's right edge.
  c.push_back({.number = n++,
               .name = colour_tool_window::kColourTextBox,
               .kind = K::edit_box,
               .parent = kMixGroup,
               .left = 5,
               .top = 245,
               .width = 88,
               .height = 24});
  c.push_back({.number = n++,
               .name = colour_tool_window::kColourNumberBox,
               .kind = K::edit_box,
               .parent = kMixGroup,
               .left = 94,
               .top = 245,
               .width = 91,
               .height = 24});
  // A timer draws nothing, so it gets no place. Its period is 0 here, which leaves the sampling
  // interval to the code that uses it.
  c.push_back({.number = n++, .name = colour_tool_window::kSampleTimer, .kind = K::timer, .period = 0});
  return w;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. They
// share this one definition, which is why it is const.
const WindowDef& colour_tool_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::forms
