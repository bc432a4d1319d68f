#pragma once
// Builds the loading scene from its scene file (scenes/Loading.json): one canvas "Loading" with
// the bar (Loading/Bar/Fill), the percentage (Loading/Progress), the configuration message
// (Loading/Log), the age-rating button and tip, and the panels: privacy policy
// (Loading/PrivacyPolicy with AcceptBtn), advertising identifier, identity check and network
// notice, all hidden at start. Its controller is LoadAsyncScene; the builder binds the buttons
// to its handlers.
namespace engine {
class World;
}

namespace game {

/// Build the loading scene's objects in world.
void BuildLoadingScene(engine::World& world);

}  // namespace game
