#pragma once
// Writes checked tables out as the game reads them: the configuration bundle, the manifest
// bundle and the version file, laid out as the download server serves them, and the built-in
// copies shipped with the program. The level-map bundle is made by the map library and handed
// in as bytes, so the table side needs no map code.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ConfigTables.h"

namespace game {

class ContentBuilder {
 public:
  /// Return the bytes of the configuration bundle; empty with error on failure.
  static std::vector<std::uint8_t> ConfigBundle(const ConfigTables& tables, std::string& error);
  /// Return the bytes of a manifest bundle listing the bundle names.
  static std::vector<std::uint8_t> ManifestBundle(const std::vector<std::string>& bundles,
                                                  std::string& error);
  /// Return the version file text for a version.
  static std::string VersionFile(int version);

  /// Write root/Version/version.text and the bundle folder (manifest and configuration
  /// bundle) under root; false with error on failure.
  static bool WriteServerFolder(const ConfigTables& tables, const std::string& root, int version,
                                std::string& error);
  /// As above, with the level-map bundle's bytes (none when empty) stored and listed too.
  static bool WriteServerFolder(const ConfigTables& tables,
                                const std::vector<std::uint8_t>& levelBundle,
                                const std::string& root, int version, std::string& error);
  /// Write the built-in copy of the configuration bundle into folder.
  static bool WriteBuiltIn(const ConfigTables& tables, const std::string& folder,
                           std::string& error);
  /// As above, with the built-in copy of the level-map bundle (none when empty).
  static bool WriteBuiltIn(const ConfigTables& tables, const std::vector<std::uint8_t>& levelBundle,
                           const std::string& folder, std::string& error);
};

}  // namespace game
