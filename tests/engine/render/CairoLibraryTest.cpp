/*
 * Checks that the Cairo and FreeType libraries, loaded at run time, give one shared table of
 * function pointers with no gaps, and that a failed load returns null with a readable reason. Get
 * hands out the shared table, while Open takes library names, which lets the failures be provoked.
 */
#include "engine/CairoLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(CairoLibrary, LoadsOnceForAllThreadsWithEveryFunction) {
  std::vector<const CairoLibrary*> seen(4, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes its own slot, and the slots are read after the joins, so no lock is needed.
  for (auto& s : seen) threads.emplace_back([&s] { s = CairoLibrary::Get(); });
  for (auto& t : threads) t.join();
  const CairoLibrary* lib = CairoLibrary::Get();
  ASSERT_NE(lib, nullptr);
  for (const CairoLibrary* s : seen) EXPECT_EQ(s, lib);
// Applied to the header's own function lists, so a function added there is checked here too.
#define GAME_CHECK_LOADED(name) EXPECT_NE(lib->name, nullptr) << #name;
  GAME_CAIRO_FUNCTIONS(GAME_CHECK_LOADED)
  GAME_FREETYPE_FUNCTIONS(GAME_CHECK_LOADED)
#undef GAME_CHECK_LOADED
  // The functions are the library's own: a surface made through them is a working one.
  cairo_surface_t* s = lib->cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  EXPECT_EQ(lib->cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  // 3 pixels of 4 bytes each.
  EXPECT_EQ(lib->cairo_image_surface_get_stride(s), 12);
  lib->cairo_surface_destroy(s);
}

TEST(CairoLibrary, MissingLibraryOrFunctionIsRefusedWithTheReason) {
  struct Case {
    std::string cairo, freetype, reason;
  } cases[] = {
      {"libnothing-here.so.9", CairoLibrary::kFreeTypeSoname, "can't load libnothing-here.so.9"},
      {CairoLibrary::kCairoSoname, "libnothing-here.so.9", "can't load libnothing-here.so.9"},
      // A library that loads but is not FreeType.
      {CairoLibrary::kCairoSoname, "libm.so.6", "libm.so.6 has no FT_Init_FreeType"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(CairoLibrary::Open(c.cairo, c.freetype, error), nullptr) << c.freetype;
    // rfind from position 0 matches only at the start, so more text may follow the reason.
    EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
  }
  // Filled beforehand to show that success clears it.
  std::string error = "stale";
  EXPECT_NE(CairoLibrary::Open(CairoLibrary::kCairoSoname, CairoLibrary::kFreeTypeSoname, error),
            nullptr);
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace engine
