/*
 * Turns component kinds into their words, template names and numbered names, and turns a numbered
 * name back into its kind. Both tables are subscripted by kind_index, and their GB2312 forms are
 * converted on first use and then kept, so the returned references stay valid between calls.
 */
#include "model/kinds.h"

#include <string>

namespace corvane {
namespace {

// Entries stand in ComponentKind's order; one left out would still compile and leave an empty word
// at the end.
constexpr std::array<std::string_view, kComponentKindCount> kKindWords = {
    "标签", "按钮", "编辑框", "图片框", "单选框", "选择框", "组合框", "播放器", "文本框", "表格", "矩形条",
};

constexpr std::array<std::string_view, kComponentKindCount> kTemplateNames = {
    "系统标签",   "系统按钮",       "系统编辑框", "系统图片框",   "系统单选框", "系统选择框",
    "系统组合框", "系统播放器画板", "系统文本框", "系统高级表格", "系统矩形条",
};

}  // namespace

std::string_view kind_word_utf8(ComponentKind k) { return kKindWords[kind_index(k)]; }

std::string_view template_name_utf8(ComponentKind k) { return kTemplateNames[kind_index(k)]; }

const Text& kind_word(ComponentKind k) {
  static const std::array<Text, kComponentKindCount> texts = [] {
    std::array<Text, kComponentKindCount> t;
    for (int i = 0; i < kComponentKindCount; ++i) t[i] = gb(kKindWords[i]);
    return t;
  }();
  return texts[kind_index(k)];
}

const Text& template_name(ComponentKind k) {
  static const std::array<Text, kComponentKindCount> texts = [] {
    std::array<Text, kComponentKindCount> t;
    for (int i = 0; i < kComponentKindCount; ++i) t[i] = gb(kTemplateNames[i]);
    return t;
  }();
  return texts[kind_index(k)];
}

std::optional<ComponentKind> kind_of_component_name(std::string_view name) {
  for (ComponentKind k : kAllComponentKinds) {
    const Text& w = kind_word(k);
    // The size test demands at least one byte after the word, since the digit loop would accept an
    // empty rest. "标签12" has 6 bytes against 4, leaving "12".
    if (name.size() <= w.size() || name.substr(0, w.size()) != w) continue;
    const std::string_view digits = name.substr(w.size());
    bool all_digits = true;
    for (char c : digits) all_digits = all_digits && c >= '0' && c <= '9';
    if (all_digits) return k;
  }
  return std::nullopt;
}

Text component_name(ComponentKind k, int number) { return kind_word(k) + std::to_string(number); }

}  // namespace corvane
