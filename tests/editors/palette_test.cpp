#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "common/colour.h"
#include "editor_fixture.h"
#include "editors/pictures.h"
#include "window_data/main_window.h"

namespace corvane::editors {
namespace {

using platform::Prop;
using Palette = testing::EditorTest;

// The HTML, CSS and script editors have a palette each, named by their
// dialects' controls.
std::string_view palette_of(Dialect d) { return main_window::dialect_controls(d).palette; }
const main_window::PaletteParts& parts_of(Dialect d) { return main_window::dialect_controls(d).palette_parts; }

// "=" behind a colour attribute shows the palette beside the caret; a press
// on the chart writes the colour under the mouse behind the "=" and shows
// its parts.
TEST_F(Palette, APressOnTheChartWritesItsColourBehindTheEqualsSign) {
  const ComponentRef palette = main(main_window::kHtmlPalette);
  set_text("<表格 背景颜色|>");
  type("=");
  ASSERT_TRUE(visible(palette));
  EXPECT_GT(get(palette, Prop::top), get(main(main_window::kHtmlEditor), Prop::top) + editor().caret_point().y);
  const int colour = chart_colour(20, 120);
  const auto parts = colour_parts_hex(colour);
  driver_->press(main(main_window::dialect_controls(Dialect::html).palette_parts.chart), 20, 120);
  EXPECT_EQ(text(), "<表格 背景颜色=" + colour_text(colour) + ">");
  EXPECT_EQ(forms_->get_text(main(main_window::dialect_controls(Dialect::html).palette_parts.combined), Prop::caption),
            colour_text(colour));
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::dialect_controls(Dialect::html).palette_parts.red), Prop::caption)),
            "红" + parts[0]);
  EXPECT_EQ(
      utf8(forms_->get_text(main(main_window::dialect_controls(Dialect::html).palette_parts.blue), Prop::caption)),
      "蓝" + parts[2]);
  EXPECT_FALSE(visible(palette));
}

// A "#" typed behind the "=" first: the pick writes the colour once, over it.
TEST_F(Palette, APickAfterATypedHashWritesTheColourOnce) {
  struct Case {
    Dialect dialect;
    const char* text;  // "|" the caret, where the typing goes
    const char* typed;
    const char* written;  // around the colour text
    const char* after;
  };
  const Case cases[] = {
      {Dialect::html, "<表格 边框颜色|>", "=#", "<表格 边框颜色=", ">"},
      {Dialect::css, "a{边框颜色|}", ":#", "a{边框颜色:", ";}"},
      {Dialect::js, "甲.背景颜色|", ":#", "甲.背景颜色:\"", "\";"},
  };
  for (const Case& c : cases) {
    const std::string_view editor = main_window::dialect_controls(c.dialect).editor;
    const int page = dialect_facts(c.dialect).page;
    for (bool chart : {true, false}) {
      SCOPED_TRACE(std::string(editor) + (chart ? " chart" : " picker"));
      forms_->set_sub_page_hidden(main(main_window::kProjectTabs), page, 0);
      driver_->choose_tab(main(main_window::kProjectTabs), page);
      ui::set_visible(*forms_, ui::kDesignerWindowRef, false);  // the HTML page shows the designer
      set_text(c.text, editor);
      type(c.typed, editor);
      ASSERT_TRUE(visible(main(palette_of(c.dialect))));
      int colour = 0x0A0B0C;  // red 0C, green 0B, blue 0A
      if (chart) {
        colour = chart_colour(40, 90);
        driver_->press(main(parts_of(c.dialect).chart), 40, 90);
      } else {
        services_.answer_colour(colour);
        driver_->click(main(parts_of(c.dialect).picker), 5, 5);
      }
      EXPECT_EQ(text(editor), c.written + colour_text(colour) + c.after);
      EXPECT_FALSE(visible(main(palette_of(c.dialect))));
    }
  }
}

// The picker writes the colour chosen in it, not the pixel under the mouse;
// a backspace behind a "#" shows the palette over the old colour.
TEST_F(Palette, ThePickerWritesItsOwnColourOverTheOldOne) {
  services_.set_screen_pixel(0xFFFFFF);
  set_text("<表格 背景颜色=#12345X|>");
  type("\b");
  ASSERT_TRUE(visible(main(main_window::kHtmlPalette)));
  services_.answer_colour(0x0A0B0C);  // red 0C, green 0B, blue 0A
  driver_->click(main(main_window::dialect_controls(Dialect::html).palette_parts.picker), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=#0C0B0A>");
}

// Each editor keeps its own hint state: a pick in the CSS palette writes at
// the CSS caret, and the HTML palette still writes where it recorded.
TEST_F(Palette, EachEditorsPaletteWritesInItsOwnEditor) {
  const ComponentRef tabs = main(main_window::kProjectTabs);
  set_text("<表格 背景颜色|>");
  type("=");
  forms_->set_sub_page_hidden(tabs, 1, 0);
  driver_->choose_tab(tabs, 1);
  set_text("颜色:|", main_window::kCssEditor);
  ui::set_visible(*forms_, main(main_window::kCssPalette), true);
  services_.answer_colour(0x00FF00);
  driver_->click(main(main_window::dialect_controls(Dialect::css).palette_parts.picker), 5, 5);
  EXPECT_EQ(text(main_window::kCssEditor), "颜色:#00FF00;");
  EXPECT_EQ(text(), "<表格 背景颜色=>");
  driver_->choose_tab(tabs, 0);
  ui::set_visible(*forms_, ui::kDesignerWindowRef, false);  // the HTML page shows the designer
  ui::set_visible(*forms_, main(main_window::kHtmlPalette), true);
  services_.answer_colour(0x0000FF);
  driver_->click(main(main_window::dialect_controls(Dialect::html).palette_parts.picker), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=#FF0000>");
}

// Text typed behind the "=" since the palette was shown makes the recorded
// place stale: the pick writes nothing there.
TEST_F(Palette, APickAfterOtherTypingWritesNothing) {
  set_text("<表格 背景颜色|>");
  type("=");
  type("1");
  services_.answer_colour(0x0000FF);
  driver_->click(main(main_window::dialect_controls(Dialect::html).palette_parts.picker), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=1>");
  EXPECT_FALSE(visible(main(main_window::kHtmlPalette)));
}

// The widest of the sixteen hexadecimal digits in a font.
QChar widest_digit(const QFontMetrics& metrics) {
  QChar widest = '0';
  for (QChar d : QString("0123456789ABCDEF"))
    if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(widest)) widest = d;
  return widest;
}

// The palette's bottom row shows the last value picked whole: "上次的值",
// each part's label with its two digits, and the colour text in its box.
TEST_F(Palette, TheRowOfTheLastValueReadsWhole) {
  for (Dialect d : {Dialect::html, Dialect::css, Dialect::js}) {
    const std::string_view palette = palette_of(d);
    const main_window::PaletteParts& parts = parts_of(d);
    SCOPED_TRACE(palette);
    forms_->set_sub_page_hidden(main(main_window::kProjectTabs), dialect_facts(d).page, 0);
    driver_->choose_tab(main(main_window::kProjectTabs), dialect_facts(d).page);
    ui::set_visible(*forms_, main(palette), true);
    for (int colour : {0xD0D0D0, 0xFFFFFF, 0x4DB08B}) {
      ui::set_visible(*forms_, main(palette), true);
      services_.answer_colour(colour);
      driver_->click(main(parts.picker), 5, 5);
      const QWidget* box = forms_->widget(main(palette));
      // A label wraps what does not fit on its one line, out of sight; the
      // part labels are checked with the widest two digits there are.
      for (std::string_view name : {parts.last, parts.red, parts.green, parts.blue, parts.combined_label}) {
        const QWidget* label = forms_->widget(main(name));
        const QString caption = QString::fromStdString(utf8(forms_->get_text(main(name), Prop::caption)));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(caption), label->width() - 2)
            << name << " " << caption.toStdString();
        EXPECT_LE(label->geometry().right(), box->width() - 1) << name;
        if (caption.size() == 3) {
          const QString widest = caption.left(1) + QString(2, widest_digit(label->fontMetrics()));
          EXPECT_LE(label->fontMetrics().horizontalAdvance(widest), label->width() - 2) << name;
        }
      }
      const auto* edit = qobject_cast<const QPlainTextEdit*>(forms_->widget(main(parts.combined)));
      ASSERT_NE(edit, nullptr);
      const QString shown = edit->toPlainText();
      EXPECT_EQ(shown.toStdString(), colour_text(colour));
      const int room =
          edit->width() - 2 * edit->frameWidth() - 2 * static_cast<int>(edit->document()->documentMargin());
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(shown), room) << shown.toStdString();
      EXPECT_LE(edit->fontMetrics().horizontalAdvance("#" + QString(6, widest_digit(edit->fontMetrics()))), room);
      EXPECT_LE(forms_->widget(main(parts.picker))->geometry().right(), box->width() - 1);
    }
  }
}

// After a path or a colour goes in the caret stands behind it, so what is
// typed next follows it ("背景图片:" and a file, then "bj").
TEST_F(Palette, TheCaretStandsBehindAnInsertedPathOrColour) {
  struct Case {
    Dialect dialect;
    const char* text;  // "|" the caret
    const char* typed;
    bool colour;        // a colour from the palette's picker; otherwise a path is asked for
    const char* after;  // the text once "bj" is typed behind what went in
  };
  const Case cases[] = {
      {Dialect::html, "<表格 背景图片|>", "=", false, "<表格 背景图片=\"/tmp/图片/甲.png\"bj>"},
      {Dialect::css, "背景图片|", ":", false, "背景图片:url(\"/tmp/图片/甲.png\");bj"},
      {Dialect::js, "地址|", ":", false, "地址:\"/tmp/图片/甲.png\";bj"},
      {Dialect::html, "<表格 背景颜色|>", "=", true, "<表格 背景颜色=#0C0B0Abj>"},
      {Dialect::css, "a{背景颜色|}", ":", true, "a{背景颜色:#0C0B0A;bj}"},
      {Dialect::js, "甲.背景颜色|", ":", true, "甲.背景颜色:\"#0C0B0A\";bj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    const std::string_view editor = main_window::dialect_controls(c.dialect).editor;
    forms_->set_sub_page_hidden(main(main_window::kProjectTabs), dialect_facts(c.dialect).page, 0);
    driver_->choose_tab(main(main_window::kProjectTabs), dialect_facts(c.dialect).page);
    ui::set_visible(*forms_, ui::kDesignerWindowRef, false);
    set_text(c.text, editor);
    if (!c.colour) services_.answer_file(gb("/tmp/图片/甲.png"));
    type(c.typed, editor);
    if (c.colour) {
      services_.answer_colour(0x0A0B0C);
      driver_->click(main(parts_of(c.dialect).picker), 5, 5);
    }
    type("bj", editor);
    EXPECT_EQ(text(editor), c.after);
  }
}

}  // namespace
}  // namespace corvane::editors
