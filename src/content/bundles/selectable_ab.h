#pragma once

#include "content/bundles/object_ab.h"

namespace Jorvane {

class Selectable;

// Skins the button, or other `Selectable`, on its own object. A state may have no address.
class SelectableAB : public ObjectAB {
 public:
  void LoadAssets() override;
  Selectable& reference();

  PathAB spriteNormal;
  PathAB spritePressed;
  PathAB spriteDisabled;
  PathAB spriteHighlighted;

 private:
  void RemovePathABListeners() override;

  Ref<Selectable> reference_;
};

}  // namespace Jorvane
