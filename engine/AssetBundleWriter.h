#pragma once
// Builds an asset bundle (a zip archive of named entries) for the content tools. The file is
// written to a temporary file beside the target and renamed into place, so a reader never sees a
// half-written bundle and a failed write leaves the previous one untouched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleWriter {
 public:
  /// Add an entry; return false (adding nothing) for an empty, folder-like or repeated name.
  bool Add(std::string name, std::vector<std::uint8_t> bytes);
  /// Add a text entry; same rules as Add.
  bool AddText(std::string name, std::string_view text);
  /// Return the number of entries added.
  std::size_t Count() const { return entries_.size(); }

  /// Return the archive bytes; the same entries always give the same bytes.
  std::optional<std::vector<std::uint8_t>> Build(std::string* error = nullptr) const;
  /// Write the archive to path (parent folders created); false with *error on failure.
  bool WriteFile(const std::string& path, std::string* error = nullptr) const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
