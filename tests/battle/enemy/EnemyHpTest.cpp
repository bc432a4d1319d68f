// The enemy HP bar (bands, the time it stays up, leaving with its enemy), breakable part groups,
// model variants and the house display.
#include <gtest/gtest.h>

#include "battle/enemy/EnemyBroken.h"
#include "battle/enemy/EnemyElementCtrl.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemyHp.h"
#include "engine/Animation.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {
namespace {

const engine::Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1};

/// A bar with its fill, trailing fill, number and the bands 1.0 green, 0.5 yellow, 0.2 red.
struct Bar {
  // The bar is wired while its object is inactive and switched on last, so code that runs on
  // activation finds its images, bands and target in place. Without a target the bar follows an
  // empty object of its own.
  explicit Bar(EnemyWorld& w, engine::GameObject* target = nullptr) {
    go = w.world.CreateObject("Bar");
    go->SetActive(false);
    engine::GameObject* load = w.world.CreateObject("Load", &go->transform());
    fill = w.world.CreateObject("Fill", &load->transform())->AddComponent<engine::UIImage>();
    white = w.world.CreateObject("White", &load->transform())->AddComponent<engine::UIImage>();
    text = w.world.CreateObject("Text", &load->transform())->AddComponent<engine::UIText>();
    bar = go->AddComponent<EnemyHp>();
    bar->loadGo = load;
    bar->hpImage = fill;
    bar->whiteFillImage = white;
    bar->hpText = text;
    // Each band holds the highest fraction at which its colour applies.
    bar->hPMessages = {{kGreen, 1.0f}, {kYellow, 0.5f}, {kRed, 0.2f}};
    engine::GameObject* t = target ? target : w.world.CreateObject("Target");
    bar->InitData(t->transform());
    go->SetActive(true);
  }
  // Hiding switches off the Load child, not the bar's own object, which stays active so that its
  // timers can go on.
  bool shown() const { return bar->loadGo->activeSelf(); }
  engine::GameObject* go;
  EnemyHp* bar;
  engine::UIImage *fill, *white;
  engine::UIText* text;
};

// A band is reached at its limit or below, so 50 of 100 is already yellow and 20 already red,
// while 21 stays yellow. One bar runs through all the cases, and the last step back to 100 shows
// that the colour is worked out afresh on each update.
TEST(EnemyHp, TheFillTakesTheColourOfTheLowestBandItReaches) {
  struct Case {
    float hp;
    engine::Color colour;
  };
  EnemyWorld w;
  Bar b(w);
  EXPECT_EQ(b.fill->color, kGreen);
  for (Case c : {Case{60, kGreen}, Case{50, kYellow}, Case{21, kYellow}, Case{20, kRed},
                 Case{10, kRed}, Case{100, kGreen}}) {
    SCOPED_TRACE(c.hp);
    b.bar->UpdateMonsterHP(c.hp, 100.0f);
    EXPECT_FLOAT_EQ(b.fill->fillAmount(), c.hp / 100.0f);
    EXPECT_EQ(b.fill->color, c.colour);
  }
}

// The number is shortened to thousands and rounded, so 1499.6 reads 1.5k. The main fill jumps at
// once, while the trailing one still stands at 1 right after the hit and then slides down to
// 1499.6 / 3000, about 0.4999.
TEST(EnemyHp, TheNumberAndTheTrailingFillFollowTheHit) {
  EnemyWorld w;
  Bar b(w);
  b.bar->UpdateMonsterHP(1499.6f, 3000.0f);
  EXPECT_EQ(b.text->text, "1.5k");
  EXPECT_FLOAT_EQ(b.white->fillAmount(), 1.0f);
  w.Seconds(1.6);
  EXPECT_NEAR(b.white->fillAmount(), 0.5f, 1e-3f);
}

// A second hit has to restart the two seconds. At 2.9 seconds the first hit's time ran out long
// ago, but the second, made at 1.0, keeps the bar up until 3.0; at 3.1 it is gone.
TEST(EnemyHp, TwoHitsKeepTheBarUpUntilTwoSecondsAfterTheSecond) {
  EnemyWorld w;
  Bar b(w);
  EXPECT_FALSE(b.shown());
  b.bar->UpdateMonsterHP(90, 100);
  w.Seconds(1.0);
  b.bar->UpdateMonsterHP(80, 100);
  w.Seconds(1.9);
  EXPECT_TRUE(b.shown());
  w.Seconds(0.2);
  EXPECT_FALSE(b.shown());
}

// This bar has no bands, no number, no trailing fill and no Load child, so an update has to cope
// with each of them missing and still set the fill to 10 / 100.
TEST(EnemyHp, ABarWithoutBandsStaysWhite) {
  EnemyWorld w;
  engine::GameObject* go = w.world.CreateObject("Bar");
  go->SetActive(false);
  auto* fill = w.world.CreateObject("Fill", &go->transform())->AddComponent<engine::UIImage>();
  auto* bar = go->AddComponent<EnemyHp>();
  bar->hpImage = fill;
  bar->InitData(w.world.CreateObject("Target")->transform());
  go->SetActive(true);
  bar->UpdateMonsterHP(10, 100);
  EXPECT_EQ(fill->color, engine::Color::white());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.1f);
}

// Two enemies carry a bar each. The bar of the enemy that leaves has to go in every case, and the
// other one stays as long as its own enemy does.
TEST(EnemyHp, ABarLeavesWithItsEnemy) {
  struct Case {
    const char* name;
    void (*leave)(EnemyWorld&, EnemyBase*);
    bool otherStays;
  };
  // The scene clear recycles every enemy without a removal event: both bars go.
  const Case cases[] = {
      {"killed", [](EnemyWorld&, EnemyBase* e) { e->Die(false); }, true},
      {"scene cleared", [](EnemyWorld& w, EnemyBase*) { w.spawner()->ClearEnemyList(); }, false},
      {"object destroyed", [](EnemyWorld& w, EnemyBase* e) { w.world.Destroy(e->gameObject()); },
       true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld w;
    EnemyBase* e = w.Walker();
    EnemyBase* other = w.Spawn(EnemyWorld::At(0, 7), EnemyWorld::Row(), 1);
    Bar mine(w, e->gameObject());
    Bar theirs(w, other->gameObject());
    // The handles turn false once their object is destroyed. The raw pointers inside Bar would
    // dangle by then, so the checks must not go through them.
    engine::Ref<engine::GameObject> bar(mine.go), keep(theirs.go);
    c.leave(w, e);
    // The bars get two frames to notice the loss and be removed.
    w.Step(2);
    EXPECT_FALSE(bar);
    EXPECT_EQ(static_cast<bool>(keep), c.otherStays);
  }
}

// Asking for group 2 also breaks groups 0 and 1, so a heavy blow that skips a threshold leaves no
// earlier part hanging on the model.
TEST(EnemyHp, ABrokenGroupRequestBreaksEveryEarlierGroupOnce) {
  EnemyWorld w;
  engine::GameObject* go = w.world.CreateObject("Model");
  auto* broken = go->AddComponent<EnemyBroken>();
  engine::GameObject* prefab = w.world.CreateTemplate("Piece");
  std::vector<engine::GameObject*> parts;
  for (int g = 0; g < 3; ++g) {
    engine::GameObject* part = w.world.CreateObject("P" + std::to_string(g), &go->transform());
    parts.push_back(part);
    EnemyBroken::GroupParts group;
    group.m_listParts.push_back({part, part, prefab});
    broken->listGrounpParts.push_back(group);
  }
  broken->Broken(2, 5.0f);
  for (int g = 0; g < 3; ++g) {
    EXPECT_TRUE(broken->listGrounpParts[static_cast<size_t>(g)].isBroken);
    EXPECT_FALSE(parts[static_cast<size_t>(g)]->activeSelf());
  }
  PoolSpawn* pool = w.world.Get<PoolManager>().FindPool("Piece");
  ASSERT_TRUE(pool);
  // With the count taken after the first break, a repeated group and the two indexes outside the
  // list, 7 and -1, have to pass without making a single new piece.
  const size_t objects = w.world.ObjectCount();
  broken->Broken(1, 5.0f);
  broken->Broken(7, 5.0f);
  broken->Broken(-1, 5.0f);
  EXPECT_EQ(w.world.ObjectCount(), objects);
  // Besides taking a material, this call makes the model whole: the hidden parts are shown again,
  // even with a null material.
  broken->SetPrefabMaterial(nullptr);
  for (engine::GameObject* p : parts) EXPECT_TRUE(p->activeSelf());
}

// The two numbers select independently, one a model from the difficulty list, the other a material
// from the chapter list. Results come back through the reference arguments, and the models that do
// not match are hidden.
TEST(EnemyHp, TheModelOfTheLevelsDifficultyIsShown) {
  EnemyWorld w;
  engine::GameObject* go = w.world.CreateObject("Enemy");
  auto* ctrl = go->AddComponent<EnemyElementCtrl>();
  std::vector<engine::GameObject*> modes;
  for (int d = 1; d <= 2; ++d) {
    engine::GameObject* m = w.world.CreateObject("Mode" + std::to_string(d), &go->transform());
    modes.push_back(m);
    ctrl->difficultyElements.push_back({d, m, m->AddComponent<engine::Animation>(), m, nullptr});
  }
  auto mat2 = std::make_shared<engine::Material>("Chapter2");
  ctrl->materialElements = {{1, std::make_shared<engine::Material>("Chapter1")}, {2, mat2}};
  engine::Ref<engine::GameObject> mode, normal, other;
  engine::Ref<engine::Animation> anim;
  std::shared_ptr<engine::Material> mat;
  ctrl->SetEnemyElement(2, 2, mode, anim, normal, other, mat);
  EXPECT_FALSE(modes[0]->activeSelf());
  EXPECT_TRUE(modes[1]->activeSelf());
  EXPECT_EQ(mode.Get(), modes[1]);
  EXPECT_EQ(mat, mat2);
  // No match keeps what the outputs held.
  ctrl->SetEnemyElement(9, 9, mode, anim, normal, other, mat);
  EXPECT_EQ(mode.Get(), modes[1]);
  EXPECT_EQ(mat, mat2);
}

// One display runs through all the cases, so the second also proves that the font size returns
// from 270 to 210. The last has a total of 0: the fill has to come out as 0 instead of dividing 5
// by it.
TEST(EnemyHp, TheHouseDisplayShowsInfinityAboveAHundred) {
  struct Case {
    int cur, total;
    const char* text;
    int fontSize;
    float fill;
  };
  EnemyWorld w;
  engine::GameObject* go = w.world.CreateObject("House");
  auto* house = go->AddComponent<EnemyHouseHp>();
  house->hpText = w.world.CreateObject("Text", &go->transform())->AddComponent<engine::UIText>();
  house->hpFillImage = w.world.CreateObject("Fill", &go->transform())->AddComponent<engine::UIImage>();
  for (Case c : {Case{1000, 1000, "∞", 270, 1.0f}, Case{30, 50, "30", 210, 0.6f},
                 Case{0, 10, "0", 210, 0.0f}, Case{5, 0, "5", 210, 0.0f}}) {
    SCOPED_TRACE(c.text);
    house->SetHp(c.cur, c.total);
    EXPECT_EQ(house->text(), c.text);
    EXPECT_EQ(house->hpText->text, c.text);
    EXPECT_EQ(house->hpText->fontSize, c.fontSize);
    EXPECT_FLOAT_EQ(house->hpFillImage->fillAmount(), c.fill);
  }
}

}  // namespace
}  // namespace game::test
