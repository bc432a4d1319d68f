#pragma once
// Registration of the animation, particle, audio and rendering components with the component
// registry, so data templates can name them.

namespace engine {

/// Register Animation, Animator, ParticleSystem, AudioSource, Renderer, LineRenderer and Light
/// (registering twice is harmless).
void RegisterMediaComponents();

}  // namespace engine
