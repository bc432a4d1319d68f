#pragma once
// Asset bundle: a read-only zip archive of named entries (JSON assets, pictures). A bundle that is
// missing, empty, truncated, damaged or not a zip at all is reported as an error value, never as
// an exception or a crash: bundles come from downloads and the disk, so they are untrusted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
 public:
  /// Largest archive or entry accepted, so a hostile size field cannot exhaust memory.
  static constexpr std::size_t kMaxBytes = std::size_t{512} << 20;

  /// Open the archive at path; nullopt (with *error set when given) if it cannot be read as one.
  static std::optional<AssetBundle> OpenFile(const std::string& path, std::string* error = nullptr);
  /// Open an archive held in memory (a downloaded body, say); the bundle keeps the bytes.
  static std::optional<AssetBundle> OpenMemory(std::vector<std::uint8_t> bytes,
                                               std::string* error = nullptr);

  AssetBundle(AssetBundle&& other) noexcept;
  AssetBundle& operator=(AssetBundle&& other) noexcept;
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;
  ~AssetBundle();

  /// Return the entry names in archive order (folders left out).
  const std::vector<std::string>& Names() const;
  /// Return true when an entry of exactly this name exists.
  bool Contains(std::string_view name) const;
  /// Return the entry's bytes; nullopt (with *error) when absent or its data is damaged.
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name,
                                                     std::string* error = nullptr) const;
  /// Return the entry's bytes as text; nullopt (with *error) as for ReadBytes.
  std::optional<std::string> ReadText(std::string_view name, std::string* error = nullptr) const;

 private:
  struct Impl;
  explicit AssetBundle(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
