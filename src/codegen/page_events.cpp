#include "codegen/page_events.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "codegen/event_code.h"
#include "codegen/insert_events.h"

namespace corvane {
namespace {

// Where the body tag begins in `line` (bytes from 0), if it holds one.
std::optional<size_t> body_tag_start(std::string_view line) {
  static const Text chinese = gb("<内容");
  std::optional<size_t> start;
  for (std::string_view marker : {std::string_view(chinese), std::string_view("<BODY"), std::string_view("<body")}) {
    const int at = search_text(line, marker);
    if (at < 1) continue;
    // "<内容" and "<BODY" end where the tag name ends: not "<内容表>".
    const size_t end = static_cast<size_t>(at - 1) + marker.size();
    if (end < line.size() && line[end] != ' ' && line[end] != '>' && line[end] != '\t') continue;
    if (!start || static_cast<size_t>(at - 1) < *start) start = static_cast<size_t>(at - 1);
  }
  return start;
}

}  // namespace

PagePatch insert_page_event_code(const ProgramState& state, PageMode mode, std::string_view title,
                                 const PageLines& lines) {
  PagePatch patch;
  const EventMarks marks(state.event_marks, state.event_mark_texts);
  const Text& project_created = GB("√ 项目创建完毕");
  Text run;
  std::vector<Text> words;
  for (size_t i : marks.of(GB("开发窗口"))) {
    const Text& mark_text = marks.text_at(i);
    if (mark_text == project_created) continue;
    run += event_attribute(mode, mark_text, title);
    for (Text word : {event_attribute_name(mode, mark_text), legacy_event_attribute_name(mark_text)})
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  }
  if (run.empty()) return patch;
  for (int i = 0; i < lines.size(); ++i) {
    const std::optional<size_t> start = body_tag_start(lines[i]);
    if (!start) continue;
    patch.set_line(lines, i, write_tag_events(lines[i], *start, words, run));
    patch.insert_before(i + 1, script_skeleton(mode, SkeletonForm::inserted, title));
    patch.end_with_line_end(lines);
    return patch;
  }
  return PagePatch();
}

}  // namespace corvane
