// The shipped battle script, played through the front end on the shipped game from its boot:
// every command succeeds and the battle comes to a result; and the battle commands refuse what
// a player could not do.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "battle/life/BattleLife.h"
#include "tests/support/ShippedFrontEnd.h"

namespace game {
namespace {

TEST(BattleScript, TheShippedScriptPlaysLevelOneToItsResult) {
  // A fresh install of the shipped game: the script follows level 1's lesson.
  test::ShippedFrontEnd g("", 11, true);
  std::ifstream file("content/scripts/battle.txt");
  ASSERT_TRUE(file);
  std::stringstream script;
  script << file.rdbuf();
  const std::string printed = g.Run(script.str());
  EXPECT_EQ(g.fe.errors(), 0) << printed;
  const BattleLife* life = BattleLife::Instance(g.world);
  ASSERT_NE(life, nullptr);
  EXPECT_NE(life->lastOutcome, 0);
  EXPECT_NE(printed.find("Result: "), std::string::npos) << printed;
  EXPECT_NE(printed.find("Report: waves passed 3"), std::string::npos) << printed;
}

TEST(BattleScript, CommandsRefuseWhatAPlayerCouldNotDo) {
  test::ShippedFrontEnd g;
  ASSERT_TRUE(g.Boot()) << g.out.str();
  engine::TextFrontEnd& fe = g.fe;
  std::ostringstream& out = g.out;
  struct Case {
    const char* line;
    const char* error;  // part of the printed error, or "" when the command succeeds
  };
  const Case cases[] = {
      {"place 10101 2 7 forward", "no battle"},
      {"start", "no battle"},
      {"battle 999", "no level 999"},
      {"battle 1", ""},
      {"place 10101 0 7 forward", "no room for card 10101 on cell (0, 7)"},  // a born cell takes no trap
      {"place 99999 2 7 forward", "there is no card 99999"},
      {"place 10101 2 7 sideways", "usage"},
      {"place 10101 70 7 forward", "cell (70, 7) is off the map"},
      {"place 10101 2 7 forward", ""},
      {"place 10101 2 7 forward", "holds a trap already"},
      {"place 10102 3 8 back", ""},                    // a wall thorn on the wall, facing the path
      {"place 10303 4 3 forward", "card 10303 is not owned"},
      {"place 10101 4 3 forward", "not enough gold"},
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
