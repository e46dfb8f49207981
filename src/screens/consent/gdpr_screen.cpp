/*
 * Builds the full-screen consent page and connects its button to the consent controller. The
 * template sizes the logo and panel from the screen and fills the component's fields, which
 * `OnStart` later uses to subscribe the button and set the text.
 */
#include "screens/consent/gdpr_screen.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "engagement/consent/consent_controller.h"
#include "screens/consent/consent_texts.h"
#include "ui/kit/kit.h"
#include "ui/kit/links.h"

namespace Jorvane {

void GDPRScreen::OnStart() {
  GiveConsentButton->onClick.Subscribe([] { JV_ConsentController::instance().GiveConsent(); });
  SetupContent();
}

void GDPRScreen::SetupContent() {
  GDPRContent->SetText(GDPRScreenText(LinkColor));
}

SceneObject& GDPRSceneTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kWidest = 440;
  const auto& settings = JV_GameSettings::Get();
  // Centers a page at most 440 wide: on a screen 800 wide with enough content width, each side
  // gets 180.
  const float side = (ScreenSize().x - std::min(kWidest, ContentWidth())) / 2;

  SceneObject& root = ScreenCanvas(parent, "GDPRScreen", Layer::Scene);
  Picture(root, "Background", settings.backgroundAddress, Image::Mode::Covering);
  SceneObject& page =
      Column(root, "Page", Space::Gutter,
             {side, side, UnsafeTop() + Space::Gutter, UnsafeBottom() + Space::Gutter});
  page.Require<VerticalLayout>().SetAlignment(Anchor::Center);

  // The logo takes only the room that the text can spare.
  const float logoHeight = std::clamp(ScreenSize().y - 580, 56.f, 220.f);
  // A screen 700 high gives a logo height of 120 and so the consent image; from 720 up the height
  // reaches 140 and the full logo is used. The height stays between 56 and 220.
  const ABAddress& logo = logoHeight < 140 ? settings.consentImg : settings.logoAddress;
  Wishes(Picture(page, "Logo", logo).Object()).FixHeight(logoHeight);

  SceneObject& panel = Column(page, "Panel", Space::Gutter, Padding::All(Space::Gutter));
  RaisedFace(panel, Ink::Surface, {.radius = Radius::Sheet}, 8);

  auto& screen = root.Add<GDPRScreen>();
  screen.LinkColor = Ink::Primary.Resolve();
  screen.GDPRContent = PlainText(FittedList(panel, "Content"), "Text", Type::Body);
  OpenLinksOnTap(screen.GDPRContent->Object());
  screen.GiveConsentButton = TextButton(panel, "GiveConsent", "JV_Consent_Give");
  return root;
}

}  // namespace Jorvane
