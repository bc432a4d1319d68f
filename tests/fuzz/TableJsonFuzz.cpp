// The JSON form of every table asset as the game reads it from the configuration bundle: the
// first byte picks the asset, the rest is its text. A table either refuses the text (keeping its
// rows) or takes it; what it took builds its dictionaries, and writes and reads back the same.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/config/ConfigTables.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const auto names = game::ConfigTables::AssetNames();
  game::ConfigTables tables;  // fresh, empty tables
  const std::string_view asset = names[data[0] % names.size()];
  game::AbstractConfig* table = tables.Find(asset);
  if (!table) fuzz::Fail("no table for an asset name");

  nlohmann::json j = nlohmann::json::parse(data + 1, data + size, nullptr, false);
  if (j.is_discarded()) {
    fuzz::Note("not JSON");
    return 0;
  }
  std::string error;
  if (!table->FromJson(j, error)) {
    fuzz::Note("refused " + std::string(asset) + ": " + error);
    if (table->RowCount() != 0) fuzz::Fail("a refused asset left rows behind");
    return 0;
  }
  table->initDict();
  const nlohmann::json written = table->ToJson();
  game::ConfigTables again;
  game::AbstractConfig* copy = again.Find(asset);
  if (!copy->FromJson(written, error)) fuzz::Fail("a table does not read its own asset: " + error);
  if (copy->RowCount() != table->RowCount() || copy->ToJson() != written)
    fuzz::Fail("a table's asset does not read back the same");
  return 0;
}
