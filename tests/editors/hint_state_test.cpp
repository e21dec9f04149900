#include "editors/hint_state.h"

#include <gtest/gtest.h>

namespace corvane::editors {
namespace {

// The starting state: no word lists, and each editor's state as new (nine
// empty initial slots, nothing typed, nothing recorded).
TEST(HintState, AllocateGivesTheStartingState) {
  allocate_hint_state();
  ASSERT_TRUE(hint_state_exists());
  HintState& s = hint_state();
  EXPECT_TRUE(s.html_tag_names.empty());
  EXPECT_TRUE(s.css_property_names.empty());
  EXPECT_TRUE(s.js_object_words.empty());
  EXPECT_TRUE(s.js_member_words.empty());
  for (const EditorHintState& h : s.editors) {
    EXPECT_EQ(h.initial_slots, std::vector<Text>(9));
    EXPECT_TRUE(h.typed_initials.empty());
    EXPECT_EQ(h.hint_mode, HintMode::letters);
    EXPECT_EQ(h.anchor.caret_pos, 0);
    EXPECT_FALSE(h.recorded);
    EXPECT_EQ(h.line, -1);
  }
  free_hint_state();
  EXPECT_FALSE(hint_state_exists());
}

// Each editor has its own state, a fresh allocation forgets whatever the
// previous run left, and freeing twice is harmless.
TEST(HintState, EditorsKeepTheirOwnAndReallocationStartsAfresh) {
  allocate_hint_state();
  hint_state().html_tag_names = CandidateList(std::vector<Text>{"a"});
  hint_state().of(Dialect::css).typed_initials = {"b"};
  hint_state().of(Dialect::css).recorded = true;
  EXPECT_TRUE(hint_state().of(Dialect::html).typed_initials.empty());
  EXPECT_FALSE(hint_state().of(Dialect::js).recorded);
  allocate_hint_state();
  EXPECT_TRUE(hint_state().html_tag_names.empty());
  EXPECT_TRUE(hint_state().of(Dialect::css).typed_initials.empty());
  EXPECT_FALSE(hint_state().of(Dialect::css).recorded);
  free_hint_state();
  free_hint_state();
  EXPECT_FALSE(hint_state_exists());
}

}  // namespace
}  // namespace corvane::editors
