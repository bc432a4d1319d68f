/*
 * Fills a trap's card from the id passed as an integer parameter and pops it in whenever the tip
 * is enabled. The close button calls HideClick, which skips the shrink and sets the battle running
 * again, while Hide shrinks the tip first and does not touch the battle's clock.
 */
#include "battle_ui/NewTrapTip.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/config/TrapConfig.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void NewTrapTip::Layout(engine::GameObject& root, NewTrapTip& tip) {
  UILayout::Stretched(root, "Mask")->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.6f};
  tip.iconImage = UILayout::Image(root, "Icon", {0, 300}, {300, 300}, "");
  tip.nameText = UILayout::Label(root, "Name", {0, 100}, {800, 80}, "");
  tip.describeText = UILayout::Label(root, "Describe", {0, -50}, {800, 200}, "");
  UILayout::Button(root, "CloseBtn", {0, -350}, {400, 120}, "OK")->onClick.Add(&tip, [&tip] { tip.HideClick(); });
}

void NewTrapTip::OnEnable() {
  pop_.Kill();
  onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); });
  pop_.PopIn(transform(), this);
}

void NewTrapTip::OnDisable() {
  onParamChange.RemoveAll(this);
  pop_.Kill();
  // Undoes whatever scale an interrupted tween left behind.
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void NewTrapTip::OnParam(const ParamsPtr& p) {
  if (!p || p->kind() != Params::ParamKind::Int) return;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  if (!config || !config->_trapConfig) return;
  const TrapInfo* info = config->_trapConfig->GetInfo(p->GetInt(), 1);
  // An unknown trap id leaves the card as it was.
  if (!info) return;
  if (iconImage) {
    auto sp = config->_trapCardSpriteListConfig.GetSprite(info->prefabName);
    // Without a matching sprite the name is emptied, so no earlier trap's picture remains.
    iconImage->sprite = sp ? sp->name : std::string();
  }
  if (nameText) nameText->text = info->name;
  if (describeText) describeText->text = info->describeStr;
}

void NewTrapTip::Hide() {
  // Ignores calls while hidden or already shrinking, which would restart the animation.
  if (!IsShown() || pop_.PoppingOut()) return;
  pop_.PopOut(transform(), this, [this] { NewUITip::Hide(); });
}

void NewTrapTip::HideClick() {
  engine::World& w = world();
  // Bypasses the override above, so the tip disappears without waiting for a tween.
  NewUITip::Hide();
  w.Get<GameManager>().SetTimeScale(1.0f);
  w.Get<GameManager>().SetIsPause(false);
}

void NewTrapTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("iconImage", iconImage);
  v.Field("nameText", nameText);
  v.Field("describeText", describeText);
}

}  // namespace game
