#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "common/text.h"

namespace corvane {

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > max_bytes) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(size));
  const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  const bool ok = got == bytes.size() && !std::ferror(f);
  std::fclose(f);
  if (!ok) return std::nullopt;
  return bytes;
}

namespace {

std::optional<WriteStep> injected_fault;

// True when the injected fault is at `step`; errno then says what the
// system would have said.
bool injected(WriteStep step, int error) {
  if (injected_fault != step) return false;
  errno = error;
  return true;
}

// Writes all of `bytes` to `fd`; false when the system stops first.
bool write_all(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    std::size_t want = bytes.size() - written;
    if (injected(WriteStep::write, EIO) || (written > 0 && injected(WriteStep::short_write, ENOSPC)))
      return false;
    if (injected_fault == WriteStep::short_write) want /= 2;
    const ssize_t n = ::write(fd, bytes.data() + written, want);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void inject_write_fault(std::optional<WriteStep> step) { injected_fault = step; }

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  return write_file_atomic(path, bytes, error);
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       std::error_code& error) {
  error.clear();
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return false;
  }
  // The first step that fails says why.
  auto failed = [&error] {
    if (!error) error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    return false;
  };
  std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = injected(WriteStep::create, EACCES) ? -1 : ::mkstemp(tmpl.data());
  if (fd < 0) return failed();
  bool ok = write_all(fd, bytes) || failed();
  if (ok && (injected(WriteStep::flush, EIO) || ::fsync(fd) != 0)) ok = failed();
  // mkstemp creates 0600; give the file the usual permissions.
  if (ok && ::fchmod(fd, 0644) != 0) ok = failed();
  const bool closed = ::close(fd) == 0 && !injected(WriteStep::close, EIO);
  if (!closed && ok) ok = failed();
  if (ok && (injected(WriteStep::rename, EACCES) || std::rename(tmpl.c_str(), path.c_str()) != 0))
    ok = failed();
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

Text write_error_text(std::error_code error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
    return GB("没有写入权限");
  if (error == std::errc::read_only_file_system) return GB("磁盘只读");
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT) return GB("磁盘已满");
  if (error == std::errc::is_a_directory) return GB("同名的文件夹占着这个位置");
  // The system's words are in the user's language, as UTF-8.
  if (auto words = transcode_bytes(error.message(), "UTF-8", "GB2312")) return *words;
  return GB("系统错误 ") + std::to_string(error.value());
}

std::filesystem::path path_from_text(std::string_view gb_path) {
  const auto u = transcode_bytes(gb_path, "GB2312", "UTF-8");
  return std::filesystem::path(u ? *u : std::string(gb_path));
}

}  // namespace corvane
