/*
 * Runs a round of trap picks while the battle is paused. Opening the tip adds starting tiles to
 * the pick row, sets the number of choices for the current wave and draws a kind for each offer
 * widget. Choices are counted down in ChooseClick, which either draws new offers or runs the
 * callback, hides the tip and lifts the pause. The callback comes in through onParamChange, so the
 * parameter has to be raised after OnEnable has subscribed.
 */
#include "battle_ui/SelectTrapTip.h"

#include "battle/map/MapControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle_ui/UITrapGroup.h"
#include "core/services/CommonParameter.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void SelectTrapTip::Layout(engine::GameObject& root, SelectTrapTip& tip) {
  UILayout::Label(root, "Title", {0, 500}, {900, 120}, "Choose a trap");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* offer = UILayout::Element(root, "Offer" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {260, 360});
    auto* item = offer->AddComponent<UISelectTrap>();
    item->iconImage = UILayout::Image(*offer, "Icon", {0, 40}, {200, 200}, "");
    item->priceText = UILayout::Label(*offer, "Price", {0, -100}, {240, 60}, "");
    UILayout::Button(*offer, "Btn", {0, -150}, {240, 80}, "Choose")
        ->onClick.Add(item, [item] { item->Btn_OnSelectClick(); });
    // The three offers stand at x -300, 0 and 300; FillOffer and the all-in button walk this list,
    // so an offer left out of it would get no kind.
    tip.trapList.emplace_back(item);
  }
  // The row of picks, one tile template per kind index.
  engine::GameObject* row = UILayout::Element(root, "Group", {0, 250}, {900, 140});
  auto* group = row->AddComponent<UITrapGroup>();
  for (size_t kind = 0; kind < CommonParameter::trapPercents.size(); ++kind) {
    engine::UIImage* tile = UILayout::Image(*row, "Tile" + std::to_string(kind), {0, 0}, {120, 120}, "trap_kind_" + std::to_string(kind));
    tile->gameObject()->SetActive(false);
    // trapItems, iconSprites and trapPercents share one kind index, so all three must stay in the
    // same order.
    group->trapItems.emplace_back(tile->gameObject());
    tip.iconSprites.push_back("trap_kind_" + std::to_string(kind));
  }
  UILayout::Button(root, "ChangeBtn", {-200, -400}, {300, 100}, "Change")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnChangeClick(); });
  UILayout::Button(root, "AllInBtn", {200, -400}, {300, 100}, "All in")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnAllInClick(); });
}

void SelectTrapTip::OnEnable() {
  engine::World& w = world();
  w.Get<GameManager>().SetIsPause(true);
  // The callback belongs to one opening; an opening without one must not run the last one again.
  SelectAction = nullptr;
  // Stays 0 without a map or spawner, which then counts as a first-wave opening.
  int wave = 0;
  if (MapControl* map = MapControl::Instance(w))
    if (EnemySpawner* spawner = map->m_EnemySpawner.Get()) wave = spawner->curWave;
  // The tip's own row wakes after the tip itself, so it may not have claimed the instance yet.
  UITrapGroup* group = UITrapGroup::Instance(w);
  if (!group) group = GetComponentInChildren<UITrapGroup>(true);
  // Waves 0 and 1 take the fixed list, where a negative entry becomes a random kind; from wave 2
  // on, otherWaveCardNum random kinds are added instead.
  if (wave < 2) {
    for (int id : firstWaveIdList)
      if (group) group->AddTrap(id < 0 ? RandomTrapKind() : id);
    curChooseTimes = firstWaveChooseNum;
  } else {
    for (int i = 0; i < otherWaveCardNum; ++i)
      if (group) group->AddTrap(RandomTrapKind());
    curChooseTimes = otherWaveChooseNum;
  }
  FillOffer();
  onParamChange.Add(this, [this](ParamsPtr p) {
    if (p && p->kind() == Params::ParamKind::Del) SelectAction = p->GetDel();
  });
}

void SelectTrapTip::OnDisable() { onParamChange.RemoveAll(this); }

// Draws an index in proportion to its weight by walking the weights and subtracting each one
// passed. With weights 5, 3, 2 and a draw of 6, the first weight is passed and leaves 1, then 3 >
// 1 picks index 1.
int SelectTrapTip::RandomTrapKind() {
  const auto& weights = CommonParameter::trapPercents;
  int sum = 0;
  for (int wgt : weights) sum += wgt;
  int r = world().random().Range(0, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > r) return static_cast<int>(i);
    r -= weights[i];
  }
  // Reached when no weight exceeds the remaining draw, for instance when the table is empty.
  return 0;
}

void SelectTrapTip::FillOffer() {
  for (auto& item : trapList) {
    UISelectTrap* offer = item.Get();
    if (!offer) continue;
    const int kind = RandomTrapKind();
    Sprite sp;
    // A kind without an icon entry keeps an unnamed sprite instead of reading past the list.
    if (kind >= 0 && static_cast<size_t>(kind) < iconSprites.size()) sp.name = iconSprites[kind];
    offer->InitData(kind, this, sp);
  }
}

void SelectTrapTip::Btn_OnChangeClick() { FillOffer(); }

// Takes all offers but uses up a single choice.
void SelectTrapTip::Btn_OnAllInClick() {
  for (auto& item : trapList)
    if (UISelectTrap* offer = item.Get()) offer->AddTrap();
  ChooseClick();
}

void SelectTrapTip::ChooseClick() {
  // Once closed, a late tap (or a second tap of the same frame) makes no further choice.
  if (curChooseTimes <= 0 || !IsShown()) return;
  // The count before this choice decides: with 2 left the offers are drawn again, with 1 left the
  // tip closes.
  const int left = curChooseTimes;
  --curChooseTimes;
  if (left >= 2) {
    FillOffer();
    return;
  }
  // Moved out and cleared before the call, so the callback cannot be started again from this
  // member while it runs.
  std::function<void()> done = std::move(SelectAction);
  SelectAction = nullptr;
  engine::World& w = world();
  if (done) done();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::SelectTrapTip);
  else NewUITip::Hide();
  // Comes after the callback and the hiding, so the battle resumes once both are done.
  w.Get<GameManager>().SetIsPause(false);
}

void SelectTrapTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("trapList", trapList);
  v.Field("iconSprites", iconSprites);
  v.Field("firstWaveIdList", firstWaveIdList);
  v.Field("otherWaveCardNum", otherWaveCardNum);
  v.Field("firstWaveChooseNum", firstWaveChooseNum);
  v.Field("otherWaveChooseNum", otherWaveChooseNum);
}

}  // namespace game
