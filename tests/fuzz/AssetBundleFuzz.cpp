// A zip bundle from memory: opening, listing and reading every entry never crashes, and what
// opens reads the same way twice.
#include <cstdint>
#include <vector>

#include "engine/AssetBundle.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto bundle = engine::AssetBundle::OpenMemory(std::vector<std::uint8_t>(data, data + size), &error);
  if (!bundle) {
    if (error.empty()) fuzz::Fail("a refused bundle gave no reason");
    return 0;
  }
  for (const std::string& name : bundle->Names()) {
    if (!bundle->Contains(name)) fuzz::Fail("a listed entry is not contained: " + name);
    auto bytes = bundle->ReadBytes(name, &error);
    auto text = bundle->ReadText(name, &error);
    if (bytes.has_value() != text.has_value()) fuzz::Fail("bytes and text of an entry disagree");
    if (bytes && std::string(bytes->begin(), bytes->end()) != *text)
      fuzz::Fail("an entry reads two ways");
  }
  (void)bundle->ReadBytes("", &error);
  (void)bundle->ReadBytes("../../etc/passwd", &error);
  return 0;
}
