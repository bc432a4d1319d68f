/*
 * Shows one reward in one of two ways: InitDataNew sets a free icon and a fixed count, while
 * InitData picks one of three ready icons and counts up. Every count-up goes through ShowCoin,
 * which stops the previous run and starts the CountUp routine. A finished run stores its end value
 * in tempGoldCount, where the next one begins.
 */
#include "battle_ui/result/UIResultAwardItem.h"

#include <cmath>

#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

namespace {
// Limits the value before the cast, because casting a double outside the range of int is
// undefined. 3.0e9 becomes 2000000000, and the negated tests send NaN to that same upper limit.
int ToInt(double v) {
  if (!(v < 2.0e9)) return 2000000000;
  if (!(v > -2.0e9)) return -2000000000;
  return static_cast<int>(v);
}

// Takes references by value because the routine runs on after ShowCoin returns, and the text or
// item may vanish between steps. From 0 to 250 in 10 steps it shows 25, 50 and so on up to 250. A
// changeCount of 0 or less goes straight to the final value.
engine::Routine CountUp(engine::Ref<engine::UIText> text, engine::Ref<UIResultAwardItem> item,
                        double start, int value, int changeCount, float spaceTime) {
  const double step = changeCount > 0 ? (static_cast<double>(value) - start) / changeCount : 0.0;
  double running = start;
  for (int i = 0; i < changeCount; ++i) {
    running += step;
    if (engine::UIText* t = text.Get()) t->text = "x" + Common::ConvertIntToString(ToInt(running));
    co_await engine::WaitRealtime(spaceTime);
  }
  // Writes the exact target, since the running sum can fall just short: ten steps of 0.1 add up to
  // slightly less than 1, which the cast turns into 0.
  if (engine::UIText* t = text.Get()) t->text = "x" + Common::ConvertIntToString(value);
  // Set only at the end, so a run that is stopped early leaves the earlier start value in place.
  if (UIResultAwardItem* it = item.Get()) it->tempGoldCount = value;
}
}  // namespace

UIResultAwardItem* UIResultAwardItem::Build(engine::GameObject& go) {
  auto* item = go.AddComponent<UIResultAwardItem>();
  item->iconImage = UILayout::Image(go, "Icon", {0, 20}, {120, 120}, "");
  item->boxGo = UILayout::Image(go, "Box", {0, 20}, {120, 120}, "result_box_win")->gameObject();
  item->boxImage = item->boxGo->GetComponent<engine::UIImage>();
  item->goldGo = UILayout::Image(go, "Gold", {0, 20}, {120, 120}, "icon_coin")->gameObject();
  item->diamondGo = UILayout::Image(go, "Diamond", {0, 20}, {120, 120}, "icon_diamond")->gameObject();
  // The order matters: InitData takes index 0 for success and 1 for failure.
  item->boxSprite = {"result_box_win", "result_box_lose"};
  item->newNumberText = UILayout::Label(go, "NewNumber", {0, -70}, {200, 50}, "");
  item->numberText = UILayout::Label(go, "Number", {0, -70}, {200, 50}, "");
  item->boxGo->SetActive(false);
  item->goldGo->SetActive(false);
  item->diamondGo->SetActive(false);
  return item;
}

void UIResultAwardItem::InitData(int awardId, int number, bool isSuccess) {
  if (engine::UIText* t = numberText.Get()) t->text = "x" + std::to_string(number);
  // Only the matching icon stays on; an awardId other than 0, 1 or 2 hides all three.
  if (engine::GameObject* g = goldGo.Get()) g->SetActive(awardId == 0);
  if (engine::GameObject* g = boxGo.Get()) g->SetActive(awardId == 1);
  if (engine::GameObject* g = diamondGo.Get()) g->SetActive(awardId == 2);
  if (awardId == 1)
    if (engine::UIImage* img = boxImage.Get()) {
      const size_t k = isSuccess ? 0 : 1;
      // The list can be changed from outside, so a missing picture keeps the current one.
      if (k < boxSprite.size()) img->sprite = boxSprite[k];
    }
  ShowCoin(numberText.Get(), number, 10, 0.1f);
}

void UIResultAwardItem::InitDataNew(int number, const Sprite& sp) {
  if (engine::UIText* t = newNumberText.Get()) t->text = "x" + Common::ConvertIntToString(number);
  if (engine::UIImage* img = iconImage.Get()) img->sprite = sp.name;
}

void UIResultAwardItem::ShowCoin(engine::UIText* coinText, int coinValue, int changeCount,
                                 float spaceTime) {
  // Two runs at once would write to the same item in turn, so the old one is stopped first, even
  // when coinText is null.
  if (countUp_ != 0) StopRoutine(countUp_);
  countUp_ = 0;
  // An empty text counts from 0, any other from the last finished value: after a run to 100, a run
  // to 300 in 10 steps begins with 120.
  const double start = !coinText || coinText->text.empty() ? 0.0 : static_cast<double>(tempGoldCount);
  if (!coinText) return;
  countUp_ = StartRoutine(CountUp(coinText, this, start, coinValue, changeCount, spaceTime));
}

void UIResultAwardItem::CoinAni(int number) { ShowCoin(newNumberText.Get(), number, 10, 0.1f); }

void UIResultAwardItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("boxGo", boxGo);
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("numberText", numberText);
  v.Field("boxImage", boxImage);
  v.Field("boxSprite", boxSprite);
  v.Field("iconImage", iconImage);
  v.Field("newNumberText", newNumberText);
}

}  // namespace game
