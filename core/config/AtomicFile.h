#pragma once
// Whole-file reads and writes for bundles. A write goes to a temporary file beside the target and
// is renamed into place, so a killed process never leaves a truncated file under the real name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AtomicFile {
 public:
  /// Replace path with bytes (parent folders created); false with error when any step fails, in
  /// which case the previous file, if any, is untouched.
  static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error);
  /// Read a whole file of at most maxBytes; nullopt with error when it cannot.
  static std::optional<std::vector<std::uint8_t>> Read(const std::string& path,
                                                       std::size_t maxBytes, std::string& error);
};

}  // namespace game
