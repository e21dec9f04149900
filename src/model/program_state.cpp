/*
 * Owns the run's single ProgramState through one static pointer, which allocation fills, state()
 * dereferences and release empties.
 */
#include "model/program_state.h"

#include <cassert>
#include <memory>
#include <string_view>

namespace corvane {

bool PickedEvent::names_an_event() const {
  std::string_view rest = event;
  // "√ 单击鼠标" leaves "单击鼠标", while "√ " leaves nothing and gives false.
  if (rest.starts_with(GB("√"))) rest.remove_prefix(GB("√").size());
  return !trim_leading_spaces_view(rest).empty();
}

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

// Replacing an existing state invalidates references obtained from state().
void allocate_program_globals() { holder() = std::make_unique<ProgramState>(); }

void free_program_globals() { holder().reset(); }

}  // namespace corvane
