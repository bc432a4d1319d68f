#pragma once
// One entry of a named-object list: a scene-object template or a picture. An entry whose object
// was destroyed (or that holds neither) is missing.
#include <memory>
#include <string>

#include "core/config/Texture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

struct ModeObject {
  engine::Ref<engine::GameObject> object;
  std::shared_ptr<const Texture> texture;

  /// Make an entry for a template object.
  static ModeObject Of(engine::GameObject* go) { return {engine::Ref<engine::GameObject>(go), {}}; }
  /// Make an entry for a picture.
  static ModeObject Of(std::shared_ptr<const Texture> tex) { return {{}, std::move(tex)}; }

  /// True when the entry holds nothing (or its object is gone).
  bool missing() const { return !object && !texture; }
  /// Return the name of what the entry holds ("" when missing).
  std::string name() const {
    if (auto* go = object.Get()) return go->name();
    return texture ? texture->name : std::string();
  }
  /// True when both hold the same object or the same picture.
  bool SameAs(const ModeObject& o) const {
    if (object || o.object) return object.Get() == o.object.Get();
    return texture == o.texture;
  }
};

}  // namespace game
