/*
 * Builds the sample ads out of plain shapes and labels. Create makes a root with a canvas of its
 * own, AddCreative puts a clickable face on it, and AddStage adds the emblem, the texts and the
 * close button that the full-screen kinds share. Input leaves through the events, and nothing here
 * takes an ad down: whoever shows it destroys its object. Sizes and places are in dp, so whatever
 * comes from Screen in pixels is divided by PixelsPerDp first.
 */
#include "platform/local/ads/sample_ads.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/sdk/appodeal.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"

namespace Jorvane::local {
namespace {

constexpr int kViewOrder = 850;
// Higher than the views' order, so that a full-screen ad lies over a banner or an MREC that is
// still up.
constexpr int kFullScreenOrder = 5000;

constexpr Color kSky = Color::Hex(0x1F7AE0);
constexpr Color kDeep{0.45f, 0.42f, 0.62f, 1};
constexpr Color kNight = Color::Hex(0x0B1020);
constexpr Color kAmber = Color::Hex(0xFFC845);
constexpr Color kFaint = kWhite.WithAlpha(0.75f);

float PixelsPerDp() {
  // 480 dpi gives 3 pixels per dp. A screen that reports no density counts as 1, which also keeps
  // the divisions by this value sound.
  return Screen::Dpi() > 0 ? Screen::Dpi() / 160 : 1;
}

Image& AddShape(SceneObject& parent, const char* name, Color color, Shape shape = {}) {
  return parent.AddChild(name).Rect().Fill().Object().Add<Image>(shape, color);
}

Label& AddText(SceneObject& parent, const char* name, std::string text, float size,
               FontWeight weight, Color color = kWhite) {
  const TextStyle style{.size = size, .weight = weight, .alignment = Anchor::Center};
  auto& label = parent.AddChild(name).Rect().Fill().Object().Add<Label>(style, std::move(text));
  label.SetColor(color);
  return label;
}

// Two centred lines, the first of them `y` above the middle.
Label& AddLines(SceneObject& creative, float y, float size, std::string headline,
                std::string caption) {
  AddText(creative, "Headline", std::move(headline), size, FontWeight::ExtraBold)
      .Rect()
      .Place(Anchor::Center, {0, y}, {260, size * 1.5f});
  // The caption has half the headline's size but at least 11, to stay readable: 28 gives 14, and
  // the banner's 16 gives 11 instead of 8.
  const float smallSize = std::max(11.f, size / 2);
  Label& label =
      AddText(creative, "Caption", std::move(caption), smallSize, FontWeight::Medium, kFaint);
  label.Rect().Place(Anchor::Center, {0, y - size * 1.2f}, {280, smallSize * 1.5f});
  // The caption is what callers get back, as the video rewrites it while it plays.
  return label;
}

// Rings around a dot.
void AddEmblem(SceneObject& creative, float y, float size) {
  for (const float part : {1.f, 0.66f}) {
    // The alpha comes to 0.2 for the outer ring and 0.54 for the inner one, so the emblem grows
    // stronger towards the dot.
    AddShape(creative, "Ring", kWhite.WithAlpha(1.2f - part), {Shape::kRound, size / 18})
        .Rect()
        .Place(Anchor::Center, {0, y}, Vec2{size, size} * part);
  }
  AddShape(creative, "Dot", kAmber, {Shape::kRound})
      .Rect()
      .Place(Anchor::Center, {0, y}, Vec2{size, size} * 0.32f);
}

std::string Caption(const std::string& placement) {
  return fmt::format("Placement {} · nothing is for sale", Label::Escape(placement));
}

Button& AddCloseButton(SceneObject& parent) {
  Image& face = AddShape(parent, "CloseAd", kBlack.WithAlpha(0.45f), {Shape::kRound});
  face.Rect().Place(Anchor::TopRight, {-12, -12}, {48, 48});
  // Two thin bars, turned by 45 degrees each way, make the cross.
  for (const float degrees : {45.f, -45.f}) {
    AddShape(face.Object(), "Stroke", kWhite, {Shape::kRound})
        .Rect()
        .Place(Anchor::Center, {}, {22, 2.5f})
        .SetRotation(degrees);
  }
  return face.Object().Add<Button>();
}

}  // namespace

int SampleAd::BannerHeight() {
  // A screen 2400 pixels high at 3 pixels per dp has 800 dp and gets 90; one of 1280 pixels at 2
  // has 640 and gets 50.
  return Screen::Size().y / PixelsPerDp() >= 720 ? 90 : 50;
}

SampleAd& SampleAd::Banner(bool fullWidth, const std::string& placement) {
  SampleAd& ad = Create("SampleBanner", kViewOrder);
  const float height = BannerHeight();
  const float screenWidth = Screen::Size().x / PixelsPerDp();
  // The usual widths are capped by the screen's: on one 360 dp wide, a banner 90 high gets 360
  // instead of 728, and one 50 high keeps its 320.
  const float width = fullWidth ? screenWidth : std::min(screenWidth, height > 50 ? 728.f : 320.f);

  SceneObject& creative = ad.AddCreative(ad.Object());
  // Lifted by the safe area's lower inset, to stay clear of the system's strip at the bottom.
  creative.Rect().Place(Anchor::Bottom, {0, Screen::SafeArea().y / PixelsPerDp()}, {width, height});
  const float size = height > 50 ? 22 : 16;
  AddLines(creative, size / 2, size, "Sample banner", Caption(placement));
  return ad;
}

SampleAd& SampleAd::Mrec(int y, const std::string& placement) {
  SampleAd& ad = Create("SampleMrec", kViewOrder);
  SceneObject& creative = ad.AddCreative(ad.Object());
  // `y` counts pixels downwards while the layout counts dp upwards, hence the sign: 300 pixels at
  // 3 per dp become -100.
  creative.Rect().Place(Anchor::Top, {0, -y / PixelsPerDp()}, sdk::Appodeal::kMrecSize);
  AddEmblem(creative, 40, 96);
  AddLines(creative, -42, 24, "Sample ad", Caption(placement));
  return ad;
}

SampleAd& SampleAd::FullScreen() {
  SampleAd& ad = Create("SampleFullScreenAd", kFullScreenOrder);
  AddShape(ad.Object(), "Cover", kNight).takesHits = true;
  return ad;
}

void SampleAd::PlayInterstitial(const std::string& placement) {
  AddStage("Sample interstitial", Caption(placement));
}

void SampleAd::PlayVideo(double seconds) {
  // The stage must come first, since it sets the caption that ShowProgress writes to; the bar
  // below has to exist by then too.
  SceneObject& creative = AddStage("Sample video", "");
  Image& track = AddShape(creative, "Track", kWhite.WithAlpha(0.2f), {Shape::kRound});
  track.Rect().Place(Anchor::Center, {0, -130}, {240, 8});
  progress_ = AddShape(track.Object(), "Progress", kAmber, {Shape::kRound});

  ShowProgress(0, seconds);
  // Unscaled, so that the video runs on when the app stops its game time for the ad. Its end
  // raises the event but leaves the ad up until the player closes it.
  tween::Animate(Object(), static_cast<float>(seconds),
                 [this, seconds](float t) { ShowProgress(t, seconds); })
      .Unscaled()
      .OnComplete([this] { onFinished.Raise(); });
}

void SampleAd::ShowProgress(float fraction, double seconds) {
  progress_->SetFillAmount(fraction);
  // Rounding up keeps the countdown from reaching 0 before the reward is earned: halfway through 5
  // seconds it says 3, and in the last second 1.
  caption_->SetText(fraction < 1
                        ? fmt::format("Your reward in {} s", std::ceil(seconds * (1 - fraction)))
                        : "Reward earned. Close to collect it.");
}

SampleAd& SampleAd::Create(const char* name, int sortingOrder) {
  SceneObject& root = SceneObject::World().AddChild(name);
  root.KeepAcrossScenes();
  // The factor makes one canvas unit a dp. It is set once, from the density at the time the ad is
  // made.
  root.Add<Canvas>(sortingOrder).SetScaleFactor(PixelsPerDp());
  return root.Add<SampleAd>();
}

SceneObject& SampleAd::AddCreative(SceneObject& parent) {
  Image& face = AddShape(parent, "SampleAd", kSky, {.bottomTint = kDeep});
  face.takesHits = true;
  face.Object().Add<ClickArea>().onClick.Subscribe(*this, [this] { onClicked.Raise(); });
  return face.Object();
}

SceneObject& SampleAd::AddStage(const std::string& headline, const std::string& caption) {
  SceneObject& creative = AddCreative(Object());
  AddEmblem(creative, 70, 150);
  caption_ = AddLines(creative, -50, 28, headline, caption);

  // Added after the creative and beside it, so that the close button lies on top of the face and a
  // press on it does not count as a click on the ad.
  SceneObject& controls = Object().AddChild("Controls");
  // The upper inset is what lies above the safe area: a screen 2400 pixels high whose area ends at
  // 2280 gives 40 dp at 3 pixels per dp.
  controls.Rect().Fill({.top = (Screen::Size().y - Screen::SafeArea().Max().y) / PixelsPerDp()});
  AddCloseButton(controls).onClick.Subscribe(*this, [this] { onClose.Raise(); });
  return creative;
}

}  // namespace Jorvane::local
