/*
 * Turns JSON text into a MapFile and back. Parse bounds the size, builds a JSON tree without
 * exceptions, then hands it to a Reader that checks the members and copies them into a fresh map,
 * stopping at the first fault with its location in the error. The rows must be read before
 * anything that holds a cell, since they set the width and height that cells are checked against.
 * ToJson writes the same member names and leaves out optional parts that are empty or zero, for
 * which the reader falls back on the same defaults.
 */
#include "battle/map/MapFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

// Keeps the parser's own message (with line and column) instead of throwing it.
struct ErrorKeepingSax : nlohmann::detail::json_sax_dom_parser<Json> {
  // False turns the base parser's exceptions off, so a syntax error ends as a false result from
  // sax_parse.
  explicit ErrorKeepingSax(Json& root) : json_sax_dom_parser(root, false) {}
  // Hides the base handler of the same name. sax_parse is a template on the handler's type, so
  // this one is called without being virtual.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    message = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (auto p = message.find("] "); p != std::string::npos && message.front() == '[') message.erase(0, p + 2);
    // The base class's own error flag is not set by this handler, so the failure is recorded here.
    failed = true;
    // Returning false stops the parser at this first error.
    return false;
  }
  std::string message;
  bool failed = false;
};

// Limits the born points as well as both path lists.
constexpr int kMaxPaths = 32;
// Equals the cell count of a full 64 x 64 grid. Repeated cells in a path are not refused, but they
// count towards this limit.
constexpr int kMaxPathCells = 4096;
// Shared by changes, moving walls, the stops of one wall, and props.
constexpr int kMaxList = 256;
// Bound in both directions for each component of a vector, camera angles included.
constexpr float kMaxCoordinate = 10000.0f;

// Fills the map through references, so it must not outlive either constructor argument. A failed
// check returns false through Fail and callers pass that straight up, which keeps the first
// message. After a failure the map may be partly filled and has to be thrown away, as Parse does.
class Reader {
 public:
  Reader(MapFile& map, std::string& error) : map_(map), error_(error) {}

  bool Fail(const std::string& where, const std::string& what) {
    error_ = where + ": " + what;
    return false;
  }

  bool Int(const Json& j, const std::string& where, int lo, int hi, int& out) {
    // A value written as 3.0 counts as floating point and is refused, as is an integer too large
    // for 64 bits, which the parser also stores as floating point.
    if (!j.is_number_integer()) return Fail(where, "expected a whole number");
    // An unsigned value above the long long range turns negative here, and is then refused because
    // the lower bounds in use are 0 or 1.
    const auto v = j.get<long long>();
    if (v < lo || v > hi) return Fail(where, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = static_cast<int>(v);
    return true;
  }

  // Compares in double before narrowing, so 1e300 is refused instead of overflowing the float. The
  // bound 0.01f widens to slightly under 0.01, so a written 0.01 still passes.
  bool Number(const Json& j, const std::string& where, float lo, float hi, float& out) {
    if (!j.is_number()) return Fail(where, "expected a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
      return Fail(where, "expected a number from " + Text(lo) + " to " + Text(hi));
    out = static_cast<float>(v);
    return true;
  }

  // Collects the three components first, so out changes only when all of them pass. A fault names
  // the component, as in origin[1].
  bool Vector(const Json& j, const std::string& where, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3) return Fail(where, "expected [x, y, z]");
    float v[3];
    for (size_t i = 0; i < 3; ++i)
      if (!Number(j[i], where + "[" + std::to_string(i) + "]", -kMaxCoordinate, kMaxCoordinate, v[i])) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }

  // Needs the grid size, so Rows must have succeeded first: while width and height are 0, every
  // cell is refused. On a 10 x 8 grid the last valid cell is [9, 7].
  bool CellAt(const Json& j, const std::string& where, MapFile::Cell& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
      return Fail(where, "expected a cell [x, y] of whole numbers");
    const auto x = j[0].get<long long>(), y = j[1].get<long long>();
    if (x < 0 || y < 0 || x >= map_.width || y >= map_.height)
      return Fail(where, "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] lies outside the " +
                             std::to_string(map_.width) + " x " + std::to_string(map_.height) + " grid");
    out = {static_cast<int>(x), static_cast<int>(y)};
    return true;
  }

  // An empty list passes, so a caller that needs entries checks for that itself, as MovingWalls
  // does. Repeated cells are kept, in order.
  bool CellList(const Json& j, const std::string& where, size_t maxCount, std::vector<MapFile::Cell>& out) {
    if (!j.is_array()) return Fail(where, "expected a list of cells");
    if (j.size() > maxCount) return Fail(where, "more than " + std::to_string(maxCount) + " cells");
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      MapFile::Cell c;
      if (!CellAt(j[i], where + "[" + std::to_string(i) + "]", c)) return false;
      out.push_back(c);
    }
    return true;
  }

  // Nests the indexes in the location, so a bad fourth cell of the first path is reported as
  // paths[0][3]. An empty path passes.
  bool PathList(const Json& j, const std::string& where, std::vector<std::vector<MapFile::Cell>>& out) {
    if (!j.is_array()) return Fail(where, "expected a list of paths");
    if (j.size() > kMaxPaths) return Fail(where, "more than " + std::to_string(kMaxPaths) + " paths");
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      std::vector<MapFile::Cell> path;
      if (!CellList(j[i], where + "[" + std::to_string(i) + "]", kMaxPathCells, path)) return false;
      out.push_back(std::move(path));
    }
    return true;
  }

  // Refuses unknown members so that a misspelt optional one is reported instead of silently taking
  // its default. Known members may be absent; callers test for those with contains.
  bool Object(const Json& j, const std::string& where, std::initializer_list<const char*> known) {
    if (!j.is_object()) return Fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      // The root has an empty location, so its members are named without a leading dot.
      if (!ok) return Fail(where.empty() ? it.key() : where + "." + it.key(), "unknown member");
    }
    return true;
  }

  // Sets the grid size that later cell checks depend on. It appends to map_.rows, so it expects a
  // map that has no rows yet.
  bool Rows(const Json& j) {
    if (!j.is_array() || j.empty()) return Fail("rows", "expected a list of at least one row of characters");
    if (j.size() > MapFile::kMaxSide) return Fail("rows", "more than " + std::to_string(MapFile::kMaxSide) + " rows");
    for (size_t r = 0; r < j.size(); ++r) {
      const std::string where = "rows[" + std::to_string(r) + "]";
      if (!j[r].is_string()) return Fail(where, "expected a row of characters");
      const std::string row = j[r].get<std::string>();
      // Lengths count bytes, one per cell. A non-ASCII letter takes several bytes, and the
      // alphabet check below refuses them.
      if (row.empty() || row.size() > MapFile::kMaxSide)
        return Fail(where, "a row holds 1 to " + std::to_string(MapFile::kMaxSide) + " cells");
      // The first row fixes the width: after a row of 3 characters, a row of 2 fails with
      // "expected 3 characters, found 2".
      if (r > 0 && row.size() != map_.rows.front().size())
        return Fail(where, "expected " + std::to_string(map_.rows.front().size()) + " characters, found " +
                               std::to_string(row.size()));
      for (size_t c = 0; c < row.size(); ++c)
        if (!MapFile::IsCellChar(row[c]))
          return Fail(where, "unknown cell character '" + Printable(row[c]) + "' at position " + std::to_string(c) +
                                 " (use . , # % o ~ -)");
      map_.rows.push_back(row);
    }
    map_.height = static_cast<int>(map_.rows.size());
    map_.width = static_cast<int>(map_.rows.front().size());
    return true;
  }

  // The order matters: rows come before born points, paths, changes, walls, house and props, which
  // all hold cells. Optional members are tested with contains first, because operator[] on a const
  // Json must not be given a missing key.
  bool Read(const Json& root) {
    if (!Object(root, "", {"format", "name", "special", "origin", "rows", "born", "paths", "pathsAfterChange",
                           "changeWave", "changes", "movingWalls", "house", "camera", "props"}))
      return false;
    // A file without a format is read as the current one. Format 2 passes the range check and then
    // fails the comparison, which gives the clearer message.
    if (root.contains("format")) {
      int f = 0;
      if (!Int(root["format"], "format", 1, 1000, f)) return false;
      if (f != MapFile::kFormat) return Fail("format", "this game reads format " + std::to_string(MapFile::kFormat));
    }
    if (!root.contains("name") || !root["name"].is_string()) return Fail("name", "expected the map's name");
    map_.name = root["name"].get<std::string>();
    if (map_.name.empty() || map_.name.size() > 64) return Fail("name", "a name holds 1 to 64 characters");
    // The cast matters because isalnum is undefined for a negative char.
    for (char c : map_.name)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
        return Fail("name", "use letters, digits, '_' and '-' only");
    if (root.contains("special")) {
      if (!root["special"].is_boolean()) return Fail("special", "expected true or false");
      map_.special = root["special"].get<bool>();
    }
    if (!root.contains("rows")) return Fail("rows", "missing");
    if (!Rows(root["rows"])) return false;
    if (root.contains("origin")) {
      if (!Vector(root["origin"], "origin", map_.origin)) return false;
    } else {
      // Centres the grid on x and z: 5 columns give x = -2, so the cells span -2 to 2, while 4
      // columns give -1.5.
      map_.origin = {-(map_.width - 1) / 2.0f, 0.0f, -(map_.height - 1) / 2.0f};
    }
    if (root.contains("born") && !CellList(root["born"], "born", kMaxPaths, map_.born)) return false;
    if (root.contains("paths") && !PathList(root["paths"], "paths", map_.paths)) return false;
    if (root.contains("pathsAfterChange") && !PathList(root["pathsAfterChange"], "pathsAfterChange", map_.pathsAfterChange))
      return false;
    if (root.contains("changeWave") && !Int(root["changeWave"], "changeWave", 0, 1000, map_.changeWave)) return false;
    if (root.contains("changes") && !Changes(root["changes"])) return false;
    if (root.contains("movingWalls") && !MovingWalls(root["movingWalls"])) return false;
    if (root.contains("house")) {
      MapFile::Cell c;
      if (!CellAt(root["house"], "house", c)) return false;
      // Assigned only after the check, so house stays empty when the member is absent.
      map_.house = c;
    }
    if (root.contains("camera")) {
      // Either member may be missing, and the map then keeps the class's default for it.
      const Json& cam = root["camera"];
      if (!Object(cam, "camera", {"position", "rotation"})) return false;
      if (cam.contains("position") && !Vector(cam["position"], "camera.position", map_.cameraPosition)) return false;
      if (cam.contains("rotation") && !Vector(cam["rotation"], "camera.rotation", map_.cameraRotation)) return false;
    }
    if (root.contains("props") && !Props(root["props"])) return false;
    return true;
  }

 private:
  bool Changes(const Json& j) {
    if (!j.is_array() || j.size() > kMaxList) return Fail("changes", "expected a list of changes");
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string where = "changes[" + std::to_string(i) + "]";
      if (!Object(j[i], where, {"cell", "to"})) return false;
      MapFile::Change ch;
      if (!j[i].contains("cell")) return Fail(where + ".cell", "missing");
      if (!CellAt(j[i]["cell"], where + ".cell", ch.cell)) return false;
      // A missing member becomes a null Json, which yields an empty name and so the same message
      // as a wrong word. The conditional makes a temporary, whose life the reference extends.
      const Json& to = j[i].contains("to") ? j[i]["to"] : Json();
      const std::string name = to.is_string() ? to.get<std::string>() : "";
      bool found = false;
      // Matching through TypeName keeps the words read here the same as those ToJson writes.
      for (GroundType t : {GroundType::Ground, GroundType::Wall, GroundType::Empty, GroundType::Water})
        if (name == MapFile::TypeName(t)) {
          ch.to = t;
          found = true;
        }
      if (!found) return Fail(where + ".to", "expected \"ground\", \"wall\", \"empty\" or \"water\"");
      map_.changes.push_back(ch);
    }
    return true;
  }

  // Stops must lie inside the grid, but what stands on those cells is not checked. Without a
  // speed, the struct's default of 1.0 stays.
  bool MovingWalls(const Json& j) {
    if (!j.is_array() || j.size() > kMaxList) return Fail("movingWalls", "expected a list of moving walls");
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string where = "movingWalls[" + std::to_string(i) + "]";
      if (!Object(j[i], where, {"stops", "speed"})) return false;
      MapFile::MovingWall w;
      if (!j[i].contains("stops")) return Fail(where + ".stops", "missing");
      if (!CellList(j[i]["stops"], where + ".stops", kMaxList, w.stops)) return false;
      if (w.stops.empty()) return Fail(where + ".stops", "a moving wall needs at least one stop");
      if (j[i].contains("speed") && !Number(j[i]["speed"], where + ".speed", 0.01f, 100.0f, w.speed)) return false;
      map_.movingWalls.push_back(std::move(w));
    }
    return true;
  }

  // Kind and cell are required, while direction and wave fall back to 1 and 0. Two props on the
  // same cell are not refused.
  bool Props(const Json& j) {
    if (!j.is_array() || j.size() > kMaxList) return Fail("props", "expected a list of props");
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string where = "props[" + std::to_string(i) + "]";
      if (!Object(j[i], where, {"kind", "cell", "direction", "wave"})) return false;
      MapFile::Prop p;
      const Json& kind = j[i].contains("kind") ? j[i]["kind"] : Json();
      p.kind = kind.is_string() ? kind.get<std::string>() : "";
      if (p.kind != "HomeMine" && p.kind != "Cannon" && p.kind != "EnemyHouse")
        return Fail(where + ".kind", "expected \"HomeMine\", \"Cannon\" or \"EnemyHouse\"");
      if (!j[i].contains("cell")) return Fail(where + ".cell", "missing");
      if (!CellAt(j[i]["cell"], where + ".cell", p.cell)) return false;
      if (j[i].contains("direction") && !Int(j[i]["direction"], where + ".direction", 1, 4, p.direction)) return false;
      if (j[i].contains("wave") && !Int(j[i]["wave"], where + ".wave", 0, 1000, p.wave)) return false;
      map_.props.push_back(p);
    }
    return true;
  }

  // Shortens a limit for messages: to_string gives six decimals, so 0.010000 becomes 0.01 and
  // 10000.000000 becomes 10000. The decimal point stops the loop before it can eat zeros of the
  // whole part.
  static std::string Text(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  // Keeps control and non-ASCII bytes out of the message; a tab is shown as \x09.
  static std::string Printable(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) return std::string(1, c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", u);
    return buf;
  }

  MapFile& map_;
  std::string& error_;
};

Json CellJson(MapFile::Cell c) { return Json::array({c.x, c.y}); }

Json CellsJson(const std::vector<MapFile::Cell>& cells) {
  // An explicit array is needed because a default Json is null, which the reader would refuse as a
  // list when there are no cells.
  Json a = Json::array();
  for (const auto& c : cells) a.push_back(CellJson(c));
  return a;
}

Json VectorJson(engine::Vector3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

char MapFile::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return '-';
  // Row 0 is the last string, so the index is flipped: with height 3, y = 0 reads rows[2] and y =
  // 2 reads rows[0].
  const std::string& row = rows[static_cast<size_t>(height - 1 - y)];
  // Parse makes all rows equally long, but the members are public, so a shorter row set by other
  // code reads as no piece.
  return static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)] : '-';
}

// Keep in step with PieceOf: a character accepted here but unknown there counts as no piece, as
// '-' does.
bool MapFile::IsCellChar(char c) {
  return c == '.' || c == ',' || c == '#' || c == '%' || c == 'o' || c == '~' || c == '-';
}

// On false both outputs are left untouched, so test the result before using them.
bool MapFile::PieceOf(char c, GroundType& type, bool& allowTraps) {
  switch (c) {
    case '.': type = GroundType::Ground; allowTraps = true; return true;
    case ',': type = GroundType::Ground; allowTraps = false; return true;
    case '#': type = GroundType::Wall; allowTraps = true; return true;
    case '%': type = GroundType::Wall; allowTraps = false; return true;
    case 'o': type = GroundType::Empty; allowTraps = false; return true;
    case '~': type = GroundType::Water; allowTraps = false; return true;
    default: return false;
  }
}

const char* MapFile::TypeName(GroundType t) {
  switch (t) {
    case GroundType::Ground: return "ground";
    case GroundType::Wall: return "wall";
    case GroundType::Empty: return "empty";
    case GroundType::Water: return "water";
  }
  // Reached only for a value outside the four enumerators.
  return "ground";
}

std::optional<MapFile> MapFile::Parse(std::string_view text, std::string& error) {
  error.clear();
  // Checked before parsing, so an oversized text costs no tree.
  if (text.size() > kMaxBytes) {
    error = "the file is larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  Json root;
  ErrorKeepingSax sax(root);
  const bool ok = Json::sax_parse(text, &sax);
  if (!ok || sax.failed) {
    error = "not valid JSON: " + (sax.message.empty() ? std::string("unreadable text") : sax.message);
    return std::nullopt;
  }
  // Stays local until Read succeeds, so the caller gets a complete map or nullopt, not a
  // half-filled one.
  MapFile map;
  Reader reader(map, error);
  if (!reader.Read(root)) return std::nullopt;
  return map;
}

std::string MapFile::ToJson() const {
  Json j = Json::object();
  j["format"] = kFormat;
  j["name"] = name;
  if (special) j["special"] = true;
  // Written even when the reader had computed it, so the grid keeps its place when the text is
  // read back.
  j["origin"] = VectorJson(origin);
  j["rows"] = rows;
  j["born"] = CellsJson(born);
  Json p = Json::array();
  for (const auto& path : paths) p.push_back(CellsJson(path));
  j["paths"] = p;
  if (!pathsAfterChange.empty()) {
    Json q = Json::array();
    for (const auto& path : pathsAfterChange) q.push_back(CellsJson(path));
    j["pathsAfterChange"] = q;
  }
  if (changeWave) j["changeWave"] = changeWave;
  if (!changes.empty()) {
    Json a = Json::array();
    // A braced list of pairs that each start with a string becomes a JSON object, which push_back
    // adds as one element.
    for (const auto& c : changes) a.push_back({{"cell", CellJson(c.cell)}, {"to", TypeName(c.to)}});
    j["changes"] = a;
  }
  if (!movingWalls.empty()) {
    Json a = Json::array();
    for (const auto& w : movingWalls) a.push_back({{"stops", CellsJson(w.stops)}, {"speed", w.speed}});
    j["movingWalls"] = a;
  }
  if (house) j["house"] = CellJson(*house);
  j["camera"] = {{"position", VectorJson(cameraPosition)}, {"rotation", VectorJson(cameraRotation)}};
  if (!props.empty()) {
    Json a = Json::array();
    for (const auto& pr : props)
      a.push_back({{"kind", pr.kind}, {"cell", CellJson(pr.cell)}, {"direction", pr.direction}, {"wave", pr.wave}});
    j["props"] = a;
  }
  return j.dump();
}

}  // namespace game
