/*
 * Shows one trap card and handles its tap. InitData stores the id and calls Refresh, which derives
 * the whole look from the card data and the trap table, so it can be called again after either
 * changes. A null CardStruct means the card is not owned, and that one fact switches tint, lock
 * text, progress bar, level and background. Selection is separate: a tap goes to the CardPanel,
 * and the frame changes only through Select.
 */
#include "screens/cards/UICardItem.h"

#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/CardPanel.h"
#include "screens/cards/TrapCardSprite.h"
#include "screens/widgets/UIMarks.h"

namespace game {

void UICardItem::InitData(int cardId) {
  curCardId = cardId;
  if (!m_Driver) m_Driver = GetComponent<UIGuideDriver>();
  Refresh();
}

void UICardItem::Refresh() {
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const CardDataMgr::CardStruct* card = cards.GetCardStruct(curCardId);
  const bool owned = card != nullptr;
  // A card that is not owned is drawn from its level 1 row with no shards, so the name and picture
  // still appear.
  const int level = owned ? card->level : 1;
  const int shards = owned ? card->num : 0;
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, level);
  if (!row) return;

  if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
  if (levelText) levelText->text = "Lv." + std::to_string(row->level);
  if (fragmentText)
    fragmentText->text =
        Common::ConvertIntToString(shards) + "/" + Common::ConvertIntToString(row->costCarfNum);
  if (fillImage)
    fillImage->SetFillAmount(row->costCarfNum > 0
                                 ? static_cast<float>(shards) / static_cast<float>(row->costCarfNum)
                                 : 1.0f);
  UIMarks::Show(fullFillGo, shards >= row->costCarfNum);
  if (nameText) nameText->text = row->name;
  UIMarks::Show(newGo, cards.IsHaveNewCard(curCardId));

  const engine::Color tint = owned ? engine::Color::white() : greyMat;
  if (iconImage) iconImage->color = tint;
  UIMarks::Show(unLockGo, !owned);
  if (!owned && unLockGo)
    if (engine::Transform* t = unLockGo->transform().Find("Text"))
      if (auto* text = t->gameObject()->GetComponent<engine::UIText>())
        text->text = w.Get<LevelDataMgr>().GetUnLockedMes(curCardId);
  if (fillImage)
    if (engine::Transform* bar = fillImage->transform().parent()) bar->gameObject()->SetActive(owned);
  if (levelText) levelText->gameObject()->SetActive(owned);

  // The quality less 100 is the index into the background lists: 102 picks entry 2. It must lie
  // within both lists, whichever is used, or the present background stays.
  const int q = static_cast<int>(row->trapQuality) - 100;
  if (bgImage && q >= 0 && static_cast<size_t>(q) < unLockedBgSprites.size() &&
      static_cast<size_t>(q) < lockedBgSprites.size())
    bgImage->sprite = owned ? unLockedBgSprites[static_cast<size_t>(q)]
                            : lockedBgSprites[static_cast<size_t>(q)];
}

void UICardItem::Select(int cardId) { UIMarks::Show(selectGo, cardId == curCardId); }

void UICardItem::Btn_OnSelectClick() {
  engine::World& w = world();
  CardDataMgr& cards = w.Get<CardDataMgr>();
  // A tap on a card that is not owned does nothing, so its new mark is not spent either.
  if (!cards.IsOwnCard(curCardId)) return;
  if (CardPanel* panel = CardPanel::Instance(w)) panel->SelectCard(curCardId);
  cards.SpendNewCard(curCardId);
  // Hidden directly, which spares a full Refresh for one mark.
  UIMarks::Show(newGo, false);
}

engine::GameObject* UICardItem::BuildTemplate(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = UILayout::Element(parent, name, {0, 0}, {200, 260});
  auto* item = go->AddComponent<UICardItem>();
  item->bgImage = UILayout::Image(*go, "Bg", {0, 0}, {200, 260}, "");
  engine::UIButton* btn = UILayout::Button(*go, "SelectBtn", {0, 0}, {200, 260}, "", "");
  btn->onClick.Add(item, [item] { item->Btn_OnSelectClick(); });
  item->iconImage = UILayout::Image(*go, "Icon", {0, 20}, {150, 150}, "");
  // Pictures laid over SelectBtn ignore raycasts so that taps on them still reach the button; the
  // fill and the marks below get the same setting.
  item->iconImage->raycastTarget = false;
  item->nameText = UILayout::Label(*go, "Name", {0, -80}, {200, 40}, "");
  item->levelText = UILayout::Label(*go, "Level", {-50, 110}, {100, 36}, "");
  // Holds the fill and the count, giving Refresh one parent to switch off for cards not owned.
  engine::GameObject* bar = UILayout::Element(*go, "Bar", {0, -115}, {190, 26});
  item->fillImage = UILayout::Image(*bar, "Fill", {0, 0}, {190, 26}, "bar_fill");
  item->fillImage->type = engine::UIImage::Type::Filled;
  item->fillImage->raycastTarget = false;
  item->fragmentText = UILayout::Label(*bar, "Fragment", {0, 0}, {190, 26}, "");
  item->fullFillGo = UILayout::Image(*go, "FullFill", {80, 110}, {40, 40}, "arrow_up")->gameObject();
  item->selectGo = UILayout::Image(*go, "Select", {0, 0}, {210, 270}, "frame_select")->gameObject();
  item->newGo = UILayout::Image(*go, "New", {80, -20}, {50, 30}, "mark_new")->gameObject();
  engine::GameObject* lock = UILayout::Element(*go, "UnLock", {0, -115}, {190, 30});
  UILayout::Label(*lock, "Text", {0, 0}, {190, 30}, "");
  item->unLockGo = lock;
  // These three come from UILayout::Image, so the UIImage used here exists. The lock is a plain
  // Element and is hidden separately below.
  for (auto* g : {item->fullFillGo.Get(), item->selectGo.Get(), item->newGo.Get()}) {
    g->GetComponent<engine::UIImage>()->raycastTarget = false;
    g->SetActive(false);
  }
  lock->SetActive(false);
  go->SetActive(false);
  return go;
}

void UICardItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("curCardId", curCardId);
  v.Field("levelText", levelText);
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("fullFillGo", fullFillGo);
  v.Field("fillImage", fillImage);
  v.Field("fragmentText", fragmentText);
  v.Field("selectGo", selectGo);
  v.Field("newGo", newGo);
  v.Field("unLockGo", unLockGo);
  v.Field("greyMat", greyMat);
  v.Field("bgImage", bgImage);
  v.Field("unLockedBgSprites", unLockedBgSprites);
  v.Field("lockedBgSprites", lockedBgSprites);
  v.Field("m_Driver", m_Driver);
}

}  // namespace game
