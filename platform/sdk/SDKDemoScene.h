#pragma once
// Lays out the SDK's developer screen in code: a canvas "SDKDemo" with the 56 buttons under
// "SDKDemo/Buttons" (each named as its SDKDemoUI button, e.g. "SDKDemo/Buttons/btnShowVideo")
// and the growing log text "SDKDemo/LogView/logText" in a scroll view.
namespace engine {
class World;
}

namespace game::QuorvelDemo {

class SDKDemoUI;

/// Build the screen in world and return its component (its buttons are wired when it starts).
SDKDemoUI* BuildSDKDemoScene(engine::World& world);

}  // namespace game::QuorvelDemo
