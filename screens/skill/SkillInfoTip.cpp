/*
 * Fills the level-up tip from a skill id that arrives as a parameter event. While enabled, the
 * component listens to its NewUITip; each event runs SetParams, which reads the skill's present
 * level and compares that row with the one below it. The level must therefore be raised before the
 * tip is shown, or the old level and gain appear.
 */
#include "screens/skill/SkillInfoTip.h"

#include <charconv>
#include <cstdio>

#include "core/data/TrapSkillDataMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/ScreenFx.h"
#include "screens/skill/UITrapSkillItem.h"

namespace game {

// One pass over the characters, so inserted text is not searched again. Each capital X counts,
// even inside a word: "X% or X" with "5" gives "5% or 5".
std::string SkillInfoTip::ReplaceX(const std::string& text, const std::string& with) {
  std::string out;
  for (char c : text) {
    if (c == 'X')
      out += with;
    else
      out += c;
  }
  return out;
}

// to_chars writes the shortest text that reads back as the same float and adds no terminating
// zero, hence the string is built up to r.ptr.
std::string SkillInfoTip::NumberText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void SkillInfoTip::Layout(engine::GameObject& root, SkillInfoTip& t) {
  t._tip = root.AddComponent<NewUITip>();
  UILayout::Button(root, "CloseBtn", {0, 0}, {1080, 1920}, "", "mask")
      ->onClick.Add(&t, [&t] { t.Btn_OnCloseClick(); });
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {760, 600});
  t.iconImage = UILayout::Image(*panel, "Icon", {0, 160}, {200, 200}, "");
  t.nameText = UILayout::Label(*panel, "Name", {0, 20}, {600, 60}, "");
  t.lvText = UILayout::Label(*panel, "Level", {0, -40}, {600, 50}, "");
  t.destribeText = UILayout::Label(*panel, "Describe", {0, -160}, {700, 160}, "");
}

void SkillInfoTip::OnEnable() {
  if (_tip) _tip->onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
}

// Pairs with OnEnable: the handler captures this, and leaving it would let a disabled tip react
// and add another handler at the next enable.
void SkillInfoTip::OnDisable() {
  if (_tip) _tip->onParamChange.RemoveAll(this);
}

void SkillInfoTip::SetParams(const ParamsPtr& p) {
  // A null or non-int parameter leaves the tip as it was and reports no statistics.
  if (!p || p->kind() != Params::ParamKind::Int) return;
  engine::World& w = world();
  m_TrapSkillEnum = static_cast<TrapSkillEnum>(p->GetInt());
  const TrapSkillDataMgr& skills = w.Get<TrapSkillDataMgr>();
  const int level = skills.GetTrapSkillLevel(m_TrapSkillEnum);
  if (lvText) lvText->text = "Lv." + std::to_string(level);
  const TrapSkillInfo* cur = skills.GetTrapSkillInfo(m_TrapSkillEnum, level);
  // Level 1 has no row below it, so its whole upValue counts as the gain.
  const TrapSkillInfo* prev = level > 1 ? skills.GetTrapSkillInfo(m_TrapSkillEnum, level - 1) : nullptr;
  if (cur) {
    const std::string base = cur->destribe.find('X') != std::string::npos
                                 ? ReplaceX(cur->destribe, NumberText(cur->upValue))
                                 : "";
    // With upValue 6.5 now and 5 one level lower the gain is 1.5, shown as "(+1.5%)" after the
    // description.
    const float gain = cur->upValue - (prev ? prev->upValue : 0.0f);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", gain);
    if (destribeText) destribeText->text = base + "(+<color=#00FF34>" + buf + "%</color>)";
    if (nameText) nameText->text = cur->skillName;
    if (iconImage) iconImage->sprite = UITrapSkillItem::SkillSprite(w, cur->iconNmae);
  }
  // Sent once per accepted parameter, with the level before and after, even if the skill has no
  // row.
  StatisticsControl::Instance(w).DoStatistics_Skill(static_cast<int>(m_TrapSkillEnum), level - 1,
                                                    level);
}

void SkillInfoTip::Btn_OnCloseClick() {
  engine::World& w = world();
  // The manager is asked first; the tip hides itself when there is no manager or HideTip returns
  // false.
  if (UIMgr* ui = UIMgr::Instance(w); !(ui && ui->HideTip(UITipId::SkillInfoTip)) && _tip)
    _tip->Hide();
  ScreenFx::Sound(w, SoundType::CommonButton);
}

void SkillInfoTip::VisitFields(engine::FieldVisitor& v) {
  v.Field("nameText", nameText);
  v.Field("lvText", lvText);
  v.Field("destribeText", destribeText);
  v.Field("iconImage", iconImage);
  v.Field("_tip", _tip);
}

}  // namespace game
