#pragma once
// What the battle's trap cards share in drawing a card: the icon from the card sprite table,
// the background by quality, the level text and its colours.
#include <string>
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
class World;
}  // namespace engine

namespace game {

class TrapCardSpriteListConfig;
class UIDynamicEffectMgr;

class CardVisuals {
 public:
  /// Colour of a level text at the card's own level, and raised by the temporary level-up.
  static constexpr engine::Color kGold{1.0f, 0.85f, 0.12f, 1.0f};
  static constexpr engine::Color kGreen{0.5f, 1.0f, 0.12f, 1.0f};

  /// Return world's card sprite table, or nullptr without a configuration manager.
  static const TrapCardSpriteListConfig* SpriteTable(engine::World& world);
  /// Show the card picture of a row's model name on image (nothing when either is missing).
  static void SetIcon(const TrapCardSpriteListConfig* table, engine::UIImage* image, const std::string& prefabName);
  /// Set image's sprite to the background of a quality; unchanged outside the array.
  static void SetQualityBackground(const std::vector<std::string>& bgSprites, engine::UIImage* image,
                                   TrapQuality quality);
  /// Return the level text "Lv." followed by the level.
  static std::string LevelText(int level);
  /// Write a level text in gold or, raised, in green (nothing without a text).
  static void SetLevel(engine::UIText* text, int level, bool raised);
  /// Return world's overlay effects, or nullptr when the scene has none.
  static UIDynamicEffectMgr* Overlay(engine::World& world);
  /// Show or hide an optional object.
  static void Show(engine::GameObject* go, bool on);
};

}  // namespace game
