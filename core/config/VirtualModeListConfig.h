#pragma once
// A named-object list: level maps, enemy and trap models, and the pictures of cards, enemies,
// skills and wave choices, found by object name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/config/AbstractListConfig.h"
#include "core/config/LazyDict.h"
#include "core/config/ModeObject.h"
#include "core/services/Sprite.h"

namespace game {

class VirtualModeListConfig : public AbstractListConfig {
 public:
  /// The entries (the list's content); nullopt until first filled.
  std::optional<std::vector<ModeObject>> modeList;

  void Reset(const std::vector<ModeObject>& data, bool isClear) override;
  /// Return the template stored under name, or nullptr (logged).
  virtual engine::GameObject* GetObject(std::string_view name) const;
  /// Replace the template of go's name; nothing when the list has no entry of that name.
  virtual void SetObject(engine::GameObject* go);
  /// Return a new picture of the texture stored under name (it covers the whole texture), or
  /// nothing (logged).
  virtual std::optional<Sprite> GetSprite(std::string_view name) const;

  /// Build the name-to-template dictionary from the entries.
  void DeserializeMode() const;
  /// Build the name-to-picture dictionary from the entries.
  void DeserializeSprite() const;

 private:
  using ModeDict = std::unordered_map<std::string, engine::Ref<engine::GameObject>>;
  using SpriteDict = std::unordered_map<std::string, std::shared_ptr<const Texture>>;
  LazyDict<ModeDict> _dicMode;
  LazyDict<SpriteDict> _dicSprite;
};

}  // namespace game
