/*
 * Finds a dialect by exact name or by page in kDialectFacts, whose compile-time check makes the
 * first match the only one.
 */
#include "model/dialect.h"

namespace corvane {

const DialectFacts* find_dialect(std::string_view name) {
  for (const DialectFacts& facts : kDialectFacts)
    if (facts.name == name) return &facts;
  return nullptr;
}

std::optional<Dialect> dialect_of_page(int page) {
  for (const DialectFacts& facts : kDialectFacts)
    if (facts.page == page) return facts.dialect;
  return std::nullopt;
}

}  // namespace corvane
