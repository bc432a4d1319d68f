/*
 * Writes and reads whole files as bytes, reporting failures through a message and the return
 * value. A write goes to a ".part" file beside the target and is then renamed over it, so a failed
 * write leaves the old content in place.
 */
#include "core/config/AtomicFile.h"

#include <filesystem>
#include <fstream>

namespace game {

bool AtomicFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      error = "cannot create " + target.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  fs::path tmp = target;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      // Flushing here brings buffered write errors into the stream state before the check below,
      // which also catches a failed open.
      out.flush();
    }
    if (!out) {
      error = "cannot write " + tmp.string();
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  // The inner block has closed the stream by now, so the complete file is what gets renamed.
  fs::rename(tmp, target, ec);
  if (ec) {
    error = "cannot replace " + target.string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::string& path,
                                                          std::size_t maxBytes,
                                                          std::string& error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path + ": " + ec.message();
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so maxBytes also bounds the memory used.
  if (size > maxBytes) {
    error = path + " is too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace game
