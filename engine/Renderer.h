#pragma once
// Renderer: puts a material on an object. Nothing is drawn; the material, the kind and the
// visibility are what game code and tests read.
//
// Shared and own materials: sharedMaterial() is the material as assigned (possibly shared with
// other renderers). material() gives this renderer its own copy on first access and returns that
// copy from then on, so editing it changes this renderer only. SetMaterial(m) makes m this
// renderer's own material (no copy is taken); SetSharedMaterial(m) shares m again. A copied
// renderer (Instantiate) shares the original's material until it asks for its own.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

/// What kind of renderer this is (game code picks e.g. only skinned meshes).
enum class RendererKind { Mesh = 0, SkinnedMesh = 1, Line = 2, Particle = 3, Sprite = 4 };

class Renderer : public Behaviour<Renderer> {
 public:
  Renderer() = default;
  /// Make a renderer of a given kind.
  explicit Renderer(RendererKind kind) : kind_(kind) {}
  /// Copying shares the material; the copy takes its own on first material().
  Renderer(const Renderer& o);

  /// Return the assigned material (looked up by name in the MaterialLibrary when needed).
  std::shared_ptr<Material> sharedMaterial() const;
  /// Share m (material() will copy it on first access).
  void SetSharedMaterial(std::shared_ptr<Material> m);
  /// Return this renderer's own material, copying the shared one on first access (an empty
  /// material when there is none, so callers always get one).
  std::shared_ptr<Material> material();
  /// Use m as this renderer's own material.
  void SetMaterial(std::shared_ptr<Material> m);
  /// True once this renderer has its own material.
  bool hasOwnMaterial() const { return own_; }
  /// Return the material name given in data (or of the assigned material).
  const std::string& materialName() const { return materialName_; }

  /// Return the renderer kind.
  RendererKind kind() const { return kind_; }
  void SetKind(RendererKind k) { kind_ = k; }
  /// True when it would be drawn: enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

  void VisitFields(FieldVisitor& v) override;

 private:
  mutable std::shared_ptr<Material> material_;
  std::string materialName_;
  RendererKind kind_ = RendererKind::Mesh;
  bool own_ = false;
};

}  // namespace engine
