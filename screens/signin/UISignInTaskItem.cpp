/*
 * Builds one day cell of the sign-in dialog in code and fills it from a reward row. Create makes
 * the child elements and stores references to them; InitData then picks the icon, texts and
 * background, and ends in Refresh, which sets the two marks. Refresh can be called again by itself
 * after a claim, since it works from the day numbers InitData stored and reads the claim state
 * anew.
 */
#include "screens/signin/UISignInTaskItem.h"

#include "core/config/TrapConfig.h"
#include "core/data/DataTables.h"
#include "core/data/TaskDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "screens/cards/TrapCardSprite.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// The texts are optional, so an unset reference is skipped.
void SetText(const engine::Ref<engine::UIText>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

UISignInTaskItem* UISignInTaskItem::Create(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 pos) {
  engine::GameObject* root = UILayout::Element(parent, name, pos, {200, 300});
  auto* item = root->AddComponent<UISignInTaskItem>();
  item->loadImage = UILayout::Image(*root, "Bg", {0, 0}, {200, 300}, "");
  // The order is fixed by BackgroundIndex, which returns positions in this list: gold 0, diamond
  // 1, then the card pictures from 2 to 5.
  item->loadSprites = {"signin_bg_gold",  "signin_bg_diamond", "signin_bg_white",
                       "signin_bg_blue",  "signin_bg_purple",  "signin_bg_special"};
  item->goldGo = UILayout::Image(*root, "Gold", {0, 40}, {120, 120}, "icon_gold")->gameObject();
  item->diamondGo =
      UILayout::Image(*root, "Diamond", {0, 40}, {120, 120}, "icon_diamond")->gameObject();
  item->cardGo = UILayout::Image(*root, "Card", {0, 40}, {120, 120}, "")->gameObject();
  item->numText = UILayout::Label(*root, "Num", {0, -60}, {180, 50}, "");
  item->nameText = UILayout::Label(*root, "Name", {0, 120}, {180, 40}, "");
  item->destribeText = UILayout::Label(*root, "Destribe", {0, -110}, {180, 40}, "");
  item->selectGo = UILayout::Image(*root, "Select", {0, 0}, {210, 310}, "select")->gameObject();
  item->getGo = UILayout::Image(*root, "Got", {0, 0}, {200, 300}, "claimed")->gameObject();
  return item;
}

// Both day numbers are stored first because the closing Refresh reads them.
void UISignInTaskItem::InitData(int dayId, const SignInAwardInfo* info, int curDayId) {
  m_DayId = dayId;
  signInDayId = curDayId;
  // Gold is just a placeholder when info is null; the info test in each Show call below then keeps
  // all three icons hidden.
  const SignInAwardType type = info ? info->awardType : SignInAwardType::Gold;
  UIMarks::Show(goldGo, info && type == SignInAwardType::Gold);
  UIMarks::Show(diamondGo, info && type == SignInAwardType::Diamond);
  UIMarks::Show(cardGo, info && type == SignInAwardType::TrapCard);
  SetText(numText, info ? "x" + std::to_string(info->awardNum) : "");
  // Cleared first, so an item that showed a card before does not keep its name and description on
  // a coin day.
  SetText(nameText, "");
  SetText(destribeText, "");
  if (info && type == SignInAwardType::TrapCard) {
    engine::World& w = world();
    if (const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(info->trapId, 1)) {
      SetText(nameText, row->name);
      SetText(destribeText, row->describeStr);
      if (cardGo)
        if (auto* image = cardGo->GetComponent<engine::UIImage>())
          image->sprite = TrapCardSprite::Get(w, *row);
    }
  }
  // Without a row the previous background stays. The index is checked because loadSprites is a
  // visited field and may hold fewer than six names.
  if (loadImage && info) {
    const int index = BackgroundIndex(*info);
    if (index >= 0 && index < static_cast<int>(loadSprites.size()))
      loadImage->sprite = loadSprites[static_cast<size_t>(index)];
  }
  Refresh();
}

// Coins and diamonds have a fixed picture, while a card goes by its quality. A blue card gives 3,
// "signin_bg_blue"; purple and orange share 4.
int UISignInTaskItem::BackgroundIndex(const SignInAwardInfo& info) const {
  switch (info.awardType) {
    case SignInAwardType::Gold: return 0;
    case SignInAwardType::Diamond: return 1;
    case SignInAwardType::TrapCard: break;
  }
  switch (world().Get<DataTables>().trapConfig().GetTrapQualityByCardId(info.trapId)) {
    case TrapQuality::SpecialCard: return 5;
    case TrapQuality::WhiteCard: return 2;
    case TrapQuality::BlueCard: return 3;
    case TrapQuality::PurpleCard:
    case TrapQuality::OrangeCard: return 4;
  }
  // Reached when the quality is none of the listed ones; the gold background serves as the
  // fallback.
  return 0;
}

void UISignInTaskItem::Refresh() {
  // State 1 is the one shown as claimed; any other value hides the mark.
  UIMarks::Show(getGo, world().Get<TaskDataMgr>().GetSignInState(m_DayId) == 1);
  UIMarks::Show(selectGo, m_DayId == signInDayId);
}

void UISignInTaskItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("cardGo", cardGo);
  v.Field("numText", numText);
  v.Field("selectGo", selectGo);
  v.Field("getGo", getGo);
  v.Field("nameText", nameText);
  v.Field("destribeText", destribeText);
  v.Field("loadImage", loadImage);
  v.Field("loadSprites", loadSprites);
  v.Field("m_DayId", m_DayId);
  v.Field("signInDayId", signInDayId);
}

}  // namespace game
