#pragma once
// Base of the named-object lists (templates and pictures found by name).
#include <vector>

#include "core/config/ModeObject.h"

namespace game {

class AbstractListConfig {
 public:
  virtual ~AbstractListConfig() = default;
  /// Fill the list (authoring step only): clear it when isClear, append new entries, drop
  /// missing ones.
  virtual void Reset(const std::vector<ModeObject>& data, bool isClear) = 0;
};

}  // namespace game
