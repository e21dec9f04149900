// The release after a drag or a resize with dynamic generation on: an empty
// page source is regenerated whole with the component's new place; a page
// that has text is left for its in-place patch; with generation off, or a
// component released where it was pressed, nothing is written.
#include <filesystem>

#include "common/files.h"
#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class DropSync : public SurfaceTest {
 protected:
  void set_modes(bool dynamic, bool chinese) {
    forms_->set_int(main("动态代码生成_选择框"), Prop::checked, dynamic);
    forms_->set_int(main("中文模式_选择框"), Prop::checked, chinese);
    forms_->set_int(main("英文模式_选择框"), Prop::checked, !chinese);
  }
  Text page() { return forms_->get_text(main("HTML_代码编辑框"), Prop::caption); }
  std::filesystem::path preview_file() { return run_dir_ / "测试程序" / "Corvane动态测试.html"; }
};

TEST_F(DropSync, ADragRegeneratesAnEmptyPageInEachMode) {
  for (bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    start_design();
    set_modes(true, chinese);
    const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
    driver_->drag(label, 6, 5, 36, 25, 3);
    ASSERT_EQ(left(label), 130);
    const Text expected_rule = chinese ? gb("左边:130px; 上边:80px; 宽度:80px; 高度:30px;")
                                       : "left:130px; top:80px; width:80px; height:30px;";
    EXPECT_NE(search_text(page(), expected_rule), -1);
    EXPECT_NE(search_text(page(), gb("标签1")), -1);
    const std::optional<std::string> preview = read_file(preview_file());
    ASSERT_TRUE(preview.has_value());
    EXPECT_NE(search_text(*preview, "left:130px"), -1) << *preview;
    TearDown();
    SetUp();
  }
}

TEST_F(DropSync, AResizeRegeneratesAnEmptyPage) {
  start_design();
  set_modes(true, false);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  driver_->press(label, 1, 1);
  driver_->release(label, 1, 1);
  ASSERT_EQ(page(), "");  // pressed and released in place: nothing written
  driver_->drag(designer("画板5"), 4, 4, 14, 11, 2);
  EXPECT_NE(search_text(page(), "left:100px; top:60px; width:88px; height:35px;"), -1);
}

TEST_F(DropSync, NothingIsWrittenWithGenerationOffOrIntoAPageWithText) {
  start_design();
  set_modes(false, true);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  driver_->drag(label, 6, 5, 36, 25, 3);
  driver_->drag(designer("画板4"), 4, 4, 14, 4, 2);
  EXPECT_EQ(page(), "");
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
  set_modes(true, true);
  forms_->set_text(main("HTML_代码编辑框"), Prop::caption, gb("<内容>\r\n</内容>\r\n"));
  driver_->drag(label, 6, 5, 36, 25, 3);
  driver_->drag(designer("画板4"), 4, 4, 14, 4, 2);
  EXPECT_EQ(page(), gb("<内容>\r\n</内容>\r\n"));
}

}  // namespace
}  // namespace corvane::app::testing
