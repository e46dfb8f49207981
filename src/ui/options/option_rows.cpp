/*
 * Binds a settings row to its option and moves the value both ways. `Init` keeps the option and
 * the actions, then `Reload` names, titles and sizes the row and has the subclass load its
 * control. A change in the control runs `Save`, where the subclass writes to the option and
 * `OptionModified` reports it. The widget references must be filled before `Init`, and `Init` must
 * run before `Save`, as `gameOption` is null until then.
 */
#include "ui/options/option_rows.h"

#include <algorithm>
#include <cmath>

#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "core/options/option_assets.h"

namespace Jorvane {

template <typename T>
void JV_OptionGO<T>::Init(IGameOption<T>& option, Notice onOptionModified,
                          ValueAction onOptionValueChanged) {
  gameOption = &option;
  OnOptionModified = std::move(onOptionModified);
  OnOptionValueChanged = std::move(onOptionValueChanged);
  Reload();
}

template <typename T>
void JV_OptionGO<T>::Reload() {
  const std::string name = gameOption->GetName();
  Object().SetName(name);
  txtTitle->Set("GM_GameOption_" + name + "_Title");
  // Comes before the load, because a list row then sets a height of its own.
  SetHeight(layoutHeight);
  LoadCurrentValue();
}

template <typename T>
void JV_OptionGO<T>::Save() {
  SaveValue();
  OptionModified();
}

template <typename T>
void JV_OptionGO<T>::OptionModified() {
  if (OnOptionModified) OnOptionModified(gameOption->GetName());
  // Reads the value back from the option, so the listener gets what is stored rather than what the
  // control shows.
  if (OnOptionValueChanged) OnOptionValueChanged(gameOption->LoadValue());
}

template <typename T>
void JV_OptionGO<T>::SetHeight(float height) {
  // Equal minimum and preferred heights with no flexible share ask for exactly this height.
  layoutElement->SetHeight({.min = height, .preferred = height, .flexible = 0});
}

template <typename T>
void JV_OptionGO<T>::OnEnable() {
  JV_LocalizationController::OnActiveLocalizationChanged.Subscribe(*this, [this] {
    // The row can be enabled before `Init` has given it an option.
    if (gameOption) Reload();
  });
}

template <typename T>
void JV_OptionGO<T>::OnDisable() {
  JV_LocalizationController::OnActiveLocalizationChanged.Unsubscribe(*this);
}

// The member templates are defined only in this source, so another value type needs a line here
// and an `extern` one in the header.
template class JV_OptionGO<bool>;
template class JV_OptionGO<int>;
template class JV_OptionGO<std::string>;

void JV_OptionBoolGO::SaveValue() {
  gameOption->SaveValue(toggle->IsOn());
}

void JV_OptionBoolGO::LoadCurrentValue() {
  toggle->SetOnWithoutNotice(gameOption->LoadValue());
  // Loading happens again on every change of language, and the flag keeps this to one
  // subscription.
  if (!std::exchange(listening_, true)) {
    toggle->onValueChanged.Subscribe(*this, [this](bool) { Save(); });
  }
}

int JV_OptionSliderGO::ValueAt(int position) const {
  return minValue + step * position;
}

void JV_OptionSliderGO::SaveValue() {
  gameOption->SaveValue(ValueAt(static_cast<int>(slider->Value())));
}

void JV_OptionSliderGO::LoadCurrentValue() {
  // A cast to a reference throws `std::bad_cast` if the option is of another type.
  const auto& option = dynamic_cast<const JV_GameOptionScriptableInteger&>(*gameOption);
  minValue = option.minValue;
  maxValue = option.maxValue;
  step = option.step;
  if (step < 1) {
    // A step of nothing would leave no room between the positions.
    Debug::LogWarning(fmt::format("The option {} has a step of {}; using 1", option.name, step));
    step = 1;
  }
  // The slider counts whole steps.
  const int steps = std::max(maxValue - minValue, 0) / step;
  // With a minimum of 10, a maximum of 50 and a step of 10, there are 4 steps, and a stored 30 is
  // position 2. `ValueAt(2)` turns it back into 30.
  const int stepsTaken = (gameOption->LoadValue() - minValue) / step;
  slider->SetRange(0, static_cast<float>(steps), true);
  slider->SetValueWithoutNotice(static_cast<float>(stepsTaken));

  // Each reload comes through here, so the earlier subscription goes first.
  slider->onValueChanged.Unsubscribe(*this);
  slider->onValueChanged.Subscribe(*this, [this](float) {
    ShowValue();
    Save();
  });
  ShowValue();
}

void JV_OptionSliderGO::ShowValue() {
  txtValue->SetText(std::to_string(ValueAt(static_cast<int>(slider->Value()))));
}

void JV_OptionListGO::SaveValue() {
  const int index = dropDown->Value();
  // An index outside the choices stores nothing.
  if (index >= 0 && index < std::ssize(innerOptions)) gameOption->SaveValue(innerOptions[index]);
}

void JV_OptionListGO::LoadCurrentValue() {
  const auto& list = dynamic_cast<const IGameOptionList&>(*gameOption);
  innerOptions = list.GetListOptions();

  std::vector<std::string> labels;
  labels.reserve(innerOptions.size());
  for (const std::string& entry : innerOptions) {
    labels.push_back(
        JV_LocalizationController::GetString("GM_GameOptions_" + list.GetName() + "_" + entry));
  }
  dropDown->SetOptions(std::move(labels));
  const auto stored = std::ranges::find(innerOptions, gameOption->LoadValue());
  // A stored value that is not among the choices selects nothing here, and the option keeps it.
  if (stored != innerOptions.end()) {
    dropDown->SetValueWithoutNotice(static_cast<int>(stored - innerOptions.begin()));
  }
  // With a `layoutHeight` of 56, an `optionHeight` of 20 and 4 choices, this is 56 + 3 * 20 = 116.
  // An empty list counts as 0 extra choices, not -1.
  SetHeight(layoutHeight + optionHeight * static_cast<float>(std::max<std::ptrdiff_t>(
                                              std::ssize(innerOptions) - 1, 0)));

  dropDown->onValueChanged.Unsubscribe(*this);
  dropDown->onValueChanged.Subscribe(*this, [this](int) { Save(); });
}

}  // namespace Jorvane
