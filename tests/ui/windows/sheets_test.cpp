/*
 * Opens sheets, pages and popups and checks their heights, button rows, backdrops, ads and tabs.
 * Make builds a window on the fixture's layer; Open also shows it and waits until it rests.
 * Requests to show or hide an ad arrive through WindowEvents and are noted in mrec in the order
 * they come, in pixels from the top of the screen. Taps, by contrast, count pixels up from the
 * bottom.
 */
#include "platform/engine/waits.h"
#include "support/ui_fixture.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/layout/screen_metrics.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using enum JV_ModalWindowBottomSheetType;

constexpr int kHidden = -1;

// 400 by 800 points at two pixels each, with unsafe bands of 40 and 34 points.
class SheetsTest : public UiTest {
 protected:
  SheetsTest() : UiTest({.screen = {800, 1600, 320, {.top = 80, .bottom = 68}}}) {
    WindowEvents::OnRequestMrec.Subscribe(layer, [this](int y, auto, auto&) { mrec.push_back(y); });
    WindowEvents::OnHideMrec.Subscribe(layer, [this] { mrec.push_back(kHidden); });
  }
  ~SheetsTest() override {
    // The events outlive the fixture, and their handlers would go on writing to its mrec.
    WindowEvents::OnRequestMrec.Clear();
    WindowEvents::OnHideMrec.Clear();
  }

  // `build` returns the window that it has added to its parent.
  template <typename Build>
  auto& Make(Build build) {
    using Window = std::remove_reference_t<decltype(build(layer))>;
    // Instantiate wants the scene object while build returns the window, hence the step through
    // Object(). Window comes from decltype, which does not run build.
    return Instantiate<Window>([&](auto& parent) -> auto& { return build(parent).Object(); },
                               layer);
  }

  template <typename Build>
  auto& Open(Build build) {
    auto& window = Make(build);
    window.Show();
    Settle();
    return window;
  }

  SceneObject& layer = AddLayer();
  std::vector<int> mrec;
};

TEST(BottomSheet, HeightsFollowTheScreen) {
  // Two types are tried on both sides of a limit: MEDIUM is 640 at 750 points and 540 at 749, and
  // FULLSCREEN leaves 36 points free at 780 but 54 at 781.
  const struct {
    JV_ModalWindowBottomSheetType type;
    float screen, height;
  } cases[] = {{TINY, 900, 360},   {SMALL, 900, 412},      {MEDIUM, 750, 640},
               {MEDIUM, 749, 540}, {FULLSCREEN, 780, 744}, {FULLSCREEN, 781, 727}};
  for (const auto& c : cases)
    EXPECT_EQ(JV_ModalWindowBottomSheet::HeightOf(c.type, c.screen), c.height);
}

TEST_F(SheetsTest, TheButtonRowClearsTheUnsafeBandAndVanishesWithoutButtons) {
  float designed = 0;
  const auto& sheet = Open([&](SceneObject& parent) -> auto& {
    auto& window = kit::BottomSheet(parent, "Sheet", SMALL).window;
    kit::WindowButton(window, "Go", "JV_Generic_Button_OK");
    // Read while building, before the window makes room for the unsafe band.
    designed = *window.buttonsPanel->Height().preferred;
    return window;
  });
  // The band is 34 points high, so the padding ends 4 points above it; the panel grows by 18 over
  // its designed height.
  EXPECT_EQ(sheet.buttonsParent->GetPadding().bottom, 38);
  EXPECT_EQ(sheet.buttonsPanel->Rect().Height(), designed + 18);

  const auto& bare = Open(
      [](SceneObject& parent) -> auto& { return kit::BottomSheet(parent, "Bare", SMALL).window; });
  EXPECT_FALSE(bare.buttonsParent->Object().IsActive());
  EXPECT_EQ(bare.buttonsPanel->Rect().Height(), 0);
}

TEST_F(SheetsTest, TheBackdropClosesASheetOnce) {
  int closed = 0;
  const Ref sheet = Open(
      [](SceneObject& parent) -> auto& { return kit::BottomSheet(parent, "Sheet", TINY).window; });
  sheet->Closed.Subscribe([&] { ++closed; });
  // 700 points up, above the sheet and so on the backdrop. The second tap comes before the screen
  // has settled and must not close the sheet again.
  Tap(Vec2{400, 1400});
  Tap(Vec2{400, 1400});
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(sheet);
}

TEST_F(SheetsTest, AWindowOverAPopupAddsNoBackdropOfItsOwn) {
  const auto popup = [](SceneObject& parent) -> auto& {
    return kit::Popup(parent, "Popup").window;
  };
  const auto& first = Open(popup);
  const auto& second = Open(popup);
  EXPECT_EQ(first.blocker->Alpha(), 1);
  EXPECT_EQ(second.blocker->Alpha(), 0);
}

TEST_F(SheetsTest, AnMrecSheetPlacesItsAdBelowItsTopEdge) {
  auto& sheet = Open([](SceneObject& parent) -> auto& {
    auto& window = kit::BottomSheet<JV_BottomSheetMrec>(parent, "Sheet", TINY).window;
    window.mrecYPosition = 60;
    return window;
  });
  sheet.Hide();
  // The sheet is 540 points high, so its top edge lies 260 below the top of the screen; 60 further
  // down is 320 points, or 640 pixels. The hide is noted without a frame being run.
  EXPECT_THAT(mrec, ElementsAre((800 - 540 + 60) * 2, kHidden));
}

TEST_F(SheetsTest, ASlidingWindowCentresItsAdInTheFreeBandWhileItIsCollapsed) {
  // Under the unsafe 40 points, the bar of 50 puts the start of the free band at 90; the collapsed
  // panel ends it at 800 - 300 = 500.
  Common::SetTopMenu(layer.AddChild("Bar").Rect().SetHeight(50));
  auto& window = Open([](SceneObject& parent) -> auto& {
    auto& sliding = kit::SlidingSheet(parent, "Scores", 300, 600).window;
    sliding.showMrec = true;
    return sliding;
  });

  Tap("Expand");
  Settle();
  EXPECT_EQ(window.panel->Height(), 600);
  // 750 points up is above the panel even at 600. This tap on the backdrop collapses the window
  // and does not close it.
  Tap(Vec2{400, 1500});
  Settle();
  EXPECT_EQ(window.panel->Height(), 300);
  EXPECT_TRUE(window.shown());
  // The band runs from 90 to 500 points, so an ad of 250 has 80 to spare either side.
  EXPECT_THAT(mrec, ElementsAre(170 * 2, kHidden, 170 * 2));

  window.SetExpanded(true);
  window.Hide();
  Settle();
  EXPECT_FALSE(window.expanded());
  EXPECT_EQ(window.panel->Height(), 300);
}

struct Tab : OverlayTab {
  void OnSheetStart() override { ++starts; }
  Task<bool> CanHide() override {
    ++asked;
    // The answer comes a frame late, so the sheet has to wait for it before it closes.
    co_await NextFrame();
    co_return agrees;
  }

  bool agrees = true;
  int starts = 0;
  int asked = 0;
};

SceneObject& TabButtonTemplate(SceneObject& parent) {
  // Named by its place in the row, not by its page: with pages 2 and 0 shown, Tab0 belongs to page
  // 2.
  SceneObject& root =
      kit::Sized(kit::Group(parent, fmt::format("Tab{}", parent.ChildCount())), {80, 44});
  root.Add<Image>();
  auto& button = root.Add<TabButton>();
  button.btn = root.Add<Toggle>();
  button.txt = kit::Text(root, "Caption", "", kit::Type::Body);
  return root;
}

TEST_F(SheetsTest, ATabbedSheetShowsTheChosenPagesAndClosesWhenTheyAllAgree) {
  std::vector<Tab*> tabs;
  auto& sheet = Make([&](SceneObject& parent) -> auto& {
    const auto frame = kit::Page<OverlayTabbedSheetTemplate>(parent, "Tabs");
    // The sheet is shown again at the end, so closing must not destroy it.
    frame.window.destroyOnClose = false;
    frame.window.tabButtonsParent = kit::Row(frame.body, "Buttons").Add<ToggleGroup>();
    frame.window.tabTemplate = TabButtonTemplate;
    for (int i = 0; i < 3; ++i) {
      tabs.push_back(&kit::Group(frame.body, "Page").Add<Tab>());
      frame.window.tabs.emplace_back(tabs.back());
    }
    return frame.window;
  });
  const SceneObject& row = sheet.tabButtonsParent->Object();

  // The buttons follow the order 2, 0, but the last argument names a page, so page 0 opens first.
  sheet.Show("JV_MainMenu_Rules", {2, 0}, 0);
  Settle();
  EXPECT_FALSE(tabs[2]->Object().IsActive());
  Tap("Tab0");
  EXPECT_TRUE(tabs[2]->Object().IsActive());
  EXPECT_FALSE(tabs[0]->Object().IsActive());

  tabs[2]->agrees = false;
  Tap("Close");
  Settle();
  EXPECT_TRUE(sheet.shown());
  EXPECT_EQ(tabs[0]->asked, 0);
  tabs[2]->agrees = true;
  Tap("Close");
  Settle();
  EXPECT_FALSE(sheet.shown());

  sheet.Show(1);
  // With one page there is nothing to choose, so the row is hidden; its single child shows that
  // the earlier two buttons are gone.
  EXPECT_FALSE(row.IsActive());
  EXPECT_EQ(row.ChildCount(), 1);
  for (const Tab* tab : tabs) EXPECT_EQ(tab->starts, 1);
}

}  // namespace
}  // namespace Jorvane
