#pragma once
// The picture lists of the configuration manager's built-in template: for each of its five
// picture lists (enemy, new-enemy, trap card, skill and wave-choice pictures) the pictures it
// holds. The game has no images, so a picture is a name and a size; the file is content
// (templates/config/ConfigAssetsMgr.json in the resources folder):
//   {"object": "ConfigAssetsMgr", "pictureSize": [256, 256],
//    "_trapCardSpriteListConfig": ["GroundThorn", {"name": "Wide", "size": [512, 256]}], ...}
// Nothing here throws: a bad file comes back as an error text.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Texture.h"

namespace game {

class PictureLists {
 public:
  /// The file of the lists, relative to the resources (or content) folder.
  static constexpr const char* kFile = "templates/config/ConfigAssetsMgr.json";
  /// The members of the file: the configuration manager's picture-list fields.
  static constexpr std::array<const char*, 5> kMembers{
      "_enemySpriteListConfig", "_enemyNewSpriteListConfig", "_trapCardSpriteListConfig",
      "_trapSkillSpriteListConfig", "_waveSelectListConfig"};

  /// Parse the file's text; nullopt with error set when it is not a sound description (not a
  /// JSON object, a missing list, a picture without a name, a name twice in one list).
  static std::optional<PictureLists> Parse(std::string_view text, std::string& error);
  /// Read and parse a file; nullopt with error set when it cannot be read or parsed.
  static std::optional<PictureLists> Load(const std::string& path, std::string& error);

  /// Return the pictures of a member (empty for an unknown member).
  const std::vector<Texture>& Pictures(std::string_view member) const;
  /// Return whether the member's list holds a picture of that name.
  bool Holds(std::string_view member, std::string_view name) const;

 private:
  std::array<std::vector<Texture>, kMembers.size()> lists_;
};

}  // namespace game
