#pragma once
// The authoring checks: reads every table file through its table's own import and checks every
// rule the game relies on but never checks itself (unique ids, complete level chains, lists of
// matching length, every referenced id present, every id code names present (ReferencedIds),
// every picture a row names in the configuration template's picture lists, ...). Each fault
// names the file, line and column.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigTables.h"
#include "core/config/ContentIssue.h"
#include "core/config/PictureLists.h"
#include "core/config/TsvFile.h"

namespace game {

class ContentChecker {
 public:
  /// Read NAME.tsv of every table asset from tablesDir and import it; false on any fault.
  bool LoadFolder(const std::string& tablesDir);
  /// Import tables from file texts by asset name; false on any fault (a missing text is one).
  bool LoadTexts(const std::map<std::string, std::string, std::less<>>& texts);
  /// Give the names of the level maps that exist, so levels naming others are refused; without
  /// it the map names are not checked.
  void SetMapNames(std::vector<std::string> names);
  /// Check the enemy rows against the enemy templates of this folder (LoadFolder sets the
  /// content's own, beside the tables folder, when it exists); "" leaves them unchecked.
  void SetEnemyTemplatesFolder(std::string folder) { enemyTemplatesDir_ = std::move(folder); }
  /// Give the configuration template's picture lists, so rows naming a picture they lack are
  /// refused; without it the picture names are not checked.
  void SetPictureLists(PictureLists lists);
  /// Read the picture lists from a file (PictureLists::kFile of a content folder); false, with
  /// a fault naming the file, when it cannot be read. Check() then refuses the content.
  bool LoadPictureFile(const std::string& path);
  /// Run the checks on the imported tables; false when a check found a fault, or when an
  /// import failed (then no check runs). Faults the imports tolerate do not stop the checks.
  bool Check();

  /// Return the faults found so far.
  const std::vector<ContentIssue>& issues() const { return issues_; }
  /// Return the imported tables.
  const ConfigTables& tables() const { return tables_; }
  /// Return the file name of an asset's table ("LevelConfig" -> "LevelConfig.tsv").
  static std::string FileName(std::string_view assetName);

 private:
  bool Import(std::string_view assetName, const TsvFile& file);
  void Add(std::string_view asset, int row, int column, std::string message);

  void CheckLevels(std::string_view asset, const LevelConfig& levels, bool special);
  void CheckTraps(std::string_view asset, const TrapConfig& traps);
  void CheckEnemies();
  void CheckEnemyTemplates();
  void CheckWaveSelect();
  void CheckBatches();
  void CheckDeBuffs();
  void CheckSkills();
  void CheckTasks();
  void CheckDayTasks();
  void CheckSignIn();
  void CheckChests();
  void CheckGifts();
  void CheckSpecialAwards();
  void CheckReferencedIds();
  void CheckPictures();

  bool HasChest(int id) const;
  bool HasTrap(const TrapConfig& traps, int id) const;

  ConfigTables tables_;
  std::map<std::string, TsvFile, std::less<>> files_;  // by asset name
  std::vector<ContentIssue> issues_;
  std::vector<std::string> mapNames_;
  std::string enemyTemplatesDir_;
  bool checkMaps_ = false;
  std::optional<PictureLists> pictures_;
  bool picturesFailed_ = false;
  ContentIssue pictureIssue_;
  bool loaded_ = false;  // every table imported (possibly with tolerated faults)
  bool importFailed_ = false;
};

}  // namespace game
