/*
 * Owns one Cairo image surface and gives its pixels out as plain colours or as a PNG file. When a
 * missing library, a failed allocation or a move leaves surface_ null, the object can still be
 * called: reads give zeros and writing returns false. Cairo is reached through a function table,
 * and both readers flush the surface first so pending drawing is in memory.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/CairoLibrary.h"

namespace engine {
namespace {
// Only called once a surface exists, so the library is loaded.
const CairoLibrary& Cairo() { return *CairoLibrary::Get(); }
}  // namespace

Picture::Picture(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
  // Without the library (or memory) the picture stays blank and cannot be written.
  const CairoLibrary* cairo = CairoLibrary::Get();
  if (!cairo) return;
  surface_ = cairo->cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  // Cairo reports a failed creation through an error surface, not a null pointer, so the status
  // has to be asked. Dropping that surface here lets a plain null test stand for failure in the
  // other methods.
  if (cairo->cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo->cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
}

Picture::~Picture() {
  if (surface_) Cairo().cairo_surface_destroy(surface_);
}

Picture::Picture(Picture&& o) noexcept
    : width_(o.width_), height_(o.height_), surface_(o.surface_) {
  // The source keeps its size but gives up the surface, so just one destructor releases it.
  o.surface_ = nullptr;
}

Picture& Picture::operator=(Picture&& o) noexcept {
  if (this != &o) {
    if (surface_) Cairo().cairo_surface_destroy(surface_);
    width_ = o.width_;
    height_ = o.height_;
    surface_ = o.surface_;
    o.surface_ = nullptr;
  }
  return *this;
}

uint8_t* Picture::data() const {
  if (!surface_) return nullptr;
  Cairo().cairo_surface_flush(surface_);
  return Cairo().cairo_image_surface_get_data(surface_);
}

int Picture::stride() const { return surface_ ? Cairo().cairo_image_surface_get_stride(surface_) : 0; }

Rgba8 Picture::Pixel(int x, int y) const {
  const uint8_t* rows = data();
  if (!rows || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const int row = height_ - 1 - y;  // screen y is up, rows are stored top first
  uint32_t v;
  const uint8_t* p = rows + static_cast<size_t>(row) * stride() + static_cast<size_t>(x) * 4;
  std::copy(p, p + 4, reinterpret_cast<uint8_t*>(&v));
  const uint8_t a = static_cast<uint8_t>(v >> 24);
  // Undoes the premultiplication with rounding: channel 64 at alpha 128 gives (64 * 255 + 64) /
  // 128 = 128. Alpha 0 returns early because it would be the divisor.
  auto un = [a](uint32_t c) -> uint8_t {
    c &= 0xff;
    if (a == 0) return 0;
    return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  };
  return {un(v >> 16), un(v >> 8), un(v), a};
}

bool Picture::WritePng(const std::string& path) const {
  if (!surface_ || path.empty()) return false;
  std::error_code ec;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return false;
  }
  // Written beside the target, then renamed: a reader never sees half a file.
  const std::filesystem::path temp = target.string() + ".part";
  Cairo().cairo_surface_flush(surface_);
  if (Cairo().cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
