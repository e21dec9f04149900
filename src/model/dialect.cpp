#include "model/dialect.h"

namespace corvane {

namespace {

constexpr std::array<DialectFacts, kDialectCount> kFacts = {{
    {Dialect::html, "HTML", 0, ".QeHTML", ".html"},
    {Dialect::css, "CSS", 1, ".QeCSS", ".CSS"},
    {Dialect::js, "JS", 2, ".QeJS", ".JS"},
    {Dialect::asp, "ASP", 3, ".QeASP", ".ASP"},
    {Dialect::vs, "VS", 4, ".QeVS", ".VS"},
    {Dialect::php, "PHP", 5, ".QePHP", ".PHP"},
}};

}  // namespace

const DialectFacts& dialect_facts(Dialect d) { return kFacts[dialect_index(d)]; }

const DialectFacts* find_dialect(std::string_view name) {
  for (const DialectFacts& facts : kFacts)
    if (facts.name == name) return &facts;
  return nullptr;
}

}  // namespace corvane
