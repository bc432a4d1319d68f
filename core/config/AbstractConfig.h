#pragma once
// Base of every configuration table: a serialised row list plus dictionaries built on first
// lookup. The authoring step imports rows of text cells (reset); the game only reads the JSON
// form that the authoring step writes into the configuration bundle.
#include <nlohmann/json.hpp>
#include <string>

#include "core/config/ImportResult.h"

namespace game {

class AbstractConfig {
 public:
  virtual ~AbstractConfig() = default;

  /// Import the rows (authoring step only); on an error the row list is left empty.
  virtual ImportResult reset(const TableData& data) = 0;
  /// Declared for every table and called by nothing; kept as a no-op.
  virtual void generalList() {}
  /// Rebuild the dictionaries from the row list (call after changing the rows by hand).
  virtual void initDict() const = 0;
  /// Import the rows (same as reset).
  ImportResult resetData(const TableData& data) { return reset(data); }

  /// Return the serialised asset: an object holding the row list.
  virtual nlohmann::json ToJson() const = 0;
  /// Replace the rows from a serialised asset; on failure return false with a path in error and
  /// keep the rows as they were.
  virtual bool FromJson(const nlohmann::json& asset, std::string& error) = 0;
  /// Return the number of rows.
  virtual size_t RowCount() const = 0;
};

}  // namespace game
