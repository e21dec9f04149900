#include "documents/document_file.h"

#include "document_files/design_file.h"
#include "model/program_state.h"

namespace corvane::documents {

const Text& document_file(Dialect d) { return state().document(d).file; }

const Text& document_own_file(Dialect d) { return state().document(d).own_file; }

Text document_folder(Dialect d) { return document_own_file(d).empty() ? Text() : split_path(document_file(d)).folder; }

Text document_place(Dialect d) {
  if (document_own_file(d).empty()) return {};
  // The page's place ends at the first dot of its name; a source file's
  // drops its dialect's extension alone.
  if (d == Dialect::html) {
    const PathParts parts = split_path(document_file(d));
    return parts.folder + parts.base_name;
  }
  return without_extension(document_file(d), dialect_facts(d).source_extension);
}

Text document_name(Dialect d) {
  const Text& file = document_file(d);
  // A name given without a file is the name as typed, whatever it holds.
  if (!document_own_file(d).empty()) return split_path(file).file_name;
  return file.empty() ? Text(dialect_facts(d).document_type) : file;
}

void take_document_file(Dialect d, const Text& path) {
  DialectDocument& document = state().document(d);
  document.file = path;
  document.own_file = path;
}

void forget_document_file(Dialect d, const Text& name) {
  DialectDocument& document = state().document(d);
  document.file = name;
  document.own_file.clear();
}

void name_document(Dialect d, const Text& name) {
  DialectDocument& document = state().document(d);
  document.file = document_folder(d) + name;
}

}  // namespace corvane::documents
