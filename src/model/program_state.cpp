#include "model/program_state.h"

#include <cassert>
#include <memory>

namespace corvane {

namespace {
std::unique_ptr<ProgramState>& holder() {
  static std::unique_ptr<ProgramState> the_state;
  return the_state;
}
}  // namespace

ProgramState& state() {
  assert(holder() && "program state used outside its lifetime");
  return *holder();
}

bool state_exists() { return holder() != nullptr; }

void allocate_program_globals() { holder() = std::make_unique<ProgramState>(); }

void free_program_globals() { holder().reset(); }

}  // namespace corvane
