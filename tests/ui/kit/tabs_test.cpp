/*
 * Checks how a strip of tabs shares its width among captions of different lengths. Open builds a
 * sheet with one page per title key and shows them all; the helpers then read the widths of the
 * buttons and the fitted sizes of their captions. The tests go through three stages: equal shares,
 * unequal shares at full size, and at last one smaller size for all.
 */
#include "ui/kit/tabs.h"

#include <gmock/gmock.h>

#include "support/ui_fixture.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using testing::Each;
using testing::IsEmpty;

SceneObject& PageTemplate(SceneObject& parent) {
  SceneObject& page = kit::Column(parent, "Page");
  page.Add<OverlayTab>();
  return page;
}

// The small phone, 360 points wide, whose strip of tabs is the narrowest.
class TabStripTest : public UiTest {
 protected:
  TabStripTest() : UiTest({.screen = drive::kSmallPhone}) { ChooseLanguage("de"); }

  // Shows a tabbed sheet with a page for each title.
  void Open(const std::vector<std::string>& titleKeys) {
    // One template serves all the pages, which differ only in the titleKey set below.
    const std::vector<Template> pages(titleKeys.size(), PageTemplate);
    sheet = Instantiate<OverlayTabbedSheetTemplate>(
        [&](SceneObject& parent) -> SceneObject& {
          return kit::TabbedSheet(parent, "Sheet", pages);
        },
        AddLayer());
    // The titles are set before ShowAllTabs, since the captions show them.
    for (std::size_t i = 0; i < titleKeys.size(); ++i) sheet->tabs[i]->titleKey = titleKeys[i];
    RunFrames(1);
    sheet->ShowAllTabs();
    Settle();
  }

  std::vector<SceneObject*> Tabs() const {
    std::vector<SceneObject*> tabs;
    for (const auto& tab : sheet->tabButtonsParent->Object().Children()) {
      // After a second Show, old buttons can still be among the children while they wait to be
      // destroyed; counting them would spoil the widths and the number of tabs.
      if (!tab->IsBeingDestroyed()) tabs.push_back(tab.get());
    }
    return tabs;
  }
  // The size at which each caption shows, after any shrinking.
  std::vector<float> CaptionSizes() const {
    std::vector<float> sizes;
    for (const SceneObject* tab : Tabs()) {
      const auto& caption = tab->Find("Caption")->Require<Label>();
      sizes.push_back(caption.FittedSize(caption.Style()));
    }
    return sizes;
  }
  std::vector<float> TabWidths() const {
    std::vector<float> widths;
    for (const SceneObject* tab : Tabs()) widths.push_back(tab->Rect().Width());
    return widths;
  }

  static constexpr float kNormalSize = kit::Type::Caption.size;
  Ref<OverlayTabbedSheetTemplate> sheet;
};

TEST_F(TabStripTest, ShortCaptionsShareTheStripEqually) {
  Open({"JV_Debug_Tab_Log", "JV_Debug_Tab_Ads", "JV_Debug_Tab_General"});
  EXPECT_THAT(CaptionSizes(), Each(kNormalSize));
  EXPECT_THAT(TabWidths(), Each(TabWidths().front()));
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
}

TEST_F(TabStripTest, ALongCaptionTakesMoreRoomRatherThanShrinking) {
  // "Erinnerungen" is too long for a fifth of the strip.
  Open({"JV_Debug_Tab_Log", "JV_Debug_Tab_Analytics", "JV_Debug_Tab_General", "JV_Debug_Tab_Ads",
        "JV_Debug_Tab_Notifications"});
  EXPECT_THAT(CaptionSizes(), Each(kNormalSize));
  const auto widths = TabWidths();
  // The last tab holds the long caption, the first a short one.
  EXPECT_GT(widths.back(), widths.front());
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
}

TEST_F(TabStripTest, WhenNothingHelpsAllCaptionsShrinkAlikeAndFit) {
  // Four long captions and two short ones: even the short ones must shrink, so that one size runs
  // through the strip.
  std::vector<std::string> keys(4, "JV_Debug_Tab_Notifications");
  keys.insert(keys.end(), {"JV_Debug_Tab_Log", "JV_Debug_Tab_Ads"});
  Open(keys);
  const auto sizes = CaptionSizes();
  EXPECT_THAT(sizes, Each(sizes.front()));
  EXPECT_LT(sizes.front(), kNormalSize);
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());

  // Shown again with only the short ones, the captions grow back.
  sheet->Show("JV_Debug_Title", {4, 5}, 4);
  Settle();
  EXPECT_EQ(Tabs().size(), 2);
  EXPECT_THAT(CaptionSizes(), Each(kNormalSize));
}

}  // namespace
}  // namespace Jorvane
