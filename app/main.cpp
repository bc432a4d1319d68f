// The game executable: see GameApp for what it does and `game --help` for its options.
#include <iostream>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  game::GameApp::Options options;
  std::string error;
  if (!game::GameApp::ParseArgs(argc, argv, options, error)) {
    std::cerr << "game: " << error << "\n" << game::GameApp::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << game::GameApp::Usage();
    return 0;
  }
  return game::GameApp(std::move(options)).Run(std::cout, std::cerr);
}
