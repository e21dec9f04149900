// Bytes given to a control that do not all decode (a stored value holding
// bytes that are no GBK): the control shows them with U+FFFD for those
// bytes, and they read back as given while the control shows them
// unchanged. One map of them per kind of place in a control: a property,
// or a grid's cell by row and column.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "common/component_ref.h"
#include "common/text.h"

namespace corvane::platform {

template <typename Place>
class KeptBytesMap {
 public:
  // Keeps `bytes` for the place while the control shows them as `shown`
  // (what a loose read gives of the text as shown).
  void keep(ComponentRef r, const Place& place, const Text& bytes, const Text& shown) {
    controls_[{r.window, r.control}][place] = {bytes, shown};
  }

  // The bytes kept for the place when what is shown of them stands.
  std::optional<Text> bytes_if_unchanged(ComponentRef r, const Place& place, const Text& shown) const {
    const auto control = controls_.find({r.window, r.control});
    if (control == controls_.end()) return std::nullopt;
    const auto kept = control->second.find(place);
    if (kept == control->second.end() || kept->second.shown != shown) return std::nullopt;
    return kept->second.bytes;
  }

  // Bytes that decode given to the place: nothing of it is kept.
  void drop(ComponentRef r, const Place& place) {
    const auto control = controls_.find({r.window, r.control});
    if (control == controls_.end()) return;
    control->second.erase(place);
    if (control->second.empty()) controls_.erase(control);
  }

  // A control that goes takes what was kept of it along.
  void forget(ComponentRef r) { controls_.erase({r.window, r.control}); }

 private:
  struct Kept {
    Text bytes;
    Text shown;
  };
  std::map<std::pair<int, int>, std::map<Place, Kept>> controls_;  // by window and control
};

}  // namespace corvane::platform
