#include "translate/script_translator.h"

#include <algorithm>

#include "translate/keyword_tables.h"
#include "translate/split_walk.h"

namespace corvane {

// How a line asks whether a word of the table is an own function name: of a
// list that is whole, or of an OwnNamesPass still gathering them, which
// notes the words it answered no to.
class OwnLookup {
 public:
  explicit OwnLookup(const OwnFunctionNames& names) : names_(names) {}
  // With `declaring`, the names the lines declare are taken as they are met.
  OwnLookup(OwnNamesPass& pass, bool declaring) : names_(pass.names_), pass_(&pass), declaring_(declaring) {}

  bool holds(std::string_view word) const {
    if (!names_.empty() && std::binary_search(names_.begin(), names_.end(), word)) return true;
    if (pass_ && !word.empty()) pass_->note_missed(word);
    return false;
  }
  // Whether the lines' declarations are to be taken.
  bool declaring() const { return declaring_; }
  // A line declares a function by `name`, a word of the table.
  void declared(std::string_view name) const {
    if (declaring_) pass_->add_name(name);
  }
  // The pass, if the names are gathered.
  OwnNamesPass* pass() const { return pass_; }

 private:
  const OwnFunctionNames& names_;
  OwnNamesPass* pass_ = nullptr;
  bool declaring_ = false;
};

namespace {

using translate_detail::ascii_bytes_begin_characters;
using translate_detail::AsciiHeld;
using translate_detail::ByteWalk;
using translate_detail::CharacterWalk;
using translate_detail::ends_with;
using translate_detail::for_each_delimited_piece;
using translate_detail::for_each_piece;
using translate_detail::for_each_piece_keeping_remainder;

// Every walk below finds its ASCII characters by `Walk`: the byte search on a
// text that allows it (a GB2312 text always does), the character walk
// otherwise. with_walk calls f with the one that is right for `text`.
template <typename F>
void with_walk(std::string_view text, F&& f) {
  if (ascii_bytes_begin_characters(text)) {
    f(ByteWalk{});
  } else {
    f(CharacterWalk{});
  }
}

// The declaration keyword with the blank that ends it.
const Text& declaration_keyword() { return GB("变量 "); }

// The script table's value for `word`, already trimmed. Indented lines give
// many empty words: the empty word's value is looked up once.
std::optional<std::string_view> script_word_value(std::string_view word) {
  if (word.empty()) {
    static const std::optional<std::string_view> empty_value = find_keyword(KeywordTable::script_word, {});
    return empty_value;
  }
  return find_keyword(KeywordTable::script_word, word);
}

// trim_leading_spaces_view, the blanks that indent most lines skipped here
// without a call.
std::string_view trim_leading(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return trim_leading_spaces_view(text.substr(i));
}

// trim_spaces_view by the same leading cut.
std::string_view trim(std::string_view text) { return trim_trailing_spaces_view(trim_leading(text)); }

// `word` looked up trimmed: the row's value, or the word as written.
void append_word(Text& out, std::string_view word) {
  const auto value = script_word_value(trim(word));
  out += value ? *value : word;
}

// True when the text's leading keyword, after any indentation, is the
// declaration keyword; a keyword inside a word («我的变量») does not count.
// The few bytes are compared here: a library compare costs more.
bool is_declaration(std::string_view text) {
  const std::string_view body = trim_leading(text);
  const Text& keyword = declaration_keyword();
  if (body.size() < keyword.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i)
    if (body[i] != keyword[i]) return false;
  return true;
}

// Whether the trimmed word declares a function: "函数" or "function".
// Most words are told by their length alone.
bool is_function_keyword(std::string_view word) {
  if (word.size() == 8) return word == "function";
  return word.size() == 4 && word == GB("函数");
}

// Follows the words of a text parted by blanks: the word after a function
// keyword is the name the function is declared by. That name is the user's
// own, as the page's event attributes call it, and stays as written even
// when it is a word of the table (颜色, 变量).
class DeclaredName {
 public:
  // Whether the next word, trimmed, is such a name.
  bool names(std::string_view trimmed) {
    if (after_keyword_ && !trimmed.empty()) {
      after_keyword_ = false;
      return true;
    }
    if (is_function_keyword(trimmed)) after_keyword_ = true;
    return false;
  }

 private:
  bool after_keyword_ = false;
};

// The declaration with its leading keyword replaced by "var".
void append_declaration(Text& out, std::string_view text) {
  const std::string_view body = trim_leading(text);
  out += text.substr(0, text.size() - body.size());  // the indentation
  out += "var";
  // The keyword is four bytes; its blank stays.
  out += body.substr(declaration_keyword().size() - 1);
}

// `held` answers for the text as its AsciiHeld does.
template <typename Held>
bool holds_operator(std::string_view text, const Held& held) {
  return held('+') || held('-') || holds(text, GB("×")) || holds(text, GB("÷"));
}

// Whether `name`, a word of the table, is an own function name.
bool is_own(const OwnLookup* own, std::string_view name) { return own && own->holds(name); }

template <typename Walk>
void append_expression(Text& out, std::string_view expression);
template <typename Walk>
void append_call_target(Text& out, std::string_view text, const OwnLookup* own = nullptr);

// One ";"-separated statement of a call line's part, not a declaration;
// `held` answers for it as its AsciiHeld does, and `part_has_brace` tells
// whether the whole part holds "{".
template <typename Walk>
void append_call_statement(Text& out, std::string_view s, const typename Walk::Held& held, bool part_has_brace) {
  if (!held('.')) {
    out += s;
    return;
  }
  if (!part_has_brace) {
    // An argument closed on this statement, «a.b)»: translated as a target,
    // its ")" kept. Anything else (a member after a call, an assignment)
    // is translated word by word so that nothing of it is lost.
    if (ends_with(s, ")")) {
      append_call_target<Walk>(out, s.substr(0, s.size() - 1));
      out += ')';
    } else {
      append_expression<Walk>(out, s);
    }
    return;
  }
  if (holds_operator(s, held)) {
    append_expression<Walk>(out, s);
    return;
  }
  const size_t dot = Walk::find(s, '.', 0);
  out += s.substr(0, dot);
  out += '.';
  append_call_target<Walk>(out, s.substr(dot + 1));
}

template <typename Walk>
void append_words(Text& out, std::string_view part) {
  DeclaredName declared;
  for_each_piece_keeping_remainder<Walk>(part, " ", [&, first = true](std::string_view word, bool) mutable {
    if (!first) out += ' ';
    first = false;
    if (declared.names(trim(word))) {
      out += word;
    } else {
      append_word(out, word);
    }
  });
}

template <typename Walk>
void append_expression(Text& out, std::string_view expression) {
  for_each_delimited_piece<Walk>(expression, ".", [&](std::string_view part, bool, bool last) {
    const std::string_view trimmed = trim(part);
    if (Walk::find(trimmed, ' ', 0) != std::string_view::npos) {
      append_words<Walk>(out, part);
    } else {
      const auto value = script_word_value(trimmed);
      out += value ? *value : part;
    }
    if (!last) out += '.';
  });
}

template <typename Walk>
void append_call_line(Text& out, std::string_view line, const OwnLookup* own) {
  using Held = typename Walk::Held;
  size_t k = 0;
  for_each_piece_keeping_remainder<Walk>(line, "(", [&](std::string_view part, bool) {
    if (k++ == 0) {
      append_call_target<Walk>(out, part, own);
      out += '(';
      return;
    }
    if (k >= 3) out += '(';
    const Held part_held(part);
    if (!part_held(';')) {
      out += part;  // not translated
      return;
    }
    const bool brace = part_held('{');
    for_each_delimited_piece<Walk>(part, ";", [&](std::string_view s, bool closed, bool last) {
      // Each statement gets back the ";" that ended it, except a last plain
      // statement that opens a block.
      bool opens_block = false;
      if (is_declaration(s)) {
        append_declaration(out, trim_leading(s));
      } else {
        const Held held(s);
        append_call_statement<Walk>(out, s, held, brace);
        opens_block = last && !held('.') && held('{');
      }
      if (closed && !opens_block) out += ';';
    });
  });
}

// `own`, given for the text before a line's first "(", names the page's own
// functions: such a name standing there as a word stays as written.
template <typename Walk>
void append_call_target(Text& out, std::string_view text, const OwnLookup* own) {
  // The trimmed text only chooses the case and is the single word looked up;
  // the words are cut from the text as given, so an indented line keeps its
  // leading blanks (they become empty words, which translate to nothing).
  const std::string_view t = trim(text);
  const typename Walk::Held held(t);
  const bool blank = held(' '), dot = held('.');
  if (blank && dot) {
    // The words before the first ".", each followed by a blank; the blanks
    // that end them all go before the "." and the member after it, looked
    // up as one word.
    const size_t first_dot = Walk::find(text, '.', 0);
    const size_t start = out.size();
    for_each_piece<Walk>(text.substr(0, first_dot), ' ', [&](std::string_view word) {
      append_word(out, word);
      out += ' ';
    });
    out.resize(start + trim_trailing_spaces_view(std::string_view(out).substr(start)).size());
    out += '.';
    append_word(out, text.substr(first_dot + 1));
    return;
  }
  if (dot || blank) {
    const char separator = dot ? '.' : ' ';
    bool first = true, named = false;
    DeclaredName declared;
    for_each_piece<Walk>(text, separator, [&](std::string_view word) {
      if (!first) out += separator;
      first = false;
      const std::string_view trimmed = trim(word);
      if (!dot && declared.names(trimmed)) {
        // The head of a line holding no "." is what own_function_declared
        // reads: its first declared name is the line's.
        if (own && own->declaring() && !named && script_word_value(trimmed)) own->declared(trimmed);
        named = true;
        out += word;
        return;
      }
      // Only a word of the table is asked about: an own name is one.
      const auto value = script_word_value(trimmed);
      out += value && (dot || !is_own(own, trimmed)) ? *value : word;
    });
    return;
  }
  const auto value = script_word_value(t);
  out += value && !is_own(own, t) ? *value : text;
}

// One line of a script block; `held` is its AsciiHeld.
template <typename Walk>
void append_line(Text& out, std::string_view line, const AsciiHeld& held, const OwnLookup* own) {
  const bool paren_open = held('('), paren_close = held(')');
  const bool declaration = is_declaration(line);
  if (declaration && !paren_open && !paren_close) {
    if (held('.') && held(';')) {
      append_expression<Walk>(out, line);
    } else {
      append_declaration(out, line);
    }
  } else if (paren_open && paren_close) {
    append_call_line<Walk>(out, line, own);
  } else if (!declaration) {
    append_expression<Walk>(out, line);
  } else {
    out += line;  // a declaration with one kind of parenthesis only
  }
}

// The own name a trimmed line declares, its parts found by `Walk`. The
// line's head, before its first "(", is what both ways of translating a
// line (as a call line, or word by word) read as blank-parted words.
template <typename Walk>
Text declared_own_name(std::string_view line) {
  const size_t paren = Walk::find(line, '(', 0);
  if (paren == std::string_view::npos) return {};
  const std::string_view head = line.substr(0, paren);
  if (Walk::find(head, '.', 0) != std::string_view::npos) return {};
  // Without the bytes of a function keyword no word of the head is one.
  if (head.find(GB("函数")) == std::string_view::npos && head.find("function") == std::string_view::npos) return {};
  DeclaredName declared;
  std::string_view name;
  for_each_piece<Walk>(head, ' ', [&](std::string_view word) {
    const std::string_view trimmed = trim(word);
    if (declared.names(trimmed) && name.empty()) name = trimmed;
  });
  return !name.empty() && script_word_value(name) ? Text(name) : Text();
}

// The text `append` (a template over the walk) makes of `text`.
template <typename Append>
Text appended(std::string_view text, Append&& append) {
  Text out;
  with_walk(text, [&](auto walk) { append(walk, out, text); });
  return out;
}

}  // namespace

Text own_function_declared(std::string_view line) {
  const std::string_view trimmed = trim_spaces_view(line);
  // A line without a "(" byte holds no "(" character: most lines end here.
  if (trimmed.find('(') == std::string_view::npos) return {};
  bool bytes_begin_characters = false;
  [[maybe_unused]] const AsciiHeld held(trimmed, bytes_begin_characters);
  return bytes_begin_characters ? declared_own_name<ByteWalk>(trimmed) : declared_own_name<CharacterWalk>(trimmed);
}

OwnFunctionNames own_function_names(std::string_view text) {
  OwnFunctionNames names;
  for_each_piece(text, kCrLf, [&](std::string_view line) {
    Text name = own_function_declared(line);
    if (!name.empty()) names.push_back(std::move(name));
  });
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

namespace {

// One line of a script text onto `out`, without its CR LF. When `own`
// takes declarations, the name the line declares is taken among the names:
// a line holding "(" and ")" is a call line, whose head is read as
// own_function_declared reads it as it is translated; a line holding "("
// alone is read here. The line's one walk tells which.
void append_script_line(Text& out, std::string_view line, const OwnLookup& own) {
  bool bytes_begin_characters = false;
  const AsciiHeld held(line, bytes_begin_characters);
  if (own.declaring()) {
    own.pass()->begin_line(line.data(), out.size());
    if (held('(') && !held(')')) {
      const std::string_view trimmed = trim(line);
      const Text name =
          bytes_begin_characters ? declared_own_name<ByteWalk>(trimmed) : declared_own_name<CharacterWalk>(trimmed);
      if (!name.empty()) own.declared(name);
    }
  }
  if (bytes_begin_characters) {
    append_line<ByteWalk>(out, line, held, &own);
  } else {
    append_line<CharacterWalk>(out, line, held, &own);
  }
}

// The lines of a trimmed script text onto `out`, each ended by CR LF.
void append_script_lines(Text& out, std::string_view trimmed, const OwnLookup& own) {
  for_each_piece(trimmed, kCrLf, [&](std::string_view line) {
    append_script_line(out, line, own);
    out += kCrLf;
  });
}

}  // namespace

void OwnNamesPass::note_declaration(std::string_view line) {
  // The character walk finds what own_function_declared finds, on any text.
  const Text name = declared_own_name<CharacterWalk>(trim_spaces_view(line));
  if (!name.empty()) add_name(name);
}

void OwnNamesPass::add_name(std::string_view name) {
  const auto at = std::lower_bound(names_.begin(), names_.end(), name);
  if (at == names_.end() || *at != name) names_.emplace(at, name);
}

void OwnNamesPass::note_missed(std::string_view word) {
  // Few words of the table begin call lines: the list stays short.
  const auto at = std::lower_bound(missed_.begin(), missed_.end(), word,
                                   [](const Missed& m, std::string_view w) { return m.word < w; });
  if (at == missed_.end() || at->word != word) missed_.insert(at, {word, {line_, out_at_}});
}

std::optional<OwnNamesPass::Restart> OwnNamesPass::restart() const {
  std::optional<Restart> first;
  if (names_.empty()) return first;
  for (const Missed& m : missed_)
    if ((!first || m.first.out_at < first->out_at) && std::binary_search(names_.begin(), names_.end(), m.word))
      first = m.first;
  return first;
}

Text translate_script_block(std::string_view text) {
  const std::string_view trimmed = trim_spaces_view(text);
  Text out;
  out.reserve(trimmed.size() + trimmed.size() / 4);
  OwnNamesPass pass;
  append_script_lines(out, trimmed, OwnLookup(pass, true));
  if (const auto restart = pass.restart()) {
    // The lines from the first that called a function declared further on
    // are translated again, with every name.
    out.resize(restart->out_at);
    const size_t at = static_cast<size_t>(restart->line - trimmed.data());
    append_script_lines(out, trimmed.substr(at), OwnLookup(pass.names()));
  }
  return out;
}

void append_script_block(Text& out, std::string_view text, const OwnFunctionNames& own) {
  append_script_lines(out, trim_spaces_view(text), OwnLookup(own));
}

void append_script_block(Text& out, std::string_view text, OwnNamesPass& pass) {
  append_script_lines(out, trim_spaces_view(text), OwnLookup(pass, false));
}

Text translate_script_expression(std::string_view expression) {
  return appended(expression,
                  [](auto walk, Text& out, std::string_view text) { append_expression<decltype(walk)>(out, text); });
}

Text translate_script_words(std::string_view part) {
  return appended(part, [](auto walk, Text& out, std::string_view text) { append_words<decltype(walk)>(out, text); });
}

Text translate_script_call_line(std::string_view line) {
  return appended(
      line, [](auto walk, Text& out, std::string_view text) { append_call_line<decltype(walk)>(out, text, nullptr); });
}

Text translate_script_call_target(std::string_view text) {
  return appended(text, [](auto walk, Text& out, std::string_view t) { append_call_target<decltype(walk)>(out, t); });
}

}  // namespace corvane
