#include "model/kind_descriptor.h"

#include <gtest/gtest.h>

#include <array>

namespace corvane {
namespace {

// The rows a kind names in the page-source tables must fit the kind's other
// facts; a new kind given a wrong row would otherwise write or patch another
// kind's lines.
TEST(KindDescriptor, CodeRowsAgreeWithTheKindsFacts) {
  std::array<int, kPageSectionCount> kinds_in_section{};
  for (ComponentKind kind : kAllComponentKinds) {
    SCOPED_TRACE(kind_word_utf8(kind));
    const KindDescriptor& d = kind_descriptor(kind);
    const KindCodeRows& rows = d.code;
    EXPECT_EQ(rows.section, kind_code_rows(kind).section);
    const int section = static_cast<int>(rows.section);
    ASSERT_GE(section, 0);
    ASSERT_LT(section, kPageSectionCount);
    ++kinds_in_section[section];
    EXPECT_LT(static_cast<int>(rows.properties), kPropertyRowsCount);
    EXPECT_LT(static_cast<int>(rows.remover), kRemoverRowCount);

    const bool has_tag_line = rows.remover != RemoverRow::block_only;
    // Event attributes stand on the kind's tag line.
    EXPECT_EQ(d.carries_events, has_tag_line);
    // A size outside the style rule stands on the tag line.
    EXPECT_TRUE(rows.geometry == GeometryRow::rule || has_tag_line);
    // Content blocks follow an element of the kind's own.
    EXPECT_TRUE(d.content == KindContent::none || has_tag_line);

    // Kinds sharing a property or remover row are written alike.
    for (ComponentKind other : kAllComponentKinds) {
      const KindCodeRows& o = kind_descriptor(other).code;
      if (o.properties == rows.properties) {
        EXPECT_EQ(o.geometry, rows.geometry) << kind_word_utf8(other);
        EXPECT_EQ(o.remover, rows.remover) << kind_word_utf8(other);
      }
      if (o.remover == rows.remover) {
        EXPECT_EQ(kind_descriptor(other).carries_events, d.carries_events) << kind_word_utf8(other);
      }
    }
  }
  // Each section writes exactly one kind: a kind without one would be left
  // out of generated pages.
  for (int n : kinds_in_section) EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace corvane
