#include "core/services/Params.h"

namespace game::Params {

const char* Params::KindName(ParamKind k) {
  switch (k) {
    case ParamKind::Int: return "int";
    case ParamKind::Bool: return "bool";
    case ParamKind::String: return "text";
    case ParamKind::Vector3: return "vector";
    case ParamKind::Object: return "object";
    case ParamKind::Del: return "callback";
    case ParamKind::Sprite: return "picture";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "unknown";
}

// kind() is virtual, so the message names what the carrier holds: GetInt on a text carrier ends
// with "of kind text".
void Params::Fail(const char* getter) const {
  throw NotImplementedError(std::string("Params.") + getter +
                            " is not implemented for a parameter of kind " + KindName(kind()));
}

}  // namespace game::Params
