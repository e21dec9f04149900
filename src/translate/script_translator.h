// Translation of Chinese-keyword script into JavaScript, line by line through
// the script word table. Pure functions over GB2312 texts; a word that no
// table row matches stays as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// The names a page or script file declares its own functions by that are
// also words of the script table (颜色, 变量 ...), sorted, each once. Such a
// function keeps its name in JavaScript, and so does a call by that name at
// the head of a line, so that the call reaches the user's function and not
// what the word means.
using OwnFunctionNames = std::vector<Text>;

// The name `line` declares a function by when that name is a word of the
// table, else "": in the text before the line's first "(", which holds no
// ".", the word after the word "函数" or "function", words parted by
// blanks.
Text own_function_declared(std::string_view line);

// The own function names the lines of `text` (at CR LF) declare.
OwnFunctionNames own_function_names(std::string_view text);

// A script text of one or more lines: each output line ends in CR LF. The
// text's own function names are its own declarations'.
Text translate_script_block(std::string_view text);

// The same appended to `out`, with the own function names of the page the
// text stands in: nothing for a text of blanks alone.
void append_script_block(Text& out, std::string_view text, const OwnFunctionNames& own);

// The own function names of a text gathered while it is translated, in the
// one walk over its lines: each line is translated with the names the lines
// up to it declare. A call at the head of a line by a word of the table
// that no line had declared yet is noted, the first time that word is met;
// once the text is walked, restart() tells where a word so noted turned out
// to be declared after all (rare: a call before the declaration of a
// function named by a word of the table), and the translation is made again
// from there with names(), so that the whole is what a translation with
// all the names gives.
class OwnNamesPass {
 public:
  // Takes the name `line` declares (own_function_declared) among the names.
  void note_declaration(std::string_view line);
  // The names gathered so far, sorted.
  const OwnFunctionNames& names() const { return names_; }
  // The line beginning at `line` (in the text the lines are cut from, which
  // lives until restart() is read) is translated from byte `out_at` of the
  // output on.
  void begin_line(const char* line, size_t out_at) {
    line_ = line;
    out_at_ = out_at;
  }
  // Where the translation is to be made again with names(): the first line
  // that asked about a word that is one of the names now, and where its
  // translation began; nullopt when no line did.
  struct Restart {
    const char* line;
    size_t out_at;
  };
  std::optional<Restart> restart() const;

 private:
  friend class OwnLookup;
  void add_name(std::string_view name);
  void note_missed(std::string_view word);
  struct Missed {
    std::string_view word;
    Restart first;  // the first line that asked about it
  };
  OwnFunctionNames names_;
  std::vector<Missed> missed_;  // sorted by word, each once
  const char* line_ = nullptr;
  size_t out_at_ = 0;
};

// The same as append_script_block, the names taken from `pass`, which
// notes the words it answered no to against the line begun last
// (begin_line, called before each line of the text).
void append_script_block(Text& out, std::string_view text, OwnNamesPass& pass);

// One line without a call, or a declaration holding "." and ";".
Text translate_script_expression(std::string_view expression);

// One part of an expression that holds blanks, word by word; the blanks
// between the words stay as they were.
Text translate_script_words(std::string_view part);

// One line holding "(" and ")".
Text translate_script_call_line(std::string_view line);

// A call target, a member or an argument text.
Text translate_script_call_target(std::string_view text);

}  // namespace corvane
