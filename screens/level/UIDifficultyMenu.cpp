/*
 * Stacks one button per difficulty at the same spot and shows one of them at a time. A press
 * reaches Select, which works out the next difficulty, checks that it is unlocked, stores it, has
 * the level panel rebuild and then plays a slide that swaps the button halfway. Change is the
 * direct way in: it stops a running slide and shows the button at once. The tweens are bound to
 * the menu, so one Kill ends them.
 */
#include "screens/level/UIDifficultyMenu.h"

#include "battle_ui/tutorial/GuideMarks.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UIDifficultyMenuItem.h"

namespace game {

namespace {

// Moves the switch's own rect and ends at y 0, its rest height inside the frame. Once the Ref
// tests false, reads give zero and writes are skipped.
engine::TweenHandle SlideTo(UIDifficultyMenu& menu, float x, float duration) {
  engine::UIRect* rect = menu.GetComponent<engine::UIRect>();
  engine::Ref<engine::UIRect> ref = rect;
  return engine::Tweens::DoVector2(
      &menu, [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
      [ref](engine::Vector2 p) {
        if (ref) ref->SetAnchoredPosition(p);
      },
      {x, 0}, duration);
}

}  // namespace

UIDifficultyMenu* UIDifficultyMenu::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                                           int count) {
  // The switch slides inside a fixed frame, so its own position is free for the slide.
  engine::GameObject* frame = UILayout::Element(parent, name, pos, {200, 90});
  engine::GameObject* go = UILayout::Element(*frame, "Switch", {0, 0}, {200, 90});
  auto* menu = go->AddComponent<UIDifficultyMenu>();
  for (int i = 0; i < count; ++i) {
    engine::UIButton* b =
        UILayout::Button(*go, "Item" + std::to_string(i + 1), {0, 0}, {200, 90}, i == 0 ? "Normal" : "Hard", "btn_difficulty");
    auto* item = b->gameObject()->AddComponent<UIDifficultyMenuItem>();
    item->difficultyId = i + 1;
    GuideMarks::Mark(b->gameObject(), {GuideStepEnum::Other_ChangeDifficult});
    b->gameObject()->SetActive(i == 0);
    menu->itemList.emplace_back(item);
  }
  return menu;
}

void UIDifficultyMenu::Awake() {
  for (auto& item : itemList)
    if (item) item->menuGroup = this;
}

void UIDifficultyMenu::ShowOnly(int id) {
  // Id 2 activates the item at index 1; an id outside 1 to the item count hides them all.
  for (size_t i = 0; i < itemList.size(); ++i)
    if (itemList[i]) itemList[i]->gameObject()->SetActive(id == static_cast<int>(i) + 1);
}

void UIDifficultyMenu::Change(int id) {
  // Without the kill, a running slide could still swap in its own button after this one is shown.
  engine::Tweens::Kill(this);
  if (auto* rect = GetComponent<engine::UIRect>()) rect->SetAnchoredPosition({0, 0});
  ShowOnly(id);
}

void UIDifficultyMenu::Select(int id) {
  int next = id + 1;
  if (next > static_cast<int>(itemList.size())) next = 1;
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  if (!levels.IsUnLockedByDifficulty(next)) {
    if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->ShowCommonTipsEffect(nullptr, kLockedToast);
    return;
  }
  levels.SetModelDifficulty(next);
  // The difficulty is stored before this because the panel rebuilds from persisted state. The
  // slide starts after it, since a Change made during the rebuild would kill the new sequence.
  if (LevelPanel* panel = LevelPanel::Instance(w)) panel->InitLevelPanel();
  engine::Tweens::Kill(this);
  auto seq = engine::Tweens::Sequence();
  seq->SetTarget(this);
  seq->Append(SlideTo(*this, kSlideX, kSlideTime));
  seq->AppendCallback([this, next] { ShowOnly(next); }, this);
  seq->Append(SlideTo(*this, 0.0f, kSlideTime));
}

void UIDifficultyMenu::VisitFields(engine::FieldVisitor& v) { v.Field("itemList", itemList); }

}  // namespace game
