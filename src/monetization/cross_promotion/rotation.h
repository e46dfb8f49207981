#pragma once

#include <optional>
#include <vector>

#include "core/common/chance.h"
#include "core/services/scene_singleton.h"
#include "monetization/cross_promotion/promotion_view.h"
#include "platform/engine/game_time.h"

namespace Jorvane {

// Shows a slot's promoted items one at a time, under its own object. They are shuffled at the first
// show and stay so for the run; every show, and every timed refresh, moves on to the next.
template <typename Controller, typename Item>
class PromotionRotation : public SoftSceneSingleton<Controller> {
 public:
  // The object is inactive until then.
  void Init() { this->Object().SetActive(true); }
  bool displayed() const { return static_cast<bool>(view_); }

  // At once, with a view that is still fading out.
  void Hide() {
    for (auto* view : this->Object().template GetAllInChildren<PromotionView>()) {
      view->HideAndDestroy(false);
    }
  }

  bool AutoRefresh = true;

 protected:
  virtual std::vector<Item> Items() const = 0;
  virtual int Duration() const = 0;
  virtual PromotionView& CreateView(const Item& item) = 0;

  void ShowNext() {
    if (!items_) items_ = Shuffle(Items());
    refreshTimer_ = 0;
    Refresh();
  }

 private:
  void OnCreate() override {
    SoftSceneSingleton<Controller>::OnCreate();
    this->Object().SetActive(false);
  }

  void OnUpdate() override {
    if (!AutoRefresh || !displayed()) return;
    if (refreshTimer_ < Duration()) {
      refreshTimer_ += Time::Delta();
    } else {
      Refresh();
      refreshTimer_ -= Duration();
    }
  }

  void Refresh() {
    if (items_->empty()) return;
    const bool destroyPrevious = displayed();
    if (destroyPrevious) view_->HideAndDestroy(true);
    view_ = CreateView((*items_)[shown_++ % items_->size()]);
    view_->Show(destroyPrevious);
  }

  std::optional<std::vector<Item>> items_;
  std::size_t shown_ = 0;
  Ref<PromotionView> view_;
  float refreshTimer_ = 0;
};

}  // namespace Jorvane
