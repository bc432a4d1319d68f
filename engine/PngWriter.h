#pragma once
// Writes 8-bit RGB pictures as PNG files. The picture data go in stored (uncompressed) deflate
// blocks: always valid, no compression library needed, and rows are streamed so a large picture
// never sits in memory whole.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
 public:
  /// Largest width or height accepted.
  static constexpr int kMaxSide = 8192;
  /// Fills one row of width * 3 bytes (R, G, B per pixel) for row y, top to bottom.
  using RowSource = std::function<void(int y, uint8_t* rgb)>;

  /// Return true when width and height are 1..kMaxSide.
  static bool ValidSize(int width, int height);
  /// Encode width x height pixels (rgb holds width * height * 3 bytes, rows top to bottom) as a
  /// PNG; empty when the size is invalid or rgb is too short.
  static std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgb);
  /// Write a PNG file with the rows from rows; the file appears whole or not at all (written
  /// beside it, then renamed). Return false on an invalid size or any write error.
  static bool WriteFile(const std::string& path, int width, int height, const RowSource& rows);
  /// Return the CRC-32 (as in PNG and zip) of data.
  static uint32_t Crc32(std::span<const uint8_t> data, uint32_t crc = 0);
};

}  // namespace engine
