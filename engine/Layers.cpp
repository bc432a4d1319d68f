#include "engine/Layers.h"

#include <array>

namespace engine {

namespace {
// Layers 7..10 are named spares so data files can use them before they get a real name.
constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "UI",     "Enemy",  "GroundUnit", "TrapBox", "ShootCannon", "EnemyHouse",
    "Spare1",  "Spare2", "Spare3", "Spare4",
};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (kNames[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  return IsValid(layer) ? kNames[static_cast<size_t>(layer)] : std::string_view{};
}

}  // namespace engine
