// The small widgets of the shipped screens, on the whole game as it boots from the shipped
// content (a developer build without the tutorial, so no lesson stands over the screens): each
// is on its screen, and each does its job there; the fly effect of a purchase reaches its
// counter. Real scenes, a local download server on 127.0.0.1, seeded random numbers, fixed
// 1/40 s frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle_ui/NewEnemyTip.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/GameManager.h"
#include "core/services/ShowFpsOnGUI.h"
#include "core/services/TargetFrameRate.h"
#include "core/sound/SoundSys.h"
#include "core/startup/ScreenWidgets.h"
#include "core/widgets/AnimationRealTimePlay.h"
#include "core/widgets/MaterialOffsetAnimation.h"
#include "core/widgets/ParticleRealTimePlay.h"
#include "core/widgets/UIButtonPlay.h"
#include "core/widgets/UICanvasOrderCtrl.h"
#include "core/widgets/UIScaleTween.h"
#include "core/widgets/UIStartButtonEffect.h"
#include "core/widgets/VedioButtonAnimation.h"
#include "engine/Animation.h"
#include "engine/AudioSystem.h"
#include "engine/UIButton.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "tests/battle_ui/tutorial/GuideGameWorld.h"

namespace game {
namespace {

using guidetest::GuideGame;
using guidetest::kPlay;

// Googletest constructs a new fixture for each TEST_F, so every test below writes its own content
// folder, boots its own game and cannot see purchases or opened screens from another. SetUp leaves
// the game booted and one second in; the tests then drive it by taps and frames, and TearDown
// checks the log.
class ShippedScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content folder has to be written before the game is constructed, because the game takes
    // the returned path. An empty path means the write failed and contentError holds the reason. A
    // failed ASSERT in SetUp skips the test body, so the tests use game without a null check.
    builtin = guidetest::WriteBuiltinContent(content, contentError);
    ASSERT_FALSE(builtin.empty()) << contentError;
    game = std::make_unique<GuideGame>(builtin, store.str(), nullptr, false);
    ASSERT_TRUE(game->serverUp);
    ASSERT_TRUE(game->Boot());
    game->Run(1.0);
  }
  // Googletest calls this even after a fatal failure in SetUp or in the body, and while game is
  // still alive, so it must not rely on game having been created.
  void TearDown() override { EXPECT_TRUE(log.Clean()) << log.Text(); }

  engine::Transform& UiRoot() { return game->world.FindIncludingInactive("UI")->transform(); }
  // The lookup includes inactive objects, so widgets on screens that are closed right now are
  // found too. A path that matches nothing gives null.
  engine::GameObject* Go(const std::string& path) { return game->world.FindIncludingInactive(path); }
  // The largest distance of an object's scale from 1 while frames run for seconds.
  float ScaleSwing(const std::string& path, double seconds) {
    // The object is looked up once and must survive the frames that follow. A missing object gives
    // 0, which fails the callers' greater-than checks instead of crashing.
    engine::GameObject* go = Go(path);
    float swing = 0.0f;
    // The call really advances the game: 1.0 s at 1/40 s a frame is about 40 frames. The scale is
    // sampled after each one, so a short peak between two samples can be slightly underestimated.
    for (long i = 0; go && i < static_cast<long>(seconds / guidetest::kDt); ++i) {
      game->Frame();
      // Only x is measured, and shrinking counts like growing: scales of 1.3 and 0.7 both give
      // 0.3.
      swing = std::max(swing, std::abs(go->transform().localScale().x - 1.0f));
    }
    return swing;
  }
  // Returns a running total of starts of the common button clip, matched by clip name, so callers
  // compare two readings. -1 means the sound system or the clip is absent.
  int ClickSounds() {
    SoundSys* sound = SoundSys::Instance(game->world);
    if (!sound) return -1;
    const auto& clip = sound->normalAudioList.at(static_cast<size_t>(SoundType::CommonButton)).clip;
    return clip ? game->world.Get<engine::AudioSystem>().CountStarts(clip->name()) : -1;
  }

  // Members are destroyed in reverse order: the game goes first, then the temporary folders it was
  // given, and the log guard last. Keep log at the top and game at the bottom.
  test::LogGuard log;
  test_support::TempDir content, store;
  std::string builtin, contentError;
  std::unique_ptr<GuideGame> game;
};

TEST_F(ShippedScreensTest, EveryWidgetIsOnItsScreen) {
  using K = ScreenWidgets::Kind;
  for (const ScreenWidgets::Entry& e : ScreenWidgets::Table()) {
    SCOPED_TRACE(std::string(e.screen) + " " + e.object);
    // The lookup starts at the UI root and its result is dereferenced below, so a missing object
    // ends the test here; the trace names the screen and object.
    engine::Transform* t = ScreenWidgets::Find(UiRoot(), e);
    ASSERT_NE(t, nullptr);
    engine::GameObject& go = *t->gameObject();
    switch (e.kind) {
      case K::VideoButton: EXPECT_NE(go.GetComponent<VedioButtonAnimation>(), nullptr); break;
      case K::AttentionWobble: EXPECT_NE(go.GetComponent<UIScaleTween>(), nullptr); break;
      case K::ClickSound:
        EXPECT_NE(go.GetComponent<UIButtonPlay>(), nullptr);
        EXPECT_NE(go.GetComponent<engine::UIButton>(), nullptr) << "a click sound needs a button";
        break;
    }
  }

  // The widgets that their screens' layouts place with their own references.
  EXPECT_NE(Go(std::string(kPlay) + "StartPulse")->GetComponent<UIStartButtonEffect>(), nullptr);
  TrapBeltControl* belt = Go("UI/PlayWindow/MiniPanel")->GetComponent<TrapBeltControl>();
  ASSERT_NE(belt, nullptr);
  // Compares the component itself, not just its presence: a belt wired to another object's
  // animation fails.
  EXPECT_EQ(belt->beltMaterialCtrl.Get(), Go("UI/PlayWindow/MiniPanel/Belt/BeltBg")->GetComponent<MaterialOffsetAnimation>());
  auto* order = Go(std::string(kPlay) + "Hud")->GetComponent<UICanvasOrderCtrl>();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->canvasList.size(), 3u);
  EXPECT_NE(Go("UI/NewEnemyTip")->GetComponent<AnimationRealTimePlay>(), nullptr);
  EXPECT_NE(Go("UI/NewEnemyTip")->GetComponent<ParticleRealTimePlay>(), nullptr);
  ASSERT_NE(Go("FrameRate"), nullptr);
  EXPECT_NE(Go("FrameRate")->GetComponent<ShowFpsOnGUI>(), nullptr);
  EXPECT_EQ(game->world.Get<TargetFrameRate>().value(), 40);

  // The fly effects land on the main window's counters.
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  ASSERT_NE(fx, nullptr);
  const std::string top = "UI/MainWindow/TopBar/";
  const struct {
    // A reference, so each row looks at the manager's own entry rather than a copy.
    const UIAnimItemInfo& info;
    std::string target;
  } flights[] = {{fx->mianWindowGoldInfo, top + "GoldShow/Icon"},
                 {fx->mianWindowGoldInfo_Little, top + "GoldShow/Icon"},
                 {fx->mianWindowDiamondInfo, top + "DiamondShow/Icon"},
                 {fx->mianWindowDiamondInfo_Little, top + "DiamondShow/Icon"},
                 {fx->mianWindowPowInfo, top + "PowerShow/Icon"},
                 {fx->mianWindowCouponInfo, top + "CouponShow/Icon"},
                 {fx->mianWindowCardInfo, "UI/MainWindow/MenuDownBar/CardBtn/Icon"}};
  for (const auto& f : flights) {
    // Must come before the comparison: with a missing counter and an unset end position, null
    // would equal null and pass.
    ASSERT_NE(Go(f.target), nullptr) << f.target;
    EXPECT_EQ(f.info.endPositionGo.Get(), Go(f.target)) << f.target;
  }
}

TEST_F(ShippedScreensTest, ButtonsClickVideoButtonsAndRedPointsWobble) {
  const int clicks = ClickSounds();
  ASSERT_GE(clicks, 0);
  ASSERT_EQ(game->Tap("UI/MainWindow/TopBar/SettingBtn"), "");
  // Exactly one more start is expected, so a click that plays the sound twice fails as well as a
  // silent one.
  EXPECT_EQ(ClickSounds(), clicks + 1);
  game->ui().HideTip(UITipId::SettingTip);

  // A video button grows to 1.3 and shakes within its first second on screen.
  game->ui().ShowDlg(UIDlgId::CouponDlg);
  // A peak of 1.3 is a swing of 0.3; the limit of 0.25 leaves room for frames that miss the exact
  // peak.
  EXPECT_GT(ScaleSwing("UI/CouponDlg/Panel/VideoBtn", 1.0), 0.25f);
  game->ui().HideDlg(UIDlgId::CouponDlg);

  // A red point rests 3 s, then wobbles.
  const std::string red = "UI/MainWindow/MenuDownBar/CardBtn/RedPoint";
  Go(red)->SetActive(true);
  // The 3.7 s window covers the 3 s rest plus about 0.7 s, or some 28 frames, of wobble. A window
  // shorter than the rest would measure 0.
  EXPECT_GT(ScaleSwing(red, 3.7), 0.05f);
}

TEST_F(ShippedScreensTest, TheStartButtonPulsesAndTheNewEnemyTipPlaysWhileTheBattleClockStands) {
  ASSERT_EQ(game->Tap("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"), "");
  const std::string start = std::string(kPlay) + "StartPulse/StartBtn";
  ASSERT_TRUE(game->RunUntil([&] { return game->Shown(start); }, 6)) << "level 1 ends its card choice by itself";
  // Measured on the parent StartPulse, which carries the effect, not on the button. Six seconds
  // cover the 5 s wait and about one second of pulsing.
  EXPECT_GT(ScaleSwing(std::string(kPlay) + "StartPulse", 6.0), 0.1f) << "it pulses 5 s after the choice";
  ASSERT_EQ(game->Tap(start), "");

  // The first chicken of a kind not seen yet stops the battle's clock for its tip.
  ASSERT_TRUE(game->RunUntil([&] { return game->ui().IsShowByTip(UITipId::NewEnemyTip); }, 30));
  game->Frame();
  // This is the precondition for the checks below: with the battle clock still running, an
  // advancing animation would prove nothing about real time.
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::GameObject* tip = Go("UI/NewEnemyTip");
  engine::AnimationState* show = tip->GetComponent<engine::Animation>()->GetState(NewEnemyTip::kShowClip);
  ASSERT_NE(show, nullptr);
  const float shown = show->time();
  auto* glow = tip->FindChild("Glow")->GetComponent<engine::ParticleSystem>();
  const float glowed = glow->time();
  // Four frames are 0.1 s of real time but add nothing to scaled time, so anything driven by the
  // battle clock would keep its old reading.
  for (int i = 0; i < 4; ++i) game->Frame();
  EXPECT_GT(show->time(), shown) << "the entry animation runs on real time";
  EXPECT_GT(glow->time(), glowed) << "the glow runs on real time";
}

TEST_F(ShippedScreensTest, AGoldPurchaseInTheShopFliesItsCoinsToTheGoldCounter) {
  LevelDataMgr& levels = game->world.Get<LevelDataMgr>();
  for (int i = 1; i <= 3; ++i) {
    levels.SelectLevel(i, true);
    levels.AddLevel(1000);
  }
  CurrencyMgr& money = game->world.Get<CurrencyMgr>();
  // Covers the price of 50 taken below, whatever the new game starts with.
  money.AddCurrency(CurrencyType::Diamond, 500, 0);
  ASSERT_EQ(game->Tap("UI/MainWindow/MenuDownBar/ShopBtn"), "");
  game->Run(1.0);  // the pages slide
  // Both balances are read after the grant and before the purchase, so the differences below come
  // from the purchase. The diamond price is checked exactly, the gold only for an increase.
  const int gold = money.GetCurrencyByType(CurrencyType::Gold);
  const int diamonds = money.GetCurrencyByType(CurrencyType::Diamond);
  ASSERT_EQ(game->Tap("UI/MainWindow/Pages/ShopPanel/Scroll/Content/Gold_1/BuyBtn"), "");
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Diamond), diamonds - 50);
  EXPECT_GT(money.GetCurrencyByType(CurrencyType::Gold), gold);

  // The coins burst out, fly to the counter's icon, pulse it once and go back for reuse.
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  ASSERT_NE(fx, nullptr);
  const UIAnimItemInfo& coins = fx->mianWindowGoldInfo;
  // Has to be checked before more frames are run, because the list empties as the coins land.
  EXPECT_EQ(fx->uiAnimItemList.size(), static_cast<size_t>(coins.num));
  // Converts the counter's position into the coordinates the flying items use, so it can be
  // compared with their localPosition below.
  const engine::Vector3 end = fx->UIAnchoredPositionChange(&coins.endPositionGo->transform());
  // This call does two jobs: it measures the pulse, where 1.5 is a swing of 0.5 against the limit
  // of 0.4, and its 2 s of frames let the flight finish. The checks after it depend on that time
  // having passed.
  EXPECT_GT(ScaleSwing("UI/MainWindow/TopBar/GoldShow/Icon", 2.0), 0.4f) << "the counter pulses to 1.5";
  EXPECT_TRUE(fx->uiAnimItemList.empty());
  // With the size pinned to num, an empty storage cannot slip through the loop below unchecked,
  // and a coin that was not returned shows up here.
  ASSERT_EQ(coins.storage.size(), static_cast<size_t>(coins.num));
  for (const auto& item : coins.storage) {
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->activeSelf());
    // A stored coin is hidden but keeps the place where it landed, so its position still shows
    // where the flight ended. Half a unit of error is allowed in x and y; depth is not compared.
    const engine::Vector3 at = item->transform().localPosition();
    EXPECT_NEAR(at.x, end.x, 0.5f);
    EXPECT_NEAR(at.y, end.y, 0.5f);
  }
}

}  // namespace
}  // namespace game
