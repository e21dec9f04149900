// Where the eight handles stand around a component: just outside it, the
// middle ones on the middle of their edge, halves truncated toward zero.
#include "designer/handles.h"

#include <gtest/gtest.h>

namespace corvane::designer {
namespace {

TEST(HandlePlaces, AroundTheComponentTruncatedTowardZero) {
  struct Case {
    int left, top, width, height;
    std::array<HandlePlace, 8> places;
  };
  const Case cases[] = {
      {10, 20, 5, 7, {{{2, 12}, {8, 12}, {15, 12}, {15, 19}, {15, 27}, {8, 27}, {2, 27}, {2, 19}}}},
      // -3 - 4 + 2.5 = -4.5 gives -4, not -5; 2 - 4 + 1.5 = -0.5 gives 0.
      {-3, -3, 5, 5, {{{-11, -11}, {-4, -11}, {2, -11}, {2, -4}, {2, 2}, {-4, 2}, {-11, 2}, {-11, -4}}}},
      {2, 2, 3, 3, {{{-6, -6}, {0, -6}, {5, -6}, {5, 0}, {5, 5}, {0, 5}, {-6, 5}, {-6, 0}}}},
      // No size: the right and bottom handles stand at the component's own left and top.
      {40, 30, 0, 0, {{{32, 22}, {36, 22}, {40, 22}, {40, 26}, {40, 30}, {36, 30}, {32, 30}, {32, 26}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handle_places(c.left, c.top, c.width, c.height), c.places)
        << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace corvane::designer
