#pragma once
// Registers the UI animation widgets and the real-time playback components by name, so scenes
// and templates made from data can carry them. Registering twice is harmless.
namespace game {

/// Register UIScaleTween, UIStartButtonEffect, UITextEffects, VedioButtonAnimation,
/// UIButtonPlay, SwitchUI, UICanvasOrderCtrl, AnimationRealTimePlay, ParticleRealTimePlay and
/// MaterialOffsetAnimation.
void RegisterWidgetComponents();

}  // namespace game
