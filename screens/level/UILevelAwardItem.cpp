/*
 * Builds a reward tile that holds all its icons hidden, then shows the one that fits the reward's
 * id. For gold, diamonds and stamina InitData needs only the id and the count; for trap cards it
 * also reads the trap table for the background and picture and asks CardDataMgr about the new
 * mark.
 */
#include "screens/level/UILevelAwardItem.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/World.h"

namespace game {

namespace {

engine::GameObject* Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite) {
  engine::UIImage* image = UILayout::Image(parent, name, {0, 10}, {90, 90}, sprite);
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image->gameObject();
}

}  // namespace

UILevelAwardItem* UILevelAwardItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIImage* bg = UILayout::Image(parent, name, {0, 0}, {130, 150}, "award_bg");
  bg->raycastTarget = false;
  engine::GameObject& go = *bg->gameObject();
  auto* item = go.AddComponent<UILevelAwardItem>();
  item->bgImage = bg;
  item->goldGo = Icon(go, "Gold", "icon_gold");
  item->diamondGo = Icon(go, "Diamond", "icon_diamond");
  item->powGo = Icon(go, "Pow", "icon_power");
  item->trapGo = Icon(go, "Trap", "");
  item->numText = UILayout::Label(go, "Num", {0, -55}, {120, 36}, "");
  item->newGo = Icon(go, "New", "mark_new");
  return item;
}

void UILevelAwardItem::InitData(const TrapBoxInfo& awardInfo) {
  const int id = awardInfo.trapId;
  // Ids 4 to 10 match none of these four tests, so such a tile shows only its count.
  if (goldGo) goldGo->SetActive(id == 1);
  if (diamondGo) diamondGo->SetActive(id == 2);
  if (powGo) powGo->SetActive(id == 3);
  if (trapGo) trapGo->SetActive(id > 10);
  if (newGo) newGo->SetActive(false);
  if (numText) numText->text = "x" + std::to_string(awardInfo.number);
  // Only trap cards go further; the other rewards stop here with the new mark off and the
  // background untouched.
  if (id <= 10) return;
  engine::World& w = world();
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(id, 1);
  if (row) {
    // Qualities count from 100 and the array from 0: quality 102 gives q = 2 and so card_bg_blue.
    const int q = static_cast<int>(row->trapQuality) - 100;
    // A quality outside the five backgrounds keeps the default one.
    if (bgImage && q >= 0 && q < static_cast<int>(bgSprites.size())) bgImage->sprite = bgSprites[static_cast<size_t>(q)];
    if (engine::UIImage* image = trapGo ? trapGo->GetComponent<engine::UIImage>() : nullptr) {
      std::optional<Sprite> sprite = ConfigAssetsMgr::Instance(w)._trapCardSpriteListConfig.GetSprite(row->prefabName);
      // The prefab name itself serves as the sprite when the list has no entry for it.
      image->sprite = sprite ? sprite->name : row->prefabName;
    }
  }
  // Shown when CardDataMgr returns no card for this id; this is decided even when the trap row is
  // missing.
  if (newGo) newGo->SetActive(w.Get<CardDataMgr>().GetCardStruct(id) == nullptr);
}

void UILevelAwardItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("powGo", powGo);
  v.Field("trapGo", trapGo);
  v.Field("bgImage", bgImage);
  v.Field("numText", numText);
  v.Field("newGo", newGo);
}

}  // namespace game
