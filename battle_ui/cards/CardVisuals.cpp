/*
 * Stateless helpers for drawing trap cards; most of them accept a null target and then do nothing,
 * so callers can pass optional parts directly.
 */
#include "battle_ui/cards/CardVisuals.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ModeListConfigs.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

// The result points into the configuration manager, so it must not be kept longer than that
// manager lives.
const TrapCardSpriteListConfig* CardVisuals::SpriteTable(engine::World& world) {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  return config ? &config->_trapCardSpriteListConfig : nullptr;
}

void CardVisuals::SetIcon(const TrapCardSpriteListConfig* table, engine::UIImage* image,
                          const std::string& prefabName) {
  if (!table || !image) return;
  // A name that is not in the table leaves the previous picture in place.
  if (auto sprite = table->GetSprite(prefabName)) image->sprite = sprite->name;
}

void CardVisuals::SetQualityBackground(const std::vector<std::string>& bgSprites, engine::UIImage* image,
                                       TrapQuality quality) {
  if (!image) return;
  // Counts from SpecialCard, which takes bgSprites[0]; the next enum value takes bgSprites[1]. The
  // array must therefore follow the enum's order.
  const int index = static_cast<int>(quality) - static_cast<int>(TrapQuality::SpecialCard);
  if (index < 0 || index >= static_cast<int>(bgSprites.size())) return;
  image->sprite = bgSprites[static_cast<size_t>(index)];
}

std::string CardVisuals::LevelText(int level) { return "Lv." + std::to_string(level); }

void CardVisuals::SetLevel(engine::UIText* text, int level, bool raised) {
  if (!text) return;
  text->text = LevelText(level);
  text->color = raised ? kGreen : kGold;
}

UIDynamicEffectMgr* CardVisuals::Overlay(engine::World& world) {
  // TryGet lets a world without a holder give nullptr, so callers have to check the result.
  const auto* holder = world.TryGet<UIDynamicEffectMgr::Holder>();
  return holder ? holder->instance.Get() : nullptr;
}

void CardVisuals::Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace game
