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
  manifest[ContentLayout::kManifestMember] = bundles;
  writer.AddText(ContentLayout::kManifestAsset, manifest.dump());
  return Build(writer, error);
}

std::string ContentBuilder::VersionFile(int version) {
  return nlohmann::json{{"version", version}}.dump() + "\n";
}

bool ContentBuilder::WriteServerFolder(const ConfigTables& tables, const std::string& root,
                                       int version, std::string& error) {
  auto config = ConfigBundle(tables, error);
  if (config.empty()) return false;
  auto manifest = ManifestBundle({ContentLayout::kConfigBundle}, error);
  if (manifest.empty()) return false;
  const std::filesystem::path base(root);
  const std::filesystem::path folder = base / ContentLayout::kBundleFolder;
  std::string versionText = VersionFile(version);
  // The version file goes last: a server folder caught half-written still announces the old one.
  return WriteBytes(folder / ContentLayout::kConfigBundle, config, error) &&
         WriteBytes(folder / ContentLayout::kManifestBundle, manifest, error) &&
         WriteBytes(base / ContentLayout::kVersionFile,
                    std::vector<std::uint8_t>(versionText.begin(), versionText.end()), error);
}

bool ContentBuilder::WriteBuiltIn(const ConfigTables& tables, const std::string& folder,
                                  std::string& error) {
  auto config = ConfigBundle(tables, error);
  if (config.empty()) return false;
  return WriteBytes(std::filesystem::path(folder) / ContentLayout::kConfigBundle, config, error);
}

}  // namespace game
