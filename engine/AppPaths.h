#pragma once
// The program's folders, set at start-up (tests point them at temporary folders).
#include <string>

namespace engine {

struct AppPaths {
  std::string persistentData = "userdata";  // writable: downloads, the settings file
  std::string streamingAssets = "content";  // built-in copies shipped with the program
  std::string resources = "content";        // read-only templates and tables
};

}  // namespace engine
