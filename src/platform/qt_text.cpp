/*
 * Carries text between GB2312 bytes and QString, with UTF-8 as the step between. Each direction
 * has a strict form that gives nullopt on failure, and a lenient one that converts the whole text
 * at once and goes character by character only when that fails.
 */
#include "platform/qt_text.h"

namespace corvane::platform {

QString to_qstring(std::string_view gb_text) {
  if (gb_text.empty()) return {};
  if (auto u = transcode_bytes(gb_text, "GB2312", "UTF-8"))
    return QString::fromUtf8(u->data(), static_cast<qsizetype>(u->size()));
  // Convert a character at a time: ASCII bytes as they are, each double-byte
  // character on its own, anything invalid as the replacement character.
  QString out;
  size_t i = 0;
  while (i < gb_text.size()) {
    const unsigned char c = static_cast<unsigned char>(gb_text[i]);
    if (c < 0x80) {
      out += QChar(c);
      ++i;
      continue;
    }
    const size_t w = char_width_at(gb_text, i);
    if (auto u = transcode_bytes(gb_text.substr(i, w), "GB2312", "UTF-8")) {
      out += QString::fromUtf8(u->data(), static_cast<qsizetype>(u->size()));
      i += w;
      continue;
    }
    out += QChar(0xFFFD);
    // Steps one byte, not w, so the byte after a bad one is read afresh: a bad byte before "AB"
    // still leaves both letters.
    ++i;
  }
  return out;
}

std::optional<QString> try_to_qstring(std::string_view gb_text) {
  if (gb_text.empty()) return QString();
  auto u = transcode_bytes(gb_text, "GB2312", "UTF-8");
  if (!u) return std::nullopt;
  return QString::fromUtf8(u->data(), static_cast<qsizetype>(u->size()));
}

std::optional<Text> try_from_qstring(const QString& s) {
  if (s.isEmpty()) return Text();
  const QByteArray u = s.toUtf8();
  return transcode_bytes(std::string_view(u.constData(), static_cast<size_t>(u.size())), "UTF-8", "GB2312");
}

std::string unstorable_character(const QString& s) {
  const QByteArray u = s.toUtf8();
  return find_unstorable_character(std::string_view(u.constData(), static_cast<size_t>(u.size()))).code_point;
}

Text from_qstring(const QString& s) {
  if (auto t = try_from_qstring(s)) return *t;
  Text out;
  // Split by code point, not UTF-16 unit, so a surrogate pair that does not convert becomes one
  // "?" instead of two.
  const auto points = s.toUcs4();
  for (char32_t cp : points) {
    const QString one = QString::fromUcs4(&cp, 1);
    if (auto t = try_from_qstring(one)) out += *t;
    else out += '?';
  }
  return out;
}

}  // namespace corvane::platform
