#pragma once
// Registers the start-up components by name, for scenes and templates made from data.
namespace game {

/// Register LoadAsyncScene, Launch, LoadingVideoPlayer, VideoPlayer and LoadingAwardPanel
/// (harmless twice).
void RegisterStartupComponents();

}  // namespace game
