#pragma once
// The one argument a dialog or tip gets when it is opened: one value of one of seven kinds. The
// screen reads it with the getter of the kind it expects; any other getter throws
// NotImplementedError. Carriers are made by Factory::Create and never change.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/services/NotImplementedError.h"
#include "core/services/Sprite.h"
#include "engine/Math.h"

namespace game::Params {

/// The seven kinds a carrier can hold.
enum class ParamKind { Int, Bool, String, Vector3, Object, Del, Sprite };

class Params {
 public:
  virtual ~Params() = default;

  /// Return the int value.
  virtual int GetInt() const { Fail("GetInt"); }
  /// Return the bool value.
  virtual bool GetBool() const { Fail("GetBool"); }
  /// Return the text value.
  virtual const std::string& GetString() const { Fail("GetString"); }
  /// Return the vector value.
  virtual engine::Vector3 GetVector3() const { Fail("GetVector3"); }
  /// Return the object value.
  virtual const std::any& Getobject() const { Fail("Getobject"); }
  /// Return the callback value.
  virtual const std::function<void()>& GetDel() const { Fail("GetDel"); }
  /// Return the picture value.
  virtual const Sprite& GetSprite() const { Fail("GetSprite"); }

  /// Return the kind of value carried.
  virtual ParamKind kind() const = 0;

  /// Return the object value as a T, or nullptr when the object is of another type (throws
  /// like Getobject when the carrier holds no object at all).
  template <class T>
  const T* GetObjectAs() const {
    return std::any_cast<T>(&Getobject());
  }

  /// Return the name of a kind ("int", "text", ...).
  static const char* KindName(ParamKind k);

 protected:
  [[noreturn]] void Fail(const char* getter) const;
};

}  // namespace game::Params

namespace game {
/// A carrier as handed to dialogs and tips; null means "no argument".
using ParamsPtr = std::shared_ptr<const Params::Params>;
}  // namespace game
