/*
 * Loads the build's link settings once, in the constructor, and afterwards serves them unchanged
 * through const getters. A missing file, an unreadable document or a value of the wrong type is
 * logged and leaves the affected members at their defaults, so construction carries on. The static
 * lookups use only the constant tables.
 */
#include "core/services/CommonParameter.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/services/Debugger.h"
#include "engine/World.h"

namespace game {

CommonParameter::CommonParameter(engine::World& world) {
  Load(world.paths().resources + "/" + kSettingsFile);
  // Must follow Load, which fills links_. Indexes 7, 8 and 9 are the positions of LogServiceHost,
  // LogStore_Test and LogStore_Formal in kLinkKeys, so reordering the keys means changing these
  // and the getters.
  linkTest_ = TrackLink(links_[7], links_[8]);
  linkFormal_ = TrackLink(links_[7], links_[9]);
}

CommonParameter& CommonParameter::Instance() {
  return engine::World::Current().Get<CommonParameter>();
}

void CommonParameter::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debugger::LogWarning("CommonParameter: no link settings at " + path);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns exceptions off; broken text comes back as a discarded value, tested
  // next.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debugger::LogError("CommonParameter: " + path + " is not a JSON object");
    return;
  }
  for (size_t i = 0; i < kLinkKeys.size(); ++i) {
    auto it = doc.find(kLinkKeys[i]);
    // An absent key is not an error: the link stays empty and nothing is logged.
    if (it == doc.end()) continue;
    if (it->is_string()) links_[i] = it->get<std::string>();
    else Debugger::LogError(std::string("CommonParameter: ") + kLinkKeys[i] + " is not a text");
  }
  if (auto it = doc.find(kEngineVersionKey); it != doc.end()) {
    if (it->is_string()) engineVersion_ = it->get<std::string>();
    else Debugger::LogError(std::string("CommonParameter: ") + kEngineVersionKey + " is not a text");
  }
  if (auto it = doc.find(kNoviceGuideKey); it != doc.end()) {
    if (it->is_boolean()) openNoviceGuide_ = it->get<bool>();
    else Debugger::LogError(std::string("CommonParameter: ") + kNoviceGuideKey + " is not true or false");
  }
}

std::string CommonParameter::TrackLink(const std::string& host, const std::string& store) {
  // An empty part gives an empty link instead of a malformed address.
  if (host.empty() || store.empty()) return {};
  return host + "/logstores/" + store + "/track?APIVersion=0.6.0";
}

const std::string& CommonParameter::StatisticsLink(int urlEnum) const {
  return urlEnum == 1 ? linkTest_ : linkFormal_;
}

int CommonParameter::KillPrice(int enemyId) {
  // The table has 57 entries, so ids 0 to 56 are valid.
  if (enemyId < 0 || enemyId >= static_cast<int>(killPrices.size())) {
    Debugger::LogError("CommonParameter.KillPrice: no value for enemy " + std::to_string(enemyId));
    return 0;
  }
  return killPrices[static_cast<size_t>(enemyId)];
}

int CommonParameter::TrapNumberByQuality(int quality) {
  if (quality == 101) return trapNumberArray[0];
  if (quality == 102) return trapNumberArray[1];
  return trapNumberArray[2];
}

}  // namespace game
