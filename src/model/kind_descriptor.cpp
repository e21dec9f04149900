#include "model/kind_descriptor.h"

#include <array>

namespace corvane {

const KindDescriptor& kind_descriptor(ComponentKind kind) {
  static const std::array<KindDescriptor, kComponentKindCount> kinds = [] {
    std::array<KindDescriptor, kComponentKindCount> d{};
    auto at = [&d](ComponentKind k) -> KindDescriptor& { return d[kind_index(k)]; };
    // The name row and the visibility row apply nothing; the visibility row
    // is 7 below a caption, 6 without one. A player's and a table's warn
    // only at the name.
    at(ComponentKind::label) = {.captioned = true, .carries_events = false, .warned_rows = {1, 7}, .link_row = 8,
                                .record = {.name_row = true, .defaults = {"XXX"}}};
    at(ComponentKind::button) = {.captioned = true, .warned_rows = {1, 7},
                                 .record = {.name_row = true, .defaults = {"普通按钮"}}};
    at(ComponentKind::edit_box) = {.content = KindContent::text, .warned_rows = {1, 6}, .record = {.input_mode = true, .defaults = {"1", "10"}}};
    at(ComponentKind::picture_box) = {.warned_rows = {1, 6}, .link_row = 9,
                                      .record = {.defaults = {"XXX", "XXX", "XXX"}}};
    at(ComponentKind::radio_button) = {.captioned = true, .named_by_caption = true, .warned_rows = {1, 7}, .record = {}};
    at(ComponentKind::check_box) = {.captioned = true, .named_by_caption = true, .warned_rows = {1, 7}, .record = {}};
    at(ComponentKind::combo_box) = {.content = KindContent::combo_items, .warned_rows = {1, 6},
                                    .record = {.defaults = {"无标题"}, .pasted_last_default = "项目1"}};
    at(ComponentKind::player) = {
        .warned_rows = {1}, .record = {.defaults = {"媒体地址", "1", "20", "正常面板", "真", "假", "假"}}};
    at(ComponentKind::text_box) = {.content = KindContent::text, .warned_rows = {1, 6}, .record = {.defaults = {"#000000", "默认", "默认"}}};
    at(ComponentKind::table) = {
        .content = KindContent::table_cells,
        .warned_rows = {1},
        .record = {.table_sizes = true,
                   .visible = false,
                   .defaults = {"1", "1", "1", "#000000", "#000000", "#000000", "#FFFFFF"},
                   .pasted_last_default = "#000000"}};
    at(ComponentKind::rectangle_bar) = {.carries_events = false, .warned_rows = {1, 6},
                                        .record = {.defaults = {"#FFFFFF"}, .pasted_last_default = "#000000"}};
    for (ComponentKind k : kAllComponentKinds) at(k).code = kind_code_rows(k);
    return d;
  }();
  return kinds[kind_index(kind)];
}

}  // namespace corvane
