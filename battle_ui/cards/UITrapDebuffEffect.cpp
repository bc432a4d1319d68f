/*
 * Drives the debuff marks over a card slot. OnEnable hides all marks and subscribes to the end of
 * the buff playback, the end of the card choice and the gold changes, which lead to WeakDebuff,
 * InitConstant and Debuff_LimitMoney. The forbidden and constant states are flags that other card
 * code reads: the first refuses a drag, the second a tap. The weakened and low-gold marks are
 * worked out in endless levels only.
 */
#include "battle_ui/cards/UITrapDebuffEffect.h"

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/cards/CardVisuals.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DeBuffInfo.h"
#include "core/config/TrapConfig.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {
// Below this battle gold the limited-money debuff warns.
constexpr int kLowGold = 100;

// Without a scene control the level counts as not endless, so the marks that depend on it are left
// alone.
bool IsEndless(engine::World& w) {
  const SceneControl* sc = SceneControl::Instance(w);
  return sc && sc->IsEndlessLevel;
}
}  // namespace

void UITrapDebuffEffect::Awake() {
  if (!checkedItem) checkedItem = gameObject()->GetComponent<UITrapCheckedItem>();
}

void UITrapDebuffEffect::OnEnable() {
  // The slot may have been disabled with marks still on, so everything starts from the hidden
  // state before any event can arrive.
  SetForbiddenState(false);
  SetConstantState(false);
  for (auto* icon : {&wallDamageDownIcon, &wallCDDownIcon, &groundDamageDownIcon, &groundCDDownIcon})
    CardVisuals::Show(icon->Get(), false);
  CardVisuals::Show(limitMoneyIcon.Get(), false);
  CardVisuals::Show(limitMoneyEffectGo.Get(), false);

  engine::World& w = world();
  DebuffInsideCtrl& debuffs = w.Get<DebuffInsideCtrl>();
  debuffs.OnFinishPlayingBuffAction.Add(this, [this] { WeakDebuff(); });
  debuffs.OnFinishSelectTrapCardAction.Add(this, [this] { InitConstant(); });
  scene_ = SceneControl::Instance(w);
  // Subscribing does not evaluate the gold, so the low-gold marks stay hidden until the first
  // change is reported.
  if (SceneControl* sc = scene_.Get()) sc->OnCurLevelGoldChangeAction.Add(this, [this](int gold) { Debuff_LimitMoney(gold); });
}

void UITrapDebuffEffect::OnDisable() {
  DebuffInsideCtrl& debuffs = world().Get<DebuffInsideCtrl>();
  debuffs.OnFinishPlayingBuffAction.RemoveAll(this);
  debuffs.OnFinishSelectTrapCardAction.RemoveAll(this);
  // Uses the scene stored by OnEnable, so the handler is removed from the object it was added to.
  if (SceneControl* sc = scene_.Get()) sc->OnCurLevelGoldChangeAction.RemoveAll(this);
  scene_.Reset();
}

void UITrapDebuffEffect::SetForbiddenState(bool isFor) {
  // The flag and its mark change together here; writing isForbidden directly would leave the
  // picture out of step with what the drag code obeys.
  isForbidden = isFor;
  CardVisuals::Show(forbiddenGo.Get(), isFor);
}

void UITrapDebuffEffect::SetConstantState(bool isCon) {
  isConstant = isCon;
  CardVisuals::Show(constantGo.Get(), isCon);
}

void UITrapDebuffEffect::InitConstant() { SetConstantState(false); }

void UITrapDebuffEffect::WeakDebuff() {
  engine::World& w = world();
  const UITrapCheckedItem* card = checkedItem.Get();
  if (!IsEndless(w) || !card || card->trapId <= 0) return;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  // The row of level 1 is enough for any card, since only the trap type is read from it.
  const TrapInfo* row = config && config->_trapConfig ? config->_trapConfig->GetInfo(card->trapId, 1) : nullptr;
  if (!row) return;
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // The damage-down debuffs carry negative percentages in the tables: any non-zero sum is active.
  auto active = [&levels](DeBuffEnum kind) { return levels.GetValueByDebuffEnum(kind) != 0; };
  bool shown = false;
  // Only switches icons on; they are hidden again in OnEnable. A debuff whose icon is missing does
  // not count as shown and so cannot cause the flash.
  auto show = [&shown](engine::GameObject* icon, bool on) {
    if (!on || !icon) return;
    icon->SetActive(true);
    shown = true;
  };
  // The trap type picks one pair of icons. For a ground trap with a damage sum of -10 and a CD sum
  // of 0, only the damage icon lights up, and the wall debuffs are not looked at.
  if (row->trapType == TrapType::Ground_1 || row->trapType == TrapType::Ground_2) {
    show(groundDamageDownIcon.Get(), active(DeBuffEnum::GroundDamageDown));
    show(groundCDDownIcon.Get(), active(DeBuffEnum::GroundCDDown));
  } else if (row->trapType == TrapType::Wall_Implant || row->trapType == TrapType::Wall_Replace) {
    show(wallDamageDownIcon.Get(), active(DeBuffEnum::WallDamageDown));
    show(wallCDDownIcon.Get(), active(DeBuffEnum::WallCDDown));
  }
  // Tested after both icons, so two active debuffs still share one flash.
  if (shown && weakEffectGo) {
    if (engine::GameObject* flash = w.Get<PoolManager>().GetObject(weakEffectGo.Get(), &transform())) {
      // A pooled flash may keep the offset of its last use, so it is put back on the card's
      // origin.
      flash->transform().SetLocalPosition({0, 0, 0});
      flash->SetActive(true);
    }
  }
}

void UITrapDebuffEffect::Debuff_LimitMoney(int goldNum) {
  engine::World& w = world();
  // Leaving here does not hide anything; the marks stay as the last call or OnEnable set them.
  if (!IsEndless(w) || w.Get<LevelDataMgr>().GetValueByDebuffEnum(DeBuffEnum::LimitMoney) <= 0) return;
  // The bound is strict: 99 gold shows the warning and 100 hides it.
  const bool low = goldNum < kLowGold;
  CardVisuals::Show(limitMoneyIcon.Get(), low);
  CardVisuals::Show(limitMoneyEffectGo.Get(), low);
}

void UITrapDebuffEffect::VisitFields(engine::FieldVisitor& v) {
  v.Field("checkedItem", checkedItem);
  v.Field("forbiddenGo", forbiddenGo);
  v.Field("isForbidden", isForbidden);
  v.Field("constantGo", constantGo);
  v.Field("isConstant", isConstant);
  v.Field("wallDamageDownIcon", wallDamageDownIcon);
  v.Field("wallCDDownIcon", wallCDDownIcon);
  v.Field("groundDamageDownIcon", groundDamageDownIcon);
  v.Field("groundCDDownIcon", groundCDDownIcon);
  v.Field("weakEffectGo", weakEffectGo);
  v.Field("limitMoneyIcon", limitMoneyIcon);
  v.Field("limitMoneyEffectGo", limitMoneyEffectGo);
}

}  // namespace game
