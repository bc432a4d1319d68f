#pragma once
// The shared steps of every table: import a row list through the row type's Parse, and write or
// read it as the serialised asset {listName: [rows]}.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config/ImportResult.h"
#include "core/config/JsonFields.h"
#include "core/config/RowReader.h"

namespace game {

template <class Row>
class TableRows {
 public:
  /// Parse every row; on any error out is emptied and the result carries the errors.
  static ImportResult Import(const TableData& data, std::vector<Row>& out) {
    ImportResult result;
    std::vector<Row> rows;
    rows.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
      RowReader cells(data[i], static_cast<int>(i), result);
      Row row = Row::Parse(cells);
      if (!cells.failed()) rows.push_back(std::move(row));
    }
    if (result.ok())
      out = std::move(rows);
    else
      out.clear();
    return result;
  }

  /// Return the asset object holding the rows under listName.
  static nlohmann::json Write(const char* listName, const std::vector<Row>& rows) {
    nlohmann::json asset = nlohmann::json::object();
    asset[listName] = JsonFields::Write(rows);
    return asset;
  }

  /// Read the rows of an asset; out is replaced only on success.
  static bool Read(const nlohmann::json& asset, const char* listName, std::vector<Row>& out,
                   std::string& error) {
    if (!asset.is_object()) {
      error = "the asset is not an object";
      return false;
    }
    auto it = asset.find(listName);
    if (it == asset.end()) {
      error = std::string(listName) + ": missing";
      return false;
    }
    std::vector<Row> rows;
    std::string inner;
    if (!JsonFields::Read(*it, rows, inner)) {
      error = std::string(listName) + inner;
      return false;
    }
    out = std::move(rows);
    return true;
  }
};

}  // namespace game
