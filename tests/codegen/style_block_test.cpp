/*
 * Checks the text of a component's style block, from the opening tag to the closing one, in both
 * page modes. The first tests hand single record fields to build_style_block through a helper that
 * converts UTF-8 literals to the page's encoding and the result back. They settle how a
 * "key=value" field becomes a declaration, how a colour is cut and where the name ends. The last
 * test takes the whole path instead: components placed in a design are turned into records by
 * write_code_records, and style_block_for_record builds the block from each.
 */
#include "codegen/style_block.h"

#include <gtest/gtest.h>

#include <optional>

#include "codegen/code_records.h"
#include "codegen/design_fixture.h"

namespace corvane {
namespace {

using std::nullopt;
using testing::DesignFixture;
using testing::FakeComponent;

// An optional argument left as nullopt stands for a field the component does not have, and its
// declaration is left out. An empty string is a field that is present but blank, and it still
// gives ":px;".
std::string style(const char* left, const char* top, std::optional<const char*> width,
                  std::optional<const char*> height, const char* name, std::optional<const char*> colour,
                  PageMode mode) {
  auto opt = [](std::optional<const char*> f) -> std::optional<Text> {
    return f ? std::optional<Text>(gb(*f)) : std::nullopt;
  };
  // The converted texts are kept in named locals because the views made from them below only point
  // at their bytes, which must last until build_style_block returns.
  const auto w = opt(width), h = opt(height), c = opt(colour);
  auto view = [](const std::optional<Text>& t) -> std::optional<std::string_view> {
    return t ? std::optional<std::string_view>(*t) : std::nullopt;
  };
  return utf8(build_style_block(gb(left), gb(top), view(w), view(h), gb(name), view(c), mode));
}

// The blank before each key is dropped, "=" becomes ":" and "px" is added, so " 左边=10" gives
// "左边:10px;". The selector takes the name field only up to its first "|": "标签1|qovtemr名称|" gives
// "#标签1".
TEST(StyleBlock, LabelInBothModes) {
  EXPECT_EQ(style(" 左边=10", " 上边=20", " 宽度=100", " 高度=30", "标签1|qovtemr名称|", nullopt, PageMode::chinese),
            "<样式表>\r\n#标签1 {\r\n定位:绝对定位;\r\n左边:10px; 上边:20px; 宽度:100px; 高度:30px;\r\n"
            " }\r\n</样式表>\r\n");
  EXPECT_EQ(style(" left=10", " top=20", " width=100", " height=30", "标签1|qovtemr名称|", nullopt, PageMode::english),
            "<STYLE>\r\n#标签1 {\r\nposition:absolute;\r\nleft:10px; top:20px; width:100px; "
            "height:30px;\r\n }\r\n</STYLE>\r\n");
}

TEST(StyleBlock, DeclarationLines) {
  struct Case {
    const char* left;
    const char* top;
    std::optional<const char*> width, height, colour;
    PageMode mode;
    const char* line;
  };
  // A colour gets no "px" and is held to seven bytes. In GB2312 a Chinese character takes two, so
  // "#1234红色" keeps "#1234红", exactly seven, while in "#12345红" the character would fill bytes
  // seven and eight and is dropped whole.
  const Case cases[] = {
      // A button: position only.
      {" 左边=10", " 上边=20", nullopt, nullopt, nullopt, PageMode::chinese, "左边:10px; 上边:20px;"},
      // Width given, height absent.
      {" left=1", " top=2", " width=3", nullopt, nullopt, PageMode::english, "left:1px; top:2px; width:3px;"},
      {" 左边=-5", " 上边=0", nullopt, nullopt, nullopt, PageMode::chinese, "左边:-5px; 上边:0px;"},
      // Rectangle bars with the default colour.
      {" 左边=1", " 上边=2", " 宽度=3", " 高度=4", " 背景颜色=#FFFFFF", PageMode::chinese,
       "左边:1px; 上边:2px; 宽度:3px; 高度:4px; 背景颜色:#FFFFFF;"},
      {" left=1", " top=2", " width=3", " height=4", " background-color=#FFFFFF", PageMode::english,
       "left:1px; top:2px; width:3px; height:4px; background-color:#FFFFFF;"},
      // A colour edited in the property grid keeps only "#" and six digits,
      // in both modes.
      {" 左边=1", " 上边=2", " 宽度=3", " 高度=4", " 背景颜色=#FF0000255", PageMode::chinese,
       "左边:1px; 上边:2px; 宽度:3px; 高度:4px; 背景颜色:#FF0000;"},
      {" left=1", " top=2", " width=3", " height=4", " background-color=#0000FF16711680", PageMode::english,
       "left:1px; top:2px; width:3px; height:4px; background-color:#0000FF;"},
      // A shorter colour is written whole; a cut never splits a character.
      {" 左边=1", " 上边=2", nullopt, nullopt, " 背景颜色=#FFF", PageMode::chinese,
       "左边:1px; 上边:2px; 背景颜色:#FFF;"},
      {" 左边=1", " 上边=2", nullopt, nullopt, " 背景颜色=#1234红色", PageMode::chinese,
       "左边:1px; 上边:2px; 背景颜色:#1234红;"},
      {" 左边=1", " 上边=2", nullopt, nullopt, " 背景颜色=#12345红", PageMode::chinese,
       "左边:1px; 上边:2px; 背景颜色:#12345;"},
      // Fields without "=" or empty: an empty key, the whole text as value.
      {"10", "", "", nullopt, nullopt, PageMode::english, ":10px;:px;:px;"},
  };
  for (const Case& c : cases) {
    const bool chinese = c.mode == PageMode::chinese;
    // Only the declaration line varies between cases; the frame around it is fixed for each mode,
    // so the whole block is compared and not just that line.
    const std::string expected = std::string(chinese ? "<样式表>" : "<STYLE>") + "\r\n#x {\r\n" +
                                 (chinese ? "定位:绝对定位;" : "position:absolute;") + "\r\n" + c.line + "\r\n }\r\n" +
                                 (chinese ? "</样式表>" : "</STYLE>") + "\r\n";
    EXPECT_EQ(style(c.left, c.top, c.width, c.height, "x|qovtemr名称|", c.colour, c.mode), expected);
  }
}

// The name is what stands before the marker, so a field without one gives an empty selector, "#
// {", and not the whole field.
TEST(StyleBlock, NameWithoutMarkerIsEmpty) {
  EXPECT_EQ(style(" left=1", " top=2", nullopt, nullopt, "标签1", nullopt, PageMode::english),
            "<STYLE>\r\n# {\r\nposition:absolute;\r\nleft:1px; top:2px;\r\n }\r\n</STYLE>\r\n");
}

// The style block each kind's record gives, through the record writers.
TEST(StyleBlock, OfTheRecordsOfEveryKind) {
  DesignFixture f;
  // Every kind gets the same position and size. The expected lines therefore differ only in which
  // of these values a kind writes into its style.
  auto place = [&f](ComponentKind kind) {
    FakeComponent c;
    c.handle = 1;
    c.left = 10;
    c.top = 20;
    c.width = 100;
    c.height = 30;
    f.place(kind, c);
  };
  // All kinds are placed in one design before any record is written, so each kind's writer must
  // pick out its own component among the others.
  for (ComponentKind k : kAllComponentKinds) place(k);
  struct Case {
    ComponentKind kind;
    const char* chinese_line;
    const char* english_line;
  };
  const char* kPosition = "左边:10px; 上边:20px;";
  const char* kPositionEn = "left:10px; top:20px;";
  const char* kBoth = "左边:10px; 上边:20px; 宽度:100px; 高度:30px;";
  const char* kBothEn = "left:10px; top:20px; width:100px; height:30px;";
  const Case cases[] = {
      {ComponentKind::label, kBoth, kBothEn},
      {ComponentKind::button, kPosition, kPositionEn},
      {ComponentKind::edit_box, kPosition, kPositionEn},
      {ComponentKind::picture_box, kPosition, kPositionEn},
      {ComponentKind::radio_button, kBoth, kBothEn},
      {ComponentKind::check_box, kBoth, kBothEn},
      {ComponentKind::combo_box, kPosition, kPositionEn},
      {ComponentKind::player, kPosition, kPositionEn},
      {ComponentKind::text_box, kBoth, kBothEn},
      {ComponentKind::table, kPosition, kPositionEn},
      {ComponentKind::rectangle_bar, "左边:10px; 上边:20px; 宽度:100px; 高度:30px; 背景颜色:#FFFFFF;",
       "left:10px; top:20px; width:100px; height:30px; background-color:#FFFFFF;"},
  };
  for (const Case& c : cases) {
    const std::string name = utf8(component_name(c.kind, 1));
    for (const PageMode mode : {PageMode::chinese, PageMode::english}) {
      // The records are written anew for each mode, because their fields already carry the keys of
      // that mode, which the style block takes over.
      const KindCodeRecords out = write_code_records(c.kind, f.design, f.reader, mode);
      // One component of the kind was placed, so one record is due; the check also guards the
      // access to records[0] below.
      ASSERT_EQ(out.records.size(), 1u);
      const bool chinese = mode == PageMode::chinese;
      const std::string expected = std::string(chinese ? "<样式表>" : "<STYLE>") + "\r\n#" + name + " {\r\n" +
                                   (chinese ? "定位:绝对定位;" : "position:absolute;") + "\r\n" +
                                   (chinese ? c.chinese_line : c.english_line) + "\r\n }\r\n" +
                                   (chinese ? "</样式表>" : "</STYLE>") + "\r\n";
      EXPECT_EQ(utf8(style_block_for_record(c.kind, out.records[0], mode)), expected);
    }
  }
}

}  // namespace
}  // namespace corvane
