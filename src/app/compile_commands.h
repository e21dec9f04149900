// The menu "编译": a test compile into the test folder beside the program or
// a full compile where the user chooses, of the current dialect's document.
// Each run writes the enciphered source file and the plain output file,
// reports its steps in "信息_编辑框" and shows what it compiled in
// "监视器_编辑框".
#pragma once

#include "platform/forms.h"

namespace corvane::app {

// "测试编译" and "完全编译".
void on_test_compile(platform::Forms& forms);
void on_full_compile(platform::Forms& forms);

// One run in the mode "中文模式_选择框" selects, test or full as
// compile_is_test says; nothing while there is no current dialect.
void compile_current_dialect(platform::Forms& forms);

void bind_compile_menu(platform::Forms& forms);

}  // namespace corvane::app
