/*
 * Shows facts about the build, the screen and the player, and offers three tools above them. The
 * template creates the buttons and labels and stores them in the tab, which OnCreate and the fill
 * methods then use without a null check. Versions and metrics are read afresh on each activation,
 * while the ids are written by UpdateIdsTxt alone, which activation does not call. The AppsFlyer
 * tool goes through a confirmation prompt before it sends anything.
 */
#include "screens/debug/debug_general_info_tab.h"

#include "core/common/texts.h"
#include "core/screen/display.h"
#include "core/screen/dpi_manager.h"
#include "core/versions/version_report.h"
#include "core/versions/versioning_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/firebase/dependencies_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/screen.h"
#include "platform/formats/composite_format.h"
#include "platform/formats/json.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "screens/debug/debug_canvas.h"
#include "screens/debug/debug_controls.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/kit.h"
#include "ui/layout/screen_metrics.h"
#include "userdata/user_data.h"

namespace Jorvane {

void DebugGeneralInfoTab::OnCreate() {
  // The share handler returns a Task, so a lambda calls it and drops the result; the other handler
  // returns void and is bound directly.
  btnShareFirebaseInstanceID->onClick.Subscribe(*this,
                                                [this] { OnShareFirebaseInstanceIDClicked(); });
  btnSendEventsToAppsflyer->onClick.Subscribe(*this,
                                              &DebugGeneralInfoTab::OnSendEventsToAppsflyerClicked);
}

void DebugGeneralInfoTab::OnActivate() {
  try {
    FillTexts();
  } catch (const std::exception&) {
    // What could be measured is shown.
  }
}

void DebugGeneralInfoTab::FillTexts() {
  txtVersions->SetText(Label::Escape("App Version:\n" +
                                     JV_VersioningController::AppVersion().ToString() + "\n" +
                                     GenerateVersionReport()));

  const float scale = Common::GetParentCanvasScaleFactor(Rect());
  const float banner =
      Common::GetBannerExpectedHeightInPixels(JV_AdController::instance().smartBanners());
  const Vec2 resolution = Screen::Size();
  // Height is printed before width. The last two numbers are the expected banner height in pixels
  // and in canvas units: 150 pixels at a canvas scale of 3 read 150:50.
  txtEngineMetrics->SetText(
      "Screen DPI: " + CompositeFormat("{0}/{1}, {2} - {3} | {4} || {5}/{6}:{7}:{8} ",
                                       DPIManager::dpi(), Screen::Dpi(), resolution.y, resolution.x,
                                       scale, EnumName(Common::GetScreenQualityVariant()),
                                       EnumName(Common::GetAppodealScreenVariant()), banner,
                                       banner / scale));

  // Only an Android device has these; elsewhere the heading stays alone.
  txtMetrics->SetText("Android Metrics\n");
  // This replaces the bare heading only if the metrics come back; if the call throws, the heading
  // is already set and OnActivate swallows the exception.
  txtMetrics->SetText("Android Metrics\n" + ToJsonText(Common::DisplayMetricsAndroid()));
}

void DebugGeneralInfoTab::UpdateIdsTxt() {
  // A missing PWKID leaves its brackets empty, as in PF:[abc] PWK:[].
  txtIds->SetText(Label::Escape(fmt::format("PF:[{}] PWK:[{}]", UserData::playfabPlayerId(),
                                            UserData::preferences().PWKID.value_or(""))));
}

Task<> DebugGeneralInfoTab::OnShareFirebaseInstanceIDClicked() {
  // Both steps below wait for the id, and an exception here skips them. Copying comes first, so
  // the id is handed to the clipboard before sharing is requested.
  const std::string id = co_await JV_FirebaseDependenciesController::GetFirebaseInstanceID();
  CopyToClipboard(id);
  sdk::Get<sdk::Device>().Share("Firebase InstanceID", id);
}

void DebugGeneralInfoTab::OnSendEventsToAppsflyerClicked() {
  DialogCanvasController::RequestConfirmationPrompt(
      {.title = "Send Events To Appsflyer",
       .text = "Are you sure you want to send all appsflyer associated events?",
       .confOptions = ConfirmationOption::Yes | ConfirmationOption::No | ConfirmationOption::Cancel,
       .responseCallback = [this](ConfirmationOption conf) { OnAppflyerConfirmation(conf); }});
}

void DebugGeneralInfoTab::OnAppflyerConfirmation(ConfirmationOption conf) {
  // An answer of No or Cancel ends here without sending.
  if (conf == ConfirmationOption::Yes) {
    JV_AnalyticsManager::instance().SendAllEventsToProvider(JV_ExternalSdks::Appsflyer);
  }
}

SceneObject& DebugGeneralInfoTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = DebugPage(parent, "GeneralTab");
  auto& tab = root.Add<DebugGeneralInfoTab>();
  tab.titleKey = "JV_Debug_Tab_General";

  SceneObject& tools = DebugToolRow(root, "Tools");
  tab.btnShareFirebaseInstanceID =
      DebugButton(tools, "ShareInstanceID", "JV_Debug_ShareInstanceId");
  tab.btnSendEventsToAppsflyer = DebugButton(tools, "SendToAppsflyer", "JV_Debug_SendToAppsflyer");
  // The handler uses nothing of the tab, which is named only as the owner of the subscription.
  DebugButton(tools, "Overlay", "JV_Debug_Overlay").onClick.Subscribe(tab, [] {
    DebugCanvas::instance().ToggleDebug();
  });

  SceneObject& list = ScrollList(root, "Facts", Space::Small, {0, 0, Space::Tiny, 0});
  // Each fact is a caption in a card of its own, and the calls below set the order in the list.
  const auto fact = [&](std::string name) -> Label& {
    SceneObject& card = Card(list, std::move(name), Space::Tiny, Padding::All(Space::Medium));
    return PlainText(card, "Text", Type::Caption);
  };
  tab.txtIds = fact("Ids");
  tab.txtVersions = fact("Versions");
  tab.txtEngineMetrics = fact("EngineMetrics");
  tab.txtMetrics = fact("Metrics");
  return root;
}

}  // namespace Jorvane
