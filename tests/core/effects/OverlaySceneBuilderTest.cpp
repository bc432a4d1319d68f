// The overlay as the game scene builds it: every piece has a template, labels show their texts,
// banners leave by their own timers, and nothing on the overlay takes a tap.
#include <gtest/gtest.h>

#include "core/effects/OverlaySceneBuilder.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/UIGraphic.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {
namespace {

TEST(OverlaySceneBuilderTest, BuiltOverlayShowsEveryPieceAndTakesNoTaps) {
  engine::World w;
  UIDynamicEffectMgr& fx = OverlaySceneBuilder::Build(w);
  EXPECT_EQ(UIDynamicEffectMgr::Instance(), &fx);
  engine::GameObject* toast = fx.ShowCommonTipsEffect(nullptr, "Not enough Diamonds!");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->FindChild("Text")->GetComponent<engine::UIText>()->text, "Not enough Diamonds!");
  engine::Ref<engine::GameObject> wave = fx.CreateWaveTipGo("Round 1");
  for (engine::GameObject* go :
       {fx.CreateBossTipGo(), fx.CreateLoadSceneTipGo(), fx.CreateTargetShowTipGo("t"),
        fx.CreateDropTipGo(), fx.CreatePowerEffect(nullptr, 5), fx.CreateCouponEffect(nullptr, 1),
        fx.CreateGoldEffect(10), fx.CreatemHouseTipGo(), fx.CreateDebuffHintGo(101),
        fx.CreateCardLevelUpHintGo(), fx.CreateShakeHintGo(), fx.CreateDayTaskHintGo(5, "x")})
    EXPECT_NE(go, nullptr);
  for (engine::UIGraphic* g : fx.gameObject()->GetComponentsInChildren<engine::UIGraphic>())
    EXPECT_FALSE(g->raycastTarget) << g->gameObject()->transform().Path();
  w.Advance(OverlaySceneBuilder::kOnScreenSeconds + 0.1, 1.0 / 32.0);
  EXPECT_FALSE(wave) << "banners leave by their own timers";
  w.Advance(2.0, 1.0 / 32.0);
  EXPECT_EQ(fx.transform().childCount(), 1u) << "only the centre mark is left";
}

}  // namespace
}  // namespace game
