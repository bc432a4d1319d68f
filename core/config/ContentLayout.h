#pragma once
// Where the configuration lives: bundle and asset names, and the download server's folder layout.
// The authoring step writes this layout and the configuration manager reads it.
namespace game {

struct ContentLayout {
  /// The configuration bundle (the seventeen table assets).
  static constexpr const char* kConfigBundle = "config.ab";
  /// The level-map bundle.
  static constexpr const char* kLevelBundle = "levelprefab.ab";
  /// The manifest bundle of the bundle folder.
  static constexpr const char* kManifestBundle = "Android";
  /// The manifest bundle's asset listing every bundle name.
  static constexpr const char* kManifestAsset = "AssetBundleManifest";
  /// The member of the manifest asset holding the names.
  static constexpr const char* kManifestMember = "AllAssetBundles";
  /// The version file under the server root.
  static constexpr const char* kVersionFile = "Version/version.text";
  /// The bundle folder under the server root (the same for every version).
  static constexpr const char* kBundleFolder = "1000/Android/1.0.1";
  /// The version of the built-in copies.
  static constexpr int kBuiltInVersion = 1000;
};

}  // namespace game
