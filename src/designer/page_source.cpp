#include "designer/page_source.h"

#include <algorithm>
#include <string>

#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "translate/html_translator.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace corvane::designer {

using platform::Prop;

namespace {

platform::CodeEditor* html_editor(platform::Forms& forms) {
  return forms.editor(ui::main_control(forms, main_window::kHtmlEditor));
}

}  // namespace

void show_information(platform::Forms& forms, const Text& text) {
  ui::show_document_message(forms, Dialect::html, text, ui::MessageCause::other, false);
}

void show_refusal(platform::Forms& forms, const Text& text, MessageCause cause) {
  ui::show_document_message(forms, Dialect::html, text, cause, false);
  forms.set_int(ui::main_control(forms, main_window::kInformationTabs), Prop::current_item, 0);
}

namespace {

// Whether the text of `c` (a table's: every cell's) can be stored in GB2312.
bool text_storable(platform::Forms& forms, ComponentRef c) {
  const std::vector<ComponentRef>& tables = state().design.components_of(ComponentKind::table);
  if (std::find(tables.begin(), tables.end(), c) == tables.end())
    return forms.try_get_text(c, Prop::caption).has_value();
  const int rows = forms.get_int(c, Prop::row_count), columns = forms.get_int(c, Prop::column_count);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      if (!forms.try_grid_cell(c, row, column)) return false;
  return true;
}

}  // namespace

void show_text_refusal(platform::Forms& forms, ComponentRef component, const Text& text, bool bring_forward) {
  ui::show_checked_message(
      forms, Dialect::html, MessageCause::component_text,
      [&forms, component, text](const MessageChange& change) -> std::optional<Text> {
        if (change.component != component) return text;
        if (!forms.is_live(component) || text_storable(forms, component)) return std::nullopt;
        return text;
      },
      bring_forward);
}

void check_text_refusal(platform::Forms& forms, ComponentRef component) {
  MessageChange change;
  change.component = component;
  ui::check_document_message(forms, Dialect::html, MessageCause::component_text, change);
}

Text unstorable_words(std::string_view code_point) {
  Text words = GB("有无法以GB2312保存的字符");
  if (!code_point.empty()) words += GB("（") + Text(code_point) + GB("）");
  return words;
}

void forget_design_information(platform::Forms& forms) { ui::forget_document_message(forms, Dialect::html); }

namespace {

void say_unstorable(platform::Forms& forms, platform::CodeEditor& editor) {
  const UnstorableCharacter bad = find_unstorable_character(editor.utf8_text());
  ui::show_document_message(forms, Dialect::html,
                            GB("代码编辑框第") + std::to_string(bad.line) + GB("行") +
                                unstorable_words(bad.code_point) + GB("，代码和实时预览均未改动。"),
                            ui::MessageCause::unstorable_text, false);
}

}  // namespace

// A whole read that succeeds shows that the page holds no such character
// any more: the message that said so goes.
std::optional<Text> read_page_source(platform::Forms& forms) {
  platform::CodeEditor* editor = html_editor(forms);
  if (!editor) return Text();
  if (std::optional<Text> text = editor->text()) {
    ui::forget_unstorable_text_message(forms, Dialect::html);
    return text;
  }
  say_unstorable(forms, *editor);
  return std::nullopt;
}

std::optional<PageLines> read_page_lines(platform::Forms& forms) {
  platform::CodeEditor* editor = html_editor(forms);
  if (!editor) return PageLines(std::string_view());
  const Text* text = editor->text_ref();
  if (!text) {
    say_unstorable(forms, *editor);
    return std::nullopt;
  }
  ui::forget_unstorable_text_message(forms, Dialect::html);
  return PageLines(*text, editor->text_lines());
}

std::optional<std::vector<Text>> read_page_source_lines(platform::Forms& forms) {
  std::optional<Text> text = read_page_source(forms);
  if (!text) return std::nullopt;
  return split_at_delimiter(*text, "\r\n");
}

namespace {

void show_unconvertible(platform::Forms& forms, int line, const Text& bytes) {
  show_information(forms, GB("页面代码第") + std::to_string(line) + GB("行有无法转换的字符（") + bytes_as_hex(bytes) +
                              GB("），代码编辑框和实时预览均未改动。"));
}

}  // namespace

bool write_page_source(platform::Forms& forms, const GeneratedPage& page) {
  if (!page.editor.ok) {
    show_unconvertible(forms, page.editor.bad_line, page.editor.bad_bytes);
    return false;
  }
  platform::CodeEditor* editor = html_editor(forms);
  if (!editor) return false;
  editor->set_utf8_text(page.editor.utf8);
  editor->remember_text(page.page);
  return true;
}

bool write_page_source_lines(platform::Forms& forms, const std::vector<Text>& lines) {
  GeneratedPage page;
  page.page = join_lines(lines, "\r\n");
  if (page.page.empty()) return false;
  page.editor = page_to_editor_text(page.page);
  return write_page_source(forms, page);
}

namespace {

// What a patch whose edits lie apart changes in the page `index` splits, in
// lines and bytes; nullopt when an edit joins the page's last line, which
// has no CR LF (the page's lines are then found anew).
std::optional<std::vector<SpanChange>> patch_changes(const LineIndex& index, const PagePatch& patch) {
  const int n = index.size();
  const bool last_line_open = n > 0 && index.end(n - 1) == index.start(n);
  ChangeLog made;
  const auto& edits = patch.edits();
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
    const int first = std::clamp(e->first, 0, n);
    const int count = std::clamp(e->count, 0, n - first);
    if (first == n && last_line_open && !e->text.empty()) return std::nullopt;
    made.add(first, count, LineIndex(e->text).size(), index.start(first), index.start(first + count), e->text.size());
  }
  return made.changes();
}

}  // namespace

bool write_page_patch(platform::Forms& forms, const PageLines& lines, const PagePatch& patch) {
  if (patch.empty()) return true;
  PatchConversion texts = patch_to_editor_texts(patch);
  if (!texts.ok) {
    show_unconvertible(forms, texts.bad_line, texts.bad_bytes);
    return false;
  }
  platform::CodeEditor* editor = html_editor(forms);
  if (!editor) return false;
  std::vector<platform::LineReplacement> replacements;
  replacements.reserve(patch.edits().size());
  for (size_t k = 0; k < patch.edits().size(); ++k) {
    const LineEdit& e = patch.edits()[k];
    const int first = lines.editor_line(e.first);
    replacements.push_back({first, lines.editor_line(e.first + e.count) - first, std::move(texts.utf8[k])});
  }
  // When the editor is known to hold the page `lines` was read from, and
  // the edits lie apart, its new text is the patched page (every GB2312
  // character converts to UTF-8 and back byte for byte), which then need
  // not be converted again when the next step reads it. The known text and
  // its line index are patched in place, so that neither the page nor its
  // lines are made anew, and the editor is told what the patch changed.
  const bool known = patch.edits_apart() && editor->text_known_as(lines.page());
  Text page;
  LineIndex index;
  const bool taken = known && lines.page().data() != nullptr && editor->take_text(page, index);
  const std::optional<std::vector<SpanChange>> changes = taken ? patch_changes(index, patch) : std::nullopt;
  editor->replace_lines(replacements);
  if (taken) {
    apply_patch_in_place(page, index, patch);
    if (changes) editor->remember_text(std::move(page), std::move(index), *changes);
    else editor->remember_text(std::move(page));
  } else if (known) {
    editor->remember_text(apply_patch(lines, patch));
  }
  return true;
}

std::optional<std::vector<SpanChange>> take_page_changes(platform::Forms& forms) {
  platform::CodeEditor* editor = html_editor(forms);
  if (!editor) return std::nullopt;
  return editor->take_text_changes();
}

bool page_source_is_empty(platform::Forms& forms) {
  platform::CodeEditor* editor = html_editor(forms);
  return !editor || editor->length() == 0;
}

std::optional<Text> translate_html_to_english(platform::Forms& forms) {
  std::optional<Text> text = read_page_source(forms);
  if (!text) return std::nullopt;
  return translate_html_page(*text);
}

}  // namespace corvane::designer
