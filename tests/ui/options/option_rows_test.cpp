/*
 * Builds slider, toggle and list rows from their templates, ties each to an option and checks both
 * directions: the stored value decides what the row shows, and the control writes the option. Add
 * does the tying through Init and lets the screen settle, so an option needs its limits and stored
 * value before Add is called. A new language changes the texts but must leave the value alone.
 */
#include "ui/options/option_rows.h"

#include <gmock/gmock.h>

#include "core/options/option_assets.h"
#include "support/ui_fixture.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using testing::Contains;

class OptionRows : public UiTest {
 protected:
  template <typename Row>
  Row& Add(const Template& build, auto& option, int* notices = nullptr) {
    auto& row = Instantiate<Row>(build, rows);
    row.Init(option,
             [notices](const std::string&) {
               // The row keeps this callback after Add returns, so it holds a copy of the pointer;
               // null means that notices are not counted.
               if (notices) ++*notices;
             },
             {});
    Settle();
    return row;
  }

  SceneObject& rows = kit::Column(AddLayer(), "Rows", kit::Space::Small);
};

TEST_F(OptionRows, ASliderStepsFromTheMinimum) {
  const struct {
    // The slider counts steps from the minimum. From 5 to 20 by 5 there are (20 - 5) / 5 = 3; a
    // stored 12 lies 1.4 steps up, lands on 1 and shows as 5 + 1 * 5 = 10.
    int min, max, step, stored, positions, position;
    const char* shown;
    int last;
  } cases[] = {{5, 20, 5, 12, 3, 1, "10", 20},
               {100, 1000, 50, 500, 18, 8, "500", 1000},
               // A step of nothing counts as 1, rather than dividing by it.
               {5, 20, 0, 12, 15, 7, "12", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    JV_GameOptionScriptableInteger option;
    option.name = "WinningScore";
    option.minValue = c.min, option.maxValue = c.max, option.step = c.step;
    option.SaveValue(c.stored);
    auto& row = Add<JV_OptionSliderGO>(OptionSliderTemplate, option);
    EXPECT_EQ(row.slider->MaxValue(), c.positions);
    EXPECT_EQ(row.slider->Value(), c.position);
    EXPECT_EQ(row.txtValue->Text(), c.shown);

    row.slider->SetValue(static_cast<float>(c.positions));
    EXPECT_EQ(option.LoadValue(), c.last);
    EXPECT_EQ(row.txtValue->Text(), std::to_string(c.last));
    row.Object().Destroy();
  }
}

TEST_F(OptionRows, AToggleTellsOnceForEachChangeAlsoInANewLanguage) {
  JV_GameOptionScriptableBool option;
  option.name = "BlindNil";
  option.defaultValue = true;
  int notices = 0;
  auto& row = Add<JV_OptionBoolGO>(OptionToggleTemplate, option, &notices);
  EXPECT_TRUE(row.toggle->IsOn());

  ChooseLanguage("de");
  Settle();
  EXPECT_EQ(row.txtTitle->text(), "Blind Nil erlauben");
  Tap("BlindNil");
  // Had the new language given a notice or connected the toggle a second time, this would be more
  // than 1.
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(option.LoadValue());
  // Save gives a notice even though the value is the same.
  row.Save();
  EXPECT_EQ(notices, 2);
}

TEST_F(OptionRows, AListRowKeepsItsChoiceThroughANewLanguage) {
  JV_GameOptionScriptableList option;
  option.name = "notificationPreference";
  option.options = {"Morning", "Midday", "Afternoon", "Evening"};
  option.SaveValue("Evening");
  auto& row = Add<JV_OptionListGO>(OptionListTemplate, option);
  EXPECT_EQ(row.dropDown->Value(), 3);
  EXPECT_EQ(row.dropDown->caption->Text(), "Evenings");

  ChooseLanguage("fr");
  Settle();
  EXPECT_EQ(row.dropDown->Value(), 3);
  EXPECT_EQ(row.dropDown->caption->Text(), "Le soir");
  EXPECT_THAT(row.dropDown->Options(), Contains("Le matin"));

  Tap("notificationPreference/Header/Dropdown");
  // Items count from 0, so Item1 is Midday; what gets stored is the key, not the French text.
  Tap("notificationPreference/Header/Dropdown/List/Item1");
  EXPECT_EQ(option.LoadValue(), "Midday");
}

TEST_F(OptionRows, AStoredValueThatIsNoChoiceLeavesTheShownOneToBeStored) {
  GameOptionGeneric<std::string> stored("Gone", "Gone", "notificationPreference");
  // Adds a fixed list of choices to a plain string option and passes the rest on. It keeps a
  // reference, so the inner option has to outlive it.
  struct List final : IGameOptionList {
    explicit List(IGameOption<std::string>& inner) : inner(inner) {}
    std::string GetName() const override { return inner.GetName(); }
    std::string GetDefaultValue() const override { return inner.GetDefaultValue(); }
    void SaveValue(std::string value) override { inner.SaveValue(std::move(value)); }
    std::string LoadValue() const override { return inner.LoadValue(); }
    std::vector<std::string> GetListOptions() const override { return {"Morning", "Evening"}; }
    IGameOption<std::string>& inner;
  } option(stored);
  auto& row = Add<JV_OptionListGO>(OptionListTemplate, option);
  // "Gone" is not among the choices, so the first is shown, and Save then stores that one.
  EXPECT_EQ(row.dropDown->Value(), 0);
  row.Save();
  EXPECT_EQ(stored.LoadValue(), "Morning");
}

}  // namespace
}  // namespace Jorvane
