#include "designer/page_refresh.h"

#include <filesystem>
#include <optional>

#include "codegen/bound_events.h"
#include "codegen/generate_cn.h"
#include "codegen/generate_en.h"
#include "common/change_log.h"
#include "common/files.h"
#include "common/line_index.h"
#include "designer/component_state.h"
#include "designer/page_source.h"
#include "designer/preview_writer.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "translate/back_translation.h"
#include "translate/compile.h"
#include "translate/html_translator.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Prop;

namespace {

constexpr int kInformationPage = 0;  // "信息提示"
constexpr int kLivePreviewPage = 4;  // "实时运行网页"

bool switch_checked(platform::Forms& forms, std::string_view name) {
  return forms.get_int(ui::main_control(forms, name), Prop::checked) == 1;
}

// What the information pane calls a control whose text could not be read:
// the component's kind word and number.
Text unreadable_owner(platform::Forms& forms, ComponentRef ref) {
  for (ComponentKind kind : kAllComponentKinds) {
    for (const ComponentRef c : state().design.components_of(kind)) {
      if (c == ref) return GB("组件") + component_name(kind, forms.get_int(c, Prop::tag)) + GB("的文字");
    }
  }
  return GB("组件的文字");
}

// Shows the designer window, runs `generate` and hands its page to the
// editor. A page built from a text that could not be read whole (a "?" in
// place of a character) is not handed over either.
template <typename Generate>
bool run_generator(platform::Forms& forms, Generate generate, const Text* replaces) {
  ui::set_visible(forms, ui::kDesignerWindowRef, true);
  const FormsComponentReader reader(forms);
  GeneratedPage page = generate(state(), reader);
  if (replaces) {
    Text kept = keep_handler_bodies(*replaces, page.page);
    if (kept != page.page) {
      page.editor = page_to_editor_text(kept);
      page.page = std::move(kept);
    }
  }
  if (const std::optional<ComponentRef> bad = reader.unreadable()) {
    show_text_refusal(forms, *bad,
                      unreadable_owner(forms, *bad) + GB("中") + unstorable_words(reader.unreadable_character()) +
                          GB("，代码编辑框和实时预览均未改动。"),
                      false);
    return false;
  }
  if (!write_page_source(forms, page)) return false;
  ui::set_visible(forms, ui::main_control(forms, main_window::kHtmlEditor), true);
  return true;
}

// Once, until a write succeeds again, the information pane (brought to the
// front) says that the preview file could not be written and why. A missing
// test folder stays silent: the history menu removes it on purpose. The
// words speak of the test folder, not of the design, and stay when it goes.
void say_preview_not_written(platform::Forms& forms, const Text& path, std::error_code error) {
  if (error == std::errc::no_such_file_or_directory || state().preview_write_failure_said) return;
  state().preview_write_failure_said = true;
  ui::show_in_info_pane(forms, GB("实时预览的测试网页无法写入：") + path + GB("（") + write_error_text(error) +
                                   GB("）。实时预览暂不更新，其余功能照常。"));
}

// Never destroyed: the run's end, which may come among the exit handlers,
// stops its thread (forget_live_preview).
PreviewWriter& preview_writer() {
  static PreviewWriter* const writer = new PreviewWriter;
  return *writer;
}

}  // namespace

Text live_preview_path() { return state().run_dir + GB("/测试程序/Corvane动态测试.html"); }

namespace {

void show_written_preview(platform::Forms& forms);

// Hands the page to the preview writer: what changed in it since the last
// refresh, or, where that is not known, the whole page. False when the page
// cannot be read (the information pane says why).
bool hand_page_to_writer(platform::Forms& forms, size_t* page_bytes = nullptr) {
  // The page as the editor keeps it (no copy), and what changed in it since
  // the last refresh.
  const std::optional<PageLines> page = read_page_lines(forms);
  if (!page) return false;
  if (page_bytes) *page_bytes = page->page().size();
  const std::optional<std::vector<SpanChange>> changes = take_page_changes(forms);
  PreviewWriter& writer = preview_writer();
  PreviewJob job;
  job.mode = state().page_mode;
  job.path = live_preview_path();
  if (changes && writer.follows_page()) {
    job.changes.reserve(changes->size());
    for (const SpanChange& c : *changes)
      job.changes.push_back({c, Text(page->page().substr(c.bytes.new_from, c.bytes.new_to - c.bytes.new_from))});
  } else {
    job.whole = Text(page->page());
  }
  job.poster = forms.main_thread_poster();
  job.written = [&forms] { show_written_preview(forms); };
  writer.add(std::move(job));
  return true;
}

// What the writes done since the last call came to.
struct Shown {
  bool any = false;           // an outcome was there
  bool last_written = false;  // the newest write succeeded
  bool page_lost = false;     // the writer lost the page and was given it whole again
};

// The writer's outcomes, in order: a failure is said (once, as
// say_preview_not_written says it), and once a write succeeded the browser
// loads the file anew. A page the writer lost is handed to it whole.
Shown show_outcomes(platform::Forms& forms) {
  Shown shown;
  const Text* written = nullptr;
  const std::vector<PreviewOutcome> outcomes = preview_writer().take_outcomes();
  for (const PreviewOutcome& o : outcomes) {
    shown.any = true;
    shown.page_lost = o.page_lost;
    shown.last_written = o.written;
    if (o.page_lost) continue;
    if (!o.written) {
      say_preview_not_written(forms, o.path, o.error);
      continue;
    }
    state().preview_write_failure_said = false;
    written = &o.path;
  }
  if (written) forms.set_text(ui::main_control(forms, main_window::kLivePreviewBrowser), Prop::address, *written);
  if (shown.page_lost) hand_page_to_writer(forms);
  return shown;
}

void show_written_preview(platform::Forms& forms) { show_outcomes(forms); }

// Waits for every write asked for and shows what they came to; a page the
// writer lost is handed over whole and waited for in turn. `any` tells
// whether any outcome was there, `last_written` what the last write came to.
Shown show_all_written(platform::Forms& forms) {
  Shown all;
  for (;;) {
    preview_writer().wait();
    const Shown shown = show_outcomes(forms);
    all.any = all.any || shown.any;
    all.last_written = shown.last_written;
    if (!shown.page_lost) return all;
  }
}

}  // namespace

void refresh_live_preview_aside(platform::Forms& forms) {
  size_t bytes = 0;
  if (!hand_page_to_writer(forms, &bytes)) return;
  // A small page is written sooner than the step would hear it was: it is
  // waited for and shown at once.
  constexpr size_t kWrittenAtOnce = 32 * 1024;
  if (bytes < kWrittenAtOnce) show_all_written(forms);
}

bool finish_live_preview(platform::Forms& forms) { return show_all_written(forms).any; }

bool refresh_live_preview(platform::Forms& forms) {
  return hand_page_to_writer(forms) && show_all_written(forms).last_written;
}

void forget_live_preview() { preview_writer().forget(); }

bool generate_page_source_cn(platform::Forms& forms, const Text* replaces) {
  return run_generator(
      forms, [](ProgramState& s, const ComponentReader& r) { return corvane::generate_page_source_cn(s, r); },
      replaces);
}

bool generate_page_source_en(platform::Forms& forms, const Text* replaces) {
  return run_generator(
      forms, [](ProgramState& s, const ComponentReader& r) { return corvane::generate_page_source_en(s, r); },
      replaces);
}

void regenerate_page_and_preview(platform::Forms& forms) {
  if (!switch_checked(forms, main_window::kDynamicGenerationBox)) return;
  const ComponentRef editor = ui::main_control(forms, main_window::kHtmlEditor);
  forms.set_int(editor, Prop::width,
                forms.get_int(ui::main_control(forms, main_window::kProjectTabs), Prop::width) -
                    forms.get_int(ui::main_control(forms, main_window::kComponentBox), Prop::width) - 15);
  const bool written =
      state().page_mode == PageMode::chinese ? generate_page_source_cn(forms) : generate_page_source_en(forms);
  // A page that could not be set, or a preview file that could not be
  // written the first time, leaves the preview as it is; the message is on
  // the information page, which comes to the front instead.
  const bool said_before = state().preview_write_failure_said;
  if (written) refresh_live_preview(forms);
  const bool just_said = !said_before && state().preview_write_failure_said;
  forms.set_int(ui::main_control(forms, main_window::kInformationTabs), Prop::current_item,
                written && !just_said ? kLivePreviewPage : kInformationPage);
}

namespace {

// Sets `page` (GB2312) as the editor's whole text.
bool write_switched_page(platform::Forms& forms, const Text& text) {
  GeneratedPage page;
  page.page = text;
  page.editor = page_to_editor_text(page.page);
  return write_page_source(forms, page);
}

// The question before lines go into Chinese mode that it compiles
// otherwise: each named with its line number and text, at most kShown of them.
bool confirm_unkept_lines(platform::Forms& forms, const Text& english_page, const std::vector<int>& unkept) {
  constexpr size_t kShown = 12;
  const LineIndex lines(english_page);
  Text named;
  for (size_t k = 0; k < unkept.size() && k < kShown; ++k)
    named += GB("第") + std::to_string(unkept[k]) + GB("行：") +
             Text(trim_spaces_view(lines.line(english_page, unkept[k] - 1))) + "\r\n";
  if (unkept.size() > kShown) named += GB("……共") + std::to_string(unkept.size()) + GB("行\r\n");
  const platform::Answer answer = forms.services().message_box(
      GB("回到中文模式后，下列各行无法保持现在的意思：中文模式编译时会把其中的词语当作中文关键词翻译，"
         "编译出的网页与现在不同。\r\n") +
          named + GB("这些行会按原样留在代码中。选“确定”切换到中文模式，选“取消”留在英文模式，什么也不改变。"),
      GB("警告"), platform::Buttons::ok_cancel, platform::Icon::warning);
  return answer == platform::Answer::ok;
}

}  // namespace

bool translate_page_source_to_english(platform::Forms& forms) {
  state().page_before_english.clear();
  if (page_source_is_empty(forms)) return true;
  std::optional<Text> chinese = read_page_source(forms);
  if (!chinese) return false;
  if (!write_switched_page(forms, translate_html_page(*chinese))) return false;
  state().page_before_english = std::move(*chinese);
  if (switch_checked(forms, main_window::kDynamicGenerationBox)) refresh_live_preview(forms);
  return true;
}

bool translate_page_source_to_chinese(platform::Forms& forms) {
  if (page_source_is_empty(forms)) {
    state().page_before_english.clear();
    return true;
  }
  const std::optional<Text> english = read_page_source(forms);
  if (!english) return false;
  const BackTranslation back = translate_page_back(state().page_before_english, *english);
  if (!back.unkept_lines.empty() && !confirm_unkept_lines(forms, *english, back.unkept_lines)) return false;
  if (back.page != *english && !write_switched_page(forms, back.page)) return false;
  state().page_before_english.clear();
  return true;
}

}  // namespace corvane::designer
