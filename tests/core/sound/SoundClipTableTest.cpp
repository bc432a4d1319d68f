// The sound table in content and the reading of damaged rows.
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <set>

#include <gtest/gtest.h>

#include "engine/AudioClipLibrary.h"
#include "engine/World.h"
#include "tests/core/sound/SoundTestWorld.h"

namespace game::soundtest {
namespace {

// Built from the source directory that the build defines, so the test reads the table kept in
// content and does not depend on the working directory.
std::string ContentFile() {
  return (std::filesystem::path(GAME_SOURCE_DIR) / "content" /
          SoundClipTable::kFile)
      .string();
}

TEST(SoundClipTableTest, ShippedTableNamesEveryTypeOnceWithItsClip) {
  engine::AudioClipLibrary lib;
  ImportResult result;
  std::string error;
  // error tells why no table could be loaded at all, while result collects the faults of single
  // rows of a table that did load.
  auto table = SoundClipTable::Load(ContentFile(), lib, result, error);
  ASSERT_TRUE(table) << error;
  // Reported one by one without stopping, so a single run lists every bad row.
  for (auto& e : result.errors) ADD_FAILURE() << e.message;
  for (auto& w : result.warnings) ADD_FAILURE() << w.message;
  ASSERT_EQ(table->sounds.size(), static_cast<size_t>(kSoundTypeCount));
  ASSERT_EQ(table->music.size(), static_cast<size_t>(kBgMusicTypeCount));
  std::set<int> types;
  for (const AudioClipStruct& s : table->sounds) {
    types.insert(static_cast<int>(s.type));
    ASSERT_TRUE(s.clip);
    EXPECT_GT(s.clip->length(), 0.0f) << SoundTypeName(s.type);
    // The row and the library must share one clip object, not two with equal names.
    EXPECT_EQ(lib.Find(s.clip->name()), s.clip);
  }
  // The row count equals the type count, and so does the number of distinct types: together they
  // rule out a duplicate that hides a gap.
  EXPECT_EQ(types.size(), static_cast<size_t>(kSoundTypeCount));
  // The sounds the battle stops again must loop, or they would end by themselves.
  for (SoundType t : {SoundType::LawnMower, SoundType::Furnace_Ing, SoundType::GoldFactory_Working,
                      SoundType::RollingStone_Rolling, SoundType::WaveSelect_ZhuoShao})
    EXPECT_TRUE(table->sounds[static_cast<size_t>(t)].isLoop) << SoundTypeName(t);
}

TEST(SoundClipTableTest, DamagedRowsAreLeftOutAndTheRestLoad) {
  // Column is the zero-based index of the cell the error must point to.
  struct Case {
    TableRow row;
    int column;
  };
  // Cells in order: kind, type, name, clip, length, isLoop, isAlone, volume, blend, pitch.
  const TableRow good = {"sound", "2", "CommonButton", "click", "0.2", "0", "0", "1", "0", "1"};
  // Copies the good row and spoils one cell, so a reported error can only come from that cell.
  auto with = [&](size_t col, std::string v) {
    TableRow r = good;
    r[col] = std::move(v);
    return r;
  };
  // The first row has cells 0 to 2, so the first missing one, column 3, is blamed. Type 88 is one
  // past the last sound type, and OpenBox is refused because it is not the name of type 2.
  const std::vector<Case> cases = {
      {{"sound", "2", "CommonButton"}, 3},
      {with(0, "noise"), 0},
      {with(1, "88"), 1},
      {with(1, "-1"), 1},
      {with(1, "x"), 1},
      {with(2, "OpenBox"), 2},
      {with(3, ""), 3},
      {with(4, "long"), 4},
      {with(4, "-1"), 4},
      {with(5, "2"), 5},
      {with(6, "yes"), 6},
      {with(7, "1.5"), 7},
      {with(8, "-0.1"), 8},
      {with(9, "nan"), 9},
      {with(4, "0.3"), 4},  // the clip "click" already has 0.2 s
  };
  for (const Case& c : cases) {
    engine::AudioClipLibrary lib;
    ImportResult result;
    // The damaged row sits between two good ones: it must be reported as row 1, and the rows
    // before and after it must still load.
    TableData data = {good, c.row, {"music", "0", "main", "bgm", "30", "1", "0", "0.6", "0", "1"}};
    SoundClipTable t = SoundClipTable::Import(data, lib, result);
    // Exactly one error per damaged row, even for the short row that lacks seven cells.
    ASSERT_EQ(result.errors.size(), 1u) << "column " << c.column;
    EXPECT_EQ(result.errors[0].row, 1);
    EXPECT_EQ(result.errors[0].column, c.column);
    EXPECT_EQ(t.sounds.size(), 1u);
    EXPECT_EQ(t.music.size(), 1u);
    // The first row fixes the clip's length; the last case, which asks for 0.3 s, must not change
    // it.
    EXPECT_FLOAT_EQ(lib.Find("click")->length(), 0.2f);
  }
}

TEST(SoundClipTableTest, MissingAndDuplicateTypesAreWarnings) {
  engine::AudioClipLibrary lib;
  ImportResult result;
  // Two rows for the same type with different clips, so neither breaks the rule on clip lengths.
  TableData data = {{"sound", "2", "CommonButton", "a", "0.2", "0", "0", "1", "0", "1"},
                    {"sound", "2", "CommonButton", "b", "0.2", "0", "0", "1", "0", "1"}};
  SoundClipTable t = SoundClipTable::Import(data, lib, result);
  EXPECT_TRUE(result.ok());
  // Both rows stay in the table; the import warns about a duplicate but does not choose between
  // them.
  EXPECT_EQ(t.sounds.size(), 2u);
  // 87 sounds and 17 music without rows, one sound with two.
  EXPECT_EQ(result.warnings.size(), 87u + 17u + 1u);
}

TEST(SoundClipTableTest, FileFaultsNameTheLineAndAMissingFileGivesEmptyTables) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("fx_sound_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "tables");
  {
    // The inner scope closes the stream, so the text is flushed to disk before Load opens the
    // file.
    std::ofstream f(dir / SoundClipTable::kFile);
    f << "kind\ttype\tname\tclip\tlength\tisLoop\tisAlone\tvolume\tblend\tpitch\n"
      << "sound\t2\tCommonButton\tclick\t0.2\t0\t0\t1\t0\t1\n"
      << "\n"
      << "sound\t3\tLevelCutHp\tcut\tquick\t0\t0\t1\t0\t1\n";
  }
  engine::AudioClipLibrary lib;
  ImportResult result;
  std::string error;
  auto t = SoundClipTable::Load((dir / SoundClipTable::kFile).string(), lib, result, error);
  ASSERT_TRUE(t);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].message.find("SoundClips.tsv:4: length:"), std::string::npos)
      << result.errors[0].message;
  EXPECT_EQ(t->sounds.size(), 1u);

  engine::World w;
  // LoadFromResources has no error output; the caller sees a missing file as two empty lists.
  w.paths().resources = (dir / "nowhere").string();
  SoundClipTable none = SoundClipTable::LoadFromResources(w);
  EXPECT_TRUE(none.sounds.empty());
  w.paths().resources = dir.string();
  EXPECT_EQ(SoundClipTable::LoadFromResources(w).sounds.size(), 1u);
  // This way of loading registers its clips in the world's own library, not in the local lib used
  // above.
  EXPECT_TRUE(w.Get<engine::AudioClipLibrary>().Find("click"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::soundtest
