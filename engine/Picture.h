#pragma once
// An RGBA picture in memory (a Cairo image surface, premultiplied ARGB32). Pixels are read in
// screen coordinates: origin at the lower-left corner, y up, as the UI and cameras use them.
#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

/// One un-premultiplied 8-bit pixel.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class Picture {
 public:
  /// Largest width or height; sizes are clamped to 1..kMaxSide.
  static constexpr int kMaxSide = 8192;

  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  Picture(Picture&& o) noexcept;
  Picture& operator=(Picture&& o) noexcept;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Return the pixel at screen point (x, y) (y up); all zero outside the picture.
  Rgba8 Pixel(int x, int y) const;
  /// Write the picture as a PNG file (missing folders are created; the file appears whole or
  /// not at all). Return false on any failure; never throws.
  bool WritePng(const std::string& path) const;

  /// The Cairo surface the painter draws on.
  cairo_surface_t* surface() const { return surface_; }
  /// Raw rows, top row first, 4 bytes a pixel (native-endian premultiplied ARGB32).
  uint8_t* data() const;
  int stride() const;

 private:
  int width_ = 1, height_ = 1;
  cairo_surface_t* surface_ = nullptr;
};

}  // namespace engine
