/*
 * Builds the survey window: the fixed controls, a masked strip for the pages, and a template for
 * each kind of page. `SurveyTemplate` makes no page itself but hands the page templates to
 * `JV_Survey` as functions. A page template in turn makes only the question and an empty list, and
 * leaves the template of its answers on the sheet component, which copies it in once the question
 * is known. The components find their parts through the references set here, so a new part has to
 * be wired up before its template returns.
 */
#include "content/localization/localized_button.h"
#include "platform/widgets/mask.h"
#include "screens/surveys/survey.h"
#include "ui/kit/choices.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

constexpr int kScores = 11;  // 0 to 10
constexpr int kGrades = 5;

// The question over a list of answers, as wide as the content of any sheet.
template <typename Sheet>
Sheet& SurveyPage(SceneObject& parent, std::string name) {
  // The margin on each side is half of what the content leaves over: a sheet of 400 with content
  // of 360 would get 20 left and right.
  const float side = (SheetWidth() - ContentWidth()) / 2;
  SceneObject& root = Column(parent, std::move(name), Space::Medium, {side, side, Space::Small, 0});
  auto& sheet = root.Add<Sheet>();
  sheet.question = Text(root, "Question", "", Type::Title.Sized(18).Centered());
  sheet.content = ScrollList(root, "Answers", Space::Small, {0, 0, Space::Tiny, Space::Gutter});
  return sheet;
}

// On a phone the scale takes two rows, 0 to 5 and 6 to 10.
SceneObject& ScoreScaleTemplate(SceneObject& parent) {
  constexpr float kSpacing = 6;
  // One row needs eleven cells and the ten gaps between them, so 60 units of the width go to
  // spacing alone.
  const bool oneRow = ContentWidth() >= kScores * kTouchTarget + (kScores - 1) * kSpacing;
  // In six columns, cells of 46 with five gaps of 6 come to 306 units.
  const float cell = oneRow ? kTouchTarget : 46;

  SceneObject& root = Column(parent, "Scale", Space::Small);
  // The group sits on the root, above the grid, so that one group joins the scores of both rows.
  // It must exist before the loop, which requires it for each toggle.
  root.Add<ToggleGroup>();
  SceneObject& grid = Group(root, "Scores");
  auto& layout =
      grid.Add<GridLayout>(oneRow ? kScores : 6, Vec2{cell, cell}, Vec2{kSpacing, kSpacing});
  layout.SetAlignment(Anchor::Top);
  for (int score = 0; score < kScores; ++score) {
    // Cells are made in the order of their scores, so a toggle's place in the grid is also its
    // score.
    SceneObject& cellObject = Group(grid, "Score" + std::to_string(score));
    auto& look = cellObject.Add<SurveyNPSToggle>();
    Image& face = Box(cellObject, "Face", Ink::Card, {.radius = Radius::Control});
    look.colorType =
        face.Object().Add<JV_ColorImage>(JV_Color::pwkGrey, JV_ColorVariant::variant_20);
    Label& number =
        PlainText(cellObject, "Number", Type::Heading.Centered(), Ink::Text, std::to_string(score));
    number.Rect().Fill();
    look.number = number.Object().Add<JV_ColorTextMesh>(JV_Color::textBlack);
    auto& toggle = cellObject.Add<Toggle>();
    AddTouchFeedback(toggle);
    toggle.SetGroup(root.Require<ToggleGroup>());
    look.toggle = toggle;
  }

  SceneObject& ends = Row(root, "Ends", Space::Small);
  Grow(Text(ends, "Low", "JV_Survey_NPS_Low", Type::Caption, Ink::Muted).Object(),
       Axis::Horizontal);
  Grow(Text(ends, "High", "JV_Survey_NPS_High", Type::Caption.Aligned(Anchor::Right), Ink::Muted)
           .Object(),
       Axis::Horizontal);
  return root;
}

// The mark, a radio button or a check box, is added when the question says which.
SceneObject& ChoiceTemplate(SceneObject& parent) {
  SceneObject& row = ListRow(parent, "Answer");
  // Only the text is wired here. `toggle` is still unset when this returns, so it must not be read
  // before the mark has been made.
  auto& answer = row.Add<SurveyDynamicAnswer>();
  answer.answerText = Text(row, "Text", "", Type::Body);
  // The text takes all the width left over, which holds the gap for the mark at the end of the
  // row.
  Grow(answer.answerText->Object(), Axis::Horizontal);
  Gap(row, 24);  // under the mark
  return row;
}

// Faces from glum to glad; a chosen one is a disc.
SceneObject& GradesTemplate(SceneObject& parent) {
  constexpr float kCell = 56;
  SceneObject& row = Row(parent, "Grades", Space::Small, {}, Anchor::Center);
  Wishes(row).FixHeight(kCell);
  auto& range = row.Add<SurveyRangeAnswer>();
  auto& group = row.Add<ToggleGroup>();
  for (int grade = 0; grade < kGrades; ++grade) {
    // The picture names count from 1 but the grades from 0: grade 0 shows "icons-grade1", and
    // "icons-grade1-on" while it is chosen.
    const std::string face = "icons-grade" + std::to_string(grade + 1);
    SceneObject& cell = Sized(Group(row, "Grade" + std::to_string(grade)), {kCell, kCell});
    // The picture is 44 wide in a cell of 56, so the cell has an image of its own to catch touches
    // that land beside the face.
    cell.Add<Image>().takesHits = true;
    ImageAB& picture = Icon(cell, "", Ink::Primary, 44);
    auto& toggle = cell.Add<Toggle>();
    AddTouchFeedback(toggle);
    toggle.SetGroup(group);
    // These four lists are read by the same index, the grade, so each pass must add exactly one
    // entry to each of them.
    range.toggles.emplace_back(toggle);
    range.pictures.emplace_back(picture);
    range.ABAdressOn.emplace_back("jorvane", face + "-on");
    range.ABAdressOff.emplace_back("jorvane", face);
  }
  return row;
}

SceneObject& FeedbackFieldTemplate(SceneObject& parent) {
  return InputField(parent, "Feedback", "JV_Survey_Feedback_Placeholder", 5).Object();
}

SceneObject& EmailFieldTemplate(SceneObject& parent) {
  return InputField(parent, "Email", "JV_Survey_Email_Placeholder").Object();
}

SceneObject& NPSSheetTemplate(SceneObject& parent) {
  auto& sheet = SurveyPage<JV_SurveySheetNPS>(parent, "ScorePage");
  sheet.AnswerTemplate = ScoreScaleTemplate;
  return sheet.Object();
}

SceneObject& DynamicSheetTemplate(SceneObject& parent) {
  auto& sheet = SurveyPage<JV_SurveySheetDynamic>(parent, "ChoicePage");
  sheet.AnswerTemplate = ChoiceTemplate;
  return sheet.Object();
}

SceneObject& RangeSheetTemplate(SceneObject& parent) {
  auto& sheet = SurveyPage<JV_SurveySheetRange>(parent, "GradePage");
  sheet.AnswerTemplate = GradesTemplate;
  return sheet.Object();
}

SceneObject& FeedbackSheetTemplate(SceneObject& parent) {
  auto& sheet = SurveyPage<JV_SurveySheetFeedback>(parent, "FeedbackPage");
  sheet.AnswerTemplate = FeedbackFieldTemplate;
  sheet.EmailTemplate = EmailFieldTemplate;
  return sheet.Object();
}

}  // namespace

SceneObject& SurveyTemplate(SceneObject& parent) {
  auto sheet = BottomSheet(parent, "SurveySheet", JV_ModalWindowBottomSheetType::MEDIUM);
  auto& survey = sheet.root.Add<JV_Survey>();
  survey.bottomSheet = sheet.window;
  sheet.window.txtTitle->Set("JV_Survey_Title");

  // Back sits in the corner across from the close button, and the page counter under the title.
  SceneObject& panel = *sheet.body.Parent();
  survey.PreviousButton = IconButton(panel, "Previous", "back", Ink::Muted);
  // Out of the panel's layout, the button keeps the corner position that is set next.
  Wishes(survey.PreviousButton->Object()).SetIgnored(true);
  survey.PreviousButton->Rect().Place(Anchor::TopLeft, {Space::Small, -Space::Small},
                                      {kTouchTarget, kTouchTarget});
  survey.FormTracker = PlainText(sheet.body, "FormTracker", Type::Caption.Centered(), Ink::Muted);
  // A fixed height keeps the pages below from shifting when the counter's text changes.
  Wishes(survey.FormTracker->Object()).FixHeight(Space::Gutter);

  SceneObject& view = Grow(Group(sheet.body, "Pages"), Axis::Vertical);
  // Hides the pages that lie to the side of the one in view, since the strip is wider than this
  // object once it holds several.
  view.Add<Mask>();
  SceneObject& strip = view.AddChild("Strip");
  // The strip is tied to the left edge and stretched to the view's height, with no width of its
  // own. The layout and the fitter below widen it to hold its pages side by side, and the left
  // pivot makes it grow to the right, so that the first page stays where it is.
  strip.Rect().SetAnchors({0, 0}, {0, 1}).SetPivot(Anchor::Left).SetSizeDelta({0, 0});
  strip.Add<HorizontalLayout>();
  strip.Add<SizeFitter>(Axis::Horizontal);
  // This is the strip and not the view around it: moving it slides the pages along while the mask
  // stays put.
  survey.SheetView = strip.Rect();
  survey.NPSSheetTemplate = NPSSheetTemplate;
  survey.DynamicSheetTemplate = DynamicSheetTemplate;
  survey.RangeSheetTemplate = RangeSheetTemplate;
  survey.FeedbackSheetTemplate = FeedbackSheetTemplate;

  survey.NextButton = WindowButton(sheet.window, "Next", "JV_Survey_Next");
  return sheet.root;
}

}  // namespace Jorvane
