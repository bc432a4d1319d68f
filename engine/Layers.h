#pragma once
// The fixed table of named collision layers. An object's layer is a number in 0..31; the names
// below are the ones game code and data files use.
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int Default = 0;
  static constexpr int UI = 1;
  static constexpr int Enemy = 2;
  static constexpr int GroundUnit = 3;
  static constexpr int TrapBox = 4;
  static constexpr int ShootCannon = 5;
  static constexpr int EnemyHouse = 6;

  /// Return the layer with this name, or -1 when no layer has it (names are case-sensitive).
  static int NameToLayer(std::string_view name);
  /// Return the name of a layer, or "" for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
  /// True for a layer number in 0..31.
  static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
};

}  // namespace engine
