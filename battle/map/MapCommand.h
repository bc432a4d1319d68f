#pragma once
// The text front end's "map" command: prints the current battle map as characters.
namespace engine {
class TextFrontEnd;
}

namespace game {

class MapCommand {
 public:
  /// Add the "map" command to a front end.
  static void Register(engine::TextFrontEnd& frontEnd);
};

}  // namespace game
