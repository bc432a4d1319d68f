/*
 * Fills one award widget from a Chest record and plays its opening. Build creates the children and
 * registers one card effect per award type. InitData then switches between two looks, currency
 * (types 200 and 300) and card; the card look reads the shard record and the upgrade cost from the
 * world's data tables. When the opening is wanted, InitData finds the effect of the award's type,
 * runs it through PlayAni and passes the clip length to the caller's callback. Widget parts are
 * held as Refs and tested before use, so a missing child skips only its own step.
 */
#include "screens/chest/UIAwardItem.h"

#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
/// Length of the default opening clip.
constexpr float kOpenClipLength = 0.5f;
}  // namespace

UIAwardItem* UIAwardItem::Build(engine::GameObject& go) {
  auto* item = go.AddComponent<UIAwardItem>();
  // Both backgrounds are made before the icon and labels, since later children are drawn over
  // earlier ones.
  item->bgImage_1 = UILayout::Image(go, "Bg1", {0, 0}, {200, 260}, "card_bg_white");
  item->bgImage_2 = UILayout::Image(go, "Bg2", {0, 0}, {200, 260}, "currency_bg")->gameObject();
  item->m_icon = UILayout::Image(go, "Icon", {0, 20}, {150, 150}, "");
  item->m_name = UILayout::Label(go, "Name", {0, 110}, {200, 40}, "");
  item->m_num = UILayout::Label(go, "Num", {0, -80}, {200, 40}, "");
  item->newGo = UILayout::Label(go, "New", {70, 110}, {60, 40}, "New")->gameObject();
  engine::GameObject* fill = UILayout::Element(go, "Fill", {0, -120}, {200, 30});
  item->fillGo = fill;
  item->fillImage = UILayout::Image(*fill, "Bar", {0, 0}, {200, 30}, "bar_fill");
  item->fillImage->type = engine::UIImage::Type::Filled;
  item->barText = UILayout::Label(*fill, "Text", {0, 0}, {200, 30}, "");
  item->upGo = UILayout::Label(go, "Up", {80, -120}, {40, 40}, "Up")->gameObject();
  item->bgSprites = {"card_bg_special", "card_bg_white", "card_bg_blue", "card_bg_purple",
                     "card_bg_orange"};
  auto* anim = go.AddComponent<engine::Animation>();
  anim->AddClip("Open", kOpenClipLength);
  item->m_Animation = anim;
  // Only type and clip are set here. m_effect and m_openChestEffect stay empty, so PlayAni spawns
  // nothing for these entries and the callback gets a null template with the clip's length.
  for (int type : {0, 100, 101, 102, 103, 104, 200, 300}) {
    CardEffect e;
    e.type = type;
    e.m_clip = "Open";
    item->m_listCardEffect.push_back(e);
  }
  return item;
}

// Expects the award to be credited already, because the shard figures come from the stored record
// and not from the award. An empty sprite or name keeps what the widget showed before. Without
// isShowCard the callback is not called.
void UIAwardItem::InitData(const Chest& award, int cutNum, bool isShowCard, OpenCallback cb) {
  curChest = award;
  if (engine::UIText* t = m_num.Get()) t->text = "x" + Common::ConvertIntToString(award.num);
  if (engine::UIImage* i = m_icon.Get(); i && !award.sprite.name.empty()) i->sprite = award.sprite.name;
  if (engine::UIText* t = m_name.Get(); t && !award.name.empty()) t->text = award.name;
  SetShown(fillGo, isShowCard);
  if (award.type == 200 || award.type == 300) {
    SetShown(bgImage_2, true);
    if (engine::UIImage* b = bgImage_1.Get()) b->gameObject()->SetActive(false);
    SetShown(newGo, false);
    // Overrides the isShowCard choice made above: currency has no shard bar, even during an
    // opening.
    SetShown(fillGo, false);
  } else {
    if (engine::UIImage* b = bgImage_1.Get()) b->gameObject()->SetActive(true);
    SetShown(bgImage_2, false);
    engine::World& w = world();
    CardDataMgr::CardStruct record;
    if (const CardDataMgr::CardStruct* own = w.Get<CardDataMgr>().GetCardStruct(award.typeIndex))
      record = *own;
    const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(award.typeIndex, record.level);
    const int cost = row ? row->costCarfNum : 0;
    // Later awards of the same card are already in the record, so they are taken off again. With
    // 12 shards stored and a cutNum of 4, the bar counts 8.
    const int owned = record.num - cutNum;
    // The record already includes this award: 5 drawn and 5 stored means none were owned before,
    // while 5 drawn and 12 stored hides the mark.
    SetShown(newGo, award.num >= record.num);
    // A card without a cost row (or a zero cost) shows a full bar rather than dividing by zero.
    if (engine::UIImage* f = fillImage.Get())
      f->SetFillAmount(cost > 0 ? static_cast<float>(owned) / static_cast<float>(cost) : 1.0f);
    if (engine::UIText* t = barText.Get())
      t->text = Common::ConvertIntToString(owned) + "/" + Common::ConvertIntToString(cost);
    SetShown(upGo, owned >= cost);
    // Type 103 gives 3, "card_bg_purple". Type 0 gives -100, which fails the range test and leaves
    // the background sprite as it is.
    const int q = award.type - 100;
    if (engine::UIImage* b = bgImage_1.Get(); b && q >= 0 && q < static_cast<int>(bgSprites.size()))
      b->sprite = bgSprites[static_cast<size_t>(q)];
  }
  if (!isShowCard) return;
  for (const CardEffect& e : m_listCardEffect) {
    if (e.type != award.type) continue;
    const float length = PlayAni(e);
    if (cb) cb(e.m_openChestEffect.Get(), length);
    return;
  }
  // No effect for this type: the opening still ends, so the chest can be tapped again.
  if (cb) cb(nullptr, 0.0f);
}

float UIAwardItem::PlayAni(const CardEffect& effect) {
  if (!m_Animation.Get()) m_Animation = gameObject()->GetComponent<engine::Animation>();
  float length = 0.0f;
  if (engine::Animation* a = m_Animation.Get()) {
    a->Play(effect.m_clip);
    length = a->ClipLength(effect.m_clip);
  }
  if (const engine::GameObject* fx = effect.m_effect.Get()) {
    // The effect hangs on its own parent when one is set, otherwise on the widget itself.
    engine::Transform* parent = effect.m_transform.Get() ? effect.m_transform.Get() : &transform();
    engine::GameObject* copy = world().Instantiate(*fx, parent);
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
  }
  return length;
}

void UIAwardItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_icon", m_icon);
  v.Field("m_name", m_name);
  v.Field("m_num", m_num);
  v.Field("newGo", newGo);
  v.Field("bgImage_1", bgImage_1);
  v.Field("bgImage_2", bgImage_2);
  v.Field("fillGo", fillGo);
  v.Field("fillImage", fillImage);
  v.Field("barText", barText);
  v.Field("upGo", upGo);
  v.Field("bgSprites", bgSprites);
  v.Field("m_Animation", m_Animation);
}

}  // namespace game
