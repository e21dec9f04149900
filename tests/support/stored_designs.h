// Design headers as a stored file holds them, for tests that write such a
// file by hand rather than through the program's save.
#pragma once

#include <string>
#include <string_view>

#include "common/text.h"

namespace corvane::testing {

// A Chinese-mode design holding one table of `rows` rows and two columns,
// on a 640 by 480 page titled `utf8_title`.
inline Text one_table_design_header(int rows, std::string_view utf8_title) {
  return gb("表格1|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=5$qovtemr& 上边=6$qovtemr& 宽度=300"
            "$qovtemr& 高度=200$qovtemr& 行高=20$qovtemr& 列宽=30$qovtemr& 行数=") +
         std::to_string(rows) +
         gb("$qovtemr& 列数=2"
            "$qovtemr& 边框=1$qovtemr& 间距=1$qovtemr& 距离=1$qovtemr& 边框颜色=#0$qovtemr& 左上颜色=#0"
            "$qovtemr& 右下颜色=#0$qovtemr& 背景颜色=#0\r\n"
            "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
            "$qovtemr& 颜色=$qovtemr& 背景图地址=$qovtemr& 窗口标题=") +
         gb(utf8_title) + gb("\r\nqovtemr|中文模式\r\n");
}

}  // namespace corvane::testing
