/*
 * Shows one attribute's old value and its gain, then counts the value up while the gain shrinks to
 * nothing. SetAttributeData stores both ends, draws the first state through SetText and starts
 * Move, which calls SetText again on each step. moveId_ ties them together so that a row runs one
 * count at a time.
 */
#include "screens/cards/UILevelUpDestribeItem.h"

#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "screens/cards/TrapAttributeTable.h"

namespace game {

void UILevelUpDestribeItem::SetAttributeData(const std::string& icon, const std::string& label,
                                             float cur, float target, bool isFloat,
                                             const std::string& unit) {
  if (iconImage) iconImage->sprite = icon;
  if (nameText) nameText->text = label;
  curNumber = cur;
  targetNumber = target;
  _isFloat = isFloat;
  unitString = unit;
  SetText(cur, target);
  // A row filled again counts from its new values only.
  if (moveId_) StopRoutine(moveId_);
  moveId_ = 0;
  // An equal or lower target starts no routine: the row keeps showing cur with an empty gain.
  if (target - cur > 0) moveId_ = StartRoutine(Move());
}

// The gain is worked out anew from the value passed in: 1.5 towards 2.0 shows a gain of 0.5, and
// 2.0 towards 2.0 shows none.
void UILevelUpDestribeItem::SetText(float cur, float target) {
  const float d = target - cur;
  std::string shown, up;
  if (_isFloat) {
    shown = TrapAttributeTable::FormatOneDecimal(cur) + unitString;
    if (d > 0) up = "+" + TrapAttributeTable::FormatOneDecimal(d);
  } else {
    shown = TrapAttributeTable::FormatInteger(cur) + unitString;
    if (d > 0) up = "+" + TrapAttributeTable::FormatInteger(d);
  }
  if (curNumText) curNumText->text = shown;
  if (upNumText) upNumText->text = up;
}

engine::Routine UILevelUpDestribeItem::Move() {
  co_await engine::WaitSeconds(2.0);
  float shown = curNumber;
  // A scene value of 0 steps would divide by zero: count in one step instead.
  const int steps = roundNum > 0 ? roundNum : 1;
  for (int i = 0; i < steps; ++i) {
    co_await engine::WaitSeconds(stepTime);
    // Equal shares of the whole distance: from 10 to 15 in 10 steps each step adds 0.5.
    shown += (targetNumber - curNumber) / static_cast<float>(steps);
    SetText(shown, targetNumber);
  }
  co_await engine::WaitSeconds(stepTime);
  // Ends on the exact target, since repeated float additions can miss it slightly and leave a gain
  // showing.
  SetText(targetNumber, targetNumber);
  // Marks the count as finished, so the next fill does not stop a routine that has already ended.
  moveId_ = 0;
}

engine::GameObject* UILevelUpDestribeItem::BuildTemplate(engine::GameObject& parent,
                                                         const std::string& name) {
  engine::GameObject* go = UILayout::Element(parent, name, {0, 0}, {700, 60});
  auto* item = go->AddComponent<UILevelUpDestribeItem>();
  item->iconImage = UILayout::Image(*go, "Icon", {-310, 0}, {56, 56}, "");
  item->nameText = UILayout::Label(*go, "Name", {-110, 0}, {320, 56}, "");
  item->curNumText = UILayout::Label(*go, "Cur", {140, 0}, {160, 56}, "");
  item->upNumText = UILayout::Label(*go, "Up", {290, 0}, {120, 56}, "");
  go->SetActive(false);
  return go;
}

void UILevelUpDestribeItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("iconImage", iconImage);
  v.Field("nameText", nameText);
  v.Field("curNumText", curNumText);
  v.Field("upNumText", upNumText);
  v.Field("_isFloat", _isFloat);
  v.Field("curNumber", curNumber);
  v.Field("targetNumber", targetNumber);
  v.Field("unitString", unitString);
  v.Field("roundNum", roundNum);
  v.Field("stepTime", stepTime);
}

}  // namespace game
