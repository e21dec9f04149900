// The reference to one control, as every layer passes it: the forms runtime
// addresses controls by it and the design model keeps its components by it.
#pragma once

#include <cstdint>

namespace corvane {

// Identifies one control: its window number and control number.
struct ComponentRef {
  int32_t window = 0;
  int32_t control = 0;
  bool valid() const { return window != 0 || control != 0; }
  friend bool operator==(const ComponentRef&, const ComponentRef&) = default;
};

}  // namespace corvane
