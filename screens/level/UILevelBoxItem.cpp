/*
 * Draws one stage chest and answers its press, both from the collected and passed state that
 * LevelDataMgr holds for the level. The work sits in the static ShowChest and OpenChest, which
 * take the objects to switch as arguments, so UINewLevelBoxAward shares them with the instance
 * methods here. InitData must run before Refresh or a press can mean anything, since both go by
 * the stored level row.
 */
#include "screens/level/UILevelBoxItem.h"

#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

UILevelBoxItem* UILevelBoxItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIButton* button = UILayout::Button(parent, name, {0, 0}, {100, 100}, "", "stage_box");
  engine::GameObject& go = *button->gameObject();
  auto* item = go.AddComponent<UILevelBoxItem>();
  item->levelText = UILayout::Label(go, "Level", {0, -60}, {100, 30}, "");
  engine::UIImage* open = UILayout::Image(go, "Open", {0, 0}, {90, 90}, "stage_box_open");
  open->raycastTarget = false;
  item->openGo = open->gameObject();
  engine::UIImage* close = UILayout::Image(go, "Close", {0, 0}, {90, 90}, "stage_box_close");
  close->raycastTarget = false;
  close->gameObject()->AddComponent<engine::Animation>()->AddClip("shake", 1.0f, engine::WrapMode::Loop);
  close->gameObject()->GetComponent<engine::Animation>()->SetClip("shake");
  item->closeGo = close->gameObject();
  return item;
}

void UILevelBoxItem::SetShake(engine::GameObject* closeGo, bool on) {
  engine::Animation* anim = closeGo ? closeGo->GetComponent<engine::Animation>() : nullptr;
  if (!anim) return;
  // Enabled before Play and disabled along with Stop, so a chest that need not shake has no
  // animation running.
  anim->SetEnabled(on);
  if (on) anim->Play();
  else anim->Stop();
}

void UILevelBoxItem::ShowChest(engine::World& w, int level, const engine::Ref<engine::GameObject>& openGo,
                               const engine::Ref<engine::GameObject>& closeGo) {
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const bool collected = levels.GetLevelAward(level);
  if (openGo) openGo->SetActive(collected);
  if (closeGo) closeGo->SetActive(!collected);
  // A chest has three looks: not passed is closed and still, passed but not collected is closed
  // and shaking, collected is open. The shake is set after the closed image is switched, so Play
  // meets an active object.
  SetShake(closeGo.Get(), !collected && levels.IsPassLevel(level));
}

void UILevelBoxItem::OpenChest(engine::World& w, int level, const engine::Ref<engine::GameObject>& openGo) {
  // A collected chest ends here with a toast, even when no effect manager exists to show it; the
  // tip below is for uncollected chests, passed or not.
  if (w.Get<LevelDataMgr>().GetLevelAward(level)) {
    if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
      fx->ShowCommonTipsEffect(openGo ? &openGo->transform() : nullptr, "Treasure chest has been collected");
    return;
  }
  if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::PassLevelAwardTip, Params::Factory::Create(level));
}

void UILevelBoxItem::Awake() {
  if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(this, [this] { Btn_OnGetAwardClick(); });
}

void UILevelBoxItem::InitData(const LevelInfo& info) {
  // Stored first, because Refresh looks up the chest by m_LevelInfo.index.
  m_LevelInfo = info;
  if (levelText) levelText->text = std::to_string(info.chapterId) + "-" + std::to_string(info.checkpointId);
  Refresh();
}

void UILevelBoxItem::Refresh() { ShowChest(world(), m_LevelInfo.index, openGo, closeGo); }

void UILevelBoxItem::Btn_OnGetAwardClick() { OpenChest(world(), m_LevelInfo.index, openGo); }

void UILevelBoxItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelText", levelText);
  v.Field("openGo", openGo);
  v.Field("closeGo", closeGo);
}

}  // namespace game
