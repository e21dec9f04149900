/*
 * Gives each test a fresh run folder, forms and driver over scripted services, starts the program
 * on them and removes them afterwards. One QApplication, made on first use, serves every test in
 * the process.
 */
#include "program_fixture.h"

#include <unistd.h>

#include <QApplication>
#include <fstream>

#include "common/ini.h"
#include "platform/bootstrap.h"

namespace corvane::app::testing {

void ensure_application() {
  if (QApplication::instance()) return;
  // QApplication keeps referring to argc and argv for as long as it lives, so they are static to
  // outlast this call.
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  platform::prepare_process();
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::use_cjk_font();
  platform::use_chinese_qt_texts();
}

void ProgramTest::SetUp() {
  ensure_application();
  static int counter = 0;
  // The process id separates test programs running side by side, the counter the tests within one:
  // the second test of process 4711 gets corvane_app_4711_2.
  run_dir_ = std::filesystem::temp_directory_path() /
             ("corvane_app_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  // A folder left by an earlier process with the same id would otherwise bring its files into this
  // test.
  std::filesystem::remove_all(run_dir_);
  std::filesystem::create_directories(run_dir_ / "例程");
  std::filesystem::create_directories(run_dir_ / "测试程序");
  services_.set_screen_size(1280, 800);
  forms_ = std::make_unique<platform::Forms>(services_);
  driver_ = std::make_unique<platform::TestDriver>(*forms_);
}

void ProgramTest::TearDown() {
  if (forms_ && forms_->window_loaded(WindowId::main)) forms_->destroy_window(WindowId::main);
  // The driver was built on *forms_, so it goes first.
  driver_.reset();
  forms_.reset();
  free_run_state();
  std::filesystem::remove_all(run_dir_);
}

void ProgramTest::write_setting(std::string_view section, std::string_view key, std::string_view value) {
  ASSERT_TRUE(write_settings_key(run_dir_ / "界面颜色.ini", gb(section), gb(key), gb(value)));
}

void ProgramTest::add_example(const std::string& utf8_name) { std::ofstream(run_dir_ / "例程" / utf8_name) << ""; }

void ProgramTest::start() {
  start_program(*forms_, dir());
  ASSERT_TRUE(forms_->window_loaded(WindowId::main));
}

void ProgramTest::start_new_page() {
  start();
  driver_->choose_menu(main(main_window::kNewItem));
  const ComponentRef html_picture = designer(designer_window::start_picture(1));
  driver_->press(html_picture, 5, 5);
  driver_->release(html_picture, 5, 5);
}

}  // namespace corvane::app::testing
