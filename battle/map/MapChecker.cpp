/*
 * Reads map files into maps_ and collects authoring faults in issues_, going on after a fault so
 * that one run reports as many as it can. LoadFolder and LoadTexts both feed Read, which parses a
 * text and keeps the map and its text side by side. Check then runs CheckMap on the loaded maps
 * and, with tables, CheckLevels, which finds a level's map by name; loading therefore has to come
 * first. A failed read is remembered in readOk_, so a later Check returns false even when the maps
 * that did load have no faults.
 */
#include "battle/map/MapChecker.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "battle/map/MapClip.h"
#include "core/config/ConfigTables.h"
#include "core/config/ContentChecker.h"

namespace game {

namespace {

// Level table columns the map rules point at (0-based, as in the table files).
constexpr int kLevelNameColumn = 7;
// These numbers label faults; the checks themselves read the parsed rows, so a moved column would
// shift the reported position but not the verdict.
constexpr int kWaveColumn = 15;
constexpr int kStartTrapColumn = 25;
constexpr int kBeltColumn = 30;
constexpr int kWayPointNumColumn = 31;

std::string CellText(MapFile::Cell c) { return "[" + std::to_string(c.x) + ", " + std::to_string(c.y) + "]"; }

// A name for fault messages, built from kFolder; it is not the path the file was read from.
std::string FileOf(const std::string& name) { return std::string(MapChecker::kFolder) + "/" + name + ".json"; }

// The piece type of a cell, after the map change when asked; false for no piece.
bool TypeAt(const MapFile& map, MapFile::Cell c, bool afterChange, GroundType& type) {
  bool allow;
  // Failing before the changes are looked at means a change cannot put a piece where the map had
  // none. Callers must test the result before they use type.
  if (!MapFile::PieceOf(map.At(c), type, allow)) return false;
  // When a cell is listed twice the later entry wins here; CheckMap reports such a list.
  if (afterChange)
    for (const auto& ch : map.changes)
      if (ch.cell == c) type = ch.to;
  return true;
}

}  // namespace

bool MapChecker::Add(const std::string& file, std::string message) {
  issues_.push_back({file, 0, -1, "", std::move(message)});
  return false;
}

bool MapChecker::AddRow(std::string_view asset, size_t row, int column, std::string_view columnName,
                        std::string message) {
  // Row k of a table is line k + 2 of its file (line 1 holds the column names).
  issues_.push_back({ContentChecker::FileName(asset), static_cast<int>(row) + 2, column, std::string(columnName),
                     std::move(message)});
  return false;
}

// A map enters maps_ after it has passed the tests here, so a rejected file leaves no partial
// entry. Success does not set readOk_ back to true, which keeps an earlier failure in force.
bool MapChecker::Read(const std::string& fileName, const std::string& text) {
  const std::string file = std::string(kFolder) + "/" + fileName;
  // The size test refuses a bare ".json", which would leave an empty map name, and keeps the start
  // of substr from wrapping below zero.
  if (fileName.size() <= 5 || fileName.substr(fileName.size() - 5) != ".json")
    return readOk_ = Add(file, "a map file is named NAME.json");
  std::string error;
  auto map = MapFile::Parse(text, error);
  if (!map) return readOk_ = Add(file, error);
  const std::string stem = fileName.substr(0, fileName.size() - 5);
  if (map->name != stem)
    return readOk_ = Add(file, "the file is named " + stem + " but the map calls itself " + map->name);
  // Find returns the first match, so names must be unique. A repeat can arise when one checker is
  // loaded more than once.
  if (Find(map->name)) return readOk_ = Add(file, "a second map named " + map->name);
  // Both lists grow together, so texts_[i] stays the source of maps_[i].
  maps_.push_back(std::move(*map));
  texts_.push_back(text);
  return true;
}

bool MapChecker::LoadFolder(const std::string& mapsDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error_code overload answers false instead of throwing, so a missing folder becomes an
  // ordinary fault.
  if (!fs::is_directory(mapsDir, ec)) return readOk_ = Add(kFolder, "no maps folder at " + mapsDir);
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(mapsDir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting makes the order of maps and faults repeatable.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const fs::path& p : files) {
    const std::string name = p.filename().string();
    const auto size = fs::file_size(p, ec);
    // The size is tested before the file is opened, so an oversized file is not pulled into
    // memory. A bad file is reported and the loop moves on to the next.
    if (ec || size > MapFile::kMaxBytes) {
      ok = readOk_ = Add(std::string(kFolder) + "/" + name, ec ? "cannot be read" : "the file is too large");
      continue;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      ok = readOk_ = Add(std::string(kFolder) + "/" + name, "cannot be read");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Read stands left of && so that it still runs once ok is false; the other way round, the
    // first bad file would hide the faults of later ones.
    ok = Read(name, text.str()) && ok;
  }
  return ok;
}

bool MapChecker::LoadTexts(const std::map<std::string, std::string, std::less<>>& texts) {
  bool ok = true;
  // The container iterates in key order, so the maps arrive sorted by file name here too.
  for (const auto& [name, text] : texts) ok = Read(name, text) && ok;
  return ok;
}

std::vector<std::string> MapChecker::MapNames() const {
  std::vector<std::string> out;
  for (const MapFile& m : maps_) out.push_back(m.name);
  return out;
}

// The pointer aims into maps_, so it stops being valid when a later Read makes the vector grow.
// Names must match exactly, including case.
const MapFile* MapChecker::Find(std::string_view name) const {
  for (const MapFile& m : maps_)
    if (m.name == name) return &m;
  return nullptr;
}

bool MapChecker::Check(const ConfigTables* tables) {
  // Read faults are already in issues_, so success is judged by growth from here together with
  // readOk_. Calling Check again appends the same faults a second time.
  const size_t before = issues_.size();
  for (const MapFile& m : maps_) CheckMap(m);
  if (tables) {
    // The flag says whether the levels of the table need special maps; of these four tables,
    // LevelConfigPro is the one that does.
    CheckLevels("LevelConfig", *tables->levelConfig, false, *tables);
    CheckLevels("LevelConfig_B", *tables->levelConfig_B, false, *tables);
    CheckLevels("LevelConfig_C", *tables->levelConfig_C, false, *tables);
    CheckLevels("LevelConfigPro", *tables->levelConfigPro, true, *tables);
  }
  return readOk_ && issues_.size() == before;
}

void MapChecker::CheckPath(const MapFile& map, const std::vector<MapFile::Cell>& path, const std::string& where,
                           bool afterChange) {
  const std::string file = FileOf(map.name);
  // A path is given up at its first fault, since one bad cell can make the steps after it fail as
  // well.
  if (path.size() < 2) {
    Add(file, where + ": a path needs at least two cells");
    return;
  }
  for (size_t i = 0; i < path.size(); ++i) {
    GroundType type;
    // TypeAt has to come first, because type holds no value when it fails.
    if (!TypeAt(map, path[i], afterChange, type) || type != GroundType::Ground) {
      Add(file, where + "[" + std::to_string(i) + "]: cell " + CellText(path[i]) + " is not ground" +
                    (afterChange ? " after the map change" : ""));
      return;
    }
    if (i > 0) {
      // Column and row distance must add up to exactly 1: [2, 3] to [3, 3] gives 1, the diagonal
      // [2, 3] to [3, 4] gives 2, and a repeated cell gives 0.
      const int d = std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y);
      if (d != 1) {
        Add(file, where + "[" + std::to_string(i) + "]: cell " + CellText(path[i]) + " is not next to " +
                      CellText(path[i - 1]) + " (a path steps one cell at a time)");
        return;
      }
    }
  }
}

void MapChecker::CheckMap(const MapFile& map) {
  const std::string file = FileOf(map.name);
  if (map.born.empty()) Add(file, "born: a map needs at least one born point");
  if (map.paths.empty()) Add(file, "paths: a map needs at least one path");
  for (size_t i = 0; i < map.born.size(); ++i) {
    GroundType type;
    // A born point may stand on ground, empty or water; a wall or a cell without a piece is
    // refused.
    if (!TypeAt(map, map.born[i], false, type) || type == GroundType::Wall)
      Add(file, "born[" + std::to_string(i) + "]: cell " + CellText(map.born[i]) + " has no floor");
  }
  for (size_t i = 0; i < map.paths.size(); ++i) CheckPath(map, map.paths[i], "paths[" + std::to_string(i) + "]", false);
  for (size_t i = 0; i < map.pathsAfterChange.size(); ++i)
    CheckPath(map, map.pathsAfterChange[i], "pathsAfterChange[" + std::to_string(i) + "]", true);

  // A changeWave of 0 means the map stays as it is. The tests from here on want changeWave,
  // changes and pathsAfterChange given together or left out together.
  if (map.changeWave == 1) Add(file, "changeWave: the map can change before wave 2 at the earliest");
  if (map.changeWave > 0 && map.changes.empty()) Add(file, "changeWave: the map has no changes");
  if (!map.changes.empty() && map.changeWave == 0) Add(file, "changes: no changeWave says when they happen");
  if (map.changeWave > 0 && map.pathsAfterChange.empty())
    Add(file, "pathsAfterChange: a map that changes needs the paths in force after the change");
  if (map.changeWave == 0 && !map.pathsAfterChange.empty())
    Add(file, "pathsAfterChange: given, but the map never changes (no changeWave)");
  std::vector<MapFile::Cell> changed;
  for (size_t i = 0; i < map.changes.size(); ++i) {
    const auto& ch = map.changes[i];
    GroundType type;
    // Tested against the original grid, because a change replaces a standing piece instead of
    // adding one.
    if (!TypeAt(map, ch.cell, false, type))
      Add(file, "changes[" + std::to_string(i) + "]: cell " + CellText(ch.cell) + " has no piece to replace");
    // Two entries for one cell would make the outcome depend on their order.
    if (std::find(changed.begin(), changed.end(), ch.cell) != changed.end())
      Add(file, "changes[" + std::to_string(i) + "]: cell " + CellText(ch.cell) + " changes twice");
    changed.push_back(ch.cell);
  }

  std::vector<MapFile::Cell> wallStarts;
  for (size_t i = 0; i < map.movingWalls.size(); ++i) {
    const auto& w = map.movingWalls[i];
    const std::string where = "movingWalls[" + std::to_string(i) + "]";
    for (size_t k = 0; k < w.stops.size(); ++k) {
      GroundType type;
      if (!TypeAt(map, w.stops[k], false, type) || type != GroundType::Ground)
        Add(file, where + ".stops[" + std::to_string(k) + "]: cell " + CellText(w.stops[k]) +
                      " is not ground (a moving wall slides over floor cells)");
    }
    // Starting cells are compared, not later stops, so two walls may share a cell further along
    // their routes. The call to front() needs a wall with at least one stop.
    if (std::find(wallStarts.begin(), wallStarts.end(), w.stops.front()) != wallStarts.end())
      Add(file, where + ": two walls in cell " + CellText(w.stops.front()));
    wallStarts.push_back(w.stops.front());
  }
  for (size_t i = 0; i < map.props.size(); ++i) {
    GroundType type;
    if (!TypeAt(map, map.props[i].cell, false, type))
      Add(file, "props[" + std::to_string(i) + "]: cell " + CellText(map.props[i].cell) + " has no piece");
  }
}

void MapChecker::CheckLevels(std::string_view asset, const LevelConfig& levels, bool special,
                             const ConfigTables& tables) {
  for (size_t r = 0; r < levels._list.size(); ++r) {
    const LevelInfo& l = levels._list[r];
    const MapFile* map = Find(l.levelName);
    if (!map) continue;  // the table checks report a missing map
    // A map of the wrong kind ends the checks of this row, as the rules below differ between
    // special and ordinary levels and would only add follow-on faults.
    if (map->special != special) {
      AddRow(asset, r, kLevelNameColumn, "levelName",
             "map " + l.levelName + (special ? " is not a special-level map" : " is a special-level map"));
      continue;
    }
    if (special) {
      // The first number is how many paths the waves use; a missing one counts as 0 and fails. It
      // is held against paths and born points alike, so 3 fails on a map with 3 paths but 2 born
      // points.
      const int n = l.wayPointNum.empty() ? 0 : l.wayPointNum.front();
      if (n < 1 || n > static_cast<int>(map->paths.size()) || n > static_cast<int>(map->born.size()))
        AddRow(asset, r, kWayPointNumColumn, "wayPointNum",
               "the waves use " + std::to_string(n) + " paths but map " + l.levelName + " has " +
                   std::to_string(map->paths.size()) + " paths and " + std::to_string(map->born.size()) +
                   " born points");
      const int mines = static_cast<int>(std::count_if(map->props.begin(), map->props.end(),
                                                       [](const MapFile::Prop& p) { return p.kind == "HomeMine"; }));
      // Handled before the comparison so that wayPointNum[1] exists when it is read.
      if (l.wayPointNum.size() < 2)
        AddRow(asset, r, kWayPointNumColumn, "wayPointNum",
               "a special level needs the path count and the home-mine count (\"" + std::to_string(n) + "," +
                   std::to_string(mines) + "\" for map " + l.levelName + ")");
      else if (l.wayPointNum[1] != mines)
        AddRow(asset, r, kWayPointNumColumn, "wayPointNum",
               "the level counts " + std::to_string(l.wayPointNum[1]) + " home mines but map " + l.levelName +
                   " has " + std::to_string(mines));
      // A chapter-1 belt deals bombs, and only a cannon can fire them.
      const bool cannon = std::any_of(map->props.begin(), map->props.end(),
                                      [](const MapFile::Prop& p) { return p.kind == "Cannon"; });
      if (l.chapterId == 1 && !l.newTrapInfoList.empty() && !cannon)
        AddRow(asset, r, kBeltColumn, "newTrapInfoList",
               "the belt deals bombs but map " + l.levelName + " has no cannon to fire them");
    } else {
      for (size_t w = 0; w < l.waveInfoList.size(); ++w) {
        const int wave = static_cast<int>(w) + 1;
        // Waves count from 1, and the change wave already uses the new paths: with changeWave 5,
        // list index 3 (wave 4) is checked against paths and index 4 (wave 5) against
        // pathsAfterChange. Born points have a single list that serves both.
        const bool after = map->changeWave > 0 && wave >= map->changeWave;
        const size_t pathCount = after ? map->pathsAfterChange.size() : map->paths.size();
        for (int id : l.waveInfoList[w].batchList) {
          const BatchInfo* b = tables.batchConfig->GetInfo(id);
          if (!b) continue;  // the table checks report an unknown batch
          // Ids are 0-based indexes: with 2 born points, 0 and 1 pass and 2 is refused.
          if (b->bornId < 0 || b->bornId >= static_cast<int>(map->born.size()))
            AddRow(asset, r, kWaveColumn, "waveInfoList_time",
                   "wave " + std::to_string(wave) + ": batch " + std::to_string(id) + " starts at born point " +
                       std::to_string(b->bornId) + " but map " + l.levelName + " has " +
                       std::to_string(map->born.size()));
          if (b->wayId < 0 || b->wayId >= static_cast<int>(pathCount))
            AddRow(asset, r, kWaveColumn, "waveInfoList_time",
                   "wave " + std::to_string(wave) + ": batch " + std::to_string(id) + " walks path " +
                       std::to_string(b->wayId) + " but map " + l.levelName + " has " + std::to_string(pathCount) +
                       (after ? " paths after its change" : " paths"));
        }
      }
    }
    for (size_t k = 0; k < l.startTrapList.size(); ++k) {
      const StartTrapInfo& t = l.startTrapList[k];
      const std::string what = "preset trap " + std::to_string(k + 1) + ": ";
      const MapFile::Cell c{static_cast<int>(t.mapId.x), static_cast<int>(t.mapId.y)};
      GroundType type;
      bool allow = false;
      // A fractional id is caught by casting back: 2.5 becomes 2 and no longer matches. Contains
      // must precede At, and PieceOf comes last because it fills type and allow for the tests
      // below.
      if (static_cast<float>(c.x) != t.mapId.x || static_cast<float>(c.y) != t.mapId.y || !map->Contains(c) ||
          !MapFile::PieceOf(map->At(c), type, allow)) {
        AddRow(asset, r, kStartTrapColumn, "startTrapList", what + "no piece of map " + l.levelName + " at that cell");
        continue;
      }
      // trapConfig is asked first and trapConfigPro is the fallback, whichever table the level
      // came from.
      const TrapInfo* info = tables.trapConfig->GetInfo(static_cast<int>(t.trapEnum), 1);
      if (!info) info = tables.trapConfigPro->GetInfo(static_cast<int>(t.trapEnum), 1);
      if (!info) {
        AddRow(asset, r, kStartTrapColumn, "startTrapList",
               what + "trap " + std::to_string(static_cast<int>(t.trapEnum)) + " has no level-1 row");
        continue;
      }
      // Uses the kind rule of MapClip, so the check and the battle agree on the piece a trap
      // needs. CreateDefaultTrap looks up the piece without comparing its type, so a mismatch is
      // reported here.
      const GroundType need = MapClip::NeedGroundType(info->trapType);
      if (type != need || !allow)
        AddRow(asset, r, kStartTrapColumn, "startTrapList",
               what + "trap " + std::to_string(static_cast<int>(t.trapEnum)) + " needs " + MapFile::TypeName(need) +
                   " that allows traps, but cell " + CellText(c) + " of map " + l.levelName + " is " +
                   MapFile::TypeName(type) + (allow ? "" : " without traps"));
    }
  }
}

}  // namespace game
