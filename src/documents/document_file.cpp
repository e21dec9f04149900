#include "documents/document_file.h"

#include "document_files/design_file.h"
#include "model/program_state.h"

#include <utility>

namespace corvane::documents {

// The one way to a document's file facts.
struct DocumentFileAccess {
  static DocumentFiles& of(Dialect d) { return state().document(d).files; }
  static Text& file(Dialect d) { return of(d).file; }
  static Text& own_file(Dialect d) { return of(d).own_file; }
  static std::vector<UnkeptFile>& unkept_files(Dialect d) { return of(d).unkept_files; }
  static uint64_t& saved_fingerprint(Dialect d) { return of(d).saved_fingerprint; }
};

namespace {
using Access = DocumentFileAccess;
}  // namespace

const Text& document_file(Dialect d) { return Access::file(d); }

const Text& document_own_file(Dialect d) { return Access::own_file(d); }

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
  Access::file(d) = path;
  Access::own_file(d) = path;
}

void forget_document_file(Dialect d, const Text& name) {
  Access::file(d) = name;
  Access::own_file(d).clear();
}

const std::vector<UnkeptFile>& unkept_files(Dialect d) { return Access::unkept_files(d); }

void set_unkept_files(Dialect d, std::vector<UnkeptFile> files) { Access::unkept_files(d) = std::move(files); }

uint64_t saved_fingerprint(Dialect d) { return Access::saved_fingerprint(d); }

void set_saved_fingerprint(Dialect d, uint64_t fingerprint) { Access::saved_fingerprint(d) = fingerprint; }

void name_document(Dialect d, const Text& name) { Access::file(d) = document_folder(d) + name; }

}  // namespace corvane::documents
