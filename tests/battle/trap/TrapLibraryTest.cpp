// The shipped trap templates: each card of the strike kinds has one, named as its rows'
// prefabName, carrying its kind; a folder with a broken file still gives the others.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "battle/trap/TrapBox_CrossBow.h"
#include "battle/trap/TrapBox_GroundSting.h"
#include "battle/trap/TrapBox_LawnMower.h"
#include "battle/trap/TrapBox_Thumbtack.h"
#include "battle/trap/TrapBox_WallThorn.h"
#include "battle/trap/TrapLibrary.h"
#include "core/config/ModeListConfigs.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::traptest {
namespace {

// Tells whether a template carries the given kind, with null counting as no. Every instantiation
// has the same signature, so the case table below can store them as plain function pointers.
template <class Kind>
bool Carries(const engine::GameObject* go) {
  return go && go->GetComponent<Kind>() != nullptr;
}

TEST(TrapLibrary, EveryStrikeCardHasItsTemplateWithItsKind) {
  TrapWorld w;
  struct Case {
    TrapEnum id;
    bool (*carries)(const engine::GameObject*);
    TrapType type;
  };
  const Case cases[] = {{TrapEnum::GroundThorn, &Carries<TrapBox_GroundSting>, TrapType::Ground_1},
                        {TrapEnum::WallThorn, &Carries<TrapBox_WallThorn>, TrapType::Wall_Implant},
                        {TrapEnum::LawnMower, &Carries<TrapBox_LawnMower>, TrapType::Ground_1},
                        {TrapEnum::Thumbtack, &Carries<TrapBox_Thumbtack>, TrapType::Ground_1},
                        {TrapEnum::CrossBow, &Carries<TrapBox_CrossBow>, TrapType::Wall_Implant}};
  for (const Case& c : cases) {
    const TrapInfo* row = w.config->_trapConfig->GetInfo(static_cast<int>(c.id), 1);
    ASSERT_NE(row, nullptr);
    // prefabName is the link from the table row to the template; a renamed template would come
    // back as missing here.
    const engine::GameObject* tmpl = w.config->_trapModeListConfig.GetObject(row->prefabName);
    // Runs before the null assert on purpose: Carries accepts null, so a missing template is
    // reported with its name before the test stops.
    EXPECT_TRUE(c.carries(tmpl)) << row->prefabName;
    ASSERT_NE(tmpl, nullptr);
    // The shape is held twice, in the template and in the table row, and both have to match the
    // case.
    EXPECT_EQ(tmpl->GetComponent<TrapBox>()->type(), c.type) << row->prefabName;
    EXPECT_EQ(row->trapType, c.type) << "the table agrees with the template: " << row->prefabName;
  }
}

TEST(TrapLibrary, ABrokenFileIsLeftOutAndTheOthersLoad) {
  engine::World world;
  // The process id keeps test processes running at the same time out of each other's folder;
  // remove_all clears what an earlier run with the same id may have left.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("trap_library_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before InstallFolder reads them.
  std::ofstream(dir / "Good.json") << R"({"name": "Good", "components": [{"type": "TrapBox", "m_Struct.type": 3}]})";
  // Three ways to be left out: valid JSON with an unknown component, JSON cut off in the middle,
  // and a file that is not JSON at all. Only Good.json counts, hence 1.
  std::ofstream(dir / "Bad.json") << R"({"name": "Bad", "components": [{"type": "NoSuchKind"}]})";
  std::ofstream(dir / "Torn.json") << R"({"name": "Torn", "compo)";
  std::ofstream(dir / "notes.txt") << "not a template";
  TrapModeListConfig list;
  EXPECT_EQ(TrapLibrary::InstallFolder(world, dir.string(), list), 1);
  const engine::GameObject* good = list.GetObject("Good");
  ASSERT_NE(good, nullptr);
  // The 3 written in the file reads back as Wall_Implant.
  EXPECT_EQ(good->GetComponent<TrapBox>()->type(), TrapType::Wall_Implant);
  std::string error;
  EXPECT_EQ(TrapLibrary::Build(world, R"({"name": "X", "components": [{"type": "TrapBox", "m_Struct.type": 9}]})",
                               error)
                ->GetComponent<TrapBox>()
                ->type(),
            TrapType::Ground_1)
      << "a shape outside the enumeration is not taken";
  // A folder that does not exist installs nothing and returns 0 instead of throwing.
  EXPECT_EQ(TrapLibrary::InstallFolder(world, (dir / "missing").string(), list), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::traptest
