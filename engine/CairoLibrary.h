#pragma once
// Cairo and FreeType, loaded when the first picture is made rather than linked: text and script
// runs never map them (about 2 MB and 10 ms at start). The headers only give the types.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Every Cairo and FreeType function the engine calls.
#define GAME_CAIRO_FUNCTIONS(X)                                                                   \
  X(cairo_arc) X(cairo_clip) X(cairo_close_path) X(cairo_create) X(cairo_destroy) X(cairo_fill)   \
  X(cairo_font_extents) X(cairo_ft_font_face_create_for_ft_face) X(cairo_image_surface_create)    \
  X(cairo_image_surface_get_data) X(cairo_image_surface_get_stride) X(cairo_line_to)              \
  X(cairo_move_to) X(cairo_new_path) X(cairo_paint) X(cairo_rectangle) X(cairo_reset_clip)        \
  X(cairo_restore) X(cairo_save) X(cairo_scale) X(cairo_set_antialias) X(cairo_set_font_face)     \
  X(cairo_set_font_size) X(cairo_set_line_cap) X(cairo_set_line_width) X(cairo_set_operator)      \
  X(cairo_set_source_rgba) X(cairo_show_text) X(cairo_status) X(cairo_stroke)                     \
  X(cairo_surface_destroy) X(cairo_surface_flush) X(cairo_surface_status)                         \
  X(cairo_surface_write_to_png) X(cairo_text_extents) X(cairo_translate)
#define GAME_FREETYPE_FUNCTIONS(X) X(FT_Init_FreeType) X(FT_New_Face)

class CairoLibrary {
 public:
  static constexpr const char* kCairoSoname = "libcairo.so.2";
  static constexpr const char* kFreeTypeSoname = "libfreetype.so.6";

  /// The libraries, loaded on the first call (from any thread) and kept for the program's
  /// life; nullptr, with one error line logged, when a library or one of its functions is
  /// missing (pictures are then left undrawn).
  static const CairoLibrary* Get();
  /// Load the libraries by these names (not cached); nullptr with the reason in error when
  /// one cannot be loaded or lacks a function.
  static std::unique_ptr<CairoLibrary> Open(const std::string& cairoSoname,
                                            const std::string& freetypeSoname, std::string& error);

  ~CairoLibrary();
  CairoLibrary(const CairoLibrary&) = delete;
  CairoLibrary& operator=(const CairoLibrary&) = delete;

#define GAME_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  GAME_CAIRO_FUNCTIONS(GAME_CAIRO_POINTER)
  GAME_FREETYPE_FUNCTIONS(GAME_CAIRO_POINTER)
#undef GAME_CAIRO_POINTER

 private:
  CairoLibrary() = default;
  void* cairo_ = nullptr;
  void* freetype_ = nullptr;
};

}  // namespace engine
