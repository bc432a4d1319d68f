/*
 * Turns tables into bundle bytes and writes them to disk. The bundles made here are built in
 * memory before the first write, so a build failure leaves the folder untouched. An empty byte
 * vector stands for two things: from a builder it means failure, and as the level bundle argument
 * it means there is none to store. The writes are chained, so the first one that fails ends the
 * work and files written before it stay in place.
 */
#include "core/config/ContentBuilder.h"

#include <filesystem>

#include "core/config/AtomicFile.h"
#include "core/config/ContentLayout.h"
#include "engine/AssetBundleWriter.h"

namespace game {

namespace {

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string& error) {
  return AtomicFile::Write(path.string(), bytes, error);
}

std::vector<std::uint8_t> Build(const engine::AssetBundleWriter& writer, std::string& error) {
  auto bytes = writer.Build(&error);
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

}  // namespace

std::vector<std::uint8_t> ContentBuilder::ConfigBundle(const ConfigTables& tables,
                                                       std::string& error) {
  engine::AssetBundleWriter writer;
  tables.WriteTo(writer);
  return Build(writer, error);
}

std::vector<std::uint8_t> ContentBuilder::ManifestBundle(const std::vector<std::string>& bundles,
                                                         std::string& error) {
  engine::AssetBundleWriter writer;
  nlohmann::json manifest = nlohmann::json::object();
  // A list of two names gives one member holding a JSON array of two strings, the form in which
  // nlohmann::json stores a vector of strings.
  manifest[ContentLayout::kManifestMember] = bundles;
  writer.AddText(ContentLayout::kManifestAsset, manifest.dump());
  return Build(writer, error);
}

std::string ContentBuilder::VersionFile(int version) {
  // Version 12 becomes {"version":12} and a line end.
  return nlohmann::json{{"version", version}}.dump() + "\n";
}

bool ContentBuilder::WriteServerFolder(const ConfigTables& tables, const std::string& root,
                                       int version, std::string& error) {
  return WriteServerFolder(tables, {}, root, version, error);
}

bool ContentBuilder::WriteServerFolder(const ConfigTables& tables,
                                       const std::vector<std::uint8_t>& levelBundle,
                                       const std::string& root, int version, std::string& error) {
  auto config = ConfigBundle(tables, error);
  if (config.empty()) return false;
  // The manifest names the level-map bundle only when its bytes are given, the same condition as
  // for its write below; otherwise it would list a bundle that this call did not store.
  std::vector<std::string> names{ContentLayout::kConfigBundle};
  if (!levelBundle.empty()) names.emplace_back(ContentLayout::kLevelBundle);
  auto manifest = ManifestBundle(names, error);
  if (manifest.empty()) return false;
  const std::filesystem::path base(root);
  const std::filesystem::path folder = base / ContentLayout::kBundleFolder;
  std::string versionText = VersionFile(version);
  // The bundles before the manifest that lists them, and the version file last: a server
  // folder caught half-written still announces the old version.
  return WriteBytes(folder / ContentLayout::kConfigBundle, config, error) &&
         (levelBundle.empty() ||
          WriteBytes(folder / ContentLayout::kLevelBundle, levelBundle, error)) &&
         WriteBytes(folder / ContentLayout::kManifestBundle, manifest, error) &&
         WriteBytes(base / ContentLayout::kVersionFile,
                    std::vector<std::uint8_t>(versionText.begin(), versionText.end()), error);
}

bool ContentBuilder::WriteBuiltIn(const ConfigTables& tables, const std::string& folder,
                                  std::string& error) {
  return WriteBuiltIn(tables, {}, folder, error);
}

// No manifest or version file is written here, unlike in the server folder, and the bundles go
// straight into folder without a subfolder.
bool ContentBuilder::WriteBuiltIn(const ConfigTables& tables,
                                  const std::vector<std::uint8_t>& levelBundle,
                                  const std::string& folder, std::string& error) {
  auto config = ConfigBundle(tables, error);
  if (config.empty()) return false;
  const std::filesystem::path base(folder);
  return WriteBytes(base / ContentLayout::kConfigBundle, config, error) &&
         (levelBundle.empty() || WriteBytes(base / ContentLayout::kLevelBundle, levelBundle, error));
}

}  // namespace game
