/*
 * Fills a panel from data handed to it: goal texts become copies of a template line, and a time in
 * seconds becomes countdown text. Awake registers the panel in its world's slot for Instance to
 * find. OnEnable hides the title, the list parent and the countdown, and the filling methods do
 * not switch these on.
 */
#include "battle/world/SpecialLevelPlayCtrl.h"

#include <cmath>
#include <cstdio>

#include "battle_ui/UISpecialTextItem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

SpecialLevelPlayCtrl* SpecialLevelPlayCtrl::Instance() { return Instance(engine::World::Current()); }

SpecialLevelPlayCtrl* SpecialLevelPlayCtrl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<SpecialLevelPlayCtrl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void SpecialLevelPlayCtrl::Awake() { world().Get<ComponentSlot<SpecialLevelPlayCtrl>>().instance = this; }

void SpecialLevelPlayCtrl::OnEnable() {
  if (engine::UIText* t = levelText.Get()) t->gameObject()->SetActive(false);
  if (engine::Transform* p = parentTrans.Get()) p->gameObject()->SetActive(false);
  if (engine::UIText* t = countDownText.Get()) t->gameObject()->SetActive(false);
}

void SpecialLevelPlayCtrl::CreateTargetData(int /*wave*/, const std::vector<std::string>& textStrList) {
  for (auto it = itemList.rbegin(); it != itemList.rend(); ++it)
    if (engine::GameObject* go = it->Get()) world().Destroy(go);
  // The list is emptied before the template check, so with no template the panel ends up with no
  // lines.
  itemList.clear();
  engine::GameObject* tmpl = itemGo.Get();
  if (!tmpl) return;
  // The template itself stays hidden; only its copies are switched on.
  tmpl->SetActive(false);
  for (const std::string& text : textStrList) {
    engine::GameObject* line = world().Instantiate(*tmpl, parentTrans.Get());
    line->SetActive(true);
    if (auto* item = line->GetComponent<UISpecialTextItem>()) item->ShowText(text);
    itemList.emplace_back(line);
  }
}

std::string SpecialLevelPlayCtrl::FormatTime(float timeF) {
  // Whole seconds only; a countdown past its end (or not a number) reads 00:00, and a huge one
  // is capped rather than overflowing the integer.
  constexpr double kMaxSeconds = 1e9;
  // Infinity also gives 0, since only finite values get as far as the cap.
  double t = std::isfinite(timeF) && timeF > 0.0f ? std::floor(static_cast<double>(timeF)) : 0.0;
  if (t > kMaxSeconds) t = kMaxSeconds;
  const int whole = static_cast<int>(t);
  char buf[32];
  // Minutes do not roll over into hours: 3725.9 becomes 3725 and reads 62:05. The capped 1e9 reads
  // 16666666:40, which still fits buf.
  std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
  return buf;
}

void SpecialLevelPlayCtrl::RefreshTime(float timeF) {
  if (engine::UIText* t = countDownText.Get()) t->text = FormatTime(timeF);
}

void SpecialLevelPlayCtrl::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelText", levelText);
  v.Field("parentTrans", parentTrans);
  v.Field("itemGo", itemGo);
  v.Field("countDownText", countDownText);
}

}  // namespace game
