/*
 * Opens the link under a tap on a label, if its address starts with one of the permitted schemes.
 */
#include "ui/kit/links.h"

#include "platform/formats/strings.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/widgets/label.h"

namespace Jorvane {
namespace {

bool MayOpen(std::string_view address) {
  const std::string text = ToLower(address);
  return text.starts_with("https://") || text.starts_with("http://") || text.starts_with("mailto:");
}

}  // namespace

void OpenHyperlinks::OnPointerClick(const PointerEvent& event) {
  const auto address = Object().Require<Label>().LinkAt(event.position);
  if (address && MayOpen(*address)) sdk::Get<sdk::Device>().OpenUrl(*address);
}

void kit::OpenLinksOnTap(SceneObject& text) {
  text.Require<Label>().takesHits = true;
  text.Add<OpenHyperlinks>();
}

}  // namespace Jorvane
