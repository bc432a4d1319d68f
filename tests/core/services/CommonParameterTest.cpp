/*
 * Checks how CommonParameter turns a JSON settings file into links and switches, and how it
 * behaves when that file is absent or damaged. The file is looked up under the world's resources
 * path, so each test sets the path and writes the file before it first asks for the parameters.
 * Instance() and Get on a world lead to the settings of that world. The constant tables at the end
 * need neither a file nor a world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/services/CommonParameter.h"
#include "engine/World.h"
#include "ServicesTestSupport.h"

using game::CommonParameter;

namespace {

class CommonParameterTest : public ::testing::Test {
 protected:
  services_test::TempDir dir;
  engine::World w;

  // Sets the path and the file together; call it before the first use of CommonParameter in a
  // test.
  void WriteSettings(const std::string& text) {
    w.paths().resources = dir.str();
    std::ofstream(dir.str() + "/" + CommonParameter::kSettingsFile) << text;
  }
};

}  // namespace

TEST_F(CommonParameterTest, LinksComeFromTheBuildSettings) {
  WriteSettings(R"({"PrivacyURL_Android": "https://example.test/privacy",
                    "Overseas_UserAgreementURL": "https://example.test/terms",
                    "StorePageURL": "market://details?id=example",
                    "LogServiceHost": "https://logs.example.test",
                    "LogStore_Test": "game-test", "LogStore_Formal": "game-live"})");
  const CommonParameter& p = CommonParameter::Instance();
  EXPECT_EQ(p.PrivacyURL_Android(), "https://example.test/privacy");
  EXPECT_EQ(p.Overseas_UserAgreementURL(), "https://example.test/terms");
  EXPECT_EQ(p.StorePageURL(), "market://details?id=example");
  // Just the Overseas_ variant is in the file, and it does not stand in for the plain key.
  EXPECT_EQ(p.UserAgreementURL(), "");
  // The statistics link is joined from the host, the store name and a fixed path; the test and
  // formal links differ in the store alone. StatisticsLink picks by number: 1 gives test, 100
  // gives formal.
  EXPECT_EQ(p.Overseas_Link_Test(),
            "https://logs.example.test/logstores/game-test/track?APIVersion=0.6.0");
  EXPECT_EQ(p.Overseas_Link_Formal(),
            "https://logs.example.test/logstores/game-live/track?APIVersion=0.6.0");
  EXPECT_EQ(p.StatisticsLink(1), p.Overseas_Link_Test());
  EXPECT_EQ(p.StatisticsLink(100), p.Overseas_Link_Formal());
}

TEST_F(CommonParameterTest, MissingOrDamagedSettingsLeaveTheLinksEmpty) {
  struct Case {
    const char* text;  // nullptr: no file at all
    const char* logged;
  };
  for (Case c : {Case{nullptr, "no link settings"}, Case{"{not json", "is not a JSON object"},
                 Case{R"({"PrivacyURL_Android": 5})", "is not a text"}}) {
    SCOPED_TRACE(c.logged);
    services_test::LogCatcher log;
    // A new world per case starts with settings of its own, so nothing read for one case can
    // answer for the next.
    engine::World fresh;
    fresh.paths().resources = dir.str() + "/case";
    if (c.text) {
      std::filesystem::create_directories(fresh.paths().resources);
      std::ofstream(fresh.paths().resources + "/" + CommonParameter::kSettingsFile) << c.text;
    }
    const CommonParameter& p = CommonParameter::Instance();
    EXPECT_EQ(p.PrivacyURL_Android(), "");
    // Without a host and a store the whole link stays empty; the fixed path must not be returned
    // alone.
    EXPECT_EQ(p.StatisticsLink(1), "");
    bool logged = false;
    for (auto& line : log.lines) logged = logged || line.text.find(c.logged) != std::string::npos;
    EXPECT_TRUE(logged);
    std::filesystem::remove_all(fresh.paths().resources);
  }
}

TEST_F(CommonParameterTest, OnlyAFalseDeveloperSwitchTurnsTheTutorialOff) {
  struct Case {
    const char* text;
    bool open;
  };
  // The tutorial is on by default. A missing key or a value of the wrong type, such as the text
  // "no", leaves it on.
  for (Case c : {Case{"{}", true}, Case{R"({"isOpenNoviceGuide": true})", true},
                 Case{R"({"isOpenNoviceGuide": false})", false}, Case{R"({"isOpenNoviceGuide": "no"})", true}}) {
    SCOPED_TRACE(c.text);
    services_test::LogCatcher log;
    engine::World fresh;
    fresh.paths().resources = dir.str();
    std::ofstream(dir.str() + "/" + CommonParameter::kSettingsFile) << c.text;
    EXPECT_EQ(fresh.Get<CommonParameter>().OpenNoviceGuide(), c.open);
  }
}

TEST(CommonParameterConstantsTest, TableLookupsStayInsideTheirTables) {
  EXPECT_EQ(CommonParameter::killPrices[7], 2);
  EXPECT_EQ(CommonParameter::KillPrice(0), 4);
  // KillPrice guards its index: 56 is the last valid one, while 57 and -1 give 0 instead of
  // reading past the table.
  EXPECT_EQ(CommonParameter::KillPrice(7), 2);
  EXPECT_EQ(CommonParameter::KillPrice(56), 4);
  EXPECT_EQ(CommonParameter::KillPrice(57), 0);
  EXPECT_EQ(CommonParameter::KillPrice(-1), 0);
  EXPECT_EQ(CommonParameter::TrapNumberByQuality(101), 50);
  EXPECT_EQ(CommonParameter::TrapNumberByQuality(102), 12);
  EXPECT_EQ(CommonParameter::TrapNumberByQuality(104), 3);
}
