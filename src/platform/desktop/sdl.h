#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

// What the sources of this folder share. Its other headers keep SDL to themselves.

namespace Jorvane::desktop {

struct SdlError : std::runtime_error {
  // `action` completes "Cannot ...".
  explicit SdlError(const std::string& action)
      : std::runtime_error("Cannot " + action + ": " + SDL_GetError()) {}
};

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};

// Owns what SDL made: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& action) : flag_(flag) {
    // SDL would turn SIGINT and SIGTERM into events, which only a window reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0) throw SdlError(action);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

}  // namespace Jorvane::desktop
