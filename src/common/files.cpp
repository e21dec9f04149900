#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#include "common/text.h"

namespace corvane {

FileRead read_whole_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status))
    return {std::nullopt, status.type() == std::filesystem::file_type::not_found || !ec ? ReadFailure::missing
                                                                                        : ReadFailure::unreadable};
  if (!std::filesystem::is_regular_file(status)) return {std::nullopt, ReadFailure::not_regular};
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return {std::nullopt, ReadFailure::unreadable};
  if (size > max_bytes) return {std::nullopt, ReadFailure::too_large};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {std::nullopt, ReadFailure::unreadable};
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(size));
  const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  const bool ok = got == bytes.size() && !std::ferror(f);
  std::fclose(f);
  if (!ok) return {std::nullopt, ReadFailure::unreadable};
  return {std::move(bytes), ReadFailure::none};
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
  return read_whole_file(path, max_bytes).bytes;
}

Text read_failure_text(ReadFailure failure, std::size_t max_bytes) {
  switch (failure) {
    case ReadFailure::none: return {};
    case ReadFailure::missing: return GB("文件不存在");
    case ReadFailure::not_regular: return GB("不是普通文件");
    case ReadFailure::too_large:
      return GB("文件大于 ") + std::to_string(max_bytes / (1024 * 1024)) + GB(" MB，超过程序能读入的上限");
    case ReadFailure::unreadable: return GB("系统不让读取");
  }
  return {};
}

Text unread_file_refusal(ReadFailure failure, std::size_t max_bytes) {
  return GB("文件无法读取（") + read_failure_text(failure, max_bytes) + GB("）。文件未打开。");
}

namespace {

// The faults injected for tests, each with the files still to be spared it.
struct Fault {
  WriteStep step;
  int spared;
};
std::vector<Fault> injected_faults;

// True when a fault is injected at `step` and no file is to be spared it;
// errno then says what the system would have said.
bool injected(WriteStep step, int error) {
  for (const Fault& f : injected_faults)
    if (f.step == step && f.spared == 0) {
      errno = error;
      return true;
    }
  return false;
}

// Where a file gets past the step of a fault: its temporary file written,
// its old file kept under a second name, or it renamed into place.
enum class Stage { temporary, backup, rename };

Stage stage_of(WriteStep step) {
  switch (step) {
    case WriteStep::link: return Stage::backup;
    case WriteStep::rename: return Stage::rename;
    default: return Stage::temporary;
  }
}

// One file has got past `stage`: a fault after that stage spares one file
// fewer.
void passed(Stage stage) {
  for (Fault& f : injected_faults)
    if (f.spared > 0 && stage_of(f.step) == stage) --f.spared;
}

// The failure of the system call just made.
std::error_code last_error() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "corvane file"; }
  std::string message(int) const override { return "read-only file"; }
};

// Writes all of `bytes` to `fd`; false when the system stops first.
bool write_all(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    std::size_t want = bytes.size() - written;
    if (injected(WriteStep::write, EIO) || (written > 0 && injected(WriteStep::short_write, ENOSPC))) return false;
    if (injected(WriteStep::short_write, ENOSPC)) want /= 2;
    const ssize_t n = ::write(fd, bytes.data() + written, want);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a write of a path replaces, and what it keeps of the file there.
struct WriteTarget {
  std::filesystem::path path;
  std::optional<mode_t> mode;  // the permissions of the file there, if there is one
};

// A file the user may not write: nobody may (the superuser would be let
// through by the system), or this user may not.
bool is_read_only(const std::filesystem::path& path, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Where a write of `path` goes: a symbolic link is followed to the file it
// names (which the write replaces, the link staying a link), a read-only
// file is refused. nullopt with `error` set when the write may not go on.
std::optional<WriteTarget> write_target(const std::filesystem::path& path, std::error_code& error) {
  constexpr int kMaxLinks = 40;
  std::filesystem::path p = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) return WriteTarget{p, std::nullopt};  // a new file, or a link to one
      error = last_error();
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) {
      if (!S_ISREG(st.st_mode)) return WriteTarget{p, std::nullopt};  // the rename says why not
      if (is_read_only(p, st)) {
        error = read_only_file_error();
        return std::nullopt;
      }
      return WriteTarget{p, st.st_mode & 07777};
    }
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec || links == kMaxLinks) {
      error = ec ? ec : std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return std::nullopt;
    }
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
}

// A temporary file beside `target` holding `bytes`, flushed (unless a
// scratch file) and closed, with the target's permissions (a new file gets
// the usual ones); its name, or nullopt with `error` set and nothing left
// behind.
std::optional<std::string> write_temporary(const WriteTarget& target, std::string_view bytes, std::error_code& error,
                                           Flush flush = Flush::to_disk) {
  error.clear();
  const std::filesystem::path& path = target.path;
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return std::nullopt;
  }
  // The first step that fails says why.
  auto failed = [&error] {
    if (!error) error = last_error();
    return false;
  };
  std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = injected(WriteStep::create, EACCES) ? -1 : ::mkstemp(tmpl.data());
  if (fd < 0) {
    failed();
    return std::nullopt;
  }
  bool ok = write_all(fd, bytes) || failed();
  if (ok && (injected(WriteStep::flush, EIO) || (flush == Flush::to_disk && ::fsync(fd) != 0))) ok = failed();
  // mkstemp creates 0600.
  if (ok && ::fchmod(fd, target.mode.value_or(0644)) != 0) ok = failed();
  const bool closed = ::close(fd) == 0 && !injected(WriteStep::close, EIO);
  if (!closed && ok) ok = failed();
  if (!ok) {
    ::unlink(tmpl.c_str());
    return std::nullopt;
  }
  passed(Stage::temporary);
  return tmpl;
}

// Renames the temporary file over `path`; false with `error` set. A
// scratch file trades places with the regular file there (`over_file`), the
// name holding one whole file or the other all the time, and the old one
// goes: renamed over another file, a file is first written out to the disk
// by some file systems, which a scratch file's writer need not wait for.
bool put_in_place(const std::string& temporary, const std::filesystem::path& path, std::error_code& error,
                  Flush flush = Flush::to_disk, bool over_file = false) {
  if (injected(WriteStep::rename, EACCES)) {
    error = last_error();
    return false;
  }
  if (flush == Flush::not_for_scratch && over_file &&
      ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(temporary.c_str());
    passed(Stage::rename);
    return true;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = last_error();
    return false;
  }
  passed(Stage::rename);
  return true;
}

// The old file kept under a second name beside the temporary file, so that
// it can be put back: a hard link, or where the file system has none, a
// copy. Its name, or nothing when neither can be made.
std::optional<std::string> keep_old_file(const WriteTarget& target, const std::string& temporary) {
  std::string name = temporary + ".old";
  if (!injected(WriteStep::link, EPERM) && ::link(target.path.c_str(), name.c_str()) == 0) {
    passed(Stage::backup);
    return name;
  }
  const std::optional<std::string> bytes = read_file(target.path);
  if (!bytes) return std::nullopt;
  std::error_code ignored;
  return write_temporary(target, *bytes, ignored);
}

}  // namespace

std::error_code read_only_file_error() {
  static const FileErrorCategory category;
  return {1, category};
}

void inject_write_fault(std::optional<WriteStep> step, int spared) {
  if (!step) {
    injected_faults.clear();
    return;
  }
  injected_faults.push_back({*step, spared});
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  return write_file_atomic(path, bytes, error);
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error) {
  return write_file_atomic(path, bytes, error, Flush::to_disk);
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error, Flush flush) {
  const std::optional<WriteTarget> target = write_target(path, error);
  if (!target) return false;
  const std::optional<std::string> temporary = write_temporary(*target, bytes, error, flush);
  if (!temporary) return false;
  if (put_in_place(*temporary, target->path, error, flush, target->mode.has_value())) return true;
  ::unlink(temporary->c_str());
  return false;
}

bool write_files_atomic(const std::vector<FileToWrite>& files, std::vector<std::error_code>& errors) {
  const std::error_code stopped = std::make_error_code(std::errc::operation_canceled);
  errors.assign(files.size(), std::error_code());
  std::vector<WriteTarget> targets;
  std::vector<std::string> temporaries;
  const auto give_up = [&](size_t failed) {
    for (const std::string& t : temporaries) ::unlink(t.c_str());
    for (size_t i = 0; i < files.size(); ++i)
      if (i != failed && !errors[i]) errors[i] = stopped;
    return false;
  };
  // Where each file goes, every one checked before anything is written.
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<WriteTarget> t = write_target(files[i].path, errors[i]);
    if (!t) return give_up(i);
    targets.push_back(std::move(*t));
  }
  // Every file to a temporary file beside it.
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<std::string> t = write_temporary(targets[i], files[i].bytes, errors[i]);
    if (!t) return give_up(i);
    temporaries.push_back(std::move(*t));
  }
  // Each old file but the last (after whose rename nothing can fail) kept
  // under a second name, so that a rename failing after another one
  // succeeded can put it back.
  std::vector<std::string> backups(files.size());
  std::vector<bool> existed(files.size(), false);
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    existed[i] = targets[i].mode.has_value() || std::filesystem::exists(targets[i].path, ec);
    if (existed[i] && i + 1 < files.size()) backups[i] = keep_old_file(targets[i], temporaries[i]).value_or("");
  }
  const auto drop_backups = [&] {
    for (const std::string& b : backups)
      if (!b.empty()) ::unlink(b.c_str());
  };
  // All renamed into place; a failure puts back the files already replaced.
  // One that cannot be put back keeps its new bytes and no error: it says
  // what is on disk.
  for (size_t i = 0; i < files.size(); ++i) {
    if (put_in_place(temporaries[i], targets[i].path, errors[i])) continue;
    for (size_t j = 0; j < i; ++j) {
      const bool put_back = !backups[j].empty() ? std::rename(backups[j].c_str(), targets[j].path.c_str()) == 0
                            : !existed[j]       ? ::unlink(targets[j].path.c_str()) == 0
                                                : false;
      if (put_back) errors[j] = stopped;
    }
    drop_backups();
    for (size_t j = i; j < files.size(); ++j) {
      ::unlink(temporaries[j].c_str());
      if (j != i) errors[j] = stopped;
    }
    return false;
  }
  drop_backups();
  return true;
}

Text write_error_text(std::error_code error) {
  struct Reason {
    std::errc code;
    const char* words;  // UTF-8
  };
  // Every reason in Chinese, whatever the process locale says.
  static const Reason reasons[] = {
      {std::errc::permission_denied, "没有写入权限"},
      {std::errc::operation_not_permitted, "没有写入权限"},
      {std::errc::read_only_file_system, "磁盘只读"},
      {std::errc::no_space_on_device, "磁盘已满"},
      {std::errc::is_a_directory, "同名的文件夹占着这个位置"},
      {std::errc::no_such_file_or_directory, "文件夹不存在"},
      {std::errc::not_a_directory, "路径中有一项不是文件夹"},
      {std::errc::filename_too_long, "文件名太长"},
      {std::errc::io_error, "磁盘读写出错"},
      {std::errc::file_too_large, "文件太大"},
      {std::errc::too_many_files_open, "打开的文件太多"},
      {std::errc::too_many_files_open_in_system, "打开的文件太多"},
      {std::errc::device_or_resource_busy, "文件正被占用"},
      {std::errc::text_file_busy, "文件正被占用"},
      {std::errc::too_many_symbolic_link_levels, "路径中的链接太多"},
      {std::errc::not_enough_memory, "内存不足"},
      {std::errc::invalid_argument, "文件名无效"},
  };
  if (error == read_only_file_error()) return GB("文件是只读的");
  if (error.value() == EDQUOT) return GB("磁盘已满");
  for (const Reason& r : reasons)
    if (error == r.code) return gb(r.words);
  return GB("系统错误 ") + std::to_string(error.value());
}

std::optional<std::filesystem::path> to_fs_path(std::string_view gb_path) {
  std::optional<std::string> converted = transcode_bytes(gb_path, "GB2312", "UTF-8");
  if (!converted) return std::nullopt;
  return std::filesystem::path(std::move(*converted));
}

std::filesystem::path to_fs_path_or_raw_bytes(std::string_view gb_path) {
  return to_fs_path(gb_path).value_or(std::filesystem::path(std::string(gb_path)));
}

Text with_filter_extension(std::string_view gb_path, std::string_view filter) {
  // The first pattern: after the first "|", up to a ";" or the next "|".
  const int bar = search_text(filter, "|");
  if (bar <= 0) return Text(gb_path);
  std::string_view pattern = filter.substr(static_cast<size_t>(bar));
  for (std::string_view end : {";", "|"})
    if (const int at = search_text(pattern, end); at > 0) pattern = pattern.substr(0, static_cast<size_t>(at - 1));
  if (pattern.size() < 3 || pattern.substr(0, 2) != "*." || search_text(pattern.substr(2), "*") > 0 ||
      search_text(pattern.substr(2), "?") > 0)
    return Text(gb_path);
  const int slash = search_text_backward(gb_path, "/");
  const std::string_view name = gb_path.substr(slash > 0 ? static_cast<size_t>(slash) : 0);
  if (name.empty() || search_text(name, ".") > 0) return Text(gb_path);
  return Text(gb_path) + Text(pattern.substr(1));
}

std::optional<Text> unsavable_name_message(std::string_view gb_path) {
  const int slash = search_text_backward(gb_path, "/");
  const std::string_view name = gb_path.substr(slash > 0 ? static_cast<size_t>(slash) : 0);
  if (!name.empty() && name != "." && name != "..") return std::nullopt;
  return GB("这个路径没有文件名：") + Text(gb_path) + "\r\n" +
         (name.empty() ? GB("文件名不能是空的，也不能含有“/”（“/”用来分隔文件夹）。")
                       : GB("“.”和“..”指文件夹，不能用作文件名。")) +
         GB("文件没有保存。\r\n请输入要保存的文件名。");
}

Text unusable_path_message(std::string_view utf8_path) {
  std::string character;
  const Text shown = gb2312_for_display(utf8_path, &character);
  return GB("这个路径不能使用：") + shown + "\r\n" + GB("其中的字符 ") + character +
         GB(" 不在 GB2312 字符集中。本程序的文件名和文件夹名只能使用 GB2312 中的字符（汉字、字母、数字和常用符号），") +
         GB("无法打开或写入这个路径。\r\n请换一个文件名或文件夹。");
}

}  // namespace corvane
