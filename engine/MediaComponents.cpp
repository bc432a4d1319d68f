/*
 * Binds seven component types to the names by which the component registry knows them. Each string
 * is a key for data templates, so renaming a type must leave its string unchanged, or templates
 * using it stop finding the component.
 */
#include "engine/MediaComponents.h"

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"

namespace engine {

void RegisterMediaComponents() {
  ComponentRegistry::Register<Animation>("Animation");
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<Renderer>("Renderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<Light>("Light");
}

}  // namespace engine
