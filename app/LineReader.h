#pragma once
// Reads whole lines from a file descriptor without ever blocking: the interactive loop polls it
// once a frame, so frames keep their pace while the player types.
#include <string>
#include <vector>

namespace game {

class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  /// Append the complete lines that have arrived; return false once the input has ended (the
  /// last, unterminated line is delivered first).
  bool Poll(std::vector<std::string>& lines);

 private:
  int fd_;
  std::string partial_;
  bool ended_ = false;
};

}  // namespace game
