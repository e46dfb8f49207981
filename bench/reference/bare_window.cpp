// What launching costs with nothing in it: the game's default window, with the same flags and the
// same renderer, cleared and shown until it is closed or sent SIGTERM. Nothing of the game is
// linked.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace {

// The game's default window: a common phone, made smaller to fit the desktop with room for a title
// bar.
constexpr int kPhoneWidth = 1080, kPhoneHeight = 2340;
constexpr float kLargestShare = 0.9f;

SDL_Window* OpenWindow() {
  SDL_Rect desktop{0, 0, kPhoneWidth, kPhoneHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float room = std::min(static_cast<float>(desktop.w) / kPhoneWidth,
                              static_cast<float>(desktop.h) / kPhoneHeight);
  const float scale = std::min(1.f, room * kLargestShare);
  return SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          static_cast<int>(kPhoneWidth * scale),
                          static_cast<int>(kPhoneHeight * scale), SDL_WINDOW_ALLOW_HIGHDPI);
}

void Show(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  // SDL turns SIGTERM into SDL_QUIT.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Window* window = OpenWindow();
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  Show(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Show(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
