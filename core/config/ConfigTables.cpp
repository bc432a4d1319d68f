/*
 * Moves a whole set of tables between memory and an asset bundle as JSON text. One private visitor
 * pairs each asset name with the member that holds its table, and the listing, the lookup, the
 * writer and the reader all go through it, so a bundle is read back under the names it was written
 * with. Reading fills a separate set first and swaps it in at the end.
 */
#include "core/config/ConfigTables.h"

#include "engine/AssetBundle.h"
#include "engine/AssetBundleWriter.h"

namespace game {

namespace {

// Every table member under its asset name, in the order the loader sets them.
template <class Fn>
void ForEachMember(Fn&& fn) {
  // The visitor hands out pointers to members rather than tables, so the same list serves one
  // object, two objects at once in ReadFrom, and the static AssetNames, which has no object.
  fn("LevelConfig", &ConfigTables::levelConfig);
  fn("LevelConfigPro", &ConfigTables::levelConfigPro);
  fn("EnemyConfig", &ConfigTables::enemyConfig);
  fn("TrapConfig", &ConfigTables::trapConfig);
  fn("TrapConfigPro", &ConfigTables::trapConfigPro);
  fn("ChestConfig", &ConfigTables::chestConfig);
  fn("BatchConfig", &ConfigTables::batchConfig);
  fn("WaveSelectConfig", &ConfigTables::waveSelectConfig);
  fn("TaskConfig", &ConfigTables::taskConfig);
  fn("SpecialAwardConfig", &ConfigTables::specialAwardConfig);
  fn("AdvertiseGiftConfig", &ConfigTables::advertiseGiftConfig);
  fn("TrapSkillConfig", &ConfigTables::trapSkillConfig);
  fn("DayTaskConfig", &ConfigTables::dayTaskConfig);
  fn("DeBuffConfig", &ConfigTables::deBuffConfig);
  fn("SignInTaskConfig", &ConfigTables::signInTaskConfig);
  fn("LevelConfig_B", &ConfigTables::levelConfig_B);
  fn("LevelConfig_C", &ConfigTables::levelConfig_C);
}

}  // namespace

std::vector<ConfigTables::Entry> ConfigTables::Entries() const {
  std::vector<Entry> out;
  ForEachMember([&](std::string_view name, auto member) {
    out.push_back({name, (this->*member).get()});
  });
  return out;
}

std::vector<std::string_view> ConfigTables::AssetNames() {
  std::vector<std::string_view> out;
  ForEachMember([&](std::string_view name, auto) { out.push_back(name); });
  return out;
}

AbstractConfig* ConfigTables::Find(std::string_view assetName) const {
  for (const Entry& e : Entries())
    if (e.assetName == assetName) return e.table;
  return nullptr;
}

void ConfigTables::WriteTo(engine::AssetBundleWriter& writer) const {
  for (const Entry& e : Entries())
    writer.AddText(std::string(e.assetName), e.table->ToJson().dump());
}

ConfigTables::ReadReport ConfigTables::ReadFrom(const engine::AssetBundle& bundle,
                                                const ConfigTables& fallback) {
  ReadReport report;
  ConfigTables fresh;
  ForEachMember([&](std::string_view name, auto member) {
    if (!bundle.Contains(name)) {
      report.missing.emplace_back(name);
      // The pointer is shared and the contents are not copied, so a later change to this table
      // shows in fallback too.
      fresh.*member = fallback.*member;
      return;
    }
    std::string error;
    auto text = bundle.ReadText(name, &error);
    if (!text) {
      report.errors.push_back(std::string(name) + ": " + error);
      return;
    }
    nlohmann::json asset = nlohmann::json::parse(*text, nullptr, false);
    if (asset.is_discarded()) {
      report.errors.push_back(std::string(name) + ": not JSON");
      return;
    }
    if (!(fresh.*member)->FromJson(asset, error))
      report.errors.push_back(std::string(name) + ": " + error);
  });
  // A single error drops the whole fresh set, good tables included; missing assets do not count as
  // errors.
  if (report.ok()) *this = std::move(fresh);
  return report;
}

}  // namespace game
