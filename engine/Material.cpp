/*
 * Keeps shader parameters in one map per value type, all written through Put and mostly read
 * through Get. Because the maps are separate, one name can hold a float, a colour and a texture
 * offset at once. Reads don't insert anything, so asking for a missing name leaves the material
 * unchanged.
 */
#include "engine/Material.h"

#include <utility>

namespace engine {

namespace {

// Looks up by string_view, which the maps' transparent comparison allows, and builds a std::string
// key just when the name is new.
template <class M, class V>
void Put(M& m, std::string_view name, V v) {
  auto it = m.find(name);
  if (it == m.end()) m.emplace(std::string(name), std::move(v));
  else it->second = std::move(v);
}

// Returns a copy, so the caller's value is unaffected by later edits to the map.
template <class M, class V>
V Get(const M& m, std::string_view name, V fallback) {
  auto it = m.find(name);
  return it == m.end() ? fallback : it->second;
}

}  // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Instantiate(const Material& src) {
  // The copy owns its own parameter maps, so edits to it don't reach src. Instantiating an
  // instance adds the suffix again.
  auto m = std::make_shared<Material>(src);
  m->name_ = src.name_ + " (Instance)";
  return m;
}

void Material::SetFloat(std::string_view name, float v) { Put(floats_, name, v); }
float Material::GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
bool Material::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

void Material::SetVector(std::string_view name, Vector3 v) { Put(vectors_, name, v); }
Vector3 Material::GetVector(std::string_view name) const { return Get(vectors_, name, Vector3{}); }

void Material::SetColor(std::string_view name, Color c) { Put(colors_, name, c); }
Color Material::GetColor(std::string_view name) const {
  return Get(colors_, name, Color::white());
}

void Material::SetTexture(std::string_view name, std::string texture) {
  Put(textures_, name, std::move(texture));
}

const std::string& Material::GetTexture(std::string_view name) const {
  // The result is a reference, so the missing case needs a string that outlives the call.
  static const std::string kNone;
  auto it = textures_.find(name);
  return it == textures_.end() ? kNone : it->second;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Put(offsets_, name, offset);
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  return Get(offsets_, name, Vector2{});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { Put(scales_, name, scale); }
Vector2 Material::GetTextureScale(std::string_view name) const {
  // Falls back to one rather than zero, which would collapse the texture coordinates.
  return Get(scales_, name, Vector2::one());
}

bool Material::HasProperty(std::string_view name) const {
  // An offset or scale counts by itself, even with no texture set under that name.
  return floats_.count(name) || vectors_.count(name) || colors_.count(name) ||
         textures_.count(name) || offsets_.count(name) || scales_.count(name);
}

}  // namespace engine
