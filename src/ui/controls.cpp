#include "ui/controls.h"

#include <map>
#include <string>

namespace corvane::ui {

ComponentRef control(platform::Forms& forms, int window, std::string_view utf8_name) {
  // Names are converted once; the program asks for the same few often.
  static std::map<std::string, Text, std::less<>> converted;
  auto it = converted.find(utf8_name);
  if (it == converted.end()) it = converted.emplace(std::string(utf8_name), gb(utf8_name)).first;
  return forms.find(window, it->second);
}

void show_in_info_pane(platform::Forms& forms, const Text& text) {
  forms.set_text(main_control(forms, "信息_编辑框"), platform::Prop::caption, text);
  forms.set_int(main_control(forms, "信息提示高级选择夹"), platform::Prop::current_item, 0);
}

int colour_under_cursor(platform::Services& services) {
  const platform::ScreenPoint mouse = services.mouse_position();
  return services.screen_pixel(mouse.x, mouse.y);
}

Text colour_under_cursor_text(platform::Services& services) {
  return colour_text(colour_under_cursor(services));
}

}  // namespace corvane::ui
