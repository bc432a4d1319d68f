#pragma once
// A picture handed around by name (the name an image element shows).
#include <string>

namespace game {

struct Sprite {
  /// The picture's name; empty for none.
  std::string name;
  bool operator==(const Sprite&) const = default;
};

}  // namespace game
