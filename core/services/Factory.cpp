/*
 * Wraps a value in a shared carrier of the kind its overload stands for; the other text overloads
 * convert to std::string first.
 */
#include "core/services/Factory.h"

#include <memory>

namespace game::Params {

ParamsPtr Factory::Create(int v) { return std::make_shared<Param_int>(v); }
ParamsPtr Factory::Create(bool v) { return std::make_shared<Param_bool>(v); }
ParamsPtr Factory::Create(std::string v) { return std::make_shared<Param_string>(std::move(v)); }
// Null becomes empty text, since building a std::string from a null pointer is undefined.
ParamsPtr Factory::Create(const char* v) { return Create(std::string(v ? v : "")); }
ParamsPtr Factory::Create(std::string_view v) { return Create(std::string(v)); }
ParamsPtr Factory::Create(engine::Vector3 v) { return std::make_shared<Param_Vector3>(v); }
ParamsPtr Factory::Create(Sprite v) { return std::make_shared<Param_Sprite>(std::move(v)); }
ParamsPtr Factory::Create(std::function<void()> v) {
  return std::make_shared<Param_del>(std::move(v));
}
// The header's template for other class values also ends here.
ParamsPtr Factory::Create(std::any v) { return std::make_shared<Param_object>(std::move(v)); }

}  // namespace game::Params
