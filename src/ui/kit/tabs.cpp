/*
 * Builds a sheet whose body holds a strip for the tab buttons and, below it, the pages. The pages
 * are made here, once, and start inactive, while the sheet receives a template from which to make
 * the buttons in the strip.
 */
#include "ui/kit/tabs.h"

#include <algorithm>

#include "ui/controls/toggles.h"
#include "ui/kit/captions_fit.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane::kit {
namespace {

constexpr float kCaptionInset = Space::Tiny;

SceneObject& TabButtonTemplate(SceneObject& parent) {
  // The buttons of an earlier showing may still be there, until the end of the frame.
  const auto index = std::ranges::count_if(
      parent.Children(), [](const auto& sibling) { return !sibling->IsBeingDestroyed(); });
  // Numbers start at 0 on every showing: with three old buttons on their way out and one new one,
  // the next is "Tab1".
  SceneObject& root = Group(parent, "Tab" + std::to_string(index));
  Wishes(root).FixHeight(kTouchTarget);

  auto& button = root.Add<TabButton>();
  button.btn = root.Add<Toggle>();
  AddTouchFeedback(*button.btn);
  // Added before the caption, so that the highlight lies behind the text.
  Image& chosen = Box(root, "Chosen", Ink::PrimarySoft, {.radius = Radius::Control});
  root.Add<JV_ToggleCheckmark>().checkmark = chosen.Object().Add<FadeGroup>();
  button.txt = Text(root, "Caption", "", Type::Caption.Centered().OneLine(), Ink::Primary);
  button.txt->Rect().Fill(Padding::Symmetric(kCaptionInset, 0));
  return root;
}

}  // namespace

SceneObject& TabbedSheet(SceneObject& parent, std::string name,
                         const std::vector<Template>& pages) {
  auto [root, sheet, body] = Page<OverlayTabbedSheetTemplate>(parent, std::move(name));
  sheet.destroyOnClose = false;
  sheet.tabTemplate = TabButtonTemplate;

  // Works out at one gutter, 20, which lines the strip up with a `ContentList` on the page below.
  const float side = (SheetWidth() - ContentWidth()) / 2;
  SceneObject& strip = Row(body, "Tabs", Space::Tiny, {side, side, 0, Space::Small});
  // The inset to the left and right of one caption, 8 in total, matching the fill in
  // `TabButtonTemplate`.
  strip.Add<CaptionsFit>(2 * kCaptionInset);
  sheet.tabButtonsParent = strip.Add<ToggleGroup>();

  for (const Template& build : pages) {
    SceneObject& page = Grow(build(body), Axis::Vertical);
    page.SetActive(false);
    sheet.tabs.emplace_back(page.Require<OverlayTab>());
  }
  return root;
}

}  // namespace Jorvane::kit
