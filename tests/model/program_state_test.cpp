/*
 * Checks the life of the one program-wide state: allocation makes it available through state(), a
 * second allocation resets it, and freeing makes state_exists() false. Both tests end by freeing
 * it, since the state outlives a test body and would otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include "model/program_state.h"

namespace corvane {
namespace {

// The starting state: every list empty, every text empty, every integer 0.
TEST(ProgramState, AllocateGivesTheStartingState) {
  allocate_program_globals();
  // Fatal on failure, because everything below reads through the reference that state() returns.
  ASSERT_TRUE(state_exists());
  ProgramState& s = state();
  for (ComponentKind k : kAllComponentKinds) {
    EXPECT_TRUE(s.design.components_of(k).empty());
    EXPECT_TRUE(s.design.records_of(k).empty());
    EXPECT_FALSE(s.design.current[kind_index(k)].valid());
    EXPECT_EQ(s.design.counter[kind_index(k)], 0);
    EXPECT_FALSE(s.design.picked_event[kind_index(k)].has_value());
  }
  EXPECT_TRUE(s.design.combo_items.empty());
  EXPECT_TRUE(s.selection.name.empty());
  EXPECT_FALSE(s.current_dialect);
  EXPECT_TRUE(s.event_marks.empty());
  EXPECT_TRUE(s.example_paths.empty());
  EXPECT_EQ(s.surface.press_position[0] + s.surface.press_position[1], 0);
  EXPECT_EQ(s.surface.scroll_x, 0);
  EXPECT_EQ(s.surface.designer_width, 0);
  EXPECT_FALSE(s.syntax_hints_enabled);
  free_program_globals();
  EXPECT_FALSE(state_exists());
}

// A fresh allocation forgets whatever the previous run left, and freeing
// twice is harmless.
TEST(ProgramState, ReallocationStartsAfreshAndFreeIsIdempotent) {
  allocate_program_globals();
  state().selection.name = "x";
  state().design.counter[kind_index(ComponentKind::button)] = 3;
  // Allocates again with no free in between. The checks below call state() anew instead of keeping
  // a reference across this call.
  allocate_program_globals();
  EXPECT_TRUE(state().selection.name.empty());
  EXPECT_EQ(state().design.counter[kind_index(ComponentKind::button)], 0);
  free_program_globals();
  free_program_globals();
  EXPECT_FALSE(state_exists());
}

}  // namespace
}  // namespace corvane
