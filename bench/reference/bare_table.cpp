// What a table frame costs with nothing in it: a background and 40 cards, each a texture of its
// own, drawn at 1080x2340 by the renderer that the driver draws with, and waited for as the driver
// waits. Prints the frame times as one line of JSON. Nothing of the game is linked.
//
//   bare-table [FRAMES]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kWidth = 1080, kHeight = 2340;
constexpr int kCards = 40;
// A card as the table shows one on a phone of this size.
constexpr int kCardWidth = 190, kCardHeight = 266;

[[noreturn]] void Fail(const char* action) {
  std::fprintf(stderr, "bare-table: cannot %s: %s\n", action, SDL_GetError());
  std::exit(EXIT_FAILURE);
}

// A texture of that size, filled by `shade(x, y)` with RGBA pixels.
template <typename Shade>
SDL_Texture* Paint(SDL_Renderer* renderer, int width, int height, Shade shade) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = shade(x, y);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) Fail("create a texture");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * width);
  return texture;
}

Uint32 Rgba(int red, int green, int blue, int alpha = 255) {
  return static_cast<Uint32>(red) | static_cast<Uint32>(green) << 8 |
         static_cast<Uint32>(blue) << 16 | static_cast<Uint32>(alpha) << 24;
}

// A white card with rounded corners, a transparent border and a coloured corner mark.
SDL_Texture* Card(SDL_Renderer* renderer, int index) {
  const Uint32 mark = index % 2 ? Rgba(200, 30, 40) : Rgba(20, 20, 30);
  return Paint(renderer, kCardWidth, kCardHeight, [&](int x, int y) {
    constexpr int kRadius = 16;
    constexpr int kBorder = 2;
    const int dx = std::max({kBorder + kRadius - x, x - (kCardWidth - 1 - kBorder - kRadius), 0});
    const int dy = std::max({kBorder + kRadius - y, y - (kCardHeight - 1 - kBorder - kRadius), 0});
    if (dx * dx + dy * dy > kRadius * kRadius) return Rgba(0, 0, 0, 0);
    if (x < 40 + index && y < 60) return mark;
    return Rgba(250, 250, 246);
  });
}

SDL_Texture* Felt(SDL_Renderer* renderer) {
  return Paint(renderer, kWidth, kHeight, [](int x, int y) {
    const int glow = 60 - std::abs(y - kHeight / 2) * 60 / kHeight - std::abs(x - kWidth / 2) / 40;
    return Rgba(20, 90 + glow, 50 + glow / 2);
  });
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) -
                 1];
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 600;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("start SDL");
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window) Fail("open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) Fail("start the renderer");

  SDL_Texture* felt = Felt(renderer);
  std::vector<SDL_Texture*> cards;
  cards.reserve(kCards);
  for (int i = 0; i < kCards; ++i) cards.push_back(Card(renderer, i));

  // The cards lie in five fanned rows, and sway a little every frame so that each frame is new.
  std::vector<double> milliseconds;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, felt, nullptr, nullptr);
    for (int i = 0; i < kCards; ++i) {
      const double sway = std::sin(frame * 0.05 + i) * 6;
      const SDL_Rect place{60 + (i % 8) * 110 + static_cast<int>(sway), 300 + (i / 8) * 360,
                           kCardWidth, kCardHeight};
      SDL_RenderCopyEx(renderer, cards[i], nullptr, &place, (i % 8 - 3.5) * 4 + sway, nullptr,
                       SDL_FLIP_NONE);
    }
    // As the driver does: reading a pixel back waits for the driver to finish.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::printf("{\"frames\": %d, \"frame_ms\": {\"p50\": %.3f, \"p99\": %.3f}}\n", frames,
              Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.99));

  for (SDL_Texture* card : cards) SDL_DestroyTexture(card);
  SDL_DestroyTexture(felt);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
