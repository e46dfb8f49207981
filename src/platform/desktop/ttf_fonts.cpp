#include "platform/desktop/ttf_fonts.h"

#include <algorithm>
#include <array>
#include <string>

#include <SDL_ttf.h>

#include "platform/desktop/sdl.h"

namespace Jorvane::desktop {
namespace {

// In the order of `FontWeight`.
constexpr std::array kFiles = {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf",
                               "Inter-Bold.otf", "Inter-ExtraBold.otf"};

// SDL_ttf measures in whole pixels. At this size a pixel is one of the typeface's own units.
constexpr int kMeasuringSize = 2816;

using Font = Owned<TTF_Font, TTF_CloseFont>;

Font Open(const std::filesystem::path& file, int hinting) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) throw SdlError("open " + file.string());
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

// An empty square stands in for what the typeface lacks; its own stand-in is a tall black grille.
char32_t OrStandIn(TTF_Font* font, char32_t character) {
  return TTF_GlyphIsProvided32(font, character) ? character : U'\u25A1';
}

struct Metrics {
  Metrics(TTF_Font* font, char32_t character) {
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
  }

  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

// The part of an 8-bit surface that is not blank.
SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    int from = 0, to = surface.w;
    while (from < to && row[from] == 0) ++from;
    while (from < to && row[to - 1] == 0) --to;
    const SDL_Rect run{from, y, to - from, 1};
    SDL_UnionRect(&ink, &run, &ink);
  }
  return ink;
}

}  // namespace

struct TtfFonts::Face {
  Font measuring;
  Font drawing;
};

TtfFonts::TtfFonts(const std::filesystem::path& packageFolder) : folder_(packageFolder / "fonts") {
  if (TTF_Init() != 0) throw SdlError("start the font engine");
}

TtfFonts::~TtfFonts() {
  faces_.clear();
  TTF_Quit();
}

TtfFonts::Face& TtfFonts::GetFace(FontWeight weight) {
  auto& face = faces_[weight];
  if (!face) {
    const auto file = folder_ / kFiles.at(static_cast<std::size_t>(weight));
    // Light hinting only moves points up and down, so it keeps the measured advances.
    face = std::make_unique<Face>(Open(file, TTF_HINTING_NONE), Open(file, TTF_HINTING_LIGHT));
  }
  return *face;
}

float TtfFonts::Advance(FontWeight weight, char32_t character) {
  TTF_Font* font = GetFace(weight).measuring.get();
  return Metrics(font, OrStandIn(font, character)).advance / float{kMeasuringSize};
}

// Inter keeps its kerning in a table that SDL_ttf only reads when it shapes a whole text.
float TtfFonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
  if (std::max(left, right) > 0xFFFF) return 0;
  TTF_Font* font = GetFace(weight).measuring.get();
  // The non-joiner keeps the two from becoming a ligature. The bars keep what either one overhangs
  // out of the width, and are not kerned against anything.
  const auto width = [font](std::u16string text) {
    text = u"\u00A6" + text + u"\u00A6";
    int pixels = 0;
    TTF_SizeUNICODE(font, reinterpret_cast<const Uint16*>(text.c_str()), &pixels, nullptr);
    return pixels;
  };
  const std::u16string first(1, left), second(1, right), nonJoiner = u"\u200C";
  const int pixels = width(first + nonJoiner + second) + width(u"") - width(first) - width(second);
  return pixels / float{kMeasuringSize};
}

GlyphBitmap TtfFonts::Rasterize(FontWeight weight, char32_t character, int pixelSize) {
  TTF_Font* font = GetFace(weight).drawing.get();
  if (pixelSize <= 0 || TTF_SetFontSize(font, pixelSize) != 0) return {};
  character = OrStandIn(font, character);
  // In a shaded surface a pixel's palette index is its coverage.
  const Surface line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {}));
  if (!line) return {};

  // The surface is a whole line of text, grown for a glyph that reaches out of it.
  const Metrics metrics(font, character);
  const SDL_Point pen{std::max(0, -metrics.left), std::max(TTF_FontAscent(font), metrics.top)};
  const SDL_Rect ink = InkOf(*line);
  GlyphBitmap glyph{.width = ink.w, .height = ink.h, .left = ink.x - pen.x, .top = pen.y - ink.y};
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    const auto* row =
        static_cast<const Uint8*>(line->pixels) + std::ptrdiff_t{y} * line->pitch + ink.x;
    glyph.coverage.insert(glyph.coverage.end(), row, row + ink.w);
  }
  return glyph;
}

}  // namespace Jorvane::desktop
