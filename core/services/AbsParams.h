/*
 * Holds one immutable value and exposes it through the virtual getters of the Params base. Each
 * getter is settled at compile time: the one that matches T returns mVal, and the others forward
 * to the base version. kind() reports the matching tag, so code that holds only the base type can
 * find out which getter will answer.
 */
#pragma once
// The carrier of one value of type T; it answers only the getter of its own kind. The seven
// kinds are the aliases below.
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/services/Params.h"

namespace game::Params {

template <class T>
class AbsParams final : public Params {
  // The match is exact, so a float or a const char* is refused at compile time instead of giving a
  // carrier whose getters all fall through to the base.
  static constexpr bool kKnown =
      std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
      std::is_same_v<T, engine::Vector3> || std::is_same_v<T, std::any> ||
      std::is_same_v<T, std::function<void()>> || std::is_same_v<T, Sprite>;
  static_assert(kKnown, "a parameter carries one of the seven kinds");

 public:
  /// Keep val as the carried value.
  explicit AbsParams(T val) : mVal(std::move(val)) {}

  /// The carried value.
  const T mVal;

  int GetInt() const override {
    if constexpr (std::is_same_v<T, int>) return mVal;
    else return Params::GetInt();
  }
  bool GetBool() const override {
    if constexpr (std::is_same_v<T, bool>) return mVal;
    else return Params::GetBool();
  }
  // When T matches, the reference points into this carrier and is valid only while the carrier
  // lives. The same holds for Getobject, GetDel and GetSprite.
  const std::string& GetString() const override {
    if constexpr (std::is_same_v<T, std::string>) return mVal;
    else return Params::GetString();
  }
  engine::Vector3 GetVector3() const override {
    if constexpr (std::is_same_v<T, engine::Vector3>) return mVal;
    else return Params::GetVector3();
  }
  const std::any& Getobject() const override {
    if constexpr (std::is_same_v<T, std::any>) return mVal;
    else return Params::Getobject();
  }
  const std::function<void()>& GetDel() const override {
    if constexpr (std::is_same_v<T, std::function<void()>>) return mVal;
    else return Params::GetDel();
  }
  const Sprite& GetSprite() const override {
    if constexpr (std::is_same_v<T, Sprite>) return mVal;
    else return Params::GetSprite();
  }

  // The last branch needs no test: kKnown admits seven types and six are ruled out by then. A new
  // kind must be added to kKnown and given its own branch here, or it would report Sprite.
  ParamKind kind() const override {
    if constexpr (std::is_same_v<T, int>) return ParamKind::Int;
    else if constexpr (std::is_same_v<T, bool>) return ParamKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return ParamKind::String;
    else if constexpr (std::is_same_v<T, engine::Vector3>) return ParamKind::Vector3;
    else if constexpr (std::is_same_v<T, std::any>) return ParamKind::Object;
    else if constexpr (std::is_same_v<T, std::function<void()>>) return ParamKind::Del;
    else return ParamKind::Sprite;
  }
};

using Param_int = AbsParams<int>;
using Param_bool = AbsParams<bool>;
using Param_string = AbsParams<std::string>;
using Param_Vector3 = AbsParams<engine::Vector3>;
using Param_object = AbsParams<std::any>;
using Param_del = AbsParams<std::function<void()>>;
using Param_Sprite = AbsParams<Sprite>;

}  // namespace game::Params
