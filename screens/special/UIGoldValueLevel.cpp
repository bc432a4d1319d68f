/*
 * Shows the coin-reward level and the stage that raises it. Each time the widget is enabled,
 * Refresh compares the highest passed level of difficulty 1 with a table of limits and writes the
 * matching row into both labels.
 */
#include "screens/special/UIGoldValueLevel.h"

#include <array>

#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/World.h"

namespace game {

namespace {

struct CoinLevel {
  int below;  // applies while the highest passed level is below this
  const char* level;
  const char* hint;
};

// The first row whose limit lies above the passed level wins, so the limits have to rise. 14
// passed gives Lv.1, 15 gives Lv.2.
constexpr std::array<CoinLevel, 6> kCoinLevels = {{
    {15, "Lv.1", "Pass the Stage 2-5 to increase the reward level"},
    {25, "Lv.2", "Pass the Stage 2-15 to increase the reward level"},
    {35, "Lv.3", "Pass the Stage 3-10 to increase the reward level"},
    {45, "Lv.4", "Pass the Stage 4-5 to increase the reward level"},
    {55, "Lv.5", "Pass the Stage 4-15 to increase the reward level"},
    {65, "Lv.6", "Pass the Stage 4-25 to increase the reward level"},
}};

}  // namespace

UIGoldValueLevel* UIGoldValueLevel::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {500, 120});
  auto* widget = go->AddComponent<UIGoldValueLevel>();
  widget->coinValueLvText = UILayout::Label(*go, "Lv", {0, 30}, {300, 50}, "");
  widget->coinValueHintText = UILayout::Label(*go, "Hint", {0, -30}, {500, 50}, "");
  return widget;
}

// InitData of the coin chapter's card hides the widget and shows it again, which leads here.
void UIGoldValueLevel::OnEnable() { Refresh(); }

void UIGoldValueLevel::Refresh() {
  const int passed = world().Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1);
  // These values stay when no row matches, from 65 on: top level and no hint.
  std::string level = "Lv.Max";
  std::string hint;
  for (const CoinLevel& c : kCoinLevels) {
    if (passed < c.below) {
      level = c.level;
      hint = c.hint;
      break;
    }
  }
  if (coinValueLvText) coinValueLvText->text = level;
  if (coinValueHintText) coinValueHintText->text = hint;
}

void UIGoldValueLevel::VisitFields(engine::FieldVisitor& v) {
  v.Field("coinValueLvText", coinValueLvText);
  v.Field("coinValueHintText", coinValueHintText);
}

}  // namespace game
