/*
 * Resolves a renderer's material on demand and tracks whether it is shared or its own. A name from
 * data becomes a material on the first read, and own_ decides whether material() may return the
 * held pointer or must copy first. The setters keep materialName_ in step with the pointer, so
 * VisitFields can tell when data names another one.
 */
#include "engine/Renderer.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MaterialLibrary.h"
#include "engine/World.h"

namespace engine {

Renderer::Renderer(const Renderer& o)
    : Behaviour<Renderer>(o),
      material_(o.material_),
      materialName_(o.materialName_),
      kind_(o.kind_),
      own_(false) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  // Without a game object there is no world to search; material_ then stays null and a later call
  // tries again.
  if (!material_ && !materialName_.empty() && gameObject())
    if (auto* lib = world().TryGet<MaterialLibrary>()) material_ = lib->Find(materialName_);
  return material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  materialName_ = m ? m->name() : std::string();
  material_ = std::move(m);
  own_ = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (own_ && material_) return material_;
  auto shared = sharedMaterial();
  material_ = shared ? Material::Instantiate(*shared)
                     : std::make_shared<Material>("Default (Instance)");
  own_ = true;
  return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  materialName_ = m ? m->name() : std::string();
  material_ = std::move(m);
  own_ = material_ != nullptr;
}

void Renderer::VisitFields(FieldVisitor& v) {
  std::string before = materialName_;
  v.Field("material", materialName_);
  v.Field("kind", kind_);
  if (static_cast<int>(kind_) < 0 || static_cast<int>(kind_) > 4) kind_ = RendererKind::Mesh;
  // Visiting with an unchanged name keeps an own copy and its edits.
  if (materialName_ != before) {  // data named another material: look it up again
    material_ = nullptr;
    own_ = false;
  }
}

}  // namespace engine
