// Texts across the Qt boundary: the program's texts are GB2312 (GBK) bytes,
// Qt holds UTF-16.
#pragma once

#include <optional>
#include <QList>
#include <QString>

#include "common/text.h"

namespace corvane::platform {

// GB2312 text to a QString. Bytes that do not form GBK characters are shown
// as U+FFFD rather than dropping the whole text.
QString to_qstring(std::string_view gb_text);

// GB2312 text to a QString; nullopt when the bytes are not valid GBK.
std::optional<QString> try_to_qstring(std::string_view gb_text);

// QString to GB2312; nullopt when a character cannot be held by GBK.
std::optional<Text> try_from_qstring(const QString& s);

// The code point ("U+2713") of the first character of `s` that GBK cannot
// hold, for messages that name it; "" when every character converts.
std::string unstorable_character(const QString& s);

// QString to GB2312 with every character GBK cannot hold written as "?".
// For display-only reads; never store such a text over good content.
Text from_qstring(const QString& s);

}  // namespace corvane::platform
