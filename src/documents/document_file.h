// The file each document names, where a save writes it, and the file it
// was opened from or last written to; its folder, its place and its name
// derive from them. The name its tab shows is set from the document's,
// never read back from the tab.
#pragma once

#include <cstdint>
#include <vector>

#include "common/text.h"
#include "common/files.h"
#include "model/dialect.h"

namespace corvane::documents {

// The file the document names: the whole path a save writes; a document
// without a file of its own gives its name alone.
const Text& document_file(Dialect dialect);

// The file the document was opened from or last written to in this run
// (the whole path, with its extension); empty while it has none.
const Text& document_own_file(Dialect dialect);

// The folder of the file it names, ending in "/"; empty while it has no
// file of its own.
Text document_folder(Dialect dialect);

// Its place: folder and base name, without extension; empty while it has
// no file of its own.
Text document_place(Dialect dialect);

// The name of the file it names, as its tab shows it; without a file of
// its own, the name it was given, and before any, its tab's first title.
Text document_name(Dialect dialect);

// The document is the file `path` from now on, opened or written there.
void take_document_file(Dialect dialect, const Text& path);

// The document has no file of its own (yet); `name` is its name.
void forget_document_file(Dialect dialect, const Text& name);

// The files of the document that its opening did not take as stored.
const std::vector<UnkeptFile>& unkept_files(Dialect dialect);
void set_unkept_files(Dialect dialect, std::vector<UnkeptFile> files);

// The document's hash when it was last saved, opened or left.
uint64_t saved_fingerprint(Dialect dialect);
void set_saved_fingerprint(Dialect dialect, uint64_t fingerprint);

// The document names the file `name` in its folder; its own file stays
// the one it was opened from or last written to.
void name_document(Dialect dialect, const Text& name);

}  // namespace corvane::documents
