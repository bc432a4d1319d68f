/*
 * Keeps a trap card's face in step with the battle. Checked or InitData stores the trap id, copies
 * the price and looks from the spawner's catalogue, then refreshes the count and the mask. While
 * enabled, the card listens for trap changes, battle gold, wave buffs and the temporary level-up,
 * and refreshes the matching part. The count refresh of a filled card ends in the mask refresh,
 * which reads payNum, so the price has to be set first. IsEnoughDrag joins the id, limit and gold
 * tests for both the mask and the drag code.
 */
#include "battle_ui/cards/UITrapCheckedItem.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/CardVisuals.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/PersonalActionMgr.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

void UITrapCheckedItem::OnEnable() {
  engine::World& w = world();
  // Any of these three may be missing; its event is then skipped, and the next enable tries again.
  spawner_ = TrapSpawner::Instance(w);
  scene_ = SceneControl::Instance(w);
  wave_ = WaveSelectCtrl::Instance(w);
  if (TrapSpawner* s = spawner_.Get()) s->OnTrapChangeAction.Add(this, [this] { RefreshTrapNumber(); });
  if (WaveSelectCtrl* c = wave_.Get())
    c->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { AdditionEffect(ids); });
  if (SceneControl* sc = scene_.Get()) sc->OnCurLevelGoldChangeAction.Add(this, [this](int gold) { RefreshMask(gold); });
  w.Get<PersonalActionMgr>().OnTempCardLevelUpAction.Add(this, [this] { TempLevelUpChange(); });
  levelUpSubscribed_ = true;
  // Gold may have changed while the card was disabled and not listening, so the mask is brought up
  // to date at once.
  RefreshMask(CurrentGold());
}

void UITrapCheckedItem::OnDisable() {
  if (TrapSpawner* s = spawner_.Get()) s->OnTrapChangeAction.RemoveAll(this);
  if (WaveSelectCtrl* c = wave_.Get()) c->OnAdditionSelectEffectAction.RemoveAll(this);
  if (SceneControl* sc = scene_.Get()) sc->OnCurLevelGoldChangeAction.RemoveAll(this);
  if (levelUpSubscribed_) world().Get<PersonalActionMgr>().OnTempCardLevelUpAction.RemoveAll(this);
  levelUpSubscribed_ = false;
  spawner_.Reset();
  scene_.Reset();
  wave_.Reset();
}

// The table is looked up until it is found and then kept, so a fill that comes before the
// configuration is ready does not block later ones.
void UITrapCheckedItem::TakeTables() {
  if (!_trapCardSpriteListConfig) _trapCardSpriteListConfig = CardVisuals::SpriteTable(world());
}

// Without a battle scene the gold counts as 0, so a card with a positive price cannot be afforded.
int UITrapCheckedItem::CurrentGold() const {
  const SceneControl* sc = SceneControl::Instance(world());
  return sc ? sc->CurLevelGold : 0;
}

// The belt card gets its name written, the slot card its price and level; the icon, payNum and
// background are set for both.
void UITrapCheckedItem::FillFromCatalogue(bool beltCard) {
  const TrapSpawner* spawner = TrapSpawner::Instance(world());
  const TrapInfo* row = spawner ? spawner->GetTempTrapInfo(trapId) : nullptr;
  if (!row) {
    // Not in this battle's catalogue: nothing to show, and nothing to pay for.
    payNum = 0;
    return;
  }
  CardVisuals::SetIcon(_trapCardSpriteListConfig, iconImage.Get(), row->prefabName);
  if (beltCard) {
    if (engine::UIText* t = nameText.Get()) t->text = row->name;
  } else {
    if (engine::UIText* t = priceText.Get()) t->text = std::to_string(row->value);
    CardVisuals::SetLevel(levelText.Get(), row->level, false);
  }
  // Belt cards need the price as well: they do not write it as text, but IsEnoughDrag still
  // compares it with the gold.
  payNum = row->value;
  if (engine::GameObject* face = checkedGo.Get())
    CardVisuals::SetQualityBackground(bgSprites, face->GetComponent<engine::UIImage>(), row->trapQuality);
}

void UITrapCheckedItem::Checked(int id) {
  TakeTables();
  trapId = id;
  // Id 0 shows the face without a catalogue lookup, while -1 hides the face.
  if (trapId > 0) FillFromCatalogue(false);
  CardVisuals::Show(checkedGo.Get(), trapId >= 0);
  RefreshTrapNumber();
  UIGuideDriver();
}

// Unlike Checked, this neither shows or hides the face nor touches the tutorial marker.
void UITrapCheckedItem::InitData(TrapEnum id) {
  TakeTables();
  trapId = static_cast<int>(id);
  if (trapId > 0) FillFromCatalogue(true);
  RefreshTrapNumber();
}

void UITrapCheckedItem::RefreshTrapNumber() {
  engine::UIText* text = numberText.Get();
  engine::Transform* parent = text ? text->transform().parent() : nullptr;
  auto showCount = [parent](bool on) {
    if (parent) parent->gameObject()->SetActive(on);
  };
  if (trapId < 0) {
    showCount(false);
    return;
  }
  int placed = 0;
  const TrapSpawner* spawner = TrapSpawner::Instance(world());
  // The call returns the limit and fills in placed. A limit of 5 with 2 placed reads "3/5"; a
  // limit of 0, or no spawner, hides the count.
  const int limit = spawner ? spawner->GetTrapLimitNumber(trapId, placed) : 0;
  if (limit > 0) {
    if (text) text->text = std::to_string(limit - placed) + "/" + std::to_string(limit);
    showCount(true);
  } else {
    showCount(false);
  }
  RefreshMask(CurrentGold());
}

void UITrapCheckedItem::RefreshMask(int goldNum) {
  if (trapId < 0) return;
  // A free card (price 0) is always affordable; the fill never divides by zero.
  const float fill = payNum > 0 ? 1.0f - static_cast<float>(goldNum) / static_cast<float>(payNum) : 0.0f;
  // With a price of 100, 30 gold gives a fill of 0.7, and 150 gold gives -0.5, which is clamped to
  // 0.
  if (engine::UIImage* m = maskImage.Get()) m->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  // This follows the whole drag test, not the fill, so a card at its placement limit stays masked
  // however much gold there is. The test reads the current gold itself, so goldNum should be that
  // same amount.
  CardVisuals::Show(maskGo.Get(), !IsEnoughDrag());
}

// Debuff marks are not part of this answer; the drag code tests isForbidden separately.
bool UITrapCheckedItem::IsEnoughDrag() const {
  if (trapId <= 0) return false;
  const TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (!spawner || spawner->IsFullLimit(trapId)) return false;
  return CurrentGold() >= payNum;
}

bool UITrapCheckedItem::IsLocked() const {
  const UITrapDebuffEffect* marks = debuffEffectC.Get();
  return marks && marks->isConstant;
}

void UITrapCheckedItem::Btn_OnCheckedClick() {
  // Only the constant state locks the slot against taps; the forbidden state does not matter here.
  if (IsLocked() || trapId < 0) return;
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world())) pool->OnNewSelectTrap(trapId, -1);
}

// Goes through the granted ids in order and stops at the first that concerns this card, so several
// matching buffs still give one flash.
void UITrapCheckedItem::AdditionEffect(const std::vector<int>& buffIdList) {
  if (trapId < 0 || !additionEffect) return;
  engine::World& w = world();
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const WaveSelectConfig* table = config ? config->_waveSelectConfig.get() : nullptr;
  const TrapSpawner* spawner = TrapSpawner::Instance(w);
  const TrapInfo* card = spawner ? spawner->GetTempTrapInfo(trapId) : nullptr;
  if (!table) return;
  auto concerns = [&](const WaveSelectInfo& row) {
    switch (row.type) {
      case AdditionType::AloneTrap:
        return row.additionId == trapId;
      case AdditionType::ClassOfTrap:
        if (row.additionId == 3) return true;
        // Only the ground and wall classes need the card's row. A card without one can still flash
        // for its own id or for class 3.
        if (!card) return false;
        if (row.additionId == 1) return card->trapType == TrapType::Ground_1 || card->trapType == TrapType::Ground_2;
        if (row.additionId == 2)
          return card->trapType == TrapType::Wall_Implant || card->trapType == TrapType::Wall_Replace;
        return false;
      // A buff of this type is not tied to a trap, so it flashes no card.
      case AdditionType::OverAllBuff:
        return false;
    }
    return false;
  };
  for (int id : buffIdList) {
    const WaveSelectInfo* row = table->GetInfo(id);
    if (!row || !concerns(*row)) continue;
    engine::GameObject* flash = w.Get<PoolManager>().GetObject(additionEffect.Get(), &transform());
    // The flash comes from a pool and may still carry the state of its last use, so its position
    // and active state are set each time.
    if (flash) {
      flash->transform().SetLocalPosition({0, 0, 0});
      flash->SetActive(true);
    }
    return;
  }
}

void UITrapCheckedItem::TempLevelUpChange() {
  if (!levelText || trapId <= 0) return;
  const TrapSpawner* spawner = TrapSpawner::Instance(world());
  // The level is read again from the catalogue because the card keeps no copy of it.
  const TrapInfo* row = spawner ? spawner->GetTempTrapInfo(trapId) : nullptr;
  if (!row) return;
  const SceneControl* sc = SceneControl::Instance(world());
  CardVisuals::SetLevel(levelText.Get(), row->level, sc && sc->isTempLevelUpCard);
}

// Four trap kinds have a teaching step. Any other id, -1 included, ends as Empty and takes the
// marker away, so a refilled slot does not keep the old card's marker.
void UITrapCheckedItem::UIGuideDriver() {
  GuideStepEnum step = GuideStepEnum::Empty;
  switch (trapId) {
    case static_cast<int>(TrapEnum::GroundThorn): step = GuideStepEnum::FirstLevel_GroundThornTeaching; break;
    case static_cast<int>(TrapEnum::WallThorn): step = GuideStepEnum::FirstLevel_WallThornTeaching; break;
    case static_cast<int>(TrapEnum::SpringBoard): step = GuideStepEnum::ThirdLevel_SpringBordTeaching; break;
    case static_cast<int>(TrapEnum::BoxingGlove): step = GuideStepEnum::SixLevel_BoxingTeaching; break;
    default: break;
  }
  if (step == GuideStepEnum::Empty) {
    // Close an old marker first, so a lifted card drops back under the overlay.
    if (game::UIGuideDriver* d = m_Driver.Get()) {
      d->OnGuideStepEnter(GuideStepEnum::Empty);
      world().Destroy(d);
    }
    m_Driver.Reset();
    return;
  }
  game::UIGuideDriver* d = m_Driver.Get();
  // The object may already have a driver that m_Driver does not know of; finding it first avoids
  // adding a second one.
  if (!d) d = gameObject()->GetComponent<game::UIGuideDriver>();
  if (!d) d = gameObject()->AddComponent<game::UIGuideDriver>();
  d->AddGuideStep(step, true);
  d->fingerTrans = &transform();
  m_Driver = d;
}

// The subscription refs and the sprite table are left out, as OnEnable and TakeTables fill them at
// run time.
void UITrapCheckedItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("trapId", trapId);
  v.Field("iconImage", iconImage);
  v.Field("priceText", priceText);
  v.Field("checkedGo", checkedGo);
  v.Field("maskImage", maskImage);
  v.Field("maskGo", maskGo);
  v.Field("numberText", numberText);
  v.Field("nameText", nameText);
  v.Field("levelText", levelText);
  v.Field("bgSprites", bgSprites);
  v.Field("payNum", payNum);
  v.Field("m_Driver", m_Driver);
  v.Field("additionEffect", additionEffect);
  v.Field("debuffEffectC", debuffEffectC);
}

}  // namespace game
