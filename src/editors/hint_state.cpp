/*
 * Owns the single hint state of the run, created and released explicitly rather than on first use.
 */
#include "editors/hint_state.h"

#include <cassert>
#include <memory>

namespace corvane::editors {

namespace {
std::unique_ptr<HintState>& holder() {
  static std::unique_ptr<HintState> the_state;
  return the_state;
}
}  // namespace

HintState& hint_state() {
  assert(holder() && "hint state used outside its lifetime");
  return *holder();
}

bool hint_state_exists() { return holder() != nullptr; }

// References taken from hint_state() before a second call dangle after it.
void allocate_hint_state() { holder() = std::make_unique<HintState>(); }

void free_hint_state() { holder().reset(); }

}  // namespace corvane::editors
