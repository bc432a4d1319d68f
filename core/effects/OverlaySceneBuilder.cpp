#include "core/effects/OverlaySceneBuilder.h"

#include <string>

#include "battle_ui/ShowHouseTip.h"
#include "battle_ui/ShowTitleText.h"
#include "battle_ui/ShowWave.h"
#include "battle_ui/UIDebuffHint.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/effects/UIHintColorControl.h"
#include "core/services/DieTimer.h"
#include "engine/Canvas.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "screens/ShowFinishDayTaskHint.h"
#include "screens/UIAddGold.h"

namespace game {

namespace {

using engine::GameObject;

GameObject* Template(engine::World& w, const std::string& name, engine::Vector2 size) {
  GameObject* t = w.CreateTemplate(name);
  t->AddComponent<engine::UIRect>()->SetSize(size);
  return t;
}

engine::UIText* Text(engine::World& w, GameObject* parent, const std::string& name) {
  GameObject* go = w.CreateObject(name, &parent->transform());
  go->AddComponent<engine::UIRect>()->StretchToParent();
  auto* text = go->AddComponent<engine::UIText>();
  text->raycastTarget = false;  // the overlay never takes taps meant for the windows below
  return text;
}

engine::UIImage* Image(engine::World& w, GameObject* parent, const std::string& name) {
  GameObject* go = w.CreateObject(name, &parent->transform());
  go->AddComponent<engine::UIRect>()->StretchToParent();
  auto* image = go->AddComponent<engine::UIImage>();
  image->raycastTarget = false;
  return image;
}

// A label piece whose label component L shows one text.
template <class L>
GameObject* LabelTemplate(engine::World& w, const std::string& name, bool leaves) {
  GameObject* t = Template(w, name, {600, 80});
  Text(w, t, "Text");
  t->AddComponent<L>();
  if (leaves) t->AddComponent<DieTimer>()->dieTime = OverlaySceneBuilder::kOnScreenSeconds;
  return t;
}

GameObject* DamageNumber(engine::World& w, const std::string& name, engine::Color main) {
  GameObject* t = LabelTemplate<ShowWave>(w, name, false);
  auto* colors = t->AddComponent<UIHintColorControl>();
  colors->hintText = t->FindChild("Text")->GetComponent<engine::UIText>();
  colors->hintColors = {main, {1.0f, 0.85f, 0.2f, 1.0f}, {0.4f, 0.8f, 1.0f, 1.0f}};
  return t;
}

UIAnimItemInfo FlyRecord(engine::World& w, const std::string& name, int num, float rMin,
                         float rMax) {
  UIAnimItemInfo info;
  GameObject* t = Template(w, name, {60, 60});
  Image(w, t, "Icon")->sprite = name;
  info.itemTemplate = t;
  info.num = num;
  info.radiusMin = rMin;
  info.radiusMax = rMax;
  return info;
}

GameObject* HintCard(engine::World& w, const std::string& name) {
  GameObject* t = Template(w, name, {600, 110});
  Image(w, t, "Bg");
  Text(w, t, "Text");
  return t;
}

}  // namespace

UIDynamicEffectMgr& OverlaySceneBuilder::Build(engine::World& w) {
  GameObject* root = w.CreateObject("UIDynamicEffect");
  root->SetActive(false);  // wakes with its templates in place
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  root->AddComponent<engine::UIRect>();
  GameObject* center = w.CreateObject("Center", &root->transform());
  center->AddComponent<engine::UIRect>();
  auto* fx = root->AddComponent<UIDynamicEffectMgr>();
  fx->mCanvas = canvas;
  fx->centerTrans = &center->transform();

  fx->mianWindowGoldInfo = FlyRecord(w, "FlyGold", 8, 80, 140);
  fx->mianWindowGoldInfo_Little = FlyRecord(w, "FlyGoldLittle", 4, 40, 80);
  fx->mianWindowDiamondInfo = FlyRecord(w, "FlyDiamond", 8, 80, 140);
  fx->mianWindowDiamondInfo_Little = FlyRecord(w, "FlyDiamondLittle", 4, 40, 80);
  fx->mianWindowPowInfo = FlyRecord(w, "FlyPow", 5, 60, 100);
  fx->mianWindowCouponInfo = FlyRecord(w, "FlyCoupon", 5, 60, 100);
  fx->mianWindowCardInfo = FlyRecord(w, "FlyCard", 1, 40, 60);

  fx->commonTipsTemplate = LabelTemplate<ShowTitleText>(w, "CommonTip", false);
  fx->m_powerDownGo = LabelTemplate<ShowTitleText>(w, "PowerDown", false);
  fx->m_ChickenDownGo = LabelTemplate<ShowTitleText>(w, "ChickenDown", false);
  fx->m_couponDownGo = LabelTemplate<ShowTitleText>(w, "CouponDown", false);
  fx->hpTextGo = DamageNumber(w, "HpText", engine::Color::white());
  fx->criticalTextGo = DamageNumber(w, "CriticalText", {1.0f, 0.3f, 0.2f, 1.0f});
  fx->m_waveTipGo = LabelTemplate<ShowWave>(w, "WaveTip", true);
  fx->m_lookMapTipGo = LabelTemplate<ShowWave>(w, "LookMapTip", true);
  fx->m_targetShowTipGo = LabelTemplate<ShowWave>(w, "TargetTip", true);
  fx->m_AddGoldGo = LabelTemplate<UIAddGold>(w, "AddGold", true);
  fx->m_houseTipGo = LabelTemplate<ShowHouseTip>(w, "HouseTip", true);
  GameObject* drop = HintCard(w, "DropTip");
  drop->AddComponent<DieTimer>()->dieTime = kOnScreenSeconds;
  fx->m_dropTipGo = drop;
  GameObject* cut = Template(w, "CutHp", {80, 80});
  Image(w, cut, "Mark");
  cut->AddComponent<DieTimer>()->dieTime = kOnScreenSeconds;
  fx->cutHpTemplate = cut;

  GameObject* debuff = HintCard(w, "DebuffHint");
  auto* hint = debuff->AddComponent<UIDebuffHint>();
  hint->destribeText = debuff->FindChild("Text")->GetComponent<engine::UIText>();
  hint->loadImage = debuff->FindChild("Bg")->GetComponent<engine::UIImage>();
  hint->iconImage = Image(w, debuff, "Icon");
  for (int i = 0; i < 12; ++i) hint->iconSprites.push_back("debuff_icon_" + std::to_string(i));
  hint->loadSprites = {"debuff_frame_1", "debuff_frame_2", "debuff_frame_3"};
  fx->debuffHintGo = debuff;
  fx->cardLevelUpHintGo = HintCard(w, "CardLevelUpHint");
  fx->shakeHintGo = HintCard(w, "ShakeHint");

  GameObject* task = HintCard(w, "DayTaskHint");
  auto* taskHint = task->AddComponent<ShowFinishDayTaskHint>();
  taskHint->mesText = task->FindChild("Text")->GetComponent<engine::UIText>();
  taskHint->fillImage = Image(w, task, "Fill");
  taskHint->fillImage->type = engine::UIImage::Type::Filled;
  taskHint->fillText = Text(w, task, "Count");
  GameObject* tick = w.CreateObject("Tick", &task->transform());
  tick->AddComponent<engine::UIRect>();
  taskHint->gouGo = tick;
  fx->taskHintGo = task;

  root->SetActive(true);
  return *fx;
}

}  // namespace game
