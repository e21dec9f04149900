// What a compiled or previewed page needs besides its translation: its
// character set declared, and the Chinese names the translator left.
#include <string>

#include "translate/compile.h"
#include "translate/html_translator.h"

namespace corvane {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first position at or after `from` where the ASCII `word` stands, in
// any letter case, at the start of a character; npos when there is none.
size_t find_ascii_nocase(std::string_view text, std::string_view word, size_t from = 0) {
  for (size_t i = character_start_from(text, from); i < text.size(); i += char_width_at(text, i)) {
    if (text.size() - i < word.size()) return std::string_view::npos;
    size_t k = 0;
    while (k < word.size() && lower(text[i + k]) == word[k]) ++k;
    if (k == word.size()) return i;
  }
  return std::string_view::npos;
}

// The position after the ">" that closes the tag beginning at `at`, or npos.
size_t after_tag(std::string_view text, size_t at) {
  const size_t close = find_text(text, ">", at);
  return close == std::string_view::npos ? close : close + 1;
}

// The tag named `name` ("<head"), whole (followed by ">" or a blank).
size_t find_tag(std::string_view text, std::string_view name) {
  for (size_t at = find_ascii_nocase(text, name); at != std::string_view::npos;
       at = find_ascii_nocase(text, name, at + 1)) {
    const size_t end = at + name.size();
    if (end < text.size() && (text[end] == '>' || text[end] == ' ' || text[end] == '\t' || text[end] == '\r'))
      return at;
  }
  return std::string_view::npos;
}

bool holds_lead_byte(std::string_view text) {
  for (char c : text)
    if (is_lead_byte(c)) return true;
  return false;
}

bool ends_name(char c) { return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '='; }

// The Chinese tag and attribute names of one translated line.
void collect_names(std::string_view line, std::vector<Text>& names) {
  for (size_t i = 0; i < line.size(); i += char_width_at(line, i)) {
    if (line[i] != '<') continue;
    size_t j = i + 1;
    if (j < line.size() && line[j] == '/') ++j;
    if (j >= line.size() || line[j] == '!') continue;
    size_t end = j;
    while (end < line.size() && !ends_name(line[end])) end += char_width_at(line, end);
    const std::string_view name = line.substr(j, end - j);
    if (!name.empty() && holds_lead_byte(name)) names.push_back(Text(line.substr(i, end - i)));
    if (name.empty()) continue;
    // The attribute words up to the tag's ">" outside double quotes.
    bool quoted = false;
    size_t word = end;
    for (size_t k = end; k <= line.size(); ++k) {
      const bool at_end = k == line.size();
      const char c = at_end ? '>' : line[k];
      if (c == '"') quoted = !quoted;
      if (quoted && !at_end) continue;
      if (c == ' ' || c == '>' || c == '\t') {
        std::string_view w = line.substr(word, k - word);
        const size_t equals = find_text(w, "=");
        if (equals != std::string_view::npos) w = w.substr(0, equals);
        w = trim_spaces_view(w);
        if (!w.empty() && w != "/" && holds_lead_byte(w)) names.push_back(Text(w));
        word = k + 1;
        if (c == '>') break;
      }
    }
  }
}

}  // namespace

Text declare_page_charset(std::string_view page) {
  if (page.empty()) return {};
  const size_t body = find_tag(page, "<body");
  const std::string_view head_part = page.substr(0, body == std::string_view::npos ? page.size() : body);
  if (find_ascii_nocase(head_part, "charset") != std::string_view::npos) return Text(page);
  static const std::string_view meta = "<META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";
  size_t at = std::string_view::npos;
  for (std::string_view tag : {"<head", "<html", "<!doctype"}) {
    const size_t found = find_tag(head_part, tag);
    if (found != std::string_view::npos) {
      at = after_tag(page, found);
      if (at != std::string_view::npos) break;
    }
  }
  if (at == std::string_view::npos) at = 0;
  Text out;
  out.reserve(page.size() + meta.size());
  out.append(page.substr(0, at));
  out.append(meta);
  out.append(page.substr(at));
  return out;
}

std::vector<UntranslatedLine> untranslated_names(std::string_view chinese_page) {
  std::vector<UntranslatedLine> found;
  const Text text = normalise_html_text(chinese_page);
  const Text& script_open = GB("<脚本");
  const Text& script_close = GB("</脚本");
  bool script_mode = false;
  int number = 0;
  // The lines are classed as the page translator classes them.
  for_each_piece(text, "\r\n", [&](std::string_view line) {
    ++number;
    bool tag_line = holds(line, "<") && holds(line, ">");
    const bool opens = tag_line && holds(line, script_open);
    const bool closes = tag_line && holds(line, script_close);
    if (script_mode && tag_line) tag_line = opens || closes;
    std::vector<Text> names;
    if (tag_line) {
      if (opens) script_mode = true;
      if (closes) script_mode = false;
      collect_names(translate_html_page(line), names);
    } else if (!script_mode) {
      // A tag not closed on its line passes as written.
      collect_names(line, names);
    }
    if (!names.empty()) found.push_back({number, std::move(names)});
  });
  return found;
}

Text untranslated_report(const std::vector<UntranslatedLine>& lines) {
  if (lines.empty()) return {};
  Text out;
  for (const UntranslatedLine& l : lines) {
    out += GB("   第") + std::to_string(l.line) + GB("行：未能翻译的中文标签或属性：");
    for (size_t i = 0; i < l.names.size(); ++i) {
      if (i) out += GB("、");
      out += l.names[i];
    }
    out += "\r\n";
  }
  out += GB("   编译完成，但有") + std::to_string(lines.size()) +
         GB("行的中文标签或属性未能翻译，请检查你的代码！\r\n");
  return out;
}

}  // namespace corvane
