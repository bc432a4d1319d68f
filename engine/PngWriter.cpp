/*
 * Encodes RGB rows as a PNG and hands the bytes to a sink, which is either a vector or a file. The
 * encoder writes signature, header chunk, one data chunk and end chunk strictly in that order,
 * updating two checksums as bytes pass. Since the data chunk's length goes out before its
 * contents, the size computed up front must match what the row loop emits.
 */
#include "engine/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

uint32_t CrcUpdate(uint32_t crc, const uint8_t* p, size_t n) {
  // The inversion on entry undoes the one on exit, so a result can be passed back in to continue
  // over the next piece; start with 0.
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = kCrcTable[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

constexpr size_t kMaxStored = 65535;  // largest stored deflate block

// Streams the PNG bytes to a sink, keeping the running CRC of the open chunk and the Adler-32
// of the picture data.
class Encoder {
 public:
  using Sink = std::function<bool(const uint8_t*, size_t)>;
  explicit Encoder(Sink sink) : sink_(std::move(sink)) {}

  // Use one Encoder per picture: the Adler sums start in the member initialisers and are not reset
  // here.
  bool Run(int width, int height, const PngWriter::RowSource& rows) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!Put(kSignature, 8)) return false;

    uint8_t ihdr[13];
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr + 4, static_cast<uint32_t>(height));
    ihdr[8] = 8;   // bits per sample
    ihdr[9] = 2;   // truecolour RGB
    ihdr[10] = 0;  // deflate
    ihdr[11] = 0;  // adaptive filtering
    ihdr[12] = 0;  // no interlace
    if (!Chunk("IHDR", ihdr, sizeof ihdr)) return false;

    // One IDAT chunk holding the whole zlib stream; its length is known in advance.
    const uint64_t rowBytes = 1 + 3 * static_cast<uint64_t>(width);  // filter byte + pixels
    const uint64_t raw = rowBytes * static_cast<uint64_t>(height);
    const uint64_t blocks = (raw + kMaxStored - 1) / kMaxStored;
    // zlib header, raw bytes, 5 header bytes per block, Adler-32. A 2 x 2 picture has rows of 7
    // bytes, so raw is 14, blocks is 1 and the length is 2 + 14 + 5 + 4 = 25.
    const uint64_t idatLen = 2 + raw + 5 * blocks + 4;
    // PNG limits a chunk length to 2^31 - 1.
    if (idatLen > 0x7fffffffu) return false;
    if (!BeginChunk("IDAT", static_cast<uint32_t>(idatLen))) return false;
    static constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};
    if (!Data(kZlibHeader, 2)) return false;

    std::vector<uint8_t> row(rowBytes, 0);  // filter type 0 (None) in row[0]
    uint64_t left = raw;
    size_t inBlock = 0;  // bytes still to go in the open stored block
    for (int y = 0; y < height; ++y) {
      row[0] = 0;
      rows(y, row.data() + 1);
      const uint8_t* p = row.data();
      size_t n = row.size();
      while (n > 0) {
        if (inBlock == 0) {
          // Blocks ignore row boundaries. At width 8192 a row is 24577 bytes, so the first full
          // block takes two rows and 16381 bytes of the third.
          inBlock = static_cast<size_t>(std::min<uint64_t>(left, kMaxStored));
          // The final-block flag is set when all remaining bytes fit in this block, including
          // exactly 65535; the length follows low byte first, then its complement.
          uint8_t h[5] = {static_cast<uint8_t>(left <= kMaxStored ? 1 : 0),
                          static_cast<uint8_t>(inBlock & 0xff), static_cast<uint8_t>(inBlock >> 8),
                          static_cast<uint8_t>(~inBlock & 0xff),
                          static_cast<uint8_t>((~inBlock >> 8) & 0xff)};
          if (!Data(h, 5)) return false;
        }
        size_t take = std::min(n, inBlock);
        // Adler-32 covers only filter bytes and pixels, while the chunk CRC also covers the zlib
        // and block headers, hence the separate call.
        Adler(p, take);
        if (!Data(p, take)) return false;
        p += take;
        n -= take;
        inBlock -= take;
        left -= take;
      }
    }
    uint8_t adler[4];
    Be32(adler, (adlerB_ << 16) | adlerA_);
    if (!Data(adler, 4) || !EndChunk()) return false;
    return Chunk("IEND", nullptr, 0);
  }

 private:
  static void Be32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
  }
  bool Put(const uint8_t* p, size_t n) { return n == 0 || sink_(p, n); }
  bool BeginChunk(const char type[4], uint32_t length) {
    uint8_t head[8];
    Be32(head, length);
    std::memcpy(head + 4, type, 4);
    // The CRC starts at the chunk type; the length field is left out.
    crc_ = CrcUpdate(0, head + 4, 4);
    return Put(head, 8);
  }
  bool Data(const uint8_t* p, size_t n) {
    crc_ = CrcUpdate(crc_, p, n);
    return Put(p, n);
  }
  bool EndChunk() {
    uint8_t c[4];
    Be32(c, crc_);
    return Put(c, 4);
  }
  bool Chunk(const char type[4], const uint8_t* p, uint32_t n) {
    return BeginChunk(type, n) && Data(p, n) && EndChunk();
  }
  void Adler(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      // Reducing at every step keeps both sums below 65536, so they pack into 32 bits. A single
      // byte 97 gives A = 98 and B = 98.
      adlerA_ = (adlerA_ + p[i]) % 65521;
      adlerB_ = (adlerB_ + adlerA_) % 65521;
    }
  }

  Sink sink_;
  uint32_t crc_ = 0;
  uint32_t adlerA_ = 1, adlerB_ = 0;
};

}  // namespace

bool PngWriter::ValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

uint32_t PngWriter::Crc32(std::span<const uint8_t> data, uint32_t crc) {
  return CrcUpdate(crc, data.data(), data.size());
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, std::span<const uint8_t> rgb) {
  if (!ValidSize(width, height)) return {};
  const size_t rowLen = static_cast<size_t>(width) * 3;
  if (rgb.size() < rowLen * static_cast<size_t>(height)) return {};
  std::vector<uint8_t> out;
  Encoder enc([&out](const uint8_t* p, size_t n) {
    out.insert(out.end(), p, p + n);
    return true;
  });
  // The result can be ignored: this sink always succeeds, and ValidSize keeps the data length far
  // below the chunk limit.
  enc.Run(width, height, [&](int y, uint8_t* row) {
    std::memcpy(row, rgb.data() + static_cast<size_t>(y) * rowLen, rowLen);
  });
  return out;
}

bool PngWriter::WriteFile(const std::string& path, int width, int height, const RowSource& rows) {
  namespace fs = std::filesystem;
  if (!ValidSize(width, height) || path.empty() || !rows) return false;
  std::error_code ec;
  fs::path target(path);
  // An error here is not checked directly; a missing folder makes the fopen below fail.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string part = path + ".part";
  std::FILE* f = std::fopen(part.c_str(), "wb");
  if (!f) return false;
  Encoder enc([f](const uint8_t* p, size_t n) { return std::fwrite(p, 1, n, f) == n; });
  bool ok = enc.Run(width, height, rows);
  // fclose comes first in the expression so the file is closed even after a failed encode. It also
  // flushes buffered bytes, so a late write error shows up here.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    fs::rename(fs::path(part), target, ec);
    ok = !ec;
  }
  // After a failure only the partial file is removed; the target is not touched before the rename.
  if (!ok) fs::remove(fs::path(part), ec);
  return ok;
}

}  // namespace engine
