#pragma once
// Makes a parameter carrier from a value; the overload picks the kind. Any other class value
// (a record such as OpenBoxInfo, a Ref to a component) becomes an object carrier; a callable
// without arguments becomes a callback carrier. Raw pointers are refused at compile time (pass a
// Ref, which reads empty once its object is gone).
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/services/AbsParams.h"

namespace game::Params {

class Factory {
  template <class T>
  using D = std::remove_cvref_t<T>;

 public:
  /// Make an int carrier.
  static ParamsPtr Create(int v);
  /// Make a bool carrier.
  static ParamsPtr Create(bool v);
  /// Make a text carrier.
  static ParamsPtr Create(std::string v);
  /// Make a text carrier.
  static ParamsPtr Create(const char* v);
  /// Make a text carrier.
  static ParamsPtr Create(std::string_view v);
  /// Make a vector carrier.
  static ParamsPtr Create(engine::Vector3 v);
  /// Make a picture carrier.
  static ParamsPtr Create(Sprite v);
  /// Make a callback carrier.
  static ParamsPtr Create(std::function<void()> v);
  /// Make an object carrier.
  static ParamsPtr Create(std::any v);

  /// Make an int carrier from an enumeration value (step ids, trap ids).
  template <class E>
    requires std::is_enum_v<E>
  static ParamsPtr Create(E e) {
    return Create(static_cast<int>(e));
  }
  /// Make a callback carrier from a callable without arguments.
  template <class F>
    requires(std::is_class_v<D<F>> && std::is_invocable_v<D<F>&> &&
             !std::is_same_v<D<F>, std::function<void()>>)
  static ParamsPtr Create(F&& f) {
    return Create(std::function<void()>(std::forward<F>(f)));
  }
  /// Make an object carrier from any other copyable class value.
  template <class T>
    requires(std::is_class_v<D<T>> && !std::is_invocable_v<D<T>&> &&
             std::is_copy_constructible_v<D<T>> && !std::is_convertible_v<T, std::string_view> &&
             !std::is_same_v<D<T>, std::any> && !std::is_same_v<D<T>, engine::Vector3> &&
             !std::is_same_v<D<T>, Sprite>)
  static ParamsPtr Create(T&& v) {
    return Create(std::any(std::forward<T>(v)));
  }
  /// Raw pointers may dangle by the time a screen reads them: pass a Ref instead.
  template <class T>
  static ParamsPtr Create(T* p) = delete;
};

}  // namespace game::Params
