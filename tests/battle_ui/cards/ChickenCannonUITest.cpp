// The chicken cannon's floating panel: the parts each state shows, the counts, the buttons that
// act only in their state, and the facing towards the camera.
#include <gtest/gtest.h>

#include "battle/special/Prop_ChickenCannon.h"
#include "battle_ui/ChickenCannonUI.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {
namespace {

// Checks the cannon's floating panel without a battle: the fixture creates the parts as child
// objects, wires them to the panel and then hands it a cannon. ChangeCannonStatue picks which
// parts are visible, and the message setters fill in counts that depend on that state. Button
// presses travel the other way, from the panel to the cannon's own state. The facing test adds a
// main camera and steps the world, since the panel turns as frames pass.
class CannonPanelTest : public ::testing::Test {
 protected:
  CannonPanelTest() {
    engine::GameObject* go = w.CreateObject("CannonPanel");
    ui = go->AddComponent<ChickenCannonUI>();
    ui->numText = w.CreateObject("Num", &go->transform())->AddComponent<engine::UIText>();
    ui->stuffFillImage = w.CreateObject("StuffFill", &go->transform())->AddComponent<engine::UIImage>();
    ui->stuffButtonGo = w.CreateObject("StuffBtn", &go->transform());
    ui->selectText = w.CreateObject("Select", &go->transform())->AddComponent<engine::UIText>();
    ui->fireButtonGo = w.CreateObject("FireBtn", &go->transform());
    ui->cdGo = w.CreateObject("Cd", &go->transform());
    ui->cdFillImage = w.CreateObject("CdFill", &go->transform())->AddComponent<engine::UIImage>();
    cannon = w.CreateObject("Cannon")->AddComponent<Prop_ChickenCannon>();
    ui->InitData(cannon);
  }
  // Reads the object's own flag, so the result does not depend on whether a parent is active.
  bool Shown(const engine::Ref<engine::GameObject>& g) { return g.Get()->activeSelf(); }

  engine::World w;
  ChickenCannonUI* ui = nullptr;
  Prop_ChickenCannon* cannon = nullptr;
};

TEST_F(CannonPanelTest, EachStateShowsItsParts) {
  struct Case {
    ChickenCannonStatue s;
    bool cd, stuff, fire;
  };
  // Five states share three layouts: a full cannon keeps the stuffing parts, and a finished target
  // choice keeps the fire button.
  for (Case c : {Case{ChickenCannonStatue::CD, true, false, false}, Case{ChickenCannonStatue::Stuffing, false, true, false},
                 Case{ChickenCannonStatue::StuffOver, false, true, false},
                 Case{ChickenCannonStatue::SelectPos, false, false, true},
                 Case{ChickenCannonStatue::SelectOver, false, false, true}}) {
    ui->ChangeCannonStatue(c.s);
    EXPECT_EQ(Shown(ui->cdGo), c.cd);
    EXPECT_EQ(Shown(ui->stuffButtonGo), c.stuff);
    EXPECT_EQ(Shown(ui->fireButtonGo), c.fire);
    EXPECT_EQ(ui->m_CannonStatue, static_cast<int>(c.s));
  }
}

TEST_F(CannonPanelTest, CountsFollowTheState) {
  ui->ChangeCannonStatue(ChickenCannonStatue::Stuffing);
  ui->SetStuffMessage(2, 3);
  EXPECT_EQ(ui->numText->text, "2");
  // The number shows the count alone, while the image shows the share of the total, here 2 of 3.
  EXPECT_NEAR(ui->stuffFillImage->fillAmount(), 2.0f / 3.0f, 1e-5f);
  ui->SetStuffMessage(1, 0);  // a broken total does not divide by zero
  EXPECT_FLOAT_EQ(ui->stuffFillImage->fillAmount(), 0.0f);
  ui->ChangeCannonStatue(ChickenCannonStatue::StuffOver);
  ui->SetStuffMessage(0, 3);
  EXPECT_FALSE(ui->numText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ui->stuffFillImage->fillAmount(), 0.0f);
  // The target text is refused while the panel is in a stuffing state, so it stays empty until
  // SelectPos.
  ui->SetSelectMessage(0, 3);
  EXPECT_EQ(ui->selectText->text, "") << "not a target state";
  ui->ChangeCannonStatue(ChickenCannonStatue::SelectPos);
  // The text counts the targets still to place: with 1 of 3 placed it reads 2/3, and with all
  // placed 0/3.
  for (int placed = 0; placed <= 3; ++placed) {
    ui->SetSelectMessage(placed, 3);
    EXPECT_EQ(ui->selectText->text, std::to_string(3 - placed) + "/3");
  }
  ui->SetCdFill(0.25f);
  EXPECT_FLOAT_EQ(ui->cdFillImage->fillAmount(), 0.25f);
}

TEST_F(CannonPanelTest, TheSwallowButtonWaitsForAFullCannon) {
  // The cannon and the panel each hold a state of their own, so the test sets both to the same one
  // before pressing a button.
  cannon->m_CannonStatue = ChickenCannonStatue::Stuffing;
  ui->ChangeCannonStatue(ChickenCannonStatue::Stuffing);
  ui->Btn_OnStartSelectClick();
  EXPECT_EQ(cannon->m_CannonStatue, ChickenCannonStatue::Stuffing);
  // The fire button is also without effect here, as no targets have been chosen yet.
  ui->Btn_OnFireClick();
  EXPECT_EQ(cannon->m_CannonStatue, ChickenCannonStatue::Stuffing);
  cannon->m_CannonStatue = ChickenCannonStatue::StuffOver;
  ui->ChangeCannonStatue(ChickenCannonStatue::StuffOver);
  ui->Btn_OnStartSelectClick();
  // Read from the cannon, which shows that the press reached the object given to InitData.
  EXPECT_EQ(cannon->m_CannonStatue, ChickenCannonStatue::SelectPos);
}

TEST_F(CannonPanelTest, ThePanelKeepsFacingTheCamera) {
  engine::GameObject* cam = w.CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  // The second position lies in another direction, so a panel that turned once and then stayed
  // would fail.
  for (engine::Vector3 p : {engine::Vector3{0, 10, -10}, engine::Vector3{8, 3, 2}}) {
    cam->transform().SetPosition(p);
    w.Step(1.0 / 32.0);
    const engine::Vector3 to = (p - ui->transform().position()).Normalized();
    // For unit vectors the dot product is the cosine of the angle between them, so 0.999 allows
    // under 3 degrees. The sign matters too: forward must point to the camera, not away from it.
    EXPECT_GT(engine::Vector3::Dot(ui->transform().forward(), to), 0.999f);
  }
}

}  // namespace
}  // namespace game
