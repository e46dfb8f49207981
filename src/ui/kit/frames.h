#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "ui/kit/buttons.h"
#include "ui/windows/modal_window_bottom_sheet.h"
#include "ui/windows/modal_window_popup.h"
#include "ui/windows/sliding_window.h"

// The frames of the windows: backdrop, panel, title, close button and button row, with the window's
// fields set. A template fills `body`, and passes its own class where it derives from the window.
// The parent must cover the screen.

namespace Jorvane::kit {

template <typename Window>
struct Frame {
  SceneObject& root;
  Window& window;
  // A column between the title and the buttons.
  SceneObject& body;
};

SceneObject& BuildFrame(DialogWindowBase& window);
SceneObject& BuildFrame(JV_ModalWindowBottomSheet& window);
SceneObject& BuildFrame(JV_ModalWindowPopup& window);
SceneObject& BuildFrame(JV_SlidingWindow& window);

template <typename Window>
Frame<Window> Framed(SceneObject& parent, std::string name) {
  SceneObject& root = parent.AddChild(std::move(name));
  Window& window = root.Add<Window>();
  return {root, window, BuildFrame(window)};
}

// Rises from the bottom edge, and is destroyed when it closes. Its body has no side margins, so
// that a list can scroll from edge to edge.
template <std::derived_from<JV_ModalWindowBottomSheet> Window = JV_ModalWindowBottomSheet>
Frame<Window> BottomSheet(SceneObject& parent, std::string name,
                          JV_ModalWindowBottomSheetType type) {
  auto frame = Framed<Window>(parent, std::move(name));
  frame.window.bottomSheetType = type;
  return frame;
}

// Fades in at the centre, as tall as its content, and is destroyed when it closes. The parent of
// its illustration `img` starts inactive.
template <std::derived_from<JV_ModalWindowPopup> Window = JV_ModalWindowPopup>
Frame<Window> Popup(SceneObject& parent, std::string name) {
  return Framed<Window>(parent, std::move(name));
}

// Rises from the bottom edge to one of two heights, and can be shown again.
template <std::derived_from<JV_SlidingWindow> Window = JV_SlidingWindow>
Frame<Window> SlidingSheet(SceneObject& parent, std::string name, int initialHeight,
                           int expandedHeight) {
  auto frame = Framed<Window>(parent, std::move(name));
  frame.window.initialHeight = initialHeight;
  frame.window.expandedHeight = expandedHeight;
  return frame;
}

// A sheet that covers nearly all of the screen and has no button row, for any other dialog window.
template <std::derived_from<DialogWindowBase> Window>
Frame<Window> Page(SceneObject& parent, std::string name) {
  return Framed<Window>(parent, std::move(name));
}

// Adds a button to the window's button row, and to its `buttons`.
LocalizedButton& WindowButton(JV_ModalWindowBase& window, std::string name, std::string_view key,
                              ButtonLook look = ButtonLook::Primary);

}  // namespace Jorvane::kit
