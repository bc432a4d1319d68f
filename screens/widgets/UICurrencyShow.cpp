/*
 * Animates a balance label by stepping a number in a routine. Enabling the counter subscribes it
 * to the currency manager and refreshes once; each refresh goes through ShowCoin, which stops the
 * earlier routine before starting another, so two counts don't write to the label in turn.
 * tempGoldCount carries the last finished balance into the next count.
 */
#include "screens/widgets/UICurrencyShow.h"

#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/World.h"

namespace game {

namespace {

engine::Routine CountRoutine(engine::Ref<engine::UIText> text, float from, float step, int coinValue,
                             int changeCount, float spaceTime, UICurrencyShow* self) {
  engine::Ref<UICurrencyShow> me = self;
  for (int i = 0; i < changeCount; ++i) {
    from += step;
    // The label is tested on every pass because it may be destroyed during a wait.
    if (text) text->text = Common::ConvertIntToString(static_cast<int>(from));
    co_await engine::WaitRealtime(spaceTime);
  }
  // Writes the exact target, since the summed float steps, cut to int, can end just beside it.
  if (text) text->text = Common::ConvertIntToString(coinValue);
  // Stored only here, so a count stopped midway leaves the old balance as the next start.
  if (me) me->tempGoldCount = coinValue;
}

}  // namespace

UICurrencyShow* UICurrencyShow::Create(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 pos, CurrencyType type) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {220, 70});
  go->SetActive(false);  // its fields are set before it first shows
  UILayout::Image(*go, "Icon", {-80, 0}, {60, 60}, type == CurrencyType::Diamond ? "icon_diamond" : "icon_gold")
      ->raycastTarget = false;
  auto* show = go->AddComponent<UICurrencyShow>();
  show->type = type;
  show->currencyText = UILayout::Label(*go, "Num", {30, 0}, {150, 60}, "");
  go->SetActive(true);
  return show;
}

void UICurrencyShow::OnEnable() {
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.Add(this, [this] { RefreshCurrency(); });
  // Catches up on changes made while the counter was not subscribed.
  RefreshCurrency();
}

void UICurrencyShow::OnDisable() { world().Get<CurrencyMgr>().OnRefreshCurrencyAction.RemoveAll(this); }

void UICurrencyShow::RefreshCurrency() {
  ShowCoin(currencyText.Get(), world().Get<CurrencyMgr>().GetCurrencyByType(type), 10, 0.1f);
}

void UICurrencyShow::ShowCoin(engine::UIText* coinText, int coinValue, int changeCount, float spaceTime) {
  if (count_ != 0) StopRoutine(count_);
  count_ = 0;
  const float from = coinText && !coinText->text.empty() ? static_cast<float>(tempGoldCount) : 0.0f;
  // From 100 to 200 in 10 steps gives 10 a step: 110, 120, up to 200. With no steps the routine
  // goes straight to the end value.
  const float step = changeCount > 0 ? (1.0f / static_cast<float>(changeCount)) * (static_cast<float>(coinValue) - from) : 0.0f;
  if (!isActiveAndEnabled()) {
    // No routine can run on a hidden counter: show the end value at once.
    if (coinText) coinText->text = Common::ConvertIntToString(coinValue);
    tempGoldCount = coinValue;
    return;
  }
  count_ = StartRoutine(CountRoutine(coinText, from, step, coinValue, changeCount, spaceTime, this));
}

void UICurrencyShow::VisitFields(engine::FieldVisitor& v) {
  v.Field("currencyText", currencyText);
  v.Field("tempGoldCount", tempGoldCount);
}

}  // namespace game
