// The battle picture on shipped levels: what the battle camera's picture shows at a pixel is
// what the real input path (a card dragged to that pixel) finds there, pieces are drawn in their
// type's colour, traps show their kind and facing, and enemies are drawn where the camera
// projects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/frontend/BattleHands.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/render/BattleView.h"
#include "battle/spawner/SweepLight.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/world/FarmHouse.h"
#include "battle_ui/cards/CardDragAim.h"
#include "core/config/TrapInfo.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/Picture.h"
#include "engine/PlaceholderArt.h"
#include "engine/Screen.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using engine::Color;
using engine::Picture;
using engine::Rgba8;
using engine::Vector2;
using engine::Vector3;
using test::BattleSetup;
using test::BattleWorld;

std::string Text(Rgba8 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgba8 ToPixel(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

// True when p is the colour c lit more or less (a top, a side in shade, an outline).
bool ShadeOf(Rgba8 p, Color c) {
  const float t[3] = {c.r * 255, c.g * 255, c.b * 255}, q[3] = {float(p.r), float(p.g), float(p.b)};
  const float f = (t[0] * q[0] + t[1] * q[1] + t[2] * q[2]) / (t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  if (f < 0.4f || f > 1.02f) return false;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(q[i] - f * t[i]) > 3.5f) return false;
  return true;
}

class BattleViewTest : public ::testing::Test {
 protected:
  // A prepared level with the wave preview lights put away: the picture holds the map alone.
  void Prepare(int level) {
    ASSERT_EQ(battle.Prepare(level), "");
    map = MapControl::Instance(battle.world)->m_MapClip.Get();
    ASSERT_NE(map, nullptr);
    cam = engine::Camera::Main(battle.world);
    ASSERT_NE(cam, nullptr);
    for (SweepLight* l : battle.world.FindObjectsOfType<SweepLight>()) l->gameObject()->SetActive(false);
  }
  // The battle camera's own picture (no interface over it).
  void Render() { battle.world.Get<engine::FrameRenderer>().RenderCamera(*cam, picture); }
  Vector2 Project(Vector3 world) const {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Rgba8 At(Vector2 p) const {
    return picture.Pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }
  bool OnPicture(Vector2 p) const {
    return p.x >= 1 && p.y >= 1 && p.x < picture.width() - 1 && p.y < picture.height() - 1;
  }
  // True when the 3 x 3 pixels around p are one colour (not an edge between two things).
  bool Uniform(Vector2 p) const {
    const Rgba8 c = At(p);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!Near(At({p.x + dx, p.y + dy}), c, 1)) return false;
    return true;
  }
  // The finger a card drag is held at so that it aims at screen point aim (the drag lifts its
  // aim above the finger); false when no finger on the screen aims there.
  bool FingerFor(Vector2 aim, Vector2& finger) {
    engine::World& w = battle.world;
    const float h = static_cast<float>(w.Get<engine::Screen>().height());
    finger = CardDragAim::FingerFor(w, aim);
    if (finger.y < 0 || finger.y > h) return false;
    const Vector2 back = CardDragAim::AimPoint(w, finger);
    return std::fabs(back.x - aim.x) < 0.01f && std::fabs(back.y - aim.y) < 0.01f;
  }
  GroundUnit* DroppedOn(Vector2 pixel) {
    Vector2 finger;
    return FingerFor(pixel, finger) ? BattleHands::CellUnder(battle.world, finger) : nullptr;
  }
  GroundUnit* Cell(int x, int y) const {
    return map->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)});
  }
  // A point of a piece's top face on the screen, (u, v) from its middle in world units.
  Vector2 OnTop(const GroundUnit& g, float u = 0, float v = 0) const {
    const engine::Bounds b = g.GetComponent<engine::Collider>()->bounds();
    return Project({b.center().x + u, b.max.y, b.center().z + v});
  }

  BattleWorld battle{BattleSetup::Shipped()};
  MapClip* map = nullptr;
  engine::Camera* cam = nullptr;
  Picture picture{1080, 1920};
};

// Every pixel of the picture, sampled, against the piece a card dragged there would land on.
TEST_F(BattleViewTest, WhatIsDrawnAtAPixelIsWhatACardDroppedThereHits) {
  for (int level : {1, 7}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Prepare(level);
    Render();
    const Color notrap = engine::PlaceholderArt::For(BattleView::kNoTrapArt).colour;
    const Color house = engine::PlaceholderArt::For("house").colour;
    int compared = 0, ground = 0, standing = 0;
    for (int y = 8; y < picture.height() - 8; y += 12)
      for (int x = 8; x < picture.width() - 8; x += 12) {
        const Vector2 p{x + 0.5f, y + 0.5f};
        Vector2 finger;
        if (!FingerFor(p, finger) || !Uniform(p)) continue;
        ++compared;
        const Rgba8 drawn = At(p);
        const GroundUnit* hit = BattleHands::CellUnder(battle.world, finger);
        if (!hit) {
          for (GroundType t : {GroundType::Ground, GroundType::Wall, GroundType::Water, GroundType::Empty})
            ASSERT_FALSE(ShadeOf(drawn, BattleView::TopColour(t, false)))
                << "a piece is drawn at " << x << ", " << y << " where a drop hits nothing: " << Text(drawn);
          continue;
        }
        ++ground;
        const bool mark = !hit->isAllowAdditions && Near(drawn, ToPixel(notrap));
        // What stands on the map in a prepared level covers cells that take no trap: the house,
        // and the born points' translucent circles.
        if (!hit->isAllowAdditions && !mark && !ShadeOf(drawn, BattleView::TopColour(hit->m_Type, false))) {
          ++standing;
          continue;
        }
        if (ShadeOf(drawn, house)) continue;
        ASSERT_TRUE(mark || ShadeOf(drawn, BattleView::TopColour(hit->m_Type, false)))
            << "pixel " << x << ", " << y << " is " << Text(drawn) << ", a drop there hits "
            << BattleHands::CellName(*hit) << " of type " << static_cast<int>(hit->m_Type);
      }
    EXPECT_GT(compared, 8000);
    EXPECT_GT(ground, compared / 3) << "the map fills much of the picture";
    EXPECT_LT(standing, ground / 20) << "only the born points and the house stand on the cells";
  }
}

// The camera panned over each corner of the map (as the camera gesture moves it): a point on
// the corner piece's top is drawn in its colour and a card dropped there lands on it.
TEST_F(BattleViewTest, TheMapsCornersAreDrawnWhereTheyAreHitWithThePannedCamera) {
  Prepare(7);
  engine::GameObject* pan = InputTouch::Instance(battle.world)->moveTrans.Get();
  ASSERT_NE(pan, nullptr);
  engine::Transform* pivot = &pan->transform();
  const int w = map->widthNum - 1, h = map->heighNum - 1;
  for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}, {4, 4}, {8, 5}}) {
    SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
    GroundUnit* corner = Cell(x, y);
    ASSERT_NE(corner, nullptr);
    const Vector3 at = corner->transform().position();
    pivot->SetPosition({at.x, 0, at.z});
    Render();
    for (auto [u, v] : {std::pair{0.3f, -0.3f}, {-0.3f, 0.3f}}) {
      const Vector2 p = OnTop(*corner, u, v);
      ASSERT_TRUE(OnPicture(p));
      EXPECT_TRUE(ShadeOf(At(p), BattleView::TopColour(corner->m_Type, false))) << Text(At(p));
      EXPECT_EQ(DroppedOn(p), corner);
    }
  }
}

TEST_F(BattleViewTest, EachPieceTypeDrawsItsOwnColour) {
  Prepare(7);
  // A hole: the map change makes them; here a floor piece stands in for one.
  Cell(5, 2)->m_Type = GroundType::Empty;
  Render();
  struct Case {
    int x, y;
    GroundType type;
  };
  std::vector<Rgba8> seen;
  for (const Case& c : {Case{4, 2, GroundType::Ground}, Case{6, 3, GroundType::Wall}, Case{4, 5, GroundType::Water},
                        Case{5, 2, GroundType::Empty}}) {
    GroundUnit* g = Cell(c.x, c.y);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->m_Type, c.type);
    const Rgba8 drawn = At(OnTop(*g));
    EXPECT_TRUE(Near(drawn, ToPixel(BattleView::TopColour(c.type, false))))
        << "type " << static_cast<int>(c.type) << " drawn " << Text(drawn);
    for (Rgba8 other : seen) EXPECT_FALSE(Near(drawn, other, 24)) << "two types look alike: " << Text(drawn);
    seen.push_back(drawn);
  }
  // Lava is not water.
  EXPECT_FALSE(Near(ToPixel(BattleView::TopColour(GroundType::Water, true)),
                    ToPixel(BattleView::TopColour(GroundType::Water, false)), 24));
}

TEST_F(BattleViewTest, ATrapShowsItsKindAndTurnsWithItsFacing) {
  Prepare(1);
  battle.sc->CurLevelGold = 100000;
  // A cell of the corridor along the columns: floor in front of it, so all of its top shows.
  GroundUnit* cell = Cell(8, 5);
  const Vector3 at = cell->transform().position();
  InputTouch::Instance(battle.world)->moveTrans->transform().SetPosition({at.x, 0, at.z});
  TrapBox* trap = TrapSpawner::Instance(battle.world)->PlaceTrap(static_cast<int>(TrapEnum::GroundThorn), cell,
                                                                DirectionType::Forward);
  ASSERT_NE(trap, nullptr);
  const Rgba8 floor = ToPixel(BattleView::TopColour(GroundType::Ground, false));
  const Rgba8 kind = ToPixel(engine::PlaceholderArt::For(trap->m_TrapInfo.prefabName).colour);
  ASSERT_FALSE(Near(kind, floor, 12));
  Render();
  // Away from its middle (label) and its arrow, the cell shows the trap's colour, not the floor.
  EXPECT_TRUE(Near(At(OnTop(*cell, -0.25f, -0.2f)), kind)) << Text(At(OnTop(*cell, -0.25f, -0.2f)));
  EXPECT_TRUE(Near(At(OnTop(*Cell(8, 4))), floor)) << "a cell without a trap keeps the floor";
  // The arrow points at the edge the trap faces.
  struct Facing {
    DirectionType d;
    float u, v;
  };
  const Facing facings[] = {{DirectionType::Forward, 0, 0.33f}, {DirectionType::Right, 0.33f, 0},
                            {DirectionType::Back, 0, -0.33f}, {DirectionType::Left, -0.33f, 0}};
  auto ink = [&](float u, float v) {
    const Rgba8 p = At(OnTop(*cell, u, v));
    return p.r < 40 && p.g < 40 && p.b < 40;
  };
  for (const Facing& f : facings) {
    trap->TurnRoundTo(f.d);  // turns it; the answer is whether it may be bought so
    ASSERT_EQ(trap->direction(), f.d);
    SCOPED_TRACE("facing " + std::to_string(static_cast<int>(f.d)));
    Render();
    for (const Facing& g : facings) EXPECT_EQ(ink(g.u, g.v), g.d == f.d);
  }
}

// The house over its cell with its shield when it has one, the born points of the next wave
// marked, and the light that previews the wave's path.
TEST_F(BattleViewTest, TheHouseItsShieldTheBornPointsAndTheWavePreviewShow) {
  ASSERT_EQ(battle.Prepare(1), "");  // the card choice ends: the preview of wave 1 runs
  map = MapControl::Instance(battle.world)->m_MapClip.Get();
  cam = engine::Camera::Main(battle.world);
  engine::Transform& pivot = InputTouch::Instance(battle.world)->moveTrans->transform();
  const Rgba8 floor = ToPixel(BattleView::TopColour(GroundType::Ground, false));

  // The preview light, wherever it runs now.
  const SweepLight* light = nullptr;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        for (const SweepLight* l : battle.world.FindObjectsOfType<SweepLight>())
          if (l->isStartMove) light = l;
        return light != nullptr;
      },
      2.0));
  pivot.SetPosition({light->transform().position().x, 0, light->transform().position().z});
  Render();
  EXPECT_TRUE(Near(At(Project(light->transform().position())),
                   ToPixel(engine::PlaceholderArt::For(BattleView::kPreviewArt).colour)));

  // A born point: marked while the next wave will come out of it, still shown after.
  const Vector3 born = battle.spawner()->bornTransList.front()->transform().position();
  pivot.SetPosition({born.x, 0, born.z});
  const Vector2 beside = Project(born + Vector3{0.22f, 0, 0.12f});  // off the no-trap mark
  Render();
  const Rgba8 marked = At(beside);
  battle.gm().StartGame();
  battle.Step(4);
  for (const SweepLight* l : battle.world.FindObjectsOfType<SweepLight>()) l->gameObject()->SetActive(false);
  Render();
  const Rgba8 unmarked = At(beside);
  EXPECT_FALSE(Near(marked, floor, 12)) << Text(marked);
  EXPECT_FALSE(Near(unmarked, floor, 12)) << Text(unmarked);
  EXPECT_FALSE(Near(marked, unmarked, 12));

  // The house at the map's house cell; its shield covers it while the battle has one.
  const Vector3 house = map->m_EnemyHouseHp->transform().position();
  pivot.SetPosition({house.x, 0, house.z});
  const Vector2 middle = Project(house + Vector3{0, 0.5f, 0});
  Render();
  EXPECT_TRUE(Near(At(middle), ToPixel(engine::PlaceholderArt::For("house").colour), 6)) << Text(At(middle));
  FarmHouse* farm = battle.world.FindObjectOfType<FarmHouse>();
  ASSERT_NE(farm, nullptr);
  farm->RefreshShield(2);
  Render();
  const Rgba8 shielded = At(middle);
  EXPECT_GT(shielded.b, ToPixel(engine::PlaceholderArt::For("house").colour).b + 40) << Text(shielded);
  farm->RefreshShield(0);
  Render();
  EXPECT_TRUE(Near(At(middle), ToPixel(engine::PlaceholderArt::For("house").colour), 6));
}

TEST_F(BattleViewTest, AnEnemyIsDrawnWhereTheCameraProjectsIt) {
  Prepare(1);
  battle.gm().StartGame();
  EnemySpawner* spawner = battle.spawner();
  ASSERT_NE(spawner, nullptr);
  // Wait for the first chicken to walk into the middle of the picture.
  EnemyBase* enemy = nullptr;
  Vector2 at;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        for (const auto& r : spawner->enemyList)
          if (r && r->activeInHierarchy()) {
            at = Project(r->GetComponent<engine::Collider>()->bounds().center());
            if (at.x > 300 && at.x < 780 && at.y > 300 && at.y < 1600) {
              enemy = r->GetComponent<EnemyBase>();
              return true;
            }
          }
        return false;
      },
      30.0));
  const Rgba8 body = ToPixel(engine::PlaceholderArt::For(BattleView::KindName(enemy->gameObject()->name())).colour);
  Render();
  EXPECT_TRUE(Near(At(at + Vector2{6, -6}), body)) << Text(At(at + Vector2{6, -6}));
  // A status shows as a mark over the body.
  const Rgba8 frozen = ToPixel(engine::PlaceholderArt::For("status_frozen").colour);
  auto marks = [&] {
    int n = 0;
    for (int dy = 0; dy < 120; dy += 2)
      for (int dx = -40; dx <= 40; dx += 2) n += Near(At(at + Vector2{float(dx), float(dy)}), frozen, 2);
    return n;
  };
  EXPECT_EQ(marks(), 0);
  enemy->isFrozenTime = true;
  Render();
  EXPECT_GT(marks(), 0);
  // Gone from the battle, gone from the picture.
  enemy->gameObject()->SetActive(false);
  Render();
  EXPECT_FALSE(Near(At(at + Vector2{6, -6}), body));
}

}  // namespace
}  // namespace game
