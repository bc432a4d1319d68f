#include "battle_ui/MaskTip.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/World.h"

namespace game {

void MaskTip::Layout(engine::GameObject& root, MaskTip&) {
  // Transparent, but a raycast target: it swallows every tap while shown. The black mask (the
  // same blocker under its own id) also darkens the battle behind it.
  const bool black = root.name() == UIScreenCatalog::RootName(UITipId::BlackMaskTip);
  UILayout::Stretched(root, "Mask")->AddComponent<engine::UIImage>()->color = {0, 0, 0, black ? kBlackAlpha : 0.0f};
}

std::optional<float> MaskTip::ParseSeconds(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  float v = 0.0f;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) || v < 0.0f) return std::nullopt;
  return v;
}

void MaskTip::OnEnable() { onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); }); }

void MaskTip::OnDisable() {
  onParamChange.RemoveAll(this);
  hideRoutine_ = 0;
}

void MaskTip::OnParam(const ParamsPtr& p) {
  // A text that is not a plain number keeps the last wait rather than blocking for ever.
  if (p && p->kind() == Params::ParamKind::String)
    if (auto s = ParseSeconds(p->GetString())) waitTime = *s;
  if (hideRoutine_) StopRoutine(hideRoutine_);
  hideRoutine_ = Invoke([this] {
    hideRoutine_ = 0;
    // Hidden by its own id: the same blocker also serves as the black mask.
    UIMgr* ui = UIMgr::Instance(world());
    if (ui && tip != UITipId::None) ui->HideTip(tip);
    else NewUITip::Hide();
  }, waitTime, false);
}

void MaskTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("waitTime", waitTime);
}

}  // namespace game
