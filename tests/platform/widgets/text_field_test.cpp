/*
 * Checks typing, caret movement and the end of an edit in a text field. The fixture builds a field
 * from a label and a placeholder and taps it, so every test begins with the field being edited,
 * and collects the text reported at each end of an edit.
 */
#include "platform/widgets/text_field.h"

#include <gmock/gmock.h>

#include "platform/widgets/label.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using enum KeyInput;

class TextFieldTest : public WidgetTest {
 protected:
  static SceneObject& FieldTemplate(SceneObject& parent) {
    SceneObject& box = AddBox(parent, "Field", {0, 0, 200, 50});
    auto& field = box.Add<TextField>();
    field.label = box.AddChild("Text").Add<Label>(TextStyle{.wraps = false});
    field.label->Rect().Fill();
    field.placeholder = box.AddChild("Placeholder").Add<Label>();
    return box;
  }

  TextFieldTest() {
    field.onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
    Tap("Field");
  }

  RectF CaretOnScreen() const { return field.label->Object().Find("Caret")->Rect().WorldBounds(); }

  TextField& field = Instantiate<TextField>(FieldTemplate, canvas);
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, EditsWholeCharactersAndNeverReadsMarkup) {
  EXPECT_TRUE(Input::IsKeyboardWanted());
  Type("aé♠\r\xFF");
  // Delete at the end and Backspace at the start do nothing. The first Backspace takes what was
  // typed after the spade, Left and the second remove the é, and "a♠" remains.
  for (const KeyInput key : {Delete, Backspace, Left, Backspace, Home, Backspace}) Send(key);
  Type("<b>");
  // Delete now takes the "a" behind the typed tag. The line break typed next becomes a blank, as
  // the field has a single line.
  for (const KeyInput key : {Delete, End, Right}) Send(key);
  Type("!\n");
  EXPECT_EQ(field.Text(), "<b>♠! ");
  EXPECT_EQ(field.label->ShownText(), field.Text());
  EXPECT_FALSE(field.placeholder->Object().IsActive());
}

TEST_F(TextFieldTest, TheLimitCountsCharactersAndCutsOnlyWhatIsTyped) {
  field.characterLimit = 4;
  Type("éé");
  Send(Home);
  Type("abc");
  // Two places were free, so "c" is dropped and the text already there is kept, though each é
  // takes two bytes.
  EXPECT_EQ(field.Text(), "abéé");
}

TEST_F(TextFieldTest, EnterOrATouchElsewhereEndsTheEdit) {
  Type("a");
  Send(Enter);
  Type("lost");
  field.multiline = true;
  Tap({190, 25});
  // With several lines allowed, Enter adds a line break instead of ending the edit; the touch
  // outside ends it.
  Send(Enter);
  Tap({300, 300});
  EXPECT_THAT(ended, ElementsAre("a", "a\n"));
  EXPECT_FALSE(Input::IsKeyboardWanted());

  Tap("Field");
  field.Object().DestroyNow();
  Type("lost");
  EXPECT_FALSE(Input::IsKeyboardWanted());
}

TEST_F(TextFieldTest, TheCaretStaysInViewAndFollowsATap) {
  Type(std::string(60, 'w'));
  EXPECT_NEAR(CaretOnScreen().Max().x, 200, 0.1f);
  Send(Home);
  EXPECT_NEAR(CaretOnScreen().x, 0, 0.1f);
  Tap({100, 25});
  // The caret goes between two letters, so it lands near the finger rather than exactly under it.
  EXPECT_NEAR(CaretOnScreen().x, 100, 8);
}

}  // namespace
}  // namespace Jorvane
