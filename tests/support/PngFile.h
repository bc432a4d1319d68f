#pragma once
// Reads a PNG file back into a Picture (for checking captures), or nothing when the file is
// missing or no PNG.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Picture.h"

namespace test_support {

inline std::optional<engine::Picture> ReadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  engine::Picture out(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
  cairo_t* cr = cairo_create(out.surface());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return out;
}

}  // namespace test_support
