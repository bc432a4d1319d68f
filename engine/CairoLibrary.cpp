/*
 * Loads two shared libraries at run time and fills one function pointer for each name in the
 * header's lists. Open gives either a complete table or nullptr with a reason. Get keeps a single
 * result for the whole process.
 */
#include "engine/CairoLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

void* Load(const std::string& soname, std::string& error) {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps the
  // library's symbols out of later global lookups.
  void* handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    error = "can't load " + soname + " (" + (why ? why : "not found") + ")";
  }
  return handle;
}

}  // namespace

std::unique_ptr<CairoLibrary> CairoLibrary::Open(const std::string& cairoSoname,
                                                 const std::string& freetypeSoname,
                                                 std::string& error) {
  // From here an early return destroys lib, and its destructor closes whatever was opened.
  std::unique_ptr<CairoLibrary> lib(new CairoLibrary);
  error.clear();
  if (!(lib->cairo_ = Load(cairoSoname, error))) return nullptr;
  if (!(lib->freetype_ = Load(freetypeSoname, error))) return nullptr;
// The name serves as both member and symbol string. The expansion contains a return, so the first
// missing function ends Open.
#define GAME_CAIRO_RESOLVE(handle, soname, name)                                   \
  lib->name = reinterpret_cast<decltype(lib->name)>(::dlsym(lib->handle, #name)); \
  if (!lib->name) {                                                                \
    error = soname + " has no " #name;                                             \
    return nullptr;                                                                \
  }
#define GAME_CAIRO_LOAD(name) GAME_CAIRO_RESOLVE(cairo_, cairoSoname, name)
#define GAME_FREETYPE_LOAD(name) GAME_CAIRO_RESOLVE(freetype_, freetypeSoname, name)
  GAME_CAIRO_FUNCTIONS(GAME_CAIRO_LOAD)
  GAME_FREETYPE_FUNCTIONS(GAME_FREETYPE_LOAD)
#undef GAME_FREETYPE_LOAD
#undef GAME_CAIRO_LOAD
#undef GAME_CAIRO_RESOLVE
  return lib;
}

CairoLibrary::~CairoLibrary() {
  if (freetype_) ::dlclose(freetype_);
  if (cairo_) ::dlclose(cairo_);
}

const CairoLibrary* CairoLibrary::Get() {
  // Never freed: pictures and the font face may outlive any owner at exit.
  static const CairoLibrary* lib = nullptr;
  static std::once_flag once;
  // A failure is kept too: later calls return nullptr without loading or logging again.
  std::call_once(once, [] {
    std::string error;
    lib = Open(kCairoSoname, kFreeTypeSoname, error).release();
    if (!lib) Log::Error("pictures can't be drawn: " + error);
  });
  return lib;
}

}  // namespace engine
