#include "ui/kit/tabs.h"

#include <algorithm>

#include "ui/controls/toggles.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane::kit {
namespace {

const Font kCaption = Type::Caption.Centered().OneLine();

constexpr float kCaptionInset = Space::Tiny;

// Lays out a strip of tabs so that every caption shows at one size. The tabs share the strip
// equally where each caption fits its share; otherwise each takes room in proportion to its
// caption, and only if even that is too narrow do all the captions shrink, to the largest size at
// which every one of them fits. So a long word in one language makes no tab look smaller than the
// others.
class CaptionsFit : public Component {
 private:
  struct Tab {
    Ref<LayoutElement> wishes;
    Ref<Label> caption;
  };

  void OnUpdate() override {
    std::vector<Tab> tabs;
    std::vector<std::string> texts;
    for (const auto& tab : Object().Children()) {
      SceneObject* caption = tab->IsBeingDestroyed() ? nullptr : tab->Find("Caption");
      if (!caption) continue;
      tabs.push_back({Wishes(*tab), caption->Require<Label>()});
      texts.push_back(tabs.back().caption->Text());
    }
    const float width = Object().Rect().Width();
    if (texts == texts_ && width == width_) return;
    texts_ = std::move(texts);
    width_ = width;
    Arrange(tabs);
  }

  void Arrange(const std::vector<Tab>& tabs) {
    if (tabs.empty()) return;
    auto& row = Object().Require<HorizontalLayout>();
    const float room =
        width_ - row.GetPadding().Total().x - row.Spacing() * static_cast<float>(tabs.size() - 1);
    // Short of room, the row gives each tab its minimum and the same fraction of the rest: so each
    // caption gets the same fraction of the width it would like.
    constexpr float kInsets = 2 * kCaptionInset;
    float widest = 0;
    for (const Tab& tab : tabs) {
      tab.caption->SetStyle(kCaption);
      const float natural = tab.caption->Measure(Axis::Horizontal).preferred + kInsets;
      tab.wishes->SetWidth({.min = kInsets, .preferred = natural, .flexible = 1});
      widest = std::max(widest, natural);
    }
    row.SetEqualShares(widest <= room / static_cast<float>(tabs.size()));
    UpdateLayoutNow();

    float size = kCaption.size;
    for (const Tab& tab : tabs) size = std::min(size, tab.caption->FittedSize(kCaption));
    Font shared = kCaption.Sized(size);
    shared.minSize = size;
    for (const Tab& tab : tabs) tab.caption->SetStyle(shared);
  }

  std::vector<std::string> texts_;
  float width_ = 0;
};

SceneObject& TabButtonTemplate(SceneObject& parent) {
  // The buttons of an earlier showing may still be there, until the end of the frame.
  const auto index = std::ranges::count_if(
      parent.Children(), [](const auto& sibling) { return !sibling->IsBeingDestroyed(); });
  SceneObject& root = Group(parent, "Tab" + std::to_string(index));
  Wishes(root).FixHeight(kTouchTarget);

  auto& button = root.Add<TabButton>();
  button.btn = root.Add<Toggle>();
  AddTouchFeedback(*button.btn);
  Image& chosen = Box(root, "Chosen", Ink::PrimarySoft, {.radius = Radius::Control});
  root.Add<JV_ToggleCheckmark>().checkmark = chosen.Object().Add<FadeGroup>();
  button.txt = Text(root, "Caption", "", kCaption, Ink::Primary);
  button.txt->Rect().Fill(Padding::Symmetric(kCaptionInset, 0));
  return root;
}

}  // namespace

SceneObject& TabbedSheet(SceneObject& parent, std::string name,
                         const std::vector<Template>& pages) {
  auto [root, sheet, body] = Page<OverlayTabbedSheetTemplate>(parent, std::move(name));
  sheet.destroyOnClose = false;
  sheet.tabTemplate = TabButtonTemplate;

  const float side = (SheetWidth() - ContentWidth()) / 2;
  SceneObject& strip = Row(body, "Tabs", Space::Tiny, {side, side, 0, Space::Small});
  strip.Add<CaptionsFit>();
  sheet.tabButtonsParent = strip.Add<ToggleGroup>();

  for (const Template& build : pages) {
    SceneObject& page = Grow(build(body), Axis::Vertical);
    page.SetActive(false);
    sheet.tabs.emplace_back(page.Require<OverlayTab>());
  }
  return root;
}

}  // namespace Jorvane::kit
