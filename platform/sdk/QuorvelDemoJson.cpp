#include "platform/sdk/QuorvelDemoJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game::QuorvelDemo {

namespace {

using OJson = nlohmann::ordered_json;
using namespace QuorvelNS;

OJson Text(const OptString& s) { return s ? OJson(*s) : OJson(nullptr); }

// A float written with the digits it was given (0.1, not 0.10000000149011612).
OJson Number(float f) {
  if (!std::isfinite(f)) return OJson(nullptr);
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = static_cast<double>(f);
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return OJson(d);
}

OJson ToJson(const BillingItemDetails& r) {
  OJson j = OJson::object();
  j["id"] = Text(r.id);
  j["type"] = Text(r.type);
  j["price"] = Text(r.price);
  j["originalPrice"] = Text(r.originalPrice);
  return j;
}
OJson ToJson(const BillingIapUnconsumedItem& r) {
  OJson j = OJson::object();
  j["id"] = Text(r.id);
  j["orderId"] = Text(r.orderId);
  return j;
}
OJson ToJson(const BillingSubscriptionItem& r) {
  OJson j = OJson::object();
  j["id"] = Text(r.id);
  j["expireTime"] = r.expireTime;
  return j;
}
OJson ToJson(const PMaxConfigForm& r) {
  OJson j = OJson::object();
  j["field"] = Text(r.field);
  j["name"] = Text(r.name);
  j["comment"] = Text(r.comment);
  return j;
}
OJson ToJson(const PMaxConfigCondition& r) {
  OJson j = OJson::object();
  j["video"] = r.video;
  j["online_time"] = r.online_time;
  return j;
}

template <class T>
OJson ListJson(const OptList<T>& list) {
  if (!list) return OJson(nullptr);
  OJson a = OJson::array();
  for (const auto& r : *list) a.push_back(ToJson(r));
  return a;
}

}  // namespace

std::string QuorvelDemoJson::Write(const OptList<BillingItemDetails>& list) {
  return ListJson(list).dump();
}
std::string QuorvelDemoJson::Write(const OptList<BillingIapUnconsumedItem>& list) {
  return ListJson(list).dump();
}
std::string QuorvelDemoJson::Write(const OptList<BillingSubscriptionItem>& list) {
  return ListJson(list).dump();
}

std::string QuorvelDemoJson::Write(const PMaxConfigItem& item) {
  OJson j = OJson::object();
  j["id"] = item.id;
  j["form"] = ListJson(item.form);
  j["condition"] = item.condition ? ToJson(*item.condition) : OJson(nullptr);
  return j.dump();
}

std::string QuorvelDemoJson::Write(const PMaxCreateStatus& s) {
  OJson j = OJson::object();
  j["status"] = s.status;
  j["type"] = Text(s.type);
  j["conf_id"] = s.conf_id;
  j["err"] = Text(s.err);
  return j.dump();
}

std::string QuorvelDemoJson::Write(const PMaxHistoryItem& h) {
  OJson j = OJson::object();
  j["id"] = h.id;
  j["conf_id"] = h.conf_id;
  j["currency"] = Text(h.currency);
  j["amount"] = Number(h.amount);
  j["create_time"] = Text(h.create_time);
  j["state"] = Text(h.state);
  j["type"] = Text(h.type);
  j["code"] = Text(h.code);
  return j.dump();
}

}  // namespace game::QuorvelDemo
