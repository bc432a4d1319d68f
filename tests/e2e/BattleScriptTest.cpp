// The battle part of the shipped battle script, played through the front end's battle
// commands on the shipped content: every command succeeds and the battle comes to a result.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/frontend/BattleCommands.h"
#include "engine/TextFrontEnd.h"
#include "tests/battle/life/SampleBattleWorld.h"

namespace game {
namespace {

TEST(BattleScript, TheShippedScriptPlaysLevelOneToItsResult) {
  test::SampleBattleWorld b;
  std::ifstream file("content/scripts/battle.txt");
  ASSERT_TRUE(file);
  // The lines before "battle" boot the game, which this world does not run; taps and checks of
  // the screens (the tutorial's overlay, the trap panel's buttons) need screens it does not have.
  std::stringstream battle;
  bool on = false;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("battle ", 0) == 0) on = true;
    const bool screens = line.rfind("tap ", 0) == 0 || line.rfind("expect ", 0) == 0;
    if (on && !screens) battle << line << "\n";
  }
  ASSERT_TRUE(on) << "the script prepares a battle";
  std::ostringstream out;
  engine::TextFrontEnd fe(b.world, out);
  BattleCommands::Register(fe);
  EXPECT_EQ(fe.RunScript(battle), 0) << out.str();
  EXPECT_NE(b.outcome, 0);
  EXPECT_NE(out.str().find("Result: "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Wave 1/3"), std::string::npos) << out.str();
}

TEST(BattleScript, CommandsRefuseWhatAPlayerCouldNotDo) {
  test::SampleBattleWorld b;
  std::ostringstream out;
  engine::TextFrontEnd fe(b.world, out);
  BattleCommands::Register(fe);
  struct Case {
    const char* line;
    const char* error;  // part of the printed error, or "" when the command succeeds
  };
  const Case cases[] = {
      {"place 10101 2 7 forward", "no battle"},
      {"start", "no battle"},
      {"battle 999", "no level 999"},
      {"battle 1", ""},
      {"place 10101 0 7 forward", "does not fit"},     // a born cell takes no trap
      {"place 99999 2 7 forward", "catalogue"},
      {"place 10101 2 7 sideways", "usage"},
      {"place 10101 70 7 forward", "usage"},
      {"place 10101 2 7 forward", ""},
      {"place 10101 2 7 forward", "does not fit"},     // taken
      {"place 10102 3 8 back", ""},                    // a wall thorn on the wall, facing the path
      {"place 10303 4 3 forward", "not enough gold"},
      {"sell 2 7", ""},
      {"sell 2 7", "no bought trap"},
      {"place 10101 5 7", ""},                         // waits unbought
      {"turn left", ""},
      {"turn forward", ""},
      {"buy", ""},
      {"buy", "no trap waits"},
      {"waitend 1", "has not started"},
      {"start", ""},
      {"start", "runs already"},
  };
  for (const Case& c : cases) {
    out.str("");
    const int before = fe.errors();
    fe.Execute(c.line);
    if (c.error[0] == '\0') {
      EXPECT_EQ(fe.errors(), before) << c.line << ": " << out.str();
    } else {
      EXPECT_GT(fe.errors(), before) << c.line;
      EXPECT_NE(out.str().find(c.error), std::string::npos) << c.line << ": " << out.str();
    }
  }
}

}  // namespace
}  // namespace game
