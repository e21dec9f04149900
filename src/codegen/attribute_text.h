// Attribute values as every writer of page source writes them: the page
// generators, the code inserters and the property patchers. A value that
// would end or break a bare attribute value (a blank, a tab, ">", a double
// quote or "=", or a leading single quote) goes in double quotes, with a
// double quote inside written as &quot;; any other value stays bare, so
// that pages without such values read as they always did. CR and LF would
// split the tag's line: they are dropped.
#pragma once

#include <string_view>

#include "common/text.h"

namespace corvane {

// The value without CR and LF.
Text without_line_breaks(std::string_view value);

// The value as written after its "=": bare or quoted as above; `always`
// quotes it whatever it holds (paths and link addresses).
Text attribute_text(std::string_view value, bool always = false);

// A code record's attribute field (a blank, the key, "=" and the value, as
// " 说明=我的 图片") with its value written by attribute_text. A field
// without "=" stays as it is.
Text attribute_field_text(std::string_view field, bool always = false);

}  // namespace corvane
