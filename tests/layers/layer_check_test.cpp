/*
 * Checks how a layer table is read from Markdown and how includes and links are judged against it.
 * Small tables made by table_of test the reader and its error messages. One shared table and
 * owners map then serve the include and link cases. The last two tests run the whole path on
 * files: read the table, read the tree, compare the messages. Expected messages are compared as
 * whole lists, so their wording, number and order all count.
 */
#include "layers/layer_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::layers {
namespace {

using Strings = std::vector<std::string>;

// Names each case of a parameterised test after its `name`.
constexpr auto by_name = [](const auto& info) { return std::string(info.param.name); };

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, not an exception, so callers look at the table's errors to notice it.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts `rows` under the expected header with prose on both sides. The last row may lack its line
// end, as the text after it begins with one; the prose then follows the row directly. That prose
// holds a bar, so a reader that took any line with a bar for a row would fail here.
std::string table_of(const std::string& rows) {
  return "Prose before the table.\n\n| Layer | Built as | May include | Qt |\n|---|---|---|---|\n" + rows +
         "\nProse after | with a bar.\n";
}

// The leading table has another header, so the reader has to pass over it and its row x must not
// become a layer; the size of 3 below shows that.
TEST(LayerTable, ReadsEachRowsTargetsIncludesAndQt) {
  const LayerTable table = read_layer_table("| Folder | What |\n|---|---|\n| x | y |\n\n" +
                                            table_of("| common | `lib_common` | | |\n"
                                                     "| gui | `lib_gui`, `tool` (run at build time) | common | yes |\n"
                                                     "| app | `lib_app` | gui, common | |"));
  EXPECT_EQ(table.errors, Strings{});
  ASSERT_EQ(table.layers.size(), 3u);
  EXPECT_EQ(table.layers[0].name, "common");
  EXPECT_EQ(table.layers[0].may_include, Strings{});
  // The words in brackets after `tool` are outside the backquotes and must not end up in a
  // target's name.
  EXPECT_EQ(table.layers[1].targets, (Strings{"lib_gui", "tool"}));
  EXPECT_TRUE(table.layers[1].qt);
  // The names keep the order of the cell, not that of the rows: gui comes first here although
  // common has the earlier row.
  EXPECT_EQ(table.layers[2].may_include, (Strings{"gui", "common"}));
  EXPECT_FALSE(table.layers[2].qt);
}

// A table with one kind of fault and the full list of errors it must give. The name becomes part
// of the test's name, so it has to be unique in the suite and made of letters and digits.
struct TableFault {
  const char* name;
  std::string markdown;
  Strings errors;
};

class LayerTableFaults : public ::testing::TestWithParam<TableFault> {};

// The whole list is compared, so a fault reported twice, or a second error following from the
// first, fails the case.
TEST_P(LayerTableFaults, AreReported) { EXPECT_EQ(read_layer_table(GetParam().markdown).errors, GetParam().errors); }

// In Cycle, a includes c, c includes b and b includes a, so those three are reported in row order.
// Layer d includes a and so reaches the cycle, but no path leads back to d, hence three messages
// and not four. In NoTarget the cell has text but no backquotes, which counts as no target.
INSTANTIATE_TEST_SUITE_P(
    Tables, LayerTableFaults,
    ::testing::Values(
        TableFault{"NoTable",
                   "| Layer | Built as | May include |\n|---|---|---|\n| a | `a` | |\n",
                   {"no layer table: no table is headed | Layer | Built as | May include | Qt |"}},
        TableFault{"UnknownLayer", table_of("| a | `a` | b | |"), {"layer a may include b, which is no layer"}},
        TableFault{"LayerTwice", table_of("| a | `a` | | |\n| a | `b` | | |"), {"layer a has two rows"}},
        TableFault{"TargetTwice", table_of("| a | `t` | | |\n| b | `t` | a | |"), {"target t is named in two rows"}},
        TableFault{"NoTarget", table_of("| a | lib_a | | |"), {"layer a names no target"}},
        TableFault{"Cycle",
                   table_of("| a | `a` | c | |\n| b | `b` | a | |\n| c | `c` | b | |\n| d | `d` | a | |"),
                   {"layer a may include itself through the layers it includes",
                    "layer b may include itself through the layers it includes",
                    "layer c may include itself through the layers it includes"}},
        TableFault{
            "QtCell", table_of("| a | `a` | | no |"), {"layer a: its Qt cell says \"no\", not \"yes\" or nothing"}},
        TableFault{
            "CellCount", table_of("| a | `a` | |"), {"the layer table's row \"| a | `a` | |\" has 3 cells, not 4"}}),
    by_name);

// Three layers stacked, a folder split into a pure core and its handlers, and
// one layer that may use Qt below them all.
const LayerTable& stacked_table() {
  // Built on first use and shared by the include and link cases. Layer high names mid alone and
  // reaches low and gui through it; pair core reaches low and nothing else; pair reaches pair
  // core, mid, low and gui. The edges expected in the cases below follow from these rows, so a
  // changed row changes their results.
  static const LayerTable table =
      read_layer_table(table_of("| gui | `lib_gui` | | yes |\n"
                                "| low | `lib_low` | | |\n"
                                "| mid | `lib_mid` | low, gui | |\n"
                                "| high | `lib_high` | mid | |\n"
                                "| pair core | `lib_core` | low | |\n"
                                "| pair | `lib_pair` | pair core, mid | |"));
  return table;
}

// Each test copies this map into its own tree, so one that adds owners does not affect the others.
// The generated header has an owner but no text in any case, which is enough for it to be
// included.
const std::map<std::string, std::string> kOwners = {{"gui/window.h", "lib_gui"},     {"low/low.h", "lib_low"},
                                                    {"low/low.cpp", "lib_low"},      {"mid/mid.h", "lib_mid"},
                                                    {"high/high.h", "lib_high"},     {"pair/core.h", "lib_core"},
                                                    {"pair/handlers.h", "lib_pair"}, {"generated/texts.h", "lib_low"}};

// The text of one file and all messages expected for it, in the order of its includes.
struct IncludeCase {
  const char* name;
  std::string file;  // a file of kOwners
  std::string text;
  Strings problems;
};

class IncludeCheck : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeCheck, ReportsEachEdgeTheTableDoesNotAllow) {
  // With a faulty table the edges would mean nothing, so the case stops here instead of reporting
  // misleading differences.
  ASSERT_EQ(stacked_table().errors, Strings{});
  // The braces follow the member order of SourceTree: owners, texts, links. One file has text; the
  // headers it includes are known by their owners alone.
  SourceTree tree{kOwners, {{GetParam().file, GetParam().text}}, {}};
  EXPECT_EQ(check_includes(stacked_table(), tree), GetParam().problems);
}

// The upward include is written with spaces around the # and a comment after it, and must still be
// found. Layer mid may include gui, which has Qt, yet its own Qt include is refused: the right to
// other layers passes through the table, the right to Qt does not. A standard header such as
// <vector> raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Edges, IncludeCheck,
    ::testing::Values(
        IncludeCase{"OwnAndGeneratedHeaders",
                    "low/low.cpp",
                    "#include \"low/low.h\"\n#include \"generated/texts.h\"\n#include <string>\n",
                    {}},
        IncludeCase{"DirectAndThroughLowerLayers",
                    "high/high.h",
                    "#pragma once\n#include \"mid/mid.h\"\n#include \"low/low.h\"\n#include \"gui/window.h\"\n",
                    {}},
        IncludeCase{"Upward",
                    "low/low.cpp",
                    "#include \"low/low.h\"\n  #  include \"mid/mid.h\"  // why\n",
                    {"low/low.cpp includes \"mid/mid.h\": low -> mid is not allowed by the layer table"}},
        IncludeCase{"Sideways",
                    "pair/core.h",
                    "#include \"gui/window.h\"\n",
                    {"pair/core.h includes \"gui/window.h\": pair core -> gui is not allowed by the layer table"}},
        IncludeCase{"CoreIntoItsHandlers",
                    "pair/core.h",
                    "#include \"pair/handlers.h\"\n",
                    {"pair/core.h includes \"pair/handlers.h\": pair core -> pair is not allowed by the layer "
                     "table"}},
        IncludeCase{
            "HandlersIntoTheirCore", "pair/handlers.h", "#include \"pair/core.h\"\n#include \"low/low.h\"\n", {}},
        IncludeCase{"QtWhereAllowed", "gui/window.h", "#include <QWidget>\n#include <Qsci/qsciscintilla.h>\n", {}},
        IncludeCase{"QtIsNotInheritedFromALowerLayer",
                    "mid/mid.h",
                    "#include \"gui/window.h\"\n#include <QtCore/QString>\n#include <vector>\n",
                    {"mid/mid.h includes <QtCore/QString>: mid -> Qt is not allowed by the layer table"}},
        IncludeCase{"UnknownHeader",
                    "high/high.h",
                    "#include \"mid/gone.h\"\n",
                    {"high/high.h includes \"mid/gone.h\", which no target of the build holds"}},
        IncludeCase{"SeveralInOrder",
                    "low/low.h",
                    "#include \"pair/core.h\"\n#include <QImage>\n#include \"high/high.h\"\n",
                    {"low/low.h includes \"pair/core.h\": low -> pair core is not allowed by the layer table",
                     "low/low.h includes <QImage>: low -> Qt is not allowed by the layer table",
                     "low/low.h includes \"high/high.h\": low -> high is not allowed by the layer table"}}),
    by_name);

TEST(IncludeCheck, ATargetInNoRowIsReportedOnce) {
  SourceTree tree{kOwners, {{"odd/odd.h", "#include \"gui/window.h\"\n"}}, {}};
  tree.owners["odd/odd.h"] = "lib_odd";
  tree.owners["odd/odd.cpp"] = "lib_odd";
  EXPECT_EQ(check_includes(stacked_table(), tree),
            Strings{"target lib_odd (which builds odd/odd.cpp) is in no row of the layer table"});
}

// Links as pairs from a target to the one it links, with the messages expected for them in the
// same order.
struct LinkCase {
  const char* name;
  std::vector<Link> links;
  Strings problems;
};

class LinkCheck : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCheck, ReportsEachLinkTheTableDoesNotAllow) {
  ASSERT_EQ(stacked_table().errors, Strings{});
  // No file texts are given: links are judged without reading any include.
  SourceTree tree{kOwners, {}, GetParam().links};
  EXPECT_EQ(check_links(stacked_table(), tree), GetParam().problems);
}

// The same edges as for includes, now between targets; a link may also go to a layer reached
// through another, as lib_high to lib_low through mid. In SeveralInOrder the middle link, mid to
// low, is allowed, so three links give two messages.
INSTANTIATE_TEST_SUITE_P(
    Edges, LinkCheck,
    ::testing::Values(
        LinkCase{"DirectAndThroughLowerLayers",
                 {{"lib_high", "lib_mid"}, {"lib_high", "lib_low"}, {"lib_high", "lib_gui"}, {"lib_pair", "lib_core"}},
                 {}},
        LinkCase{"Upward",
                 {{"lib_low", "lib_mid"}},
                 {"target lib_low links lib_mid: low -> mid is not allowed by the layer table"}},
        LinkCase{"Sideways",
                 {{"lib_core", "lib_gui"}},
                 {"target lib_core links lib_gui: pair core -> gui is not allowed by the layer table"}},
        LinkCase{"CoreToItsHandlers",
                 {{"lib_core", "lib_pair"}},
                 {"target lib_core links lib_pair: pair core -> pair is not allowed by the layer table"}},
        // A target in no row is reported once, by the include check, not at each link.
        LinkCase{"TargetInNoRow", {{"lib_odd", "lib_gui"}, {"lib_low", "lib_odd"}}, {}},
        LinkCase{"SeveralInOrder",
                 {{"lib_mid", "lib_high"}, {"lib_mid", "lib_low"}, {"lib_gui", "lib_low"}},
                 {"target lib_mid links lib_high: mid -> high is not allowed by the layer table",
                  "target lib_gui links lib_low: gui -> low is not allowed by the layer table"}}),
    by_name);

// A small tree on disk with three include faults and two link faults, read
// the way the real tree is.
TEST(SourceTree, AFixtureTreesFaultsAreFoundFromItsFiles) {
  const std::filesystem::path fixture = std::filesystem::path(CORVANE_TESTS_DIR) / "layers/fixture";
  const LayerTable table = read_layer_table(read_file(fixture / "layers.md"));
  // Stops before the tree is read, since every expectation below rests on a sound table.
  ASSERT_EQ(table.errors, Strings{});
  const SourceTree tree = read_source_tree(fixture / "owners.txt", fixture / "links.txt", fixture / "src");
  // Seven files have owners and six have texts; the difference of one is the generated header.
  EXPECT_EQ(tree.owners.size(), 7u);
  EXPECT_EQ(tree.texts.size(), 6u);  // the generated header is not read
  // The texts are a map, so messages come by path: high, then pair/core.cpp, then pair/handlers.h.
  EXPECT_EQ(check_includes(table, tree),
            (Strings{"high/high.cpp includes \"pair/handlers.h\": high -> pair handlers is not allowed by the "
                     "layer table",
                     "pair/core.cpp includes \"pair/handlers.h\": pair core -> pair handlers is not allowed by "
                     "the layer table",
                     "pair/handlers.h includes <QWidget>: pair handlers -> Qt is not allowed by the layer table"}));
  EXPECT_EQ(tree.links.size(), 6u);
  // Links are kept in a vector and not sorted, so the message for fixture_pair_core comes before
  // the one for fixture_low. The other four of the six links raise nothing.
  EXPECT_EQ(check_links(table, tree),
            (Strings{"target fixture_pair_core links fixture_pair: pair core -> pair handlers is not allowed by the "
                     "layer table",
                     "target fixture_low links fixture_tool: low -> high is not allowed by the layer table"}));
}

// The program itself: every include of every file the build compiles from
// src/, and every link between the targets that build them, is allowed by
// the table in docs/ARCHITECTURE.md.
TEST(SourceTree, TheProgramKeepsToItsLayerTable) {
  const LayerTable table =
      read_layer_table(read_file(std::filesystem::path(CORVANE_SOURCE_DIR) / "docs/ARCHITECTURE.md"));
  // Unlike in the fixture test, a fault in the table does not end the test, so include and link
  // faults are shown in the same run.
  EXPECT_EQ(table.errors, Strings{});
  const SourceTree tree =
      read_source_tree(CORVANE_OWNERS_FILE, CORVANE_LINKS_FILE, std::filesystem::path(CORVANE_SOURCE_DIR) / "src");
  // The list the build wrote is read whole: the lowest and highest pure files are in it.
  EXPECT_TRUE(tree.texts.contains("common/text.h"));
  // Without such checks an owners list that came out empty would pass, as a tree with no files has
  // no forbidden include. Moving or renaming these two files means changing the paths here.
  EXPECT_TRUE(tree.texts.contains("editors/hint_steps.cpp"));
  EXPECT_EQ(check_includes(table, tree), Strings{});
  // The links are those the build gave, the lowest pure library's among them.
  const auto links = [&](const std::string& from, const std::string& to) {
    // Both ends must match in the same link, and its direction counts.
    return std::any_of(tree.links.begin(), tree.links.end(),
                       [&](const Link& l) { return l.from == from && l.to == to; });
  };
  // These guard the link check in the same way: an empty links list would have no forbidden link
  // and would pass unnoticed.
  EXPECT_TRUE(links("corvane_model", "corvane_common"));
  EXPECT_TRUE(links("corvane_codegen", "corvane_model"));
  EXPECT_EQ(check_links(table, tree), Strings{});
}

}  // namespace
}  // namespace corvane::layers
