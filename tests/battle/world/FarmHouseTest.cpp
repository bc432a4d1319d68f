// The farm house shows the battle's hit points and shield, the revive, and applies the endless
// hit-point limit when the start-buff dialog closes; its fill bar shows a share of hit points.
#include <gtest/gtest.h>

#include "battle/world/DebuffInsideCtrl.h"
#include "battle/world/FarmHouse.h"
#include "battle/world/HouseHp.h"
#include "engine/UIImage.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A house at (4, 0, 2) in a battle with 10 of 10 hit points. Its models are plain empty objects,
// and the tests read which of them are active; effects are found by the names of their templates,
// ShieldBreak and CutHp. The tests drive the house through the scene control's methods and actions
// and never call it directly.
struct HouseWorld : WorldKit {
  HouseWorld() {
    sc->m_TotalLevelHp = sc->CurLevelHp = 10;
    GameObject* go = world.CreateObject("House");
    go->transform().SetPosition({4, 0, 2});
    shield = world.CreateObject("Shield", &go->transform());
    intact = world.CreateObject("Intact", &go->transform());
    damaged = world.CreateObject("Damaged", &go->transform());
    house = go->AddComponent<FarmHouse>();
    house->shieldGo = shield;
    house->completeModeGo = intact;
    house->inCompleteModeGo = damaged;
    house->shieldHideEffect = world.CreateTemplate("ShieldBreak");
    house->cutHpEffect = world.CreateTemplate("CutHp");
    // The house was authored with every part shown; enabling it sets the start look.
    go->SetActive(false);
    go->SetActive(true);
  }
  // Both flags matter: a house that shows both models, or neither, is not intact.
  bool Intact() const { return intact->activeSelf() && !damaged->activeSelf(); }
  FarmHouse* house = nullptr;
  GameObject *shield = nullptr, *intact = nullptr, *damaged = nullptr;
};

TEST(FarmHouseModels, TheModelFollowsTheHitPoints) {
  HouseWorld w;
  EXPECT_TRUE(w.Intact());
  EXPECT_FALSE(w.shield->activeSelf());
  // One hit takes the house from 10 to 9 of 10, which is enough to change the model.
  w.sc->CutHp();
  EXPECT_FALSE(w.Intact()) << "the first point lost";
  EXPECT_TRUE(w.damaged->activeSelf());
  // Far more than the one missing point, so the house must come back to full and not depend on an
  // exact sum.
  w.sc->Buff_AdditionLevelHp(999);
  EXPECT_TRUE(w.Intact()) << "healed back to full";
}

TEST(FarmHouseShield, TheBubbleShowsWhileTheShieldHoldsAndBreaksWithItsEffect) {
  HouseWorld w;
  // The field alone tells the house nothing; raising the action is what makes it show the bubble.
  w.sc->extraLevelHp = 2;
  w.sc->OnBuffHouseShieldAction.Raise(2);  // the HUD announces the new shield
  EXPECT_TRUE(w.shield->activeSelf());
  // The shield goes from 2 to 1 here and from 1 to 0 at the next hit. Only that second hit may
  // hide the bubble and spawn the effect.
  w.sc->CutHp();
  EXPECT_TRUE(w.shield->activeSelf());
  EXPECT_TRUE(w.PooledCopies("ShieldBreak").empty());
  EXPECT_TRUE(w.Intact()) << "the shield took the hit";
  w.sc->CutHp();
  EXPECT_FALSE(w.shield->activeSelf());
  auto breaks = w.PooledCopies("ShieldBreak");
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_EQ(breaks[0]->transform().position(), Vector3(4, 0, 2));
}

TEST(FarmHouseRevive, TheReviveEffectIsANewCopyAtTheHouseWithItsSound) {
  HouseWorld w;
  GameObject* effect = w.world.CreateTemplate("ReviveWind");
  w.sc->OnSpecialLevelReviveAction.Raise(effect);
  EXPECT_EQ(w.Starts(SoundType::MiniGameWind), 1);
  GameObject* copy = w.world.Find("ReviveWind");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 2));
  // Pooled copies sit under the Pool object, so a hit on this path would mean the effect came from
  // there.
  EXPECT_FALSE(w.world.FindIncludingInactive("Pool/ReviveWind")) << "not from the pool";
  w.sc->OnSpecialLevelReviveAction.Raise(nullptr);
  EXPECT_EQ(w.Starts(SoundType::MiniGameWind), 2) << "the sound plays without an effect too";
}

TEST(FarmHouseDebuff, TheEndlessHitPointLimitCutsTheHouseToOneOfOne) {
  struct Case {
    const char* name;
    bool endless;
    std::vector<int> rolled;
    // Expected after the dialog closes: current points, total points and the number of CutHp
    // effects.
    int hp, total, cuts;
  };
  for (const Case& c : {Case{"endless with the limit", true, {11, 12, 13}, 1, 1, 1},
                        Case{"endless without it", true, {11}, 7, 10, 0},
                        Case{"a normal battle", false, {12}, 7, 10, 0}}) {
    SCOPED_TRACE(c.name);
    HouseWorld w;
    // The table holds two HpLimit rows, but only the ids in the case's list are in force. The
    // first case rolls both and still expects a single cut.
    w.RollDebuffs({{11, DeBuffEnum::LimitMoney, 100}, {12, DeBuffEnum::HpLimit, 1}, {13, DeBuffEnum::HpLimit, 1}},
                  c.rolled);
    w.sc->IsEndlessLevel = c.endless;
    w.sc->CurLevelHp = 7;
    // Announcing 7 of 10 puts the house in its damaged look first, so an intact model afterwards
    // can only come from the limit.
    w.sc->OnCurLevelHpChangeAction.Raise(7, 10);
    ASSERT_FALSE(w.Intact());
    w.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
    EXPECT_EQ(w.sc->CurLevelHp, c.hp);
    EXPECT_EQ(w.sc->TotalLevelHp(), c.total);
    EXPECT_EQ(w.Intact(), c.cuts > 0) << "1 of 1 is full";
    EXPECT_EQ(w.PooledCopies("CutHp").size(), static_cast<size_t>(c.cuts)) << "only the first limit counts";
  }
}

TEST(FarmHouseLifecycle, ADisabledHouseNoLongerListens) {
  HouseWorld w;
  w.house->gameObject()->SetActive(false);
  // activeSelf is the object's own flag and ignores the disabled parent, so the model can be set
  // to a known state and read back.
  w.intact->SetActive(true);
  // A house that still listened would switch to the damaged model here.
  w.sc->CutHp();
  w.sc->OnBuffHouseShieldAction.Raise(0);
  w.world.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Raise();
  EXPECT_TRUE(w.intact->activeSelf());
  EXPECT_TRUE(w.PooledCopies("ShieldBreak").empty());
}

TEST(HouseHpBar, TheFillShowsTheShareOfHitPoints) {
  WorldKit w;
  GameObject* go = w.world.CreateObject("Bar");
  auto* img = go->AddComponent<engine::UIImage>();
  // Starting at 0.3 makes the jump to full on enabling visible.
  img->SetFillAmount(0.3f);
  // The object is off while the bar is added, so the image is already set when the bar is enabled.
  go->SetActive(false);
  auto* bar = go->AddComponent<HouseHp>();
  bar->hpImage = img;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f) << "full when enabled";
  struct Case {
    float cur, total, fill;
  };
  // 3 of 4 gives 0.75. A total of 0 must give an empty bar instead of a division by zero, and -2
  // of 10 stops at 0.
  for (const Case c : {Case{3, 4, 0.75f}, Case{0, 10, 0.0f}, Case{5, 0, 0.0f}, Case{-2, 10, 0.0f}}) {
    bar->UpdateMonsterHP(c.cur, c.total);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.fill) << c.cur << " of " << c.total;
    // The fill is read both right after the update and after this wait, so a tween that starts
    // from or ends at another value is noticed.
    w.Run(0.25);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.fill) << "the tween ends where it was set";
  }
}

}  // namespace
}  // namespace game::test
