#pragma once
// The sound and music tables of the game scene, read from content (tables/SoundClips.tsv): one
// row per sound or music type with its clip (name and length) and how it plays. Reading
// registers every clip in the world's AudioClipLibrary. A bad row is reported and left out; the
// other rows still load, so a damaged file costs sounds, never the game.
//
// Columns: kind ("sound" or "music"), type (number), name (the type's name, checked against the
// number), clip (clip name), length (seconds), isLoop, isAlone (0 or 1), volume, blend (0..1),
// pitch.
#include <optional>
#include <string>
#include <vector>

#include "core/config/ImportResult.h"
#include "core/sound/AudioClipStruct.h"
#include "core/sound/BgAudioClipStruct.h"

namespace engine {
class AudioClipLibrary;
class World;
}  // namespace engine

namespace game {

class SoundSys;

class SoundClipTable {
 public:
  /// The table file below the resources folder.
  static constexpr const char* kFile = "tables/SoundClips.tsv";
  /// Number of columns of a row.
  static constexpr size_t kColumns = 10;

  /// The sound effect rows in file order.
  std::vector<AudioClipStruct> sounds;
  /// The music rows in file order.
  std::vector<BgAudioClipStruct> music;

  /// Read rows (no header); register their clips in library. Faults go to result: errors for
  /// rows left out, warnings for types without a row or with several.
  static SoundClipTable Import(const TableData& rows, engine::AudioClipLibrary& library,
                               ImportResult& result);
  /// Read a table file; nullopt with error when it cannot be read.
  static std::optional<SoundClipTable> Load(const std::string& path,
                                            engine::AudioClipLibrary& library, ImportResult& result,
                                            std::string& error);
  /// Read kFile from the world's resources folder into its clip library; every fault is logged
  /// and a missing file gives empty tables.
  static SoundClipTable LoadFromResources(engine::World& world);

  /// Hand the rows to a sound service.
  void ApplyTo(SoundSys& sys) const;
};

}  // namespace game
