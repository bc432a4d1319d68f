/*
 * Turns the JSON text of the picture lists into per-member vectors of textures and answers lookups
 * on them. Load reads the file and hands its text to Parse, which fills a local object and returns
 * it only when every list has passed, so a caller gets a complete set or nothing. Pictures then
 * finds a list by its member name, and Holds searches that list.
 */
#include "core/config/PictureLists.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace game {

namespace {

// A [width, height] pair of positive integers.
bool ReadSize(const nlohmann::json& j, int& w, int& h) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
    return false;
  // Read as long long and range-checked before the narrowing, so a value such as 4294967552 is
  // refused instead of wrapping to 256 in an int. w and h stay untouched on failure.
  const long long a = j[0].get<long long>(), b = j[1].get<long long>();
  if (a <= 0 || b <= 0 || a > 65536 || b > 65536) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

std::optional<PictureLists> PictureLists::Parse(std::string_view text, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  int width = 256, height = 256;
  if (auto it = doc.find("pictureSize"); it != doc.end() && !ReadSize(*it, width, height)) {
    error = "pictureSize: give [width, height], two positive integers";
    return std::nullopt;
  }
  PictureLists out;
  for (size_t m = 0; m < kMembers.size(); ++m) {
    const std::string member = kMembers[m];
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_array()) {
      error = member + ": the list of pictures is missing";
      return std::nullopt;
    }
    // Made anew for each member, so a name may stand in two lists but not twice in one.
    std::set<std::string> seen;
    for (size_t i = 0; i < it->size(); ++i) {
      const nlohmann::json& e = (*it)[i];
      // The file's default size applies until an entry gives its own: with pictureSize [128, 64],
      // "A" becomes 128 x 64 and {"name": "B", "size": [32, 32]} becomes 32 x 32.
      Texture tex{"", width, height};
      const std::string where = member + "[" + std::to_string(i) + "]";
      if (e.is_string()) {
        tex.name = e.get<std::string>();
      } else if (e.is_object() && e.contains("name") && e["name"].is_string()) {
        tex.name = e["name"].get<std::string>();
        if (e.contains("size") && !ReadSize(e["size"], tex.width, tex.height)) {
          error = where + ": size: give [width, height], two positive integers";
          return std::nullopt;
        }
      } else {
        error = where + ": a picture is a name or {\"name\": ..., \"size\": [w, h]}";
        return std::nullopt;
      }
      if (tex.name.empty()) {
        error = where + ": a picture needs a name";
        return std::nullopt;
      }
      if (!seen.insert(tex.name).second) {
        error = where + ": " + tex.name + " is listed twice";
        return std::nullopt;
      }
      out.lists_[m].push_back(std::move(tex));
    }
  }
  return out;
}

std::optional<PictureLists> PictureLists::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto lists = Parse(text.str(), error);
  if (!lists) error = path + ": " + error;
  return lists;
}

const std::vector<Texture>& PictureLists::Pictures(std::string_view member) const {
  // Static, so the reference returned for an unknown member stays valid after the call.
  static const std::vector<Texture> kNone;
  for (size_t m = 0; m < kMembers.size(); ++m)
    if (member == kMembers[m]) return lists_[m];
  return kNone;
}

bool PictureLists::Holds(std::string_view member, std::string_view name) const {
  const auto& list = Pictures(member);
  return std::any_of(list.begin(), list.end(), [&](const Texture& t) { return t.name == name; });
}

}  // namespace game
