/*
 * Takes stored code records apart and turns their fields into page text. A record is split at the
 * field opener, and a field is then cut at its "=" or at a marker; search_text gives positions
 * from 1, with 0 for not found, which explains the "- 1" in the cuts. Further helpers turn fields
 * into style declarations, tag openers and fixed English words. escape_stored_value and
 * restore_stored_value are a pair: the first hides delimiters, markers and line breaks inside a
 * value so that splitting cannot mistake them, and the second brings them back when given the same
 * StoredValue.
 */
#include "codegen/records.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {

const Text& name_marker() { return GB("|qovtemr名称|"); }
const Text& content_start_marker() { return GB("qovtemr开始#￥%*"); }
const Text& content_end_marker() { return GB("qovtemr结束#￥%*"); }

std::vector<Text> code_record_fields(std::string_view record) { return split_at_delimiter(record, kFieldOpener); }

// Fields count from 1, and a number outside the record gives an empty text. The whole record is
// split on each call, so code_record_fields is the better choice for reading several fields.
Text code_record_field(std::string_view record, int n) {
  if (n < 1) return {};
  const std::vector<Text> fields = code_record_fields(record);
  return static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n - 1)] : Text();
}

// Keeps what stands before the marker; a field without the marker has no name and gives an empty
// text.
Text code_record_name(std::string_view name_field) {
  const int at = search_text(name_field, name_marker());
  return at > 0 ? Text(name_field.substr(0, static_cast<size_t>(at - 1))) : Text();
}

// For "width=120" the "=" is at position 6, so the key is the first 5 bytes and the value starts
// at offset 6. The result is a view into the field and must not outlive it.
std::string_view field_key(std::string_view field) {
  const int eq = search_text(field, "=");
  return eq > 0 ? field.substr(0, static_cast<size_t>(eq - 1)) : std::string_view();
}

// Only the first "=" separates, so "a=b=c" has the value "b=c". A field without "=" is returned
// whole, where value_after_equals returns an empty text.
std::string_view field_value(std::string_view field) {
  const int eq = search_text(field, "=");
  return eq > 0 ? field.substr(static_cast<size_t>(eq)) : field;
}

Text value_after_equals(std::string_view field) {
  const int eq = search_text(field, "=");
  return eq > 0 ? Text(field.substr(static_cast<size_t>(eq))) : Text();
}

// Counts bytes, not characters. The test also keeps substr from throwing when the count is past
// the end.
Text field_less(std::string_view field, size_t count) {
  return count < field.size() ? Text(field.substr(count)) : Text();
}

// "width=120" becomes "width:120px;".
Text geometry_declaration(std::string_view field) {
  Text declaration(field_key(field));
  declaration += ':';
  declaration += field_value(field);
  declaration += "px;";
  return declaration;
}

Text size_declaration(std::string_view field) { return trim_spaces(geometry_declaration(field)); }

// Cuts after the six digits: in "color=#FF0000 x" the "=#" is at position 6, and 6 + 7 = 13 bytes
// is just "color=#FF0000". A field without "=#" is returned whole.
std::string_view colour_field_through_digits(std::string_view field) {
  const int at = search_text(field, "=#");
  return at > 0 ? leading_whole_characters(field, static_cast<size_t>(at) + 7) : field;
}

const std::array<PlayerStyle, 6>& player_styles() {
  static const std::array<PlayerStyle, 6> styles = {{
      {gb("正常面板"), "console"},
      {gb("较小面板"), "smallconsole"},
      {gb("播放按钮"), "playbutton"},
      {gb("暂停按钮"), "pausecutton"},
      {gb("停止按钮"), "stopbutton"},
      {gb("音量按钮"), "volumelever"},
  }};
  return styles;
}

// The word may stand anywhere in the field, so a key before it does no harm. The view points into
// the static table and stays valid; an unknown style gives an empty one.
std::string_view player_controls_value(std::string_view style_field) {
  for (const auto& [word, control] : player_styles())
    if (holds(style_field, word)) return control;
  return {};
}

std::string_view truth_word(std::string_view field) { return holds(field, GB("真")) ? "true" : "false"; }

bool writes_player_hidden(std::string_view hidden_field) { return holds(hidden_field, GB("真")); }

// Compares the whole field, unlike the lookups above, so a key or blank around the word leads to
// the plain button. The text stops at "value=" and the caller goes on from there.
std::string_view english_button_opener(std::string_view type_field) {
  if (type_field == GB("提交按钮")) return "<INPUT type=Submit value=";
  if (type_field == GB("撤销按钮")) return "<INPUT type=Reset value=";
  return "<INPUT type=Button  value=";
}

Text choice_box_opener(bool radio, PageMode mode) {
  if (mode == PageMode::english) return radio ? GB("<INPUT type=Radio name=单选组") : Text("<INPUT type=Checkbox");
  return radio ? GB("<输入域 类型=单选框 名称=单选组") : GB("<输入域 类型=选择框");
}

// Without a "|" the whole field is the name.
Text RecordFields::handler_name() const {
  const Text& first = (*this)[1];
  const int at = search_text(first, "|");
  return at > 0 ? first.substr(0, static_cast<size_t>(at - 1)) : first;
}

// The end marker is searched from the back, so the content runs to the last one in the block.
Text combo_items_text_of_block(std::string_view block) {
  const int start = search_text(block, content_start_marker());
  const int end = search_text_backward(block, content_end_marker());
  if (start < 1 || end < 1) return {};
  const size_t from = static_cast<size_t>(start - 1) + content_start_marker().size();
  const size_t to = static_cast<size_t>(end - 1);
  // Covers an empty content and an end marker that lies before the start, where the unsigned
  // subtraction would wrap.
  return to > from ? Text(block.substr(from, to - from)) : Text();
}

namespace {

// Each escape is this prefix and one letter from escape_codes.
constexpr std::string_view kEscape = "qovtemr%";

struct EscapeCode {
  Text plain;
  char letter;
};

// The texts that are escaped, longest first where one starts another.
const std::array<EscapeCode, 8>& escape_codes() {
  // The letters are part of the stored form: changing one makes values already stored restore
  // wrongly. No plain text may be empty, as begins_escape reads its first byte.
  static const std::array<EscapeCode, 8> codes = {{
      {Text(kFieldOpener), 'd'},
      {name_marker(), 'm'},
      {content_start_marker(), 's'},
      {content_end_marker(), 'e'},
      {Text(kEscape), '%'},
      {"\r", 'r'},
      {"\n", 'n'},
      {"-", 'h'},
  }};
  return codes;
}

// Whether `where` escapes the text of the code with `letter`: a header
// field keeps its line and pieces, a table cell also its row and cells, a
// content its block (its line breaks are its own).
bool escapes(StoredValue where, char letter) {
  // A "-" is thus escaped in a table cell but kept in a header field.
  switch (where) {
    case StoredValue::header_field: return letter != 'h' && letter != 's' && letter != 'e';
    case StoredValue::table_cell: return true;
    case StoredValue::content: return letter == 's' || letter == 'e' || letter == '%';
  }
  return false;
}

bool starts_at(std::string_view text, size_t i, std::string_view what) {
  // The start is checked before the subtraction, so an offset past the end gives false instead of
  // wrapping.
  return i <= text.size() && text.size() - i >= what.size() && text.compare(i, what.size(), what) == 0;
}

// Whether byte `c` is the first byte of an escaped text: at any other byte
// no code can start, so most of a value is copied without trying them.
bool begins_escape(char c) {
  // The cast matters because the bytes of Chinese characters are negative where char is signed,
  // and would index before the array.
  static const std::array<bool, 256> first_bytes = [] {
    std::array<bool, 256> table{};
    for (const EscapeCode& code : escape_codes()) table[static_cast<unsigned char>(code.plain[0])] = true;
    return table;
  }();
  return first_bytes[static_cast<unsigned char>(c)];
}

}  // namespace

Text escape_stored_value(std::string_view value, StoredValue where) {
  if (std::none_of(value.begin(), value.end(), begins_escape)) return Text(value);
  Text out;
  out.reserve(value.size());
  size_t i = 0;
  while (i < value.size()) {
    const EscapeCode* hit = nullptr;
    if (begins_escape(value[i])) {
      for (const EscapeCode& code : escape_codes()) {
        if (!escapes(where, code.letter)) continue;
        // A content's "qovtemr%" is escaped only where it would read as an
        // escape: before "s", "e" or "%".
        if (where == StoredValue::content && code.letter == '%' &&
            !(starts_at(value, i + kEscape.size(), "s") || starts_at(value, i + kEscape.size(), "e") ||
              starts_at(value, i + kEscape.size(), "%")))
          continue;
        if (starts_at(value, i, code.plain)) {
          hit = &code;
          break;
        }
      }
    }
    // The prefix itself has to be escaped: a cell holding the literal text "qovtemr%h" is stored
    // as "qovtemr%%h"; unescaped, it would come back as "-".
    if (hit) {
      out += kEscape;
      out += hit->letter;
      i += hit->plain.size();
    } else {
      // Steps over a whole character, so the second byte of a Chinese character is never taken for
      // the start of a delimiter.
      const size_t w = char_width_at(value, i);
      out.append(value.substr(i, w));
      i += w;
    }
  }
  return out;
}

Text restore_stored_value(std::string_view stored, StoredValue where) {
  if (search_text(stored, kEscape) < 1) return Text(stored);
  Text out;
  out.reserve(stored.size());
  size_t i = 0;
  while (i < stored.size()) {
    // A prefix at the very end has no letter after it and is copied as plain text.
    if (starts_at(stored, i, kEscape) && i + kEscape.size() < stored.size()) {
      const char letter = stored[i + kEscape.size()];
      const EscapeCode* hit = nullptr;
      // Content accepts only the letters it escapes itself, so a "qovtemr%n" in it, left alone
      // when stored, also stays as it is here.
      for (const EscapeCode& code : escape_codes())
        if (code.letter == letter && (where != StoredValue::content || escapes(where, letter))) hit = &code;
      if (hit) {
        out += hit->plain;
        // Moves past prefix and letter together and does not look at the restored text again, so
        // "qovtemr%%h" yields "qovtemr%h" and not a "-".
        i += kEscape.size() + 1;
        continue;
      }
    }
    const size_t w = char_width_at(stored, i);
    out.append(stored.substr(i, w));
    i += w;
  }
  return out;
}

}  // namespace corvane
