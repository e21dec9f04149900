// The plain attributes of each kind's tag, as the kind table marks them: the
// page generators and the code inserter write each one's value under its key
// of the mode in the component's tag line, and an edit of its grid row finds
// it there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/design_fixture.h"
#include "codegen/generate_cn.h"
#include "codegen/generate_en.h"
#include "codegen/insert_code.h"
#include "codegen/property_patch.h"
#include "model/kind_table.h"
#include "support/named_cases.h"

namespace corvane {
namespace {

using testing::box;
using testing::DesignFixture;

struct TagAttribute {
  ComponentKind kind;
  const PropertyDescription* description;
};

// Every plain tag attribute of every kind, read from the kind table.
std::vector<TagAttribute> tag_attributes() {
  std::vector<TagAttribute> all;
  for (ComponentKind k : kAllComponentKinds)
    for (const PropertyDescription& d : kind_properties_of(k))
      if (d.tag_attribute) all.push_back({k, &d});
  return all;
}

int occurrences(std::string_view text, std::string_view part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

GeneratedPage generate(ProgramState& state, const ComponentReader& reader, PageMode mode) {
  return mode == PageMode::chinese ? generate_page_source_cn(state, reader) : generate_page_source_en(state, reader);
}

class TagAttributes : public ::testing::TestWithParam<PageMode> {
 protected:
  PageMode mode() const { return GetParam(); }

  // The attribute as its tag carries `value_written`: " 字体=..." (English
  // " face=...").
  Text attribute(const TagAttribute& a, std::string_view value_written) const {
    const CodeKey key = a.description->code;
    return " " + (mode() == PageMode::chinese ? gb(key.chinese) : Text(key.english)) + "=" + Text(value_written);
  }

  // One component of the attribute's kind whose record holds `value` in the
  // attribute's field.
  ProgramState design_holding(const TagAttribute& a, std::string_view value) {
    f.place(a.kind, box(10, 20, 80, 30));
    std::vector<Text>& fields = f.design.records_of(a.kind).front().fields;
    fields.at(static_cast<size_t>(record_field(a.kind, a.description->property) - 1)) = Text(value);
    ProgramState state;
    state.design = f.design;
    return state;
  }

  // The page after an edit of the attribute's grid row: the new value stands
  // where the old one stood, written once.
  void expect_edited_by_its_row(const TagAttribute& a, const Text& page, const Text& old_value) {
    const PageLines lines(page);
    const Text name = component_name(a.kind, 1);
    const PagePatch patch =
        patch_component_property(lines, a.kind, mode(), name, {a.description->property, gb("新值")});
    const Text after = apply_patch(lines, patch);
    EXPECT_EQ(occurrences(after, attribute(a, gb("新值"))), 1) << utf8(after);
    EXPECT_EQ(occurrences(after, old_value), 0) << utf8(after);
  }

  DesignFixture f;
};

TEST_P(TagAttributes, EveryWriterPutsTheValueInTheTagWhereItsRowEditsIt) {
  const std::vector<TagAttribute> all = tag_attributes();
  ASSERT_FALSE(all.empty());
  // A blank in the value makes every writer quote it.
  const Text value = gb("甲 乙");
  const Text quoted = "\"" + value + "\"";
  for (const TagAttribute& a : all) {
    SCOPED_TRACE(utf8(kind_word(a.kind)) + " " + std::string(a.description->caption));
    f = DesignFixture();
    ProgramState state = design_holding(a, value);
    const Text generated = generate(state, f.reader, mode()).page;
    EXPECT_EQ(occurrences(generated, attribute(a, quoted)), 1) << utf8(generated);
    expect_edited_by_its_row(a, generated, value);

    // Inserted into a page that holds no component yet.
    ProgramState empty;
    const Text blank_page = generate(empty, f.reader, mode()).page;
    const PageLines lines(blank_page);
    const InsertResult r = insert_component_code(state, f.reader, a.kind, mode(), component_name(a.kind, 1), &lines);
    ASSERT_EQ(r.status, InsertStatus::written);
    const Text inserted = apply_patch(lines, r.patch);
    EXPECT_EQ(occurrences(inserted, attribute(a, quoted)), 1) << utf8(inserted);
    expect_edited_by_its_row(a, inserted, value);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, TagAttributes, ::testing::ValuesIn(testing::kPageModes), testing::mode_name);

}  // namespace
}  // namespace corvane
