// Turning a generated page or a patch (GB2312) into the code editor's text
// (UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codegen/source_lines.h"
#include "common/text.h"

namespace corvane {

// The outcome of converting a whole page for the editor. On failure the
// editor must keep its text; the fields say which character could not be
// stored, so that the information pane can name it.
struct EditorTextConversion {
  bool ok = false;
  std::string utf8;      // the editor text, when ok
  Text bad_bytes;        // the GB2312 bytes of the first character that failed
  int bad_position = 0;  // its byte position in the page, from 1
  int bad_line = 0;      // its line number, from 1 (lines end with CR LF)
};

EditorTextConversion page_to_editor_text(std::string_view page);

// The result of a whole-page generator run: the page source (GB2312) and its
// conversion for the editor. When the page does not convert, `editor` names
// the first character that could not be stored: the caller then keeps the
// editor's text and the preview as they are and says so in the information
// pane.
struct GeneratedPage {
  Text page;
  EditorTextConversion editor;
  bool ok() const { return editor.ok; }
};

// A patch's texts converted for the editor, one per edit; when one does not
// convert, `bad_line` is the line of the patched page (from 1) and
// `bad_bytes` the first character that could not be stored, and nothing is
// to be written.
struct PatchConversion {
  bool ok = false;
  std::vector<std::string> utf8;
  Text bad_bytes;
  int bad_line = 0;
};

PatchConversion patch_to_editor_texts(const PagePatch& patch);

// "0xFF 0x20": the bytes of a character that could not be converted, for messages.
std::string bytes_as_hex(std::string_view bytes);

}  // namespace corvane
