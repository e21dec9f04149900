/*
 * Joins a blank, the mode's key and the value into one attribute, or gives empty text, so results
 * can be appended to a tag unconditionally.
 */
#include "codegen/page_attributes.h"

#include "codegen/attribute_text.h"

namespace corvane {

// Built on the first call; the reference stays valid until program exit.
const patching::Literal& page_colour_key() {
  static const patching::Literal key = patching::lit("背景颜色=", "bgcolor=");
  return key;
}

const patching::Literal& page_picture_key() {
  static const patching::Literal key = patching::lit("背景图片=", "background=");
  return key;
}

// A colour can be set yet not carried, so both tests are needed.
Text page_colour_attribute(const ProgramState& state, PageMode mode) {
  const std::optional<PageColour>& colour = state.page_background_colour;
  if (!colour || !colour->carried) return {};
  return " " + page_colour_key().written(mode) + attribute_text(colour->text);
}

Text page_picture_attribute(const ProgramState& state, PageMode mode) {
  if (state.page_background_picture_path.empty()) return {};
  return " " + page_picture_key().written(mode) + attribute_text(state.page_background_picture_path, true);
}

}  // namespace corvane
