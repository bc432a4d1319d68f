#pragma once
// Material: a shader name, a render queue and named parameters (floats, vectors, colours,
// textures with their offset and scale). A plain value type; renderers hold it through
// std::shared_ptr<Material>, so several renderers can share one and an edit shows on all of them.
// Reading a parameter that was never set gives its zero value (scale: one, colour: white).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  /// Make an empty material.
  explicit Material(std::string name, std::string shader = "Standard");

  /// Return a new shared copy of src, named like an instance of it.
  static std::shared_ptr<Material> Instantiate(const Material& src);

  /// Return the material name.
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  /// Return the shader name.
  const std::string& shaderName() const { return shader_; }
  void SetShaderName(std::string s) { shader_ = std::move(s); }
  /// Return the render queue (drawing order; 2000 is opaque geometry).
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int q) { renderQueue_ = q; }

  /// Set, read and test a float parameter.
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  /// Set and read a vector parameter (a 2D vector has z = 0).
  void SetVector(std::string_view name, Vector3 v);
  void SetVector(std::string_view name, Vector2 v) { SetVector(name, Vector3{v.x, v.y, 0.0f}); }
  Vector3 GetVector(std::string_view name) const;
  /// Set and read a colour parameter.
  void SetColor(std::string_view name, Color c);
  Color GetColor(std::string_view name) const;
  /// Return the main colour ("_Color").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  /// Name the texture bound to a texture parameter ("" unbinds it).
  void SetTexture(std::string_view name, std::string texture);
  /// Return the texture bound to a parameter, or "".
  const std::string& GetTexture(std::string_view name) const;
  /// Set and read the offset of a texture parameter.
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  /// Set and read the tiling of a texture parameter.
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureScale(std::string_view name) const;
  /// Return the offset of the main texture ("_MainTex").
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  /// True when any parameter of this name was set.
  bool HasProperty(std::string_view name) const;

 private:
  template <class V>
  using Table = std::map<std::string, V, std::less<>>;

  std::string name_;
  std::string shader_ = "Standard";
  int renderQueue_ = 2000;
  Table<float> floats_;
  Table<Vector3> vectors_;
  Table<Color> colors_;
  Table<std::string> textures_;
  Table<Vector2> offsets_;
  Table<Vector2> scales_;
};

}  // namespace engine
