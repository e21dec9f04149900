#include "platform/controls/file_dialog.h"

#include "common/files.h"
#include "platform/services.h"

namespace corvane::platform {

void FileDialogControl::build(const BuildContext& ctx) {
  if (ctx.def) title = gb(ctx.def->caption);
}

std::optional<Text> FileDialogControl::text(Prop p, bool strict) const {
  switch (p) {
    case Prop::title: return title;
    case Prop::file_name: return file_name;
    case Prop::filter: return filter;
    default: return Control::text(p, strict);
  }
}

bool FileDialogControl::set_text(Prop p, const Text& bytes, const QString& q) {
  switch (p) {
    case Prop::title: title = bytes; return true;
    case Prop::file_name: file_name = bytes; return true;
    case Prop::filter: filter = bytes; return true;
    default: return Control::set_text(p, bytes, q);
  }
}

void FileDialogControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const FileDialogControl&>(tmpl);
  title = t.title;
  file_name = t.file_name;
  filter = t.filter;
}

bool Forms::run_file_dialog(ComponentRef r, bool save, ReplaceQuestion replace) {
  const auto* c = control_as<FileDialogControl>(r);
  if (!c) return false;
  FileDialogRequest request{c->title, c->filter, c->file_name, {}, replace == ReplaceQuestion::dialog};
  while (true) {
    const std::optional<Text> chosen = save ? services_.save_file_dialog(request) : services_.open_file_dialog(request);
    auto* now = control_as<FileDialogControl>(r);  // the dialog may have closed its window
    if (!chosen || !now) return false;
    if (!save) {
      now->file_name = *chosen;
      return true;
    }
    // A save saves under the name as typed, or under none: a path that
    // names no file is refused, and the dialog shows again with it.
    if (const std::optional<Text> refusal = unsavable_name_message(*chosen)) {
      services_.message_box(*refusal, GB("警告"), Buttons::ok, Icon::warning);
      request.file_name = *chosen;
      continue;
    }
    // A name typed without an extension takes the filter's.
    now->file_name = with_filter_extension(*chosen, now->filter);
    return true;
  }
}

}  // namespace corvane::platform
