#include "ui/kit/links.h"

#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"

namespace Jorvane::kit {
namespace {

class LinkOpener : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override {
    const std::string address = Object().Require<Label>().LinkAt(event.position).value_or("");
    if (address.starts_with("https://") || address.starts_with("http://")) {
      sdk::Get<sdk::Device>().OpenUrl(address);
    }
  }
};

}  // namespace

void OpenLinksOnTap(SceneObject& text) {
  text.Require<Label>().takesHits = true;
  text.Add<LinkOpener>();
}

}  // namespace Jorvane::kit
