#include "editors/html_hints.h"

#include <gtest/gtest.h>

#include "hint_fixture.h"

namespace corvane::editors {
namespace {

using testing::FakeEditor;
using Items = std::vector<std::string>;

const CandidateList& tag_names() {
  static const CandidateList list(std::vector<Text>{gb("文件声明"), gb("开头"), gb("内容"), gb("表格"), gb("表格标题"),
                                                    gb("无序列表"), gb("外部插件"), gb("框架设定")});
  return list;
}

const Items kTableAttributes = {"宽度",     "高度",     "边框",     "间距",     "边距",     "水平位置", "垂直位置",
                                "背景图片", "背景颜色", "边框颜色", "左上颜色", "右下颜色", "列数"};

class HtmlHints : public ::testing::Test {
 protected:
  FakeEditor ed{html_editor_char, tag_names()};
  // Accepts `item` as a click on the list does.
  void accept(std::string_view item) {
    const auto span = accept_html_hint(ed.state, ed.record_holds());
    ASSERT_TRUE(span.has_value());
    ed.replace(*span, item);
  }
};

// "w" finds the names read with "w" first; "j" narrows to those whose
// second character is read with "j" or "w"; accepting replaces the letters.
TEST_F(HtmlHints, TypedInitialsFindTagNamesAndAcceptingReplacesThem) {
  ed.set("<|>");
  ed.type("w");
  EXPECT_EQ(ed.view.shown(), (Items{"文件声明", "无序列表", "外部插件"}));
  EXPECT_TRUE(ed.view.list_visible);
  ed.type("j");
  EXPECT_EQ(ed.view.shown(), Items{"文件声明"});
  EXPECT_EQ(ed.state.typed_count, 2);
  accept("文件声明");
  EXPECT_EQ(ed.text(), "<文件声明>");
  EXPECT_TRUE(ed.state.typed_initials.empty());
  EXPECT_EQ(ed.state.typed_count, 0);
}

// The range starts after the "<" found in the editor's own bytes: one or
// three Chinese characters before it would throw off a search by GB2312
// byte pairs.
TEST_F(HtmlHints, TheRangeIsFoundInUtf8AfterAnyNumberOfChineseCharacters) {
  for (const char* line : {"甲<|>", "甲乙丙<|>", "甲乙<|>"}) {
    ed.set(line);
    ed.type("wj");
    accept("文件声明");
    const std::string expected = std::string(line).replace(std::string(line).find('|'), 1, "文件声明");
    EXPECT_EQ(ed.text(), expected);
  }
}

// Letters count only on a line holding "<" and ">" with a "<" before the caret.
TEST_F(HtmlHints, LettersOutsideATagHaveNoEffect) {
  for (const char* line : {"<|", "|<>", "ab|"}) {
    ed.set(line);
    ed.type("w ");
    ed.type("=");
    EXPECT_TRUE(ed.view.items.empty()) << line;
    EXPECT_EQ(ed.state.typed_count, 0) << line;
    EXPECT_TRUE(ed.state.typed_initials.empty()) << line;
  }
}

// Among a tag's attributes the letters typed there narrow its attributes by
// their initials, and a backspace widens the list again; what is accepted
// replaces only the word being typed, never the tag name and the attributes
// before it.
TEST_F(HtmlHints, LettersAmongAttributesNarrowThemAndReplaceOnlyTheirWord) {
  ed.set("<表格 宽度=1 |>");
  const struct {
    const char* key;  // a letter typed, or "\b" for a backspace
    Items shown;
  } steps[] = {
      {"b", {"边框", "边距", "背景图片", "背景颜色", "边框颜色"}},
      {"j", {"边距", "背景图片", "背景颜色"}},
      {"y", {"背景颜色"}},
      {"\b", {"边距", "背景图片", "背景颜色"}},
      {"\b", {"边框", "边距", "背景图片", "背景颜色", "边框颜色"}},
      {"x", {}},  // "bx" fits no attribute
      {"\b", {"边框", "边距", "背景图片", "背景颜色", "边框颜色"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    if (std::string_view(step.key) == "\b") ed.backspace();
    else ed.type(step.key);
    EXPECT_EQ(ed.view.shown(), step.shown);
    EXPECT_EQ(ed.view.list_visible, !step.shown.empty());
  }
  accept("背景颜色");
  EXPECT_EQ(ed.text(), "<表格 宽度=1 背景颜色>");
}

TEST_F(HtmlHints, ABlankInATagListsItsAttributesAndAcceptingInsertsBehindIt) {
  ed.set("<表格|>");
  ed.type(" ");
  EXPECT_EQ(ed.view.shown(), kTableAttributes);
  EXPECT_EQ(ed.state.hint_mode, HintMode::tag_attributes);
  accept("宽度");
  EXPECT_EQ(ed.text(), "<表格 宽度>");
  EXPECT_EQ(ed.state.hint_mode, HintMode::letters);

  ed.set("<表格行|>");
  ed.type(" ");
  EXPECT_EQ(ed.view.shown(), (Items{"水平位置", "垂直位置", "背景颜色", "边框颜色", "左上颜色", "右下颜色"}));
  // A tag with no row lists nothing and hides the list.
  ed.set("<未知|>");
  ed.type(" ");
  EXPECT_TRUE(ed.view.items.empty());
  EXPECT_FALSE(ed.view.list_visible);
}

TEST_F(HtmlHints, ABackspaceListsWhatStartsWithTheTextBeforeTheCaret) {
  struct Case {
    const char* line;      // before the backspace, "|" the caret
    Items shown;           // listed after the backspace
    const char* accepted;  // accepted item
    const char* result;
  };
  const Case cases[] = {
      {"<表格 宽x|>", {"宽度"}, "宽度", "<表格 宽度>"},
      {"    <表格 宽x|>", {"宽度"}, "宽度", "    <表格 宽度>"},
      {"</内x|>", {"内容"}, "内容", "</内容>"},
      // A closing tag earlier on the line does not move the range.
      {"</表格><内x|", {"内容"}, "内容", "</表格><内容"},
      {"<表x|>", {"表格", "表格标题"}, "表格标题", "<表格标题>"},
  };
  for (const Case& c : cases) {
    ed.set(c.line);
    ed.backspace();
    EXPECT_EQ(ed.view.shown(), c.shown) << c.line;
    accept(c.accepted);
    EXPECT_EQ(ed.text(), c.result) << c.line;
  }
}

TEST_F(HtmlHints, ABackspaceBehindABlankOrAtTheLineStartHidesTheList) {
  for (const char* line : {"<表格 x|>", "x|<>"}) {
    ed.set(line);
    ed.view.list_visible = true;
    EXPECT_FALSE(ed.backspace().recorded);
    EXPECT_FALSE(ed.view.list_visible) << line;
  }
}

// After a backspace the typed letters lose their last; the refilter finds
// by those left, and with none left it finds nothing.
TEST_F(HtmlHints, ABackspaceRemovesTheLastLetterAndRefilters) {
  ed.set("<|>");
  ed.type("wj");
  ed.backspace();
  EXPECT_EQ(ed.state.typed_initials, std::vector<Text>{"w"});
  EXPECT_EQ(ed.state.hint_mode, HintMode::backspace_tag);
  // The prefix "w" starts no name; the refilter finds the "w" names.
  EXPECT_EQ(ed.view.shown(), (Items{"文件声明", "无序列表", "外部插件"}));
  // The last letter goes; with nothing typed after the "<" the list goes too.
  ed.backspace();
  EXPECT_TRUE(ed.state.typed_initials.empty());
  EXPECT_TRUE(ed.view.shown().empty());
  EXPECT_FALSE(ed.view.list_visible);
}

// Behind a "#" a backspace shows the palette instead of attributes, and the
// colour then replaces the old one from its "#".
TEST_F(HtmlHints, ABackspaceBehindAColourShowsThePaletteOverIt) {
  ed.set("<表格 背景颜色=#FF00X|>");
  ed.backspace();
  EXPECT_TRUE(ed.view.palette_visible);
  EXPECT_TRUE(ed.view.items.empty());
  const auto write = html_palette_write(ed.state, ed.record_holds());
  ASSERT_TRUE(write && write->span);
  EXPECT_TRUE(write->focus_editor);
  ed.replace(*write->span, "#123456");
  EXPECT_EQ(ed.text(), "<表格 背景颜色=#123456>");
}

TEST_F(HtmlHints, AnEqualsSignBehindAColourOrPathAttribute) {
  ed.set("<表格 背景颜色|>");
  ed.type("=");
  EXPECT_TRUE(ed.view.palette_visible);
  const auto write = html_palette_write(ed.state, ed.record_holds());
  ASSERT_TRUE(write && write->span);
  ed.replace(*write->span, "#0A0B0C");
  EXPECT_EQ(ed.text(), "<表格 背景颜色=#0A0B0C>");

  for (const char* line : {"<图片 路径|>", "<表格 背景图片|>", "<图片 图片路径|>"}) {
    ed.set(line);
    ed.view.palette_visible = false;
    EXPECT_TRUE(ed.type("=").insert_path) << line;
    EXPECT_FALSE(ed.view.palette_visible);
  }
  // A colour word wins over a path word; no tag on the line, nothing.
  ed.set("<表格 背景图片颜色|>");
  EXPECT_FALSE(ed.type("=").insert_path);
  EXPECT_TRUE(ed.view.palette_visible);
  ed.view.palette_visible = false;
  ed.set("背景颜色|");
  EXPECT_FALSE(ed.type("=").recorded);
  EXPECT_FALSE(ed.view.palette_visible);
}

// The record ties the recorded positions to the text: a caret move or text
// typed that the hint did not handle forgets them, and nothing is replaced.
TEST_F(HtmlHints, AnEditOrCaretMoveSinceTheListWasFilledForgetsTheRecord) {
  ed.set("<|>  ");
  ed.type("w");
  ed.move_caret(ed.length());
  EXPECT_FALSE(accept_html_hint(ed.state, ed.record_holds()).has_value());
  EXPECT_EQ(ed.text(), "<w>  ");

  ed.set("<|>");
  ed.type("w");
  ed.type("1");  // no hint character: typed over the recorded range's end
  EXPECT_FALSE(accept_html_hint(ed.state, ed.record_holds()).has_value());

  // After a caret move the next letter continues the letter sequence, but
  // counts and replaces afresh: only the new letter.
  ed.set("<|> <>");
  ed.type("w");
  ed.move_caret(ed.length() - 1);
  ed.type("j");
  EXPECT_EQ(ed.state.typed_initials.size(), 2u);
  EXPECT_EQ(ed.state.typed_count, 1);
  EXPECT_EQ(ed.view.shown(), Items{"文件声明"});
  accept("文件声明");
  EXPECT_EQ(ed.text(), "<w> <文件声明>");

  // An accept uses the record up: a palette pick after it writes nothing.
  ed.set("<表格 背景颜色|>");
  ed.type("=");
  accept_html_hint(ed.state, ed.record_holds());
  EXPECT_FALSE(html_palette_write(ed.state, ed.record_holds()).has_value());
}

}  // namespace
}  // namespace corvane::editors
