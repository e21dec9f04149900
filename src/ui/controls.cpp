#include "ui/controls.h"

#include <map>
#include <string>

namespace corvane::ui {

ComponentRef control(platform::Forms& forms, WindowId window, std::string_view utf8_name) {
  // Names are converted once; the program asks for the same few often, on
  // every key among them, and a search walks all of a window's controls.
  // The main window's controls come from its definition and stay, so the
  // control found there last is taken again while it still bears the name.
  struct Found {
    Text name;
    ComponentRef main_window_control;
  };
  static std::map<std::string, Found, std::less<>> known;
  auto it = known.find(utf8_name);
  if (it == known.end()) it = known.emplace(std::string(utf8_name), Found{gb(utf8_name), {}}).first;
  Found& found = it->second;
  if (window != WindowId::main) return forms.find(window, found.name);
  if (!found.main_window_control.valid() || forms.name(found.main_window_control) != found.name)
    found.main_window_control = forms.find(window, found.name);
  return found.main_window_control;
}

namespace {

// The button states a toolbar takes.
constexpr int kEnabledButton = 0;
constexpr int kDisabledButton = 4;

void set_button(platform::Forms& forms, std::string_view toolbar, int button, bool enabled) {
  forms.set_toolbar_button_state(main_control(forms, toolbar), button, enabled ? kEnabledButton : kDisabledButton);
}

}  // namespace

void set_toolbar_button_enabled(platform::Forms& forms, main_window::Toolbar1Button button, bool enabled) {
  set_button(forms, main_window::kToolbar1, static_cast<int>(button), enabled);
}

void set_toolbar_button_enabled(platform::Forms& forms, main_window::Toolbar2Button button, bool enabled) {
  set_button(forms, main_window::kToolbar2, static_cast<int>(button), enabled);
}

void show_in_info_pane(platform::Forms& forms, const Text& text) {
  forms.set_text(main_control(forms, main_window::kInformationBox), platform::Prop::caption, text);
  forms.set_int(main_control(forms, main_window::kInformationTabs), platform::Prop::current_item, 0);
}

int colour_under_cursor(platform::Services& services) {
  const platform::ScreenPoint mouse = services.mouse_position();
  return services.screen_pixel(mouse.x, mouse.y);
}

Text colour_under_cursor_text(platform::Services& services) { return colour_text(colour_under_cursor(services)); }

}  // namespace corvane::ui
