/*
 * Collects named entries in memory, packs them into a zip archive with libzip and can put the
 * result on disk. Add checks and stores entries, Build writes them to an in-memory libzip source
 * and copies the bytes out, and WriteFile runs Build before it touches the disk. Building leaves
 * the entries in place, so it can be repeated.
 */
#include "engine/AssetBundleWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace engine {

namespace {

// Fixed entry time so a rebuild from the same sources gives the same bytes. Zip stores local
// time, so take 2020-01-01 00:00 local rather than a fixed instant, or the time zone would leak
// into the bytes.
time_t EntryTime() {
  std::tm t{};
  t.tm_year = 2020 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 1;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A trailing slash would mark a folder entry, and an embedded NUL would cut the name short when
// Build passes it as a C string.
bool ValidName(const std::string& name) {
  return !name.empty() && name.size() <= 0xFFFF && name.back() != '/' &&
         name.find('\0') == std::string::npos;
}

// Write all of data to fd, retrying short writes.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write, continue behind the bytes taken: if 4 of 10 were written, the next call
    // gets the remaining 6.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool AssetBundleWriter::Add(std::string name, std::vector<std::uint8_t> bytes) {
  if (!ValidName(name)) return false;
  // Entries stay in the order they were added, which is also their order in the archive.
  for (const Entry& e : entries_)
    if (e.name == name) return false;
  entries_.push_back(Entry{std::move(name), std::move(bytes)});
  return true;
}

bool AssetBundleWriter::AddText(std::string name, std::string_view text) {
  return Add(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> AssetBundleWriter::Build(std::string* error) const {
  if (entries_.empty()) {
    // libzip writes nothing for an archive without entries; an empty zip is just its
    // end-of-central-directory record.
    std::vector<std::uint8_t> eocd(22, 0);
    eocd[0] = 0x50, eocd[1] = 0x4B, eocd[2] = 0x05, eocd[3] = 0x06;
    return eocd;
  }

  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
  if (!out) {
    SetError(error, zip_error_strerror(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  // The extra reference is ours: a successful open takes over the other one, and zip_close or
  // zip_discard releases it. Later paths therefore free out once.
  zip_source_keep(out);  // read the result back after zip_close
  zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &err);
  if (!za) {
    SetError(error, zip_error_strerror(&err));
    zip_error_fini(&err);
    // A failed open takes over nothing, so the references from create and keep are both released
    // here.
    zip_source_free(out);
    zip_source_free(out);
    return std::nullopt;
  }
  zip_error_fini(&err);

  static const std::uint8_t kNothing = 0;
  const time_t entryTime = EntryTime();
  for (const Entry& e : entries_) {
    // data() of an empty vector may be null, so pass a valid address with length 0. libzip reads
    // these buffers as late as zip_close, so they must stay in place until then.
    const void* data = e.bytes.empty() ? &kNothing : e.bytes.data();
    zip_source_t* src = zip_source_buffer(za, data, e.bytes.size(), 0);
    zip_int64_t idx = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      SetError(error, "cannot add \"" + e.name + "\": " + zip_strerror(za));
      // The archive owns src only after a successful add.
      if (src) zip_source_free(src);
      zip_discard(za);
      zip_source_free(out);
      return std::nullopt;
    }
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), entryTime, 0);
  }
  if (zip_close(za) != 0) {
    SetError(error, std::string("cannot build bundle: ") + zip_strerror(za));
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(za);
    zip_source_free(out);
    return std::nullopt;
  }

  std::vector<std::uint8_t> bytes;
  bool ok = zip_source_open(out) == 0;
  if (ok) {
    ok = zip_source_seek(out, 0, SEEK_END) == 0;
    zip_int64_t size = ok ? zip_source_tell(out) : -1;
    ok = size >= 0 && zip_source_seek(out, 0, SEEK_SET) == 0;
    if (ok) {
      bytes.resize(static_cast<std::size_t>(size));
      ok = zip_source_read(out, bytes.data(), bytes.size()) == size;
    }
    zip_source_close(out);
  }
  // The message belongs to out, so fetch it before the source is freed.
  if (!ok) SetError(error, std::string("cannot read built bundle: ") +
                               zip_error_strerror(zip_source_error(out)));
  zip_source_free(out);
  if (!ok) return std::nullopt;
  return bytes;
}

bool AssetBundleWriter::WriteFile(const std::string& path, std::string* error) const {
  auto bytes = Build(error);
  if (!bytes) return false;

  std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) {
    SetError(error, "cannot create folder for " + path + ": " + ec.message());
    return false;
  }
  // The temporary file sits beside the target so the rename stays on one file system.
  std::string tmp = path + ".XXXXXX";
  // mkstemp replaces the X characters inside tmp, so from here on tmp holds the real file name.
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    SetError(error, "cannot create a temporary file for " + path + ": " + std::strerror(errno));
    return false;
  }
  // mkstemp makes the file private; bundles are shared data.
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes->data(), bytes->size()) &&
            ::fsync(fd) == 0;
  // Save errno now, since close and unlink may overwrite it. A failing close counts as a write
  // error too, but does not replace an earlier one.
  int writeErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeErrno = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    SetError(error, "cannot write " + path + ": " + std::strerror(writeErrno));
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    int renameErrno = errno;
    ::unlink(tmp.c_str());
    SetError(error, "cannot move bundle into place at " + path + ": " + std::strerror(renameErrno));
    return false;
  }
  return true;
}

}  // namespace engine
