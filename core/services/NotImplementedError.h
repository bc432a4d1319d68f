#pragma once
// Thrown when a parameter is read with the getter of another kind: the opening code and the
// opened screen disagree about what they pass.
#include <stdexcept>
#include <string>

namespace game::Params {

class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace game::Params
