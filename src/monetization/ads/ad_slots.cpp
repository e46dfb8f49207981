#include "monetization/ads/ad_slots.h"

#include "monetization/ads/local_banner.h"
#include "monetization/ads/local_mrec.h"

namespace Jorvane {

SceneObject& AdSlotsTemplate(SceneObject& parent) {
  SceneObject& root = parent.AddChild("AdSlots");
  LocalBannerTemplate(root);
  LocalMrecTemplate(root);
  return root;
}

}  // namespace Jorvane
