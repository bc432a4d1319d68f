#pragma once
// JSON form of table rows. A row type lists its fields once:
//   template <class S, class V> static void Fields(S& s, V& v) { v("index", s.index); ... }
// and JsonFields writes or reads every field by that list. Reading never throws: a missing
// member or a value of the wrong type fails the read with a path naming the member.
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace game {

class JsonFields {
 public:
  /// Return the JSON value of a field value or a row.
  template <class T>
  static nlohmann::json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, int>) {
      return value;
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
      return nlohmann::json{{"x", FloatToJson(value.x)}, {"y", FloatToJson(value.y)}};
    } else if constexpr (IsVector<T>::value) {
      nlohmann::json arr = nlohmann::json::array();
      for (const auto& item : value) arr.push_back(Write(item));
      return arr;
    } else {
      nlohmann::json obj = nlohmann::json::object();
      Writer w{obj};
      T::Fields(value, w);
      return obj;
    }
  }

  /// Read a field value or a row from JSON; on failure return false and set error to the path.
  template <class T>
  static bool Read(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return Fail(error, "expected a boolean");
      out = j.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      int v = 0;
      if (!Read(j, v, error)) return false;
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_same_v<T, int>) {
      if (!j.is_number_integer()) return Fail(error, "expected an integer");
      if (j.is_number_unsigned() && j.get<unsigned long long>() > std::numeric_limits<int>::max())
        return Fail(error, "integer out of range");
      auto v = j.get<long long>();
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return Fail(error, "integer out of range");
      out = static_cast<int>(v);
      return true;
    } else if constexpr (std::is_same_v<T, float>) {
      if (!j.is_number()) return Fail(error, "expected a number");
      double v = j.get<double>();
      if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()))
        return Fail(error, "number out of range");
      out = static_cast<float>(v);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return Fail(error, "expected a text");
      out = j.get<std::string>();
      return true;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
      if (!j.is_object()) return Fail(error, "expected an object");
      Reader r{j, error};
      r("x", out.x);
      r("y", out.y);
      return r.ok;
    } else if constexpr (IsVector<T>::value) {
      if (!j.is_array()) return Fail(error, "expected a list");
      T list;
      list.reserve(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        typename T::value_type item{};
        if (!Read(j[i], item, error)) {
          error = Join("[" + std::to_string(i) + "]", error);
          return false;
        }
        list.push_back(std::move(item));
      }
      out = std::move(list);
      return true;
    } else {
      if (!j.is_object()) return Fail(error, "expected an object");
      Reader r{j, error};
      T::Fields(out, r);
      return r.ok;
    }
  }

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  struct Writer {
    nlohmann::json& obj;
    template <class T>
    void operator()(const char* name, const T& value) {
      obj[name] = Write(value);
    }
  };

  struct Reader {
    const nlohmann::json& obj;
    std::string& error;
    bool ok = true;
    template <class T>
    void operator()(const char* name, T& value) {
      if (!ok) return;
      auto it = obj.find(name);
      if (it == obj.end()) {
        error = std::string(name) + ": missing";
        ok = false;
        return;
      }
      std::string inner;
      if (!Read(*it, value, inner)) {
        error = Join(name, inner);
        ok = false;
      }
    }
  };

  static bool Fail(std::string& error, const char* what) {
    error = std::string(": ") + what;
    return false;
  }
  /// Put a member name or list position in front of an inner error path.
  static std::string Join(std::string head, const std::string& inner) {
    if (inner.empty() || inner[0] == ':' || inner[0] == '[') return head + inner;
    return head + "." + inner;
  }
  /// A float as the double that prints as its shortest decimal text (0.7f -> 0.7, not
  /// 0.699999988), so the bundle stays readable.
  static double FloatToJson(float f);
};

}  // namespace game
