/*
 * Runs a window that shows a colour as text and as a decimal number, taken from a palette click,
 * three sliders or the screen under the cursor. Each colour travels as one int with red in the
 * lowest byte, then green, then blue. Sliders and screen samples end in the same swatch and boxes,
 * while a palette click fills boxes of its own and leaves the sliders alone. A screen pick lasts
 * from press to release on the picker, with a timer taking the samples in between.
 */
#include "app/colour_tool.h"

#include <array>
#include <string>

#include "app/colour_tool_pictures.h"
#include "app/web_palette.h"
#include "editors/pictures.h"
#include "window_data/colour_tool_window.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kSamplePeriod = 100;  // milliseconds between samples of the screen
constexpr std::string_view kPicker = colour_tool_window::kScreenPicker;
constexpr std::string_view kPrompt = "点击左边方框获取屏幕颜色";
// The order is part of the code: index i stands for the part at bits 8 * i, and the label arrays
// below follow the same order.
constexpr std::array<std::string_view, 3> kSliders = {colour_tool_window::kRedSlider, colour_tool_window::kGreenSlider,
                                                      colour_tool_window::kBlueSlider};

ComponentRef ctl(Forms& f, std::string_view name) { return control(f, WindowId::colour_tool, name); }

void show(Forms& f, std::string_view name, const Text& text) { f.set_text(ctl(f, name), Prop::caption, text); }

// Parts must lie in 0 to 255, or one would carry into the next. For example 255, 128, 0 gives 255
// + 32768 = 33023.
int rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

void on_colour_tool_created(Forms& f) {
  f.set_picture(ctl(f, colour_tool_window::kWebPalette),
                editors::bitmap(kPaletteWidth, kPaletteHeight, web_palette_colour));
  f.set_picture(ctl(f, kPicker), picker_idle_png());
  for (std::string_view name : kSliders) {
    const ComponentRef slider = ctl(f, name);
    // The range is exactly one byte, which is what rgb() needs from each position.
    f.set_int(slider, Prop::minimum, 0);
    f.set_int(slider, Prop::maximum, 255);
    f.set_int(slider, Prop::position, 1);
  }
}

// A left press on the palette: its colour's parts and texts in the status
// area. The palette's own colour is read, not the screen, so the pick works
// wherever the screen cannot be read and whatever covers the window.
void pick_palette_colour(Forms& f, int x, int y) {
  // The same function drew the palette bitmap, so the result matches the pixel clicked.
  const int colour = web_palette_colour(x, y);
  const std::array<Text, 3> hex = colour_parts_hex(colour);
  const std::string_view hex_boxes[] = {colour_tool_window::kRedHexBox, colour_tool_window::kGreenHexBox,
                                        colour_tool_window::kBlueHexBox};
  const std::string_view decimal_boxes[] = {colour_tool_window::kRedNumberBox, colour_tool_window::kGreenNumberBox,
                                            colour_tool_window::kBlueNumberBox};
  for (size_t i = 0; i < 3; ++i) {
    show(f, hex_boxes[i], hex[i]);
    show(f, decimal_boxes[i], std::to_string((colour >> (8 * i)) & 0xFF));
  }
  Text combined = "#";
  // Reads back the captions set in the loop above, so it must come after it; red leads.
  for (std::string_view box : hex_boxes) combined += f.get_text(ctl(f, box), Prop::caption);
  show(f, colour_tool_window::kPartsBox, combined);
  show(f, colour_tool_window::kPartsNumberBox, std::to_string(colour));
}

// The swatch and the two boxes below it show a mixed or sampled colour.
void show_colour(Forms& f, int colour) {
  f.set_int(ctl(f, colour_tool_window::kSwatch), Prop::back_colour, colour);
  show(f, colour_tool_window::kColourTextBox, colour_text(colour));
  show(f, colour_tool_window::kColourNumberBox, std::to_string(colour));
}

// Any slider's move reads all three again, since the colour needs every part and the event is not
// asked which one moved.
void on_rgb_sliders_changed(Forms& f) {
  std::array<int, 3> part{};
  const std::string_view labels[] = {colour_tool_window::kRedValueLabel, colour_tool_window::kGreenValueLabel,
                                     colour_tool_window::kBlueValueLabel};
  for (size_t i = 0; i < 3; ++i) {
    part[i] = f.get_int(ctl(f, kSliders[i]), Prop::position);
    show(f, labels[i], std::to_string(part[i]));
  }
  show_colour(f, rgb(part[0], part[1], part[2]));
}

// The timer's period is the only record of a pick in progress: starting sets it to kSamplePeriod,
// stopping sets it to 0.
bool picking(Forms& f) { return f.get_int(ctl(f, colour_tool_window::kSampleTimer), Prop::period) > 0; }

void start_screen_colour_pick(Forms& f) {
  // Returning here leaves the period at 0, so the release that follows finds no pick to stop and
  // this message stays on show.
  if (!f.services().can_read_screen()) {
    show(f, colour_tool_window::kStatusLabel, gb("此桌面不允许读取屏幕，请用色板或滑块"));
    return;
  }
  const ComponentRef picker = ctl(f, kPicker);
  f.set_picture(picker, picker_active_png());
  f.set_pointer_picture(picker, pick_cursor());
  // Drawn when the press has been handled: running pending events here
  // could handle the release before the pick has begun.
  f.set_int(ctl(f, colour_tool_window::kSampleTimer), Prop::period, kSamplePeriod);
  // The pointer leaves the picker during a pick; with the capture, the release still reaches the
  // picker, whose left_up handler ends the pick.
  f.set_capture(picker);
  show(f, colour_tool_window::kStatusLabel, gb("正在获取屏幕颜色..."));
}

// A sampled colour shows on the sliders and their values too, so that the
// user can go on mixing from it.
void sample_screen_colour(Forms& f) {
  const int colour = colour_under_cursor(f.services());
  const std::string_view labels[] = {colour_tool_window::kRedValueLabel, colour_tool_window::kGreenValueLabel,
                                     colour_tool_window::kBlueValueLabel};
  for (size_t i = 0; i < 3; ++i) {
    // Undoes rgb(): 33023 gives 255, then 128, then 0.
    const int part = (colour >> (8 * i)) & 0xFF;
    f.set_int(ctl(f, kSliders[i]), Prop::position, part);
    show(f, labels[i], std::to_string(part));
  }
  show_colour(f, colour);
}

void stop_screen_colour_pick(Forms& f) {
  // A release also arrives after a refused start; without this test the prompt would overwrite the
  // refusal.
  if (!picking(f)) return;
  const ComponentRef picker = ctl(f, kPicker);
  f.set_picture(picker, picker_idle_png());
  f.set_int(ctl(f, colour_tool_window::kSampleTimer), Prop::period, 0);
  f.release_capture();
  f.set_pointer_picture(picker, {});
  show(f, colour_tool_window::kStatusLabel, gb(kPrompt));
}

}  // namespace

// The handlers keep a reference to `f`, so it must outlive the bindings.
void bind_colour_tool(Forms& f) {
  constexpr WindowId w = WindowId::colour_tool;
  f.bind(w, "", EventKind::created, [&f](EventArgs&) { on_colour_tool_created(f); });
  f.bind(w, gb(colour_tool_window::kWebPalette), EventKind::left_down,
         [&f](EventArgs& a) { pick_palette_colour(f, a.x, a.y); });
  for (std::string_view slider : kSliders)
    f.bind(w, gb(slider), EventKind::slider_moved, [&f](EventArgs&) { on_rgb_sliders_changed(f); });
  f.bind(w, gb(kPicker), EventKind::left_down, [&f](EventArgs&) { start_screen_colour_pick(f); });
  f.bind(w, gb(colour_tool_window::kSampleTimer), EventKind::timer, [&f](EventArgs&) { sample_screen_colour(f); });
  f.bind(w, gb(kPicker), EventKind::left_up, [&f](EventArgs&) { stop_screen_colour_pick(f); });
}

}  // namespace corvane::app
