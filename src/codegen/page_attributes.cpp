#include "codegen/page_attributes.h"

#include "codegen/attribute_text.h"

namespace corvane {

Text page_colour_attribute(const ProgramState& state, PageMode mode) {
  const std::optional<PageColour>& colour = state.page_background_colour;
  if (!colour || !colour->carried) return {};
  return (mode == PageMode::chinese ? GB(" 背景颜色=") : Text(" bgcolor=")) + attribute_text(colour->text);
}

Text page_picture_attribute(const ProgramState& state, PageMode mode) {
  if (state.page_background_picture_path.empty()) return {};
  return (mode == PageMode::chinese ? GB(" 背景图片=") : Text(" background=")) +
         attribute_text(state.page_background_picture_path, true);
}

}  // namespace corvane
