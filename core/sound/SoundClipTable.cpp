/*
 * Turns table rows into the sound and music lists that SoundSys takes over. LoadFromResources
 * calls Load, which reads the file and passes its rows to Import; ApplyTo hands the finished lists
 * on. Faults are collected rather than ending the import, so a faulty row is left out and the
 * others still load. Import reports row and column numbers, which Load then turns into file lines
 * and column names. Clips are shared through the library by name.
 */
#include "core/sound/SoundClipTable.h"

#include <cmath>
#include <set>

#include "core/config/RowReader.h"
#include "core/config/TsvFile.h"
#include "core/sound/SoundSys.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

namespace {

// Cell positions counted from 0, so the order must match the columns of the file.
enum Column : size_t {
  kKind,
  kType,
  kName,
  kClip,
  kLength,
  kIsLoop,
  kIsAlone,
  kVolume,
  kBlend,
  kPitch
};

// The result for a faulty cell does not matter, because Import drops the row once an error is
// noted.
bool Flag(RowReader& r, size_t column) {
  int v = r.Int(column);
  if (v != 0 && v != 1) r.Error(column, "must be 0 or 1");
  return v == 1;
}

// Both ends are valid: 0 and 1 pass, 1.2 is reported.
float Unit(RowReader& r, size_t column) {
  float v = r.Float(column);
  if (v < 0.0f || v > 1.0f) r.Error(column, "must lie in 0..1");
  return v;
}

// The clip of a row: one clip per name, so two rows naming it must agree on its length.
std::shared_ptr<const engine::AudioClip> ClipOf(RowReader& r, const std::string& name, float length,
                                                engine::AudioClipLibrary& library) {
  if (auto known = library.Find(name)) {
    // The comparison is exact, and the library may hold clips from before this import: a known
    // length of 1.5 against 1.49 is an error.
    if (known->length() != length)
      r.Error(kLength,
              "clip " + name + " already has the length " + std::to_string(known->length()));
    return known;
  }
  return library.Register(name, length);
}

void Warn(ImportResult& result, const std::string& message) {
  // Row -1 marks a message about the whole table; Load leaves such messages without a file
  // position.
  result.warnings.push_back({-1, -1, message});
}

}  // namespace

SoundClipTable SoundClipTable::Import(const TableData& rows, engine::AudioClipLibrary& library,
                                      ImportResult& result) {
  SoundClipTable table;
  // Counts accepted rows only, so a type whose single row was faulty is also warned about as
  // having no row.
  std::multiset<int> soundSeen, musicSeen;
  for (size_t i = 0; i < rows.size(); ++i) {
    RowReader r(rows[i], static_cast<int>(i), result);
    if (!r.Require(kColumns)) continue;
    const std::string& kind = r.Text(kKind);
    const bool isMusic = kind == "music";
    // No skip here: the remaining cells are still checked, so one import shows the other faults of
    // the row too.
    if (!isMusic && kind != "sound") r.Error(kKind, "must be sound or music");
    // A bad kind leaves isMusic false, and the number would then be looked up among the sound
    // types and draw a misleading second error.
    const bool typeRead = !r.failed();
    int type = r.Int(kType);
    if (typeRead && !r.failed()) {  // a bad number is one fault, not also a wrong name
      std::string_view expected;
      if (isMusic) {
        if (auto t = BgMusicTypeFromInt(type)) expected = BgMusicTypeName(*t);
      } else if (auto t = SoundTypeFromInt(type)) {
        expected = SoundTypeName(*t);
      }
      // Still empty when the number belongs to no type of this kind.
      if (expected.empty())
        r.Error(kType, "no " + kind + " type " + std::to_string(type));
      else if (r.Text(kName) != expected)
        r.Error(kName, "type " + std::to_string(type) + " is " + std::string(expected));
    }
    const std::string& clipName = r.Text(kClip);
    if (clipName.empty()) r.Error(kClip, "no clip name");
    float length = r.Float(kLength);
    if (length < 0.0f) r.Error(kLength, "must not be negative");
    bool isLoop = Flag(r, kIsLoop);
    bool isAlone = Flag(r, kIsAlone);
    float volume = Unit(r, kVolume);
    float blend = Unit(r, kBlend);
    float pitch = r.Float(kPitch);
    // Checked before ClipOf, since registering a clip changes the library and a faulty row must
    // not leave one there. ClipOf can report a length conflict itself, hence the second check.
    if (r.failed()) continue;
    auto clip = ClipOf(r, clipName, length, library);
    if (r.failed()) continue;
    if (isMusic) {
      // The cast relies on the lookup above: a number without a type has already dropped the row.
      table.music.push_back({static_cast<BgMusicType>(type), clip, volume, blend, pitch});
      musicSeen.insert(type);
    } else {
      table.sounds.push_back(
          {static_cast<SoundType>(type), isLoop, isAlone, clip, volume, blend, pitch});
      soundSeen.insert(type);
    }
  }
  // Walks the types by number, which needs enum values running from 0 without gaps.
  for (int t = 0; t < kSoundTypeCount; ++t) {
    auto name = std::string(SoundTypeName(static_cast<SoundType>(t)));
    if (soundSeen.count(t) == 0) Warn(result, "sound " + name + " has no row");
    if (soundSeen.count(t) > 1)
      Warn(result, "sound " + name + " has several rows; the last one plays");
  }
  for (int t = 0; t < kBgMusicTypeCount; ++t) {
    auto name = std::string(BgMusicTypeName(static_cast<BgMusicType>(t)));
    if (musicSeen.count(t) == 0) Warn(result, "music " + name + " has no row");
    if (musicSeen.count(t) > 1)
      Warn(result, "music " + name + " has several rows; the last one plays");
  }
  return table;
}

std::optional<SoundClipTable> SoundClipTable::Load(const std::string& path,
                                                   engine::AudioClipLibrary& library,
                                                   ImportResult& result, std::string& error) {
  auto file = TsvFile::Read(path, error);
  if (!file) return std::nullopt;
  // The caller's result may already hold issues. With 3 errors before and 2 new ones, locate
  // starts at index 3 and leaves the earlier messages alone.
  const size_t errorsBefore = result.errors.size(), warningsBefore = result.warnings.size();
  SoundClipTable table = Import(file->rows, library, result);
  // Name the file lines rather than row numbers, as the designer sees them.
  auto locate = [&](std::vector<ImportIssue>& list, size_t from) {
    for (size_t i = from; i < list.size(); ++i) {
      ImportIssue& issue = list[i];
      if (issue.row < 0) continue;
      issue.message = path + ":" + std::to_string(file->LineOf(issue.row)) + ": " +
                      file->ColumnName(issue.column) + ": " + issue.message;
    }
  };
  locate(result.errors, errorsBefore);
  locate(result.warnings, warningsBefore);
  return table;
}

SoundClipTable SoundClipTable::LoadFromResources(engine::World& world) {
  const std::string path = world.paths().resources + "/" + kFile;
  ImportResult result;
  std::string error;
  auto table = Load(path, world.Get<engine::AudioClipLibrary>(), result, error);
  // Only an unreadable file gives an empty table; with faulty rows the good ones are still
  // returned.
  if (!table) {
    engine::Log::Error("SoundClipTable: " + error);
    return {};
  }
  for (const ImportIssue& e : result.errors) engine::Log::Error("SoundClipTable: " + e.message);
  for (const ImportIssue& w : result.warnings) engine::Log::Warning("SoundClipTable: " + w.message);
  return std::move(*table);
}

void SoundClipTable::ApplyTo(SoundSys& sys) const {
  // Replaces both lists instead of adding to them, so rows set earlier are lost.
  sys.normalAudioList = sounds;
  sys.bgAudioList = music;
}

}  // namespace game
