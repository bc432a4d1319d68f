#include "platform/sdk/QuorvelJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::QuorvelNS {

namespace {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

OJson Text(const OptString& s) { return s ? OJson(*s) : OJson(nullptr); }

// ---- field readers: each answers false (with the member named) on a type mismatch ----

bool Fail(std::string& error, const std::string& what) {
  error = what;
  return false;
}

bool FitsInt32(const Json& j) {
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
  }
  return false;
}

bool ReadField(const Json& j, const char* name, int& out, std::string& error) {
  if (!FitsInt32(j))
    return Fail(error, std::string("member \"") + name + "\" is not a 32-bit integer");
  out = static_cast<int>(j.get<int64_t>());
  return true;
}

bool ReadField(const Json& j, const char* name, int64_t& out, std::string& error) {
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
      return Fail(error, std::string("member \"") + name + "\" is out of range");
    out = static_cast<int64_t>(j.get<uint64_t>());
    return true;
  }
  if (!j.is_number_integer())
    return Fail(error, std::string("member \"") + name + "\" is not an integer");
  out = j.get<int64_t>();
  return true;
}

bool ReadField(const Json& j, const char* name, float& out, std::string& error) {
  if (j.is_number_float()) {
    out = static_cast<float>(j.get<double>());
    return true;
  }
  if (!FitsInt32(j)) return Fail(error, std::string("member \"") + name + "\" is not a number");
  out = static_cast<float>(j.get<int64_t>());
  return true;
}

bool ReadField(const Json& j, const char* name, OptString& out, std::string& error) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return Fail(error, std::string("member \"") + name + "\" is not a string");
  out = j.get<std::string>();
  return true;
}

// Reads the member name of object j into field when present.
template <class F>
bool Member(const Json& j, const char* name, F& field, std::string& error) {
  auto it = j.find(name);
  if (it == j.end()) return true;
  return ReadField(*it, name, field, error);
}

// ---- records ----

bool ReadRecord(const Json& j, BillingItemDetails& r, std::string& e) {
  return Member(j, "id", r.id, e) && Member(j, "type", r.type, e) &&
         Member(j, "price", r.price, e) && Member(j, "originalPrice", r.originalPrice, e);
}
bool ReadRecord(const Json& j, BillingIapUnconsumedItem& r, std::string& e) {
  return Member(j, "id", r.id, e) && Member(j, "orderId", r.orderId, e);
}
bool ReadRecord(const Json& j, BillingSubscriptionItem& r, std::string& e) {
  return Member(j, "id", r.id, e) && Member(j, "expireTime", r.expireTime, e);
}
bool ReadRecord(const Json& j, PMaxConfigForm& r, std::string& e) {
  return Member(j, "field", r.field, e) && Member(j, "name", r.name, e) &&
         Member(j, "comment", r.comment, e);
}
bool ReadRecord(const Json& j, PMaxConfigCondition& r, std::string& e) {
  return Member(j, "video", r.video, e) && Member(j, "online_time", r.online_time, e);
}
bool ReadRecord(const Json& j, PMaxHistoryItem& r, std::string& e) {
  return Member(j, "id", r.id, e) && Member(j, "conf_id", r.conf_id, e) &&
         Member(j, "currency", r.currency, e) && Member(j, "amount", r.amount, e) &&
         Member(j, "create_time", r.create_time, e) && Member(j, "state", r.state, e) &&
         Member(j, "type", r.type, e) && Member(j, "code", r.code, e);
}
bool ReadRecord(const Json& j, PMaxCreateStatus& r, std::string& e) {
  return Member(j, "status", r.status, e) && Member(j, "type", r.type, e) &&
         Member(j, "conf_id", r.conf_id, e) && Member(j, "err", r.err, e);
}

template <class T>
bool ReadArray(const Json& j, OptList<T>& out, std::string& error);

bool ReadRecord(const Json& j, PMaxConfigItem& r, std::string& e) {
  if (!Member(j, "id", r.id, e)) return false;
  if (auto it = j.find("form"); it != j.end() && !ReadArray(*it, r.form, e)) return false;
  if (auto it = j.find("condition"); it != j.end()) {
    if (it->is_null()) {
      r.condition.reset();
    } else {
      if (!it->is_object()) return Fail(e, "member \"condition\" is not an object");
      PMaxConfigCondition c;
      if (!ReadRecord(*it, c, e)) return false;
      r.condition = c;
    }
  }
  return true;
}

// A record's JSON must be an object; members it lacks keep the record's initial values.
template <class T>
bool ReadObject(const Json& j, T& out, std::string& error) {
  if (!j.is_object()) return Fail(error, "expected a JSON object");
  T r{};
  if (!ReadRecord(j, r, error)) return false;
  out = std::move(r);
  return true;
}

// A null element carries no item: it is left out of the list.
template <class T>
bool ReadArray(const Json& j, OptList<T>& out, std::string& error) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_array()) return Fail(error, "expected a JSON array");
  std::vector<T> list;
  list.reserve(j.size());
  for (const Json& el : j) {
    if (el.is_null()) continue;
    T r{};
    if (!ReadObject(el, r, error)) return false;
    list.push_back(std::move(r));
  }
  out = std::move(list);
  return true;
}

bool Parse(const std::string& text, Json& out, std::string& error) {
  out = Json::parse(text, nullptr, false);
  if (out.is_discarded()) return Fail(error, "the text is not JSON");
  return true;
}

template <class T>
bool ReadListText(const std::string& text, OptList<T>& out, std::string& error) {
  Json j;
  if (!Parse(text, j, error)) return false;
  OptList<T> list;
  if (!ReadArray(j, list, error)) return false;
  out = std::move(list);
  return true;
}

template <class T>
bool ReadObjectText(const std::string& text, T& out, std::string& error) {
  Json j;
  if (!Parse(text, j, error)) return false;
  return ReadObject(j, out, error);
}

}  // namespace

std::string QuorvelJson::WriteMap(const StringMap& data) {
  OJson j = OJson::object();
  for (const auto& [k, v] : data) j[k] = v;
  return j.dump();
}

std::string QuorvelJson::WriteIntArrayObject(const std::string& key, const std::vector<int>& ids) {
  OJson a = OJson::array();
  for (int id : ids) a.push_back(id);
  OJson j = OJson::object();
  j[key] = std::move(a);
  return j.dump();
}

std::string QuorvelJson::Write(const PMaxHistoryQueryCondition& q) {
  OJson j = OJson::object();
  j["id"] = q.id;
  j["type"] = Text(q.type);
  j["statue"] = Text(q.statue);
  j["config_id"] = q.config_id;
  j["all"] = q.all;
  return j.dump();
}

std::string QuorvelJson::Write(const std::vector<PMaxUpdateStatus>& list) {
  OJson a = OJson::array();
  for (const auto& s : list) {
    OJson j = OJson::object();
    j["id"] = s.id;
    j["type"] = Text(s.type);
    j["state"] = Text(s.state);
    a.push_back(std::move(j));
  }
  return a.dump();
}

bool QuorvelJson::ReadList(const std::string& text, OptList<BillingItemDetails>& out,
                           std::string& error) {
  return ReadListText(text, out, error);
}
bool QuorvelJson::ReadList(const std::string& text, OptList<BillingIapUnconsumedItem>& out,
                           std::string& error) {
  return ReadListText(text, out, error);
}
bool QuorvelJson::ReadList(const std::string& text, OptList<BillingSubscriptionItem>& out,
                           std::string& error) {
  return ReadListText(text, out, error);
}
bool QuorvelJson::ReadList(const std::string& text, OptList<PMaxConfigItem>& out,
                           std::string& error) {
  return ReadListText(text, out, error);
}
bool QuorvelJson::ReadList(const std::string& text, OptList<PMaxHistoryItem>& out,
                           std::string& error) {
  return ReadListText(text, out, error);
}
bool QuorvelJson::Read(const std::string& text, PMaxHistoryItem& out, std::string& error) {
  return ReadObjectText(text, out, error);
}
bool QuorvelJson::Read(const std::string& text, PMaxCreateStatus& out, std::string& error) {
  return ReadObjectText(text, out, error);
}

}  // namespace game::QuorvelNS
