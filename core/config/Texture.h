#pragma once
// A picture asset as the named-object lists hold it: a name and a pixel size (the game logic
// draws nothing, it only needs to find pictures by name and know their extent).
#include <string>

namespace game {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace game
