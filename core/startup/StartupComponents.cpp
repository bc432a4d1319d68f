/*
 * Ties each start-up component type to the text that scene data uses for it, so it has to run
 * before such data is loaded.
 */
#include "core/startup/StartupComponents.h"

#include "core/startup/Launch.h"
#include "core/startup/LoadAsyncScene.h"
#include "core/startup/LoadingAwardPanel.h"
#include "core/startup/LoadingVideoPlayer.h"
#include "core/startup/VideoPlayer.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterStartupComponents() {
  using engine::ComponentRegistry;
  // The key is separate from the class name; changing it breaks data that uses it.
  ComponentRegistry::Register<LoadAsyncScene>("LoadAsyncScene");
  ComponentRegistry::Register<Launch>("Launch");
  ComponentRegistry::Register<LoadingVideoPlayer>("LoadingVideoPlayer");
  ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
  ComponentRegistry::Register<LoadingAwardPanel>("LoadingAwardPanel");
}

}  // namespace game
