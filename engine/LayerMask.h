#pragma once
// A set of collision layers as a 32-bit mask (bit i = layer i), used to filter queries.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/Layers.h"

namespace engine {

struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  /// Return the mask of every layer.
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  /// Return the empty mask.
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  /// Return the mask of one layer number (empty when out of range).
  static constexpr LayerMask FromLayer(int layer) {
    return Layers::IsValid(layer) ? LayerMask(1u << static_cast<unsigned>(layer)) : LayerMask();
  }
  /// Return the mask of the named layers; unknown names add nothing (and log a warning).
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  /// Return the mask of one named layer; an unknown name gives the empty mask.
  static LayerMask GetMask(std::string_view name) { return GetMask({name}); }

  /// True when the layer number is in the mask (never for an out-of-range layer).
  constexpr bool Contains(int layer) const {
    return Layers::IsValid(layer) && (value & (1u << static_cast<unsigned>(layer))) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
