/*
 * Builds a mask from layer names by joining their bits: names of layers 0 and 3 give binary 1001,
 * or 9.
 */
#include "engine/LayerMask.h"

#include <string>

#include "engine/Log.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m;
  for (std::string_view n : names) {
    int layer = Layers::NameToLayer(n);
    if (layer < 0) {
      Log::Warning("LayerMask::GetMask: no layer is named \"" + std::string(n) + "\"");
      continue;
    }
    m = m | FromLayer(layer);
  }
  return m;
}

}  // namespace engine
