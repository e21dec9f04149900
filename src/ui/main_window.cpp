#include "ui/main_window.h"

namespace corvane::ui {

namespace {

struct DialectControls {
  std::string_view editor;
  std::string_view compile_dialog;
};
// In the order of Dialect.
constexpr std::array<DialectControls, kDialectCount> kDialectControls = {{
    {"HTML_代码编辑框", "HTML编译_通用对话框"},
    {"CSS_代码编辑框", "CSS编译_通用对话框"},
    {"JS_代码编辑框", "JS编译_通用对话框"},
    {"ASP_代码编辑框", "ASP编译_通用对话框"},
    {"VS_代码编辑框", "VS编译_通用对话框"},
    {"PHP_代码编辑框", "PHP编译_通用对话框"},
}};

}  // namespace

std::string_view dialect_editor_name(Dialect dialect) { return kDialectControls[dialect_index(dialect)].editor; }

std::string_view dialect_editor_name(std::string_view dialect) {
  const DialectFacts* facts = find_dialect(dialect);
  return facts ? dialect_editor_name(facts->dialect) : std::string_view();
}

std::string_view compile_dialog_name(Dialect dialect) {
  return kDialectControls[dialect_index(dialect)].compile_dialog;
}

}  // namespace corvane::ui
