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
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = injected(WriteStep::create, EACCES) ? -1 : ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes);
  ok = ok && !injected(WriteStep::flush, EIO) && ::fsync(fd) == 0;
  // mkstemp creates 0600; give the file the usual permissions.
  ok = ok && ::fchmod(fd, 0644) == 0;
  ok = (::close(fd) == 0) && !injected(WriteStep::close, EIO) && ok;
  ok = ok && !injected(WriteStep::rename, EACCES) && std::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

std::filesystem::path path_from_text(std::string_view gb_path) {
  const auto u = transcode_bytes(gb_path, "GB2312", "UTF-8");
  return std::filesystem::path(u ? *u : std::string(gb_path));
}

}  // namespace corvane
