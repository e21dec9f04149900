// Where attributes stand in the tags of a page-source line. A key such as
// "宽度=" or "style=" counts only at an attribute's place in a tag (after
// the tag's name or another attribute, past the blanks between them), never
// inside another attribute's value: a button captioned "style=1" (value=style=1
// style=width:80px;...) keeps its caption when it is resized. Values run to
// the next blank or ">", or, in quotes, through the closing quote; blanks
// may stand around an attribute's "=".
//
// A component's element opening line names the component only in the value
// of its 身份= or id= attribute, and a style rule only in its selector
// ("#name {"): a check box captioned 身份 or DIV is not found in every
// element line of the page.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "codegen/source_lines.h"

namespace corvane {

// One attribute of a tag: byte offsets into the line.
struct TagAttribute {
  size_t name_at = 0, name_end = 0;    // the name, without its "="
  size_t value_at = 0, value_end = 0;  // the value as written (quotes included); empty without "="
  bool has_value = false;
  std::string_view name(std::string_view line) const { return line.substr(name_at, name_end - name_at); }
  std::string_view value(std::string_view line) const { return line.substr(value_at, value_end - value_at); }
  // The value without its quotes.
  std::string_view bare_value(std::string_view line) const;
};

// A tag that opens on the line: from its "<" to just after its ">" (the
// line's end when the line does not close it), with its attributes.
struct LineTag {
  size_t at = 0, end = 0;
  bool closed = false;  // ended by its own ">"
  std::vector<TagAttribute> attributes;
};

// Every tag that opens on the line ("<" followed by a name character), in
// line order; closing tags carry no attributes and are left out.
std::vector<LineTag> line_tags(std::string_view line);

// The tag that opens at byte `at` of `text` ("<" and a name), which may run
// over several lines: line breaks stand between its attributes as blanks do.
LineTag tag_at(std::string_view text, size_t at);

// The tag that opens at byte `at` of line `line` of the page, read as
// tag_at reads it over the lines that follow up to its ">", but over none
// from line `stop` on (the line that ends the tag's element block): a tag
// written by hand over several lines is one tag, and a ">" that never comes
// costs the block, not the page. Its offsets count in the page; `last` is
// the line its end stands on.
struct PageTag {
  LineTag tag;
  int last = 0;
};
PageTag tag_over_lines(const PageLines& lines, int line, size_t at, int stop);

// The attribute among `attributes` (those of a tag of `text`) that one of
// `keys` ("背景颜色=", "bgcolor=") names with a value, the first key first,
// the letter case of its name aside; nullptr when there is none.
const TagAttribute* attribute_named(std::string_view text, const std::vector<TagAttribute>& attributes,
                                    const std::vector<std::string_view>& keys);

// Whether the line opens a tag at all (holds "<" followed by a name
// character); lines that do not are style rules, captions, script.
bool line_holds_tag(std::string_view line);

// Where `key` stands at an attribute's place in the line at or after byte
// `from`: a key ending in "=" matches an attribute of that name with a
// value, any other key an attribute's name as a whole. Byte index of the
// key, or nullopt. A line without a tag answers as search_whole does, so
// that rule lines and lines a tag continues on are found as before.
std::optional<size_t> find_attribute_key(std::string_view line, std::string_view key, size_t from = 0);

// Where `key` ("宽度:", "width:") stands whole inside the value of the
// line's style attribute (`style_names`: "样式", "style"); on a line
// without a tag, anywhere whole. Byte index or nullopt.
std::optional<size_t> find_style_key(std::string_view line, std::string_view key,
                                     const std::vector<std::string_view>& style_names);

// Whether the line is one whose element block opener (one of `openers`)
// carries `name` as the value of its 身份= or id= attribute.
bool opens_element_named(std::string_view line, std::string_view name, const std::vector<std::string_view>& openers);

// Whether the line holds the selector of the style rule of `name`: "#name"
// whole and followed, past blanks, by "{", "," or the line's end.
bool holds_rule_selector(std::string_view line, std::string_view name);

}  // namespace corvane
