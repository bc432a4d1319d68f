/*
 * Checks that a folder holds both the version file and the manifest before handing it to the local
 * HTTP server, so a wrong path fails at start and not as 404s later.
 */
#include "tools/server/ContentServer.h"

#include <filesystem>

namespace tools {

namespace {
// The layout the game's configuration manager asks for (see core/config/ContentLayout.h).
constexpr const char* kVersionFile = "Version/version.text";
constexpr const char* kManifest = "1000/Android/1.0.1/Android";
}  // namespace

bool ContentServer::Start(const Options& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root(options.root);
  if (!fs::is_regular_file(root / kVersionFile, ec) || !fs::is_regular_file(root / kManifest, ec)) {
    error = options.root + " is not a content folder (no " + kVersionFile + " or " + kManifest +
            "); write one with content_tool build --server-out";
    return false;
  }
  // The absolute path keeps the served folder fixed even if the process later changes its working
  // directory.
  server_.ServeFolder(fs::absolute(root, ec).string());
  server_.SetBindAddress(options.host);
  return server_.Start(options.port, &error);
}

}  // namespace tools
