/*
 * Binds ten widget component types to the names under which the component registry knows them, in
 * one function that keeps no state of its own.
 */
#include "core/widgets/WidgetComponents.h"

#include "core/widgets/AnimationRealTimePlay.h"
#include "core/widgets/MaterialOffsetAnimation.h"
#include "core/widgets/ParticleRealTimePlay.h"
#include "core/widgets/SwitchUI.h"
#include "core/widgets/UIButtonPlay.h"
#include "core/widgets/UICanvasOrderCtrl.h"
#include "core/widgets/UIScaleTween.h"
#include "core/widgets/UIStartButtonEffect.h"
#include "core/widgets/UITextEffects.h"
#include "core/widgets/VedioButtonAnimation.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterWidgetComponents() {
  using engine::ComponentRegistry;
  // Data refers to a component by this string, not by the C++ type. If a class is renamed, keep
  // its string as it is, or data that uses the old name no longer matches a registered component.
  ComponentRegistry::Register<UIScaleTween>("UIScaleTween");
  ComponentRegistry::Register<UIStartButtonEffect>("UIStartButtonEffect");
  ComponentRegistry::Register<UITextEffects>("UITextEffects");
  ComponentRegistry::Register<VedioButtonAnimation>("VedioButtonAnimation");
  ComponentRegistry::Register<UIButtonPlay>("UIButtonPlay");
  ComponentRegistry::Register<SwitchUI>("SwitchUI");
  ComponentRegistry::Register<UICanvasOrderCtrl>("UICanvasOrderCtrl");
  ComponentRegistry::Register<AnimationRealTimePlay>("AnimationRealTimePlay");
  ComponentRegistry::Register<ParticleRealTimePlay>("ParticleRealTimePlay");
  ComponentRegistry::Register<MaterialOffsetAnimation>("MaterialOffsetAnimation");
}

}  // namespace game
