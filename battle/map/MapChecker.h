#pragma once
// The authoring checks of the level maps: reads every map file (a damaged file is a fault with a
// clear message, never a crash), checks each map's own rules (paths walk over neighbouring
// ground cells, born points, moving walls and changes stand on pieces, no two walls in a cell)
// and, given the tables, the rules between maps and levels (every born and path index of a
// level's batches exists on its map, before and after a map change; a special level's path
// count; preset traps stand on a piece of the kind they need; special levels name special
// maps). Each fault names the file, and for table faults its line and column.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/map/MapFile.h"
#include "core/config/ContentIssue.h"

namespace game {

class ConfigTables;
class LevelConfig;

class MapChecker {
 public:
  /// The folder name maps are reported under ("maps/Level_1.json").
  static constexpr const char* kFolder = "maps";

  /// Read every NAME.json of a folder; false when one could not be read or parsed.
  bool LoadFolder(const std::string& mapsDir);
  /// Read maps from file texts by file name ("Level_1.json"); false on any fault.
  bool LoadTexts(const std::map<std::string, std::string, std::less<>>& texts);
  /// Check every loaded map, and with tables the levels against the maps; true when neither
  /// reading nor a check found a fault.
  bool Check(const ConfigTables* tables);

  /// Return the maps read, in file-name order.
  const std::vector<MapFile>& maps() const { return maps_; }
  /// Return each map's file text, in the order of maps().
  const std::vector<std::string>& texts() const { return texts_; }
  /// Return the names of the maps read.
  std::vector<std::string> MapNames() const;
  /// Return the faults found so far.
  const std::vector<ContentIssue>& issues() const { return issues_; }

 private:
  bool Add(const std::string& file, std::string message);
  bool AddRow(std::string_view asset, size_t row, int column, std::string_view columnName, std::string message);
  bool Read(const std::string& fileName, const std::string& text);
  void CheckMap(const MapFile& map);
  void CheckPath(const MapFile& map, const std::vector<MapFile::Cell>& path, const std::string& where,
                 bool afterChange);
  void CheckLevels(std::string_view asset, const LevelConfig& levels, bool special, const ConfigTables& tables);
  const MapFile* Find(std::string_view name) const;

  std::vector<MapFile> maps_;
  std::vector<std::string> texts_;
  std::vector<ContentIssue> issues_;
  bool readOk_ = true;
};

}  // namespace game
