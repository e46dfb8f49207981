/*
 * Turns an SVG source into sprites at the scales asked for. Building a Drawing expands the source,
 * replaces references to other sprites with PNG data, parses the result, and reads the size and
 * the data attributes of the root element. Draw then renders once for each scale and keeps the
 * result, so the references it returns last as long as the Drawing.
 */
#include "packer/drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "packer/text.h"

namespace Jorvane::packer {
namespace {

// Fine enough for a sprite that another picture shows somewhat enlarged.
constexpr double kEmbeddedScale = 5;

// The value of an attribute of the root element, if it has one.
std::optional<std::string_view> RootAttribute(std::string_view svg, const std::string& attribute) {
  svg.remove_prefix(svg.find("<svg"));
  svg = svg.substr(0, svg.find('>'));
  const std::string opening = attribute + "=\"";
  const auto start = svg.find(opening);
  if (start == std::string_view::npos) return std::nullopt;
  svg.remove_prefix(start + opening.size());
  return svg.substr(0, svg.find('"'));
}

// The numbers in an attribute of the root element, or `otherwise` without that attribute.
std::vector<double> RootNumbers(std::string_view svg, const std::string& attribute,
                                std::vector<double> otherwise) {
  const auto value = RootAttribute(svg, attribute);
  if (!value) return otherwise;
  const auto lines = WordsByLine(*value);
  // The default also sets how many numbers are needed: a border must have four, a largest scale
  // one.
  if (lines.empty() || lines[0].size() != otherwise.size()) {
    throw std::runtime_error(attribute + " has the wrong count of numbers");
  }
  std::ranges::transform(lines[0], otherwise.begin(), Number);
  return otherwise;
}

std::string DataUrl(const Bitmap& bitmap) {
  const std::string png = EncodePng(bitmap);
  const std::unique_ptr<gchar, decltype(&g_free)> base64(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return std::string("data:image/png;base64,") + base64.get();
}

// Building the inner Drawing runs this function again, so an embedded sprite may embed others.
// That Drawing is a temporary, which lives just long enough for its bitmap to be encoded.
std::string EmbedSprites(SourceTree& tree, std::string_view svg) {
  return ReplaceSpans(svg, "\"sprite:", "\"", [&](const std::string& address) {
    return '"' + DataUrl(Drawing(tree, tree.Find(address)).Draw(kEmbeddedScale).bitmap) + '"';
  });
}

// Cairo stores colours already multiplied by alpha, and this divides it out again, adding half of
// alpha to round to the nearest. With alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128.
// Clear pixels return early, which also avoids dividing by zero.
Pixel FromPremultipliedArgb(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Drawing::Drawing(SourceTree& tree, const Source& source) : alias_(source.alias) {
  const std::string svg = EmbedSprites(tree, tree.Expand(source));
  GError* error = nullptr;
  handle_.reset(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle_) throw std::runtime_error(error->message);
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width_, &height_)) {
    throw std::runtime_error("the root element needs a width and a height");
  }
  maxScale_ = RootNumbers(svg, "data-max-scale", {kEmbeddedScale})[0];
  border_ = RootNumbers(svg, "data-border", {0, 0, 0, 0});
  pageGroup_ = RootAttribute(svg, "data-page").value_or("");
}

const DrawnSprite& Drawing::Draw(double pixelsPerPoint) {
  // The cache is keyed by the capped scale: with a largest scale of 2, requests for 2.75 and 3.5
  // share one rendering.
  const double scale = std::min(pixelsPerPoint, maxScale_);
  if (const auto drawn = drawnByScale_.find(scale); drawn != drawnByScale_.end()) {
    return drawn->second;
  }
  const auto pixels = [&](double points) { return static_cast<int>(std::lround(points * scale)); };
  const BundleSprite sprite{
      .name = alias_,
      .width = pixels(width_),
      .height = pixels(height_),
      .pixelsPerPoint = static_cast<float>(pixels(width_) / width_),
      .border = {pixels(border_[0]), pixels(border_[1]), pixels(border_[2]), pixels(border_[3])}};
  return drawnByScale_
      .emplace(scale, DrawnSprite{sprite, Render(sprite.width, sprite.height), pageGroup_})
      .first->second;
}

Bitmap Drawing::Render(int width, int height) const {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
  // Cairo draws straight into `argb`, which starts out all clear and must outlive the surface. The
  // surface is destroyed before the pixels are read, so that all drawing has reached them.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* canvas = cairo_create(surface);
  // Each side is scaled by itself, so that a backdrop covers its last row and column of pixels.
  cairo_scale(canvas, width / width_, height / height_);
  const RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  const bool rendered = rsvg_handle_render_document(handle_.get(), canvas, &viewport, &error);
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  if (!rendered) throw std::runtime_error(error->message);
  // A misspelt glyph or reference is no error to the renderer, so this is where it shows.
  if (std::ranges::all_of(argb, std::logical_not{})) throw std::runtime_error("it draws nothing");

  Bitmap bitmap(width, height);
  std::ranges::transform(argb, bitmap.pixels.begin(), FromPremultipliedArgb);
  // Has to follow the conversion, which leaves every clear pixel black.
  BleedColor(bitmap);
  return bitmap;
}

}  // namespace Jorvane::packer
