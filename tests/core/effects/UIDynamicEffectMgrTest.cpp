// The overlay effects: fly effects and their item reuse, damage numbers, labels, banners and the
// sliding hint cards.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/ShowHouseTip.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PersonalActionMgr.h"
#include "engine/Tweens.h"
#include "screens/ShowFinishDayTaskHint.h"
#include "screens/UIAddGold.h"
#include "tests/core/effects/OverlayTestWorld.h"

namespace game::fxtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the overlay manager frame by frame and checks what its create calls leave on screen. Each
// test builds its own OverlayWorld, calls a create method, advances time with Run and reads
// positions, scales, texts and template copies back. Where a result is timed, the test usually
// stops just before the expected moment and again just after it. Objects that should vanish are
// watched through engine::Ref, which turns false when its object is destroyed, while a raw pointer
// would dangle.
std::string TextOf(const GameObject* go) { return go->GetComponent<engine::UIText>()->text; }
Vector3 Local(const GameObject* go) { return go->transform().localPosition(); }

TEST(UIDynamicEffectMgrTest, GoldItemsBurstEvenlyFlyToTheCounterAndAreReused) {
  OverlayWorld g;
  g.fx->CreateGoldEffect(&g.button->transform());
  EXPECT_EQ(g.Starts(SoundType::FlyCoinEffect), 1);
  auto coins = g.Copies("Coin");
  ASSERT_EQ(coins.size(), 5u);
  EXPECT_EQ(g.fx->uiAnimItemList.size(), 5u);
  for (GameObject* c : coins) EXPECT_EQ(Local(c), (Vector3{0, -200, 0}));

  g.Run(0.34375);  // 11 frames: the burst (0.33 s) is over
  for (size_t i = 0; i < coins.size(); ++i) {
    Vector3 d = Local(coins[i]) - Vector3{0, -200, 0};
    const float r = std::sqrt(d.x * d.x + d.y * d.y);
    EXPECT_GE(r, 49.0f);
    EXPECT_LE(r, 81.0f);
    // Passing x first makes atan2 measure clockwise from straight up. The wanted angles are 0, 72,
    // 144, 216 and 288 degrees; atan2 answers between -180 and 180, so the last two are folded to
    // -144 and -72 before they are compared.
    const float want = 6.2831853f * static_cast<float>(i) / 5.0f;  // the first straight up
    EXPECT_NEAR(std::atan2(d.x, d.y), want > 3.1415927f ? want - 6.2831853f : want, 0.05f) << i;
  }

  g.Run(1.1);
  EXPECT_TRUE(g.Copies("Coin").empty()) << "arrived items are hidden";
  EXPECT_TRUE(g.fx->uiAnimItemList.empty());
  ASSERT_EQ(g.fx->mianWindowGoldInfo.storage.size(), 5u);
  // Idle items rest hidden where they arrived, at the counter, so a reused one has to start from
  // the button again and not from its last position.
  for (auto& idle : g.fx->mianWindowGoldInfo.storage) {
    EXPECT_NEAR(Local(idle.Get()).x, 400.0f, 1e-3f);
    EXPECT_NEAR(Local(idle.Get()).y, 800.0f, 1e-3f);
  }

  // Passing false to Copies counts hidden items too, which is how reuse shows: five idle items
  // plus two new ones make 7, whereas seven new ones beside the idle five would make 12.
  g.fx->mianWindowGoldInfo.num = 7;
  g.fx->CreateGoldEffect(&g.button->transform());
  EXPECT_EQ(g.Copies("Coin").size(), 7u);
  EXPECT_EQ(g.Copies("Coin", false).size(), 7u) << "five reused, two new";
  EXPECT_TRUE(g.fx->mianWindowGoldInfo.storage.empty());
}

TEST(UIDynamicEffectMgrTest, OverlappingArrivalsPulseTheCounterOncePerWindow) {
  OverlayWorld g;
  g.fx->CreateGoldEffect(&g.button->transform());
  g.fx->CreateGoldEffect(&g.button->transform());
  std::vector<double> arrivals;
  int pulses = 0;
  float lastScale = 1.0f, maxScale = 1.0f;
  size_t hidden = 0;
  for (int f = 0; f < 64; ++f) {
    g.Run(kDt);
    float s = g.goldIcon->transform().localScale().x;
    // A pulse is counted when the scale leaves exactly 1, so one that is still swelling or
    // shrinking is not counted again.
    if (lastScale == 1.0f && s > 1.0f) ++pulses;
    maxScale = std::max(maxScale, s);
    lastScale = s;
    size_t now = 10 - g.Copies("Coin").size();
    // Several coins can land in one frame; the loop then records the same time once for each of
    // them, so that arrivals ends with one entry per coin.
    for (; hidden < now; ++hidden) arrivals.push_back(g.world.time().unscaledTime);
  }
  ASSERT_EQ(arrivals.size(), 10u);
  EXPECT_LE(maxScale, 1.5f + 1e-4f);
  EXPECT_GE(pulses, 1);
  // The limit follows from how long the arrivals last: a span of 0.5 s allows int(2.5) + 1 = 3
  // pulses, the extra one being for the first arrival. Ten coins must therefore share pulses.
  const double span = arrivals.back() - arrivals.front();
  EXPECT_LE(pulses, static_cast<int>(span / 0.2) + 1) << "one pulse per 0.2 s at most";
  EXPECT_LT(pulses, 10);
  EXPECT_FLOAT_EQ(g.goldIcon->transform().localScale().x, 1.0f);
  EXPECT_FALSE(g.fx->isScaleCoin);
}

TEST(UIDynamicEffectMgrTest, PulseCutShortByAnotherTweenDoesNotBlockLaterPulses) {
  OverlayWorld g;
  g.fx->CreateGoldEffect(&g.button->transform());
  // Stops in the first frame with a pulse running. The limit of 64 frames makes a missing pulse
  // fail at the assertion below instead of looping forever.
  for (int f = 0; f < 64 && !g.fx->isScaleCoin; ++f) g.Run(kDt);
  ASSERT_TRUE(g.fx->isScaleCoin);
  // Kill ends the pulse halfway, and the scale is put back by hand. If isScaleCoin were cleared by
  // nothing but a completed pulse, it would stay set from here on and the second burst could not
  // move the counter.
  engine::Tweens::Kill(g.goldIcon);  // e.g. the counter's own punch kills its tweens
  g.goldIcon->transform().SetLocalScale({1, 1, 1});
  g.Run(2.0);
  g.fx->CreateGoldEffect(&g.button->transform());
  float maxScale = 1.0f;
  for (int f = 0; f < 64; ++f) {
    g.Run(kDt);
    maxScale = std::max(maxScale, g.goldIcon->transform().localScale().x);
  }
  EXPECT_GT(maxScale, 1.2f) << "the counter pulses again";
}

TEST(UIDynamicEffectMgrTest, CardEffectKeepsItsNewCount) {
  OverlayWorld g;
  // The 3 is written into the card settings, where it remains after the burst. Five items fly in
  // the two calls, yet the sound starts just twice, so it is not played per item.
  g.fx->CreateTrapCardEffect(&g.button->transform(), 3);
  g.fx->CreatePowEffect(&g.button->transform());
  EXPECT_EQ(g.fx->mianWindowCardInfo.num, 3);
  EXPECT_EQ(g.Copies("Card").size(), 3u);
  EXPECT_EQ(g.Copies("Pow").size(), 2u);
  EXPECT_EQ(g.Starts(SoundType::FlyPowerEffect), 2);
}

TEST(UIDynamicEffectMgrTest, DamageNumbersShowAtLeastOneInShortText) {
  struct Case {
    int num;
    const char* text;
  };
  // Zero and negative damage is raised to 1, so a hit never reads "0" or "-40" here; from a
  // thousand on, the short form with a unit takes over.
  for (Case c :
       {Case{0, "1"}, Case{-40, "1"}, Case{1, "1"}, Case{999, "999"}, Case{1500, "1.5k"}}) {
    OverlayWorld g;
    GameObject* n =
        g.fx->CreateEnemyHpGo(c.num, &g.world.Find("Main Camera")->transform(), 0, false);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(TextOf(n), c.text) << c.num;
  }
}

TEST(UIDynamicEffectMgrTest, DamageNumberPopsColouredAndIsDestroyedAfterHalfASecond) {
  OverlayWorld g;
  GameObject* enemy = g.world.CreateObject("Enemy");
  enemy->transform().SetPosition({0, 0, 10});  // straight ahead: the centre of the view
  // The third argument picks the colour, 1 being red, and an index without a colour falls back to
  // white, as the call with 7 shows. The last argument marks a critical hit and selects the
  // CriticalText template.
  GameObject* n = g.fx->CreateEnemyHpGo(12, &enemy->transform(), 1, true);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->name(), "CriticalText");
  EXPECT_EQ(n->GetComponent<engine::UIText>()->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(Local(n).x, 0.0f, 1e-3f);
  EXPECT_NEAR(Local(n).y, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(n->transform().localScale().x, 0.0f);
  engine::Ref<GameObject> ref = n;
  g.Run(0.1875);  // 6 frames
  EXPECT_GT(n->transform().localScale().x, 1.0f);
  EXPECT_GT(Local(n).y, 40.0f) << "rising towards 80";
  // Brings the total to 17 frames, about 0.53 s. From here n may point to a destroyed object, so
  // ref is the one to ask.
  g.Run(0.34375);
  EXPECT_FALSE(ref) << "gone after 0.5 s";

  GameObject* plain = g.fx->CreateEnemyHpGo(5, &enemy->transform(), 7, false);  // no colour 7
  EXPECT_EQ(plain->GetComponent<engine::UIText>()->color, engine::Color::white());
}

TEST(UIDynamicEffectMgrTest, ToastRisesFromTheCentreAndGoes) {
  OverlayWorld g;
  GameObject* t = g.fx->ShowCommonTipsEffect(nullptr, "Not enough Diamonds!");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(TextOf(t), "Not enough Diamonds!");
  EXPECT_EQ(Local(t), (Vector3{0, 0, 0}));
  engine::Ref<GameObject> ref = t;
  // 31 frames (0.97 s) leave the toast standing and 33 (1.03 s) do not, which pins its life to
  // about one second. Without a transform it starts in the centre, otherwise at the given object.
  g.Run(0.96875);
  EXPECT_GT(Local(t).y, 90.0f);
  g.Run(2 * kDt);
  EXPECT_FALSE(ref);

  GameObject* at = g.fx->ShowCommonTipsEffect(&g.button->transform(), "x");
  EXPECT_EQ(Local(at), (Vector3{0, -200, 0}));
}

TEST(UIDynamicEffectMgrTest, CostLabelRisesThenCallsBackAndGoes) {
  OverlayWorld g;
  int called = 0;
  GameObject* l = g.fx->CreatePowerEffect([&] { ++called; }, 5);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(TextOf(l), "-5");
  engine::Ref<GameObject> ref = l;
  // The callback is due between frame 22 (0.6875 s) and frame 24 (0.75 s). The label must be gone
  // by the same check, and the count of 1 also rules out a call in both frames.
  g.Run(0.6875);
  EXPECT_EQ(called, 0);
  g.Run(2 * kDt);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g.fx->CreateCouponEffect([&] { ++called; }, 1), nullptr) << "no coupon template";
}

TEST(UIDynamicEffectMgrTest, BannersAndLabelsShowTheirTexts) {
  OverlayWorld g;
  g.fx->m_lookMapTipGo = g.Label<ShowWave>("LookMap");
  g.fx->m_targetShowTipGo = g.Label<ShowWave>("Target");
  g.fx->m_AddGoldGo = g.Label<UIAddGold>("AddGold");
  g.fx->m_houseTipGo = g.Label<ShowHouseTip>("HouseTip");
  struct Case {
    GameObject* go;
    const char* text;
  };
  // All six objects are created while the list is built, before the first check runs, so they
  // stand side by side. CreateGoldEffect with a number makes a text label; the overload taking a
  // transform makes the coin burst.
  for (Case c : {Case{g.fx->CreateWaveTipGo("Round 2"), "Round 2"},
                 Case{g.fx->CreateBossTipGo(), "Boss is coming!"},
                 Case{g.fx->CreateLoadSceneTipGo(), "Observe the map"},
                 Case{g.fx->CreateTargetShowTipGo("Kill 30"), "Kill 30"},
                 Case{g.fx->CreateGoldEffect(25), "Coins+25"},
                 Case{g.fx->CreatemHouseTipGo(), "全体鸡血量降低！"}}) {
    ASSERT_NE(c.go, nullptr) << c.text;
    EXPECT_TRUE(c.go->activeInHierarchy());
    EXPECT_EQ(TextOf(c.go), c.text);
  }
  g.Run(5.0);
  EXPECT_EQ(g.Copies("WaveTip").size(), 2u) << "banners leave by their own timers";
  EXPECT_EQ(g.fx->CreateDropTipGo(), nullptr);
}

TEST(UIDynamicEffectMgrTest, DebuffCardsStackAndEnterOneAfterAnotherOnRealTime) {
  OverlayWorld g;
  g.fx->debuffHintGo = g.Template("Debuff");
  g.world.time().timeScale = 0.0f;  // the cards also play while the game is paused
  std::vector<GameObject*> cards;
  // Each card takes the next place down, 120 units below the one before: 290, 170, 50.
  // debuffNumber counts the places in use and has to return to 0, or later cards would start too
  // low.
  for (int i = 0; i < 3; ++i) cards.push_back(g.fx->CreateDebuffHintGo(101));
  EXPECT_EQ(g.fx->debuffNumber, 3);
  const float heights[] = {290, 170, 50};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Local(cards[i]), (Vector3{-700, heights[i], 0}));

  std::vector<double> started(3, -1);
  for (int f = 0; f < 48; ++f) {
    g.Run(kDt);
    // Keeps the first frame in which a card has left x = -700; -1 means it has not moved yet. The
    // starts are due at 0.3, 0.6 and 0.9 s, and movement is seen only at frame ends, hence the
    // tolerance of one frame.
    for (int i = 0; i < 3; ++i)
      if (started[i] < 0 && Local(cards[i]).x > -700.0f) started[i] = g.world.time().unscaledTime;
  }
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(started[i], 0.3 * (i + 1), kDt + 1e-9) << i;
  EXPECT_EQ(g.Starts(SoundType::EndlessDebuffTips), 3);
  g.Run(2.0);
  EXPECT_EQ(g.fx->debuffNumber, 0);
  EXPECT_TRUE(g.Copies("Debuff").empty());
}

TEST(UIDynamicEffectMgrTest, DebuffCardDestroyedFromOutsideGivesBackItsPlace) {
  OverlayWorld g;
  g.fx->debuffHintGo = g.Template("Debuff");
  GameObject* first = g.fx->CreateDebuffHintGo(101);
  g.Run(0.5);
  // The card never reaches the end of its slide, so the place must be given back on destruction as
  // well. Otherwise the next card would stand at 170 and the count would be 2.
  g.world.Destroy(first);  // the scene is cleared mid-slide
  g.Run(kDt);
  GameObject* next = g.fx->CreateDebuffHintGo(102);
  EXPECT_EQ(Local(next), (Vector3{-700, 290, 0}));
  EXPECT_EQ(g.fx->debuffNumber, 1);
}

TEST(UIDynamicEffectMgrTest, CardLevelUpHintRaisesItsEventAfterOneAndAHalfGameSeconds) {
  OverlayWorld g;
  int raised = 0;
  g.world.Get<PersonalActionMgr>().OnTempCardLevelUpAction.Add([&] { ++raised; });
  EXPECT_EQ(g.fx->CreateCardLevelUpHintGo(), nullptr) << "no template: nothing at all";
  g.Run(2.0);
  EXPECT_EQ(raised, 0);

  g.fx->cardLevelUpHintGo = g.Template("LevelUp");
  GameObject* card = g.fx->CreateCardLevelUpHintGo();
  EXPECT_EQ(Local(card), (Vector3{-700, 170, 0}));
  // 47 frames (1.47 s) are too early and 49 (1.53 s) are enough. The earlier call without a
  // template must not start this timer either, or raised would already be 1.
  g.Run(1.46875);
  EXPECT_EQ(raised, 0);
  g.Run(2 * kDt);
  EXPECT_EQ(raised, 1);
}

TEST(UIDynamicEffectMgrTest, FinishedDayTaskShowsTheHintWhileTheOverlayIsEnabled) {
  OverlayWorld g;
  engine::GameObject* hint = g.Template("TaskHint");
  // The component's fields point at children of the template. The checks below read the copy's own
  // children, so a copy whose fields still led to the template's children would fail.
  auto* h = hint->AddComponent<ShowFinishDayTaskHint>();
  h->mesText = hint->GetComponent<engine::UIText>();
  engine::GameObject* count = g.world.CreateObject("Count", &hint->transform());
  h->fillText = count->AddComponent<engine::UIText>();
  engine::GameObject* bar = g.world.CreateObject("Bar", &hint->transform());
  h->fillImage = bar->AddComponent<engine::UIImage>();
  h->gouGo = g.world.CreateObject("Tick", &hint->transform());
  g.fx->taskHintGo = hint;

  g.world.Get<NewTaskDataMgr>().OnFinishAction.Raise(30, "Kill 30 chickens in any round.");
  auto shown = g.Copies("TaskHint");
  ASSERT_EQ(shown.size(), 1u);
  GameObject* copy = shown[0];
  EXPECT_EQ(copy->GetComponent<engine::UIRect>()->anchoredPosition().y, 170.0f);
  EXPECT_EQ(TextOf(copy), "Kill 30 chickens in any round.");
  EXPECT_EQ(copy->FindChild("Count")->GetComponent<engine::UIText>()->text, "0/30");
  EXPECT_FALSE(copy->FindChild("Tick")->activeSelf());
  engine::Ref<GameObject> ref = copy;
  // With game time stopped, the count can reach 30/30 and the hint can leave only on real time.
  // The tick stays hidden until the count is full.
  g.world.time().timeScale = 0.0f;
  g.Run(1.0);
  EXPECT_EQ(copy->FindChild("Count")->GetComponent<engine::UIText>()->text, "30/30");
  EXPECT_TRUE(copy->FindChild("Tick")->activeSelf());
  g.Run(1.0);
  EXPECT_FALSE(ref);

  // A disabled overlay must ignore the event: the same Raise that made a copy above now makes
  // none.
  g.fx->SetEnabled(false);
  g.world.Get<NewTaskDataMgr>().OnFinishAction.Raise(5, "x");
  EXPECT_TRUE(g.Copies("TaskHint").empty());
}

// Smallest bar the templated create calls accept: they need a component with an InitData that
// takes the followed transform. It keeps just the address, so the followed object has to outlive
// the bar.
struct TestBar : engine::Behaviour<TestBar> {
  engine::Transform* target = nullptr;
  void InitData(engine::Transform& tf) { target = &tf; }
};

TEST(UIDynamicEffectMgrTest, BarsAndMarkersNeedTheirTemplates) {
  OverlayWorld g;
  GameObject* enemy = g.world.CreateObject("Enemy");
  enemy->transform().SetPosition({0, 0, 10});
  EXPECT_EQ(g.fx->CreateEnemyHp<TestBar>(&enemy->transform()), nullptr);
  EXPECT_EQ(g.fx->ShowCutHp(3, &enemy->transform()), nullptr);

  g.fx->hpGo = g.Template("Hp");
  g.fx->hpGo->AddComponent<TestBar>();
  TestBar* bar = g.fx->CreateEnemyHp<TestBar>(&enemy->transform());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->target, &enemy->transform());
  g.fx->houseHpPre = g.Template("HouseHp");
  g.fx->houseHpPre->AddComponent<TestBar>();
  ASSERT_NE(g.fx->CreateHouseHpPre<TestBar>(&enemy->transform()), nullptr);
  // The target lies straight ahead of the camera and projects to y = 0, so a positive y can come
  // only from the lift given to house bars.
  EXPECT_GT(Local(g.Copies("HouseHp").at(0)).y, 0.0f) << "above the house";

  g.fx->cutHpTemplate = g.Template("Cut");
  // Even with the template set, a marker needs a target; null gives no object instead of one at a
  // default place.
  EXPECT_EQ(g.fx->ShowCutHp(3, nullptr), nullptr);
  GameObject* cut = g.fx->ShowCutHp(3, &enemy->transform());
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_NEAR(Local(cut).x, 0.0f, 1e-3f);
}

TEST(UIDynamicEffectMgrTest, ConversionsMapViewportAndScreenToOverlayUnits) {
  OverlayWorld g;
  GameObject* right = g.world.CreateObject("Right");
  right->transform().SetPosition({5, 0, 10});
  Vector3 p = g.fx->WorldToScreen(&right->transform());
  EXPECT_GT(p.x, 0.0f);
  EXPECT_NEAR(p.y, 0.0f, 1e-3f);
  // The overlay's origin is the screen centre and one unit is one pixel here: (540, 960) becomes
  // (0, 0), and the corner (0, 0) becomes (-540, -960).
  EXPECT_EQ(g.fx->ScreenPointToAnchoredPosition({540, 960}), (Vector3{0, 0, 0}));
  EXPECT_EQ(g.fx->ScreenPointToAnchoredPosition({0, 0}), (Vector3{-540, -960, 0}));
  EXPECT_EQ(g.fx->UIAnchoredPositionChange(&g.goldIcon->transform()), (Vector3{400, 800, 0}));
  // Gives the icon's position relative to the button: 800 - (-200) = 1000 in y, while x stays 400.
  EXPECT_EQ(g.fx->CalPositionAt(&g.goldIcon->transform(), g.button->GetComponent<engine::UIRect>()),
            (Vector3{400, 1000, 0}));
  g.fx->goldRect = g.goldIcon->GetComponent<engine::UIRect>();
  // Finds the world point that appears behind the gold counter at the depth of the given object.
  // Projected back, it must keep depth 10 and land at x = 540 + 400 = 940.
  Vector3 w = g.fx->GetGoldWordVector(&right->transform());
  engine::Camera* cam = engine::Camera::Main(g.world);
  EXPECT_NEAR(cam->WorldToScreenPoint(w).z, 10.0f, 1e-3f);
  EXPECT_NEAR(cam->WorldToScreenPoint(w).x, 940.0f, 0.5f);
  EXPECT_EQ(UIDynamicEffectMgr::Instance(), g.fx);
}

}  // namespace
}  // namespace game::fxtest
