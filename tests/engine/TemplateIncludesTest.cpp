// Object trees that take in other template files, and lists of plain records in templates.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/TemplateIncludes.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// A component with a list of records, each with a number and a list of references.
class Stock : public Behaviour<Stock> {
 public:
  // Members may be left out of a record: kShop's second shelf gives only an id, and its items are
  // expected to come out empty.
  struct Shelf {
    int id = 0;
    float weight = 1.0f;
    std::vector<Ref<GameObject>> items;
  };
  std::vector<Shelf> shelves;
  Ref<GameObject> sign;
  void VisitFields(FieldVisitor& v) override {
    // The callback handles a single shelf, and at is the prefix that goes before each member name.
    // v is captured by reference, so the callback may run only while VisitFields is still on the
    // stack.
    v.Records("shelves", shelves, [&v](const std::string& at, Shelf& s) {
      v.Field(at + "id", s.id);
      v.Field(at + "weight", s.weight);
      v.Field(at + "items", s.items);
    });
    v.Field("sign", sign);
  }
};

// Files by name, as an include reader sees them.
TemplateIncludes::Reader Files(std::map<std::string, std::string> files) {
  // files is captured by value because the returned reader outlives this function's parameter; a
  // reference would dangle on the first read. For a missing name the reader fills error and
  // returns nullopt, and the MissingFile case expects that text at the end of Expand's own
  // message.
  return [files](const std::string& name, std::string& error) -> std::optional<json> {
    auto it = files.find(name);
    if (it == files.end()) {
      error = "no file " + name;
      return std::nullopt;
    }
    // parse throws on malformed text, so each file text here has to be valid JSON. "[1, 2]" is
    // valid, so it reaches Expand as an array.
    return json::parse(it->second);
  };
}

// Apple and Pear include the same file, but only Pear gives a position, so one tree covers both
// the file's value and an override. Goods is inactive, so paths also have to resolve below an
// inactive object.
const char* kShop = R"({"name": "Shop", "components": [{"type": "Stock",
    "shelves": [{"id": 3, "weight": 2.5, "items": ["Goods/Apple", "Goods/Pear"]}, {"id": 4}],
    "sign": "Goods/Apple"}],
  "children": [{"name": "Goods", "active": false, "children": [
    {"name": "Apple", "include": "apple.json"},
    {"name": "Pear", "include": "apple.json", "position": [1, 0, 0]}]}]})";
// The included file refers to its own children by paths from its own root.
const char* kApple = R"({"name": "AppleFile", "position": [0, 5, 0],
  "components": [{"type": "Stock", "sign": "Seed"}], "children": [{"name": "Seed"}]})";

TEST(TemplateIncludes, IncludedTreesTakeTheirPlaceAndKeepTheirOwnPaths) {
  ComponentRegistry::Register<Stock>("Stock");
  json tree = json::parse(kShop);
  std::string err;
  // Expand changes tree in place and has to run before Load, which is given the expanded tree. Two
  // siblings may name the same file, unlike a file that includes itself.
  ASSERT_TRUE(TemplateIncludes::Expand(tree, Files({{"apple.json", kApple}}), &err)) << err;
  World w;
  GameObject* shop = TemplateLoader::Load(w, tree, &err);
  ASSERT_TRUE(shop) << err;
  GameObject* apple = shop->FindChild("Goods/Apple");
  GameObject* pear = shop->FindChild("Goods/Pear");
  ASSERT_TRUE(apple && pear);
  // The referring description's members win over the file's root; the rest is the file's.
  EXPECT_FLOAT_EQ(apple->transform().localPosition().y, 5.0f);
  // Pear's [1, 0, 0] replaces the file's [0, 5, 0] as a whole, so y is 0 and not 5.
  EXPECT_FLOAT_EQ(pear->transform().localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(pear->transform().localPosition().y, 0.0f);
  // "Seed" resolves from the root of each included tree, not from Shop, so each of the two signs
  // has to find the Seed under its own object.
  for (GameObject* g : {apple, pear}) EXPECT_EQ(g->GetComponent<Stock>()->sign.Get(), g->FindChild("Seed"));

  const Stock* stock = shop->GetComponent<Stock>();
  ASSERT_EQ(stock->shelves.size(), 2u);
  EXPECT_EQ(stock->shelves[0].id, 3);
  EXPECT_FLOAT_EQ(stock->shelves[0].weight, 2.5f);
  ASSERT_EQ(stock->shelves[0].items.size(), 2u);
  EXPECT_EQ(stock->shelves[0].items[1].Get(), pear);
  EXPECT_EQ(stock->shelves[1].id, 4);
  EXPECT_TRUE(stock->shelves[1].items.empty());
  EXPECT_EQ(stock->sign.Get(), apple);

  // A copy of the tree keeps the records and points them at its own objects.
  GameObject* copy = w.Instantiate(*shop);
  const Stock* copied = copy->GetComponent<Stock>();
  ASSERT_EQ(copied->shelves.size(), 2u);
  EXPECT_EQ(copied->shelves[0].items[0].Get(), copy->FindChild("Goods/Apple"));
}

struct BadInclude {
  const char* name;
  const char* tree;
  std::map<std::string, std::string> files;
  const char* fault;  // part of the error
};

class TemplateIncludesFault : public ::testing::TestWithParam<BadInclude> {};

TEST_P(TemplateIncludesFault, IsRefusedNamingWhereAndWhat) {
  json tree = json::parse(GetParam().tree);
  std::string err;
  EXPECT_FALSE(TemplateIncludes::Expand(tree, Files(GetParam().files), &err));
  EXPECT_NE(err.find(GetParam().fault), std::string::npos) << err;
}

// The two path cases supply a file under the very name they ask for, so the reader would succeed
// and the refusal has to come from the path check. TooDeep chains nine different files, a.json to
// i.json, and the last is a plain leaf, so neither a missing file nor a repeated one can cause the
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateIncludesFault,
    ::testing::Values(
        BadInclude{"MissingFile", R"({"name": "R", "children": [{"name": "A", "include": "gone.json"}]})", {},
                   "R/A: cannot include gone.json: no file gone.json"},
        BadInclude{"OutsideTheFolder", R"({"name": "R", "children": [{"name": "A", "include": "../x.json"}]})",
                   {{"../x.json", "{}"}}, "R/A: ../x.json is not a path inside the content folder"},
        BadInclude{"Absolute", R"({"name": "R", "children": [{"name": "A", "include": "/etc/x.json"}]})",
                   {{"/etc/x.json", "{}"}}, "is not a path inside the content folder"},
        BadInclude{"NotText", R"({"name": "R", "children": [{"name": "A", "include": 5}]})", {},
                   "R/A: 'include' must name a file"},
        BadInclude{"NotAnObject", R"({"name": "R", "children": [{"name": "A", "include": "a.json"}]})",
                   {{"a.json", "[1, 2]"}}, "cannot include a.json"},
        BadInclude{"Itself", R"({"name": "R", "children": [{"name": "A", "include": "a.json"}]})",
                   {{"a.json", R"({"name": "A", "children": [{"name": "B", "include": "a.json"}]})"}},
                   "a.json includes itself"},
        BadInclude{"TooDeep", R"({"name": "R", "children": [{"name": "A", "include": "a.json"}]})",
                   {{"a.json", R"({"children": [{"include": "b.json"}]})"},
                    {"b.json", R"({"children": [{"include": "c.json"}]})"},
                    {"c.json", R"({"children": [{"include": "d.json"}]})"},
                    {"d.json", R"({"children": [{"include": "e.json"}]})"},
                    {"e.json", R"({"children": [{"include": "f.json"}]})"},
                    {"f.json", R"({"children": [{"include": "g.json"}]})"},
                    {"g.json", R"({"children": [{"include": "h.json"}]})"},
                    {"h.json", R"({"children": [{"include": "i.json"}]})"},
                    {"i.json", R"({"name": "Leaf"})"}},
                   "nest deeper than 8"}),
    [](const ::testing::TestParamInfo<BadInclude>& info) { return std::string(info.param.name); });

TEST(TemplateRecords, ARecordListOfTheWrongShapeIsRefused) {
  ComponentRegistry::Register<Stock>("Stock");
  // The shapes go one level deeper each time: a number instead of a list, a list of numbers
  // instead of records, and a record whose id is text. Even in the last case the error has to name
  // the list and not just the member.
  for (const char* text : {R"({"components": [{"type": "Stock", "shelves": 3}]})",
                           R"({"components": [{"type": "Stock", "shelves": [1, 2]}]})",
                           R"({"components": [{"type": "Stock", "shelves": [{"id": "x"}]}]})"}) {
    World w;
    std::string err;
    EXPECT_EQ(TemplateLoader::LoadText(w, text, &err), nullptr) << text;
    EXPECT_NE(err.find("shelves"), std::string::npos) << err;
  }
}

}  // namespace
