#pragma once
// A small screen with one-pixel canvas units, and helpers to draw a frame and read its pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/FrameRenderer.h"
#include "engine/Picture.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "tests/engine/UITestScene.h"

namespace render_test {

constexpr engine::Rgba8 kRed{255, 0, 0, 255};
constexpr engine::Rgba8 kGreen{0, 255, 0, 255};
constexpr engine::Rgba8 kBlue{0, 0, 255, 255};

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 240, kH = 160;

  RenderFixture() { world.Get<engine::Screen>().SetResolution(kW, kH); }

  /// A root canvas whose units are screen pixels, centred on the screen.
  engine::GameObject* MakeCanvas(const std::string& name, int order = 0, engine::World* w = nullptr) {
    engine::GameObject* go = uitest::MakeCanvas(w ? *w : world, name, order);
    go->GetComponent<engine::Canvas>()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    return go;
  }
  /// A plain image of colour c centred at canvas point pos.
  engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name,
                                engine::Vector2 pos, engine::Vector2 size, engine::Color c) {
    engine::GameObject* go = uitest::MakeImage(parent, name, pos, size);
    go->GetComponent<engine::UIImage>()->color = c;
    return go;
  }
  engine::Picture Frame(engine::World* w = nullptr) {
    engine::Picture p(kW, kH);
    (w ? *w : world).Get<engine::FrameRenderer>().Render(p);
    return p;
  }
  /// The pixel at canvas point (x, y) (origin at the screen centre).
  static engine::Rgba8 At(const engine::Picture& p, float x, float y) {
    return p.Pixel(static_cast<int>(kW / 2 + x), static_cast<int>(kH / 2 + y));
  }
  static engine::Vector2 Screen(float x, float y) { return {kW / 2 + x, kH / 2 + y}; }

  engine::World world;
};

}  // namespace render_test

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
