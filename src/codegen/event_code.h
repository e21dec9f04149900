// The texts every writer of script events shares: the event marks by the
// name they are bound to, the event attribute of one mark and the script
// function skeleton, in the Chinese tag dialect and in standard HTML.
#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "codegen/records.h"
#include "common/text.h"
#include "model/program_state.h"

namespace corvane {

// How a reader takes the name out of a mark: whole, or, where the name also
// gives a script function that cannot hold a "|", before its first "|".
enum class MarkName { whole, to_first_bar };

// The event marks by the page code name (page_code_name) of the component
// (or "开发窗口") each is bound to, in binding order. The list must outlive
// the index.
class EventMarks {
 public:
  explicit EventMarks(const std::vector<EventMark>& marks, MarkName reading = MarkName::whole);

  // The positions of the marks bound to `name` (compared by its page code
  // name), in binding order.
  const std::vector<size_t>& of(const Text& name) const;
  size_t count() const { return names_.size(); }
  const Text& name_at(size_t i) const { return names_[i]; }
  const Text& text_at(size_t i) const { return marks_[i].text; }

 private:
  const std::vector<EventMark>& marks_;
  std::vector<Text> names_;
  std::unordered_map<Text, std::vector<size_t>> by_name_;
};

// The script function a component, a caption or the page title `name`
// names: a valid script identifier whatever the name holds, and one that an
// inline event handler reaches. Ideographs, ASCII letters, digits, "_" and
// "$" stay; every other character becomes "_"; a leading digit gets a "_"
// before it; an empty name, a reserved word and a name the handler would
// find before the page's function (names_found_before_the_page: "name",
// "open", "title") get one after it. Any other name that already is an
// identifier stays as it is ("按钮1", "示例页").
Text page_code_name(std::string_view name);
// The names an inline event handler resolves before the page's functions
// (members of the element it stands on, of its form and of the document,
// and globals no function may take), sorted.
std::span<const std::string_view> names_found_before_the_page();
// The same for a name looked up in the page: an empty name stays empty (it
// names nothing).
inline Text page_code_name_of(std::string_view name) { return name.empty() ? Text() : page_code_name(name); }

// The attribute name, with its leading blank and "=", that one bound event
// gives a tag; `mark_text` is "√" and the event item less its first two
// bytes (" 单击鼠标"). English: the event's standard HTML attribute
// (" onclick=", the page's 窗口创建完毕 " onload="). Chinese: the event word
// (" 单击鼠标="), or, where the page translator would not turn that word
// into the standard attribute, the Chinese attribute that it turns into it
// (窗口创建完毕: " 文档加载="). An event without a standard attribute keeps
// its word.
Text event_attribute_name(PageMode mode, std::string_view mark_text);
// The name earlier pages carry for the event: its word (" 窗口创建完毕="),
// so that a new binding replaces the attribute an older page holds.
Text legacy_event_attribute_name(std::string_view mark_text);

// The names (without the blank and "=") under which a tag binds the event
// of `mark_text`: as this program writes it in either mode and as earlier
// pages did, each once. A tag's attribute binds the event under any of them
// in any letter case.
std::vector<Text> event_attribute_names(std::string_view mark_text);

// The attribute one bound event gives an element, calling `function`:
// event_attribute_name, the quoted call and ";" (' 单击鼠标="按钮1()";',
// ' onclick="按钮1()";'). The call names page_code_name(function).
Text event_attribute(PageMode mode, std::string_view mark_text, std::string_view function);

// Where a skeleton goes: the whole-page generators indent its opening and
// function lines (and write the English tags in lower case); a skeleton
// inserted after one element starts them at the margin.
enum class SkeletonForm { generated, inserted };

// The empty script function page_code_name(`function`), seven lines
// each ended by CR LF.
Text script_skeleton(PageMode mode, SkeletonForm form, std::string_view function);

}  // namespace corvane
