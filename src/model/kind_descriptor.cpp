/*
 * Builds one table of descriptors on the first call, then answers by index: hand-set exceptions
 * first, then facts derived from each kind's property list.
 */
#include "model/kind_descriptor.h"

#include <array>

#include "model/kind_table.h"

namespace corvane {

const KindDescriptor& kind_descriptor(ComponentKind kind) {
  static const std::array<KindDescriptor, kComponentKindCount> kinds = [] {
    std::array<KindDescriptor, kComponentKindCount> d{};
    auto at = [&d](ComponentKind k) -> KindDescriptor& { return d[kind_index(k)]; };
    at(ComponentKind::label).carries_events = false;
    at(ComponentKind::rectangle_bar).carries_events = false;
    at(ComponentKind::radio_button).named_by_caption = true;
    at(ComponentKind::check_box).named_by_caption = true;
    at(ComponentKind::edit_box).content = KindContent::text;
    at(ComponentKind::text_box).content = KindContent::text;
    at(ComponentKind::combo_box).content = KindContent::combo_items;
    at(ComponentKind::table).content = KindContent::table_cells;
    for (ComponentKind k : kAllComponentKinds) {
      KindDescriptor& kd = at(k);
      const PropertyList properties = kind_properties_of(k);
      for (size_t i = 0; i < properties.size(); ++i) {
        // Row 0 is the header, so property i sits on row i + 1: an edit box's warned rows are 1
        // (name) and 6 (visibility).
        const int row = static_cast<int>(i) + 1;
        // Tests the value's source, not Property::caption: a combo box has that property too, but
        // from initial text, so it stays uncaptioned.
        if (properties[i].from == From::caption) kd.captioned = true;
        if (properties[i].beeps) kd.warned_rows.push_back(row);
      }
      kd.link_row = grid_row(k, Property::link);
      kd.code = kind_code_rows(k);
    }
    return d;
  }();
  return kinds[kind_index(kind)];
}

}  // namespace corvane
