// The three score sheets: a title between two arrows, the teams' names, and the lines.

#include <utility>

#include "game/sheets/end_round_sheet.h"
#include "game/sheets/score_line.h"
#include "game/sheets/sheet_pieces.h"
#include "game/sheets/sheet_templates.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/effects/panel_tweens.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/layout/screen_metrics.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

namespace {

using Sheet = UIAnalyticScorePopUp;

constexpr float kTitleHeight = 60;
constexpr float kTeamsHeight = 24;
// Room for two rows of buttons, the large one and the row below it, with the gaps around them.
constexpr float kButtonsHeight = Space::Small + 2 * kButtonHeight + Space::Medium + Space::Gutter;
constexpr float kWidestTable = 460;
constexpr float kColumnWidth = 88;

// The lines, from the top. The summary leaves out the four before the total.
constexpr struct {
  Sheet::Line line;
  // Names the line's object and also ends the key of its caption.
  const char* name;
} kLines[] = {{Sheet::Tricks, "Tricks"}, {Sheet::Points, "Points"},
              {Sheet::NilPoints, "Nil"}, {Sheet::Penalty, "Penalty"},
              {Sheet::Bags, "Bags"},     {Sheet::TotalBags, "TotalBags"},
              {Sheet::Total, "Total"}};
// The details must stay together in kLines: places 2 to 5 are Nil, Penalty, Bags and TotalBags.
// That leaves 7 - 4 = 3 lines for the summary.
constexpr int kFirstDetail = 2;
constexpr int kDetails = 4;
constexpr int kSummaryLines = Sheet::LineCount - kDetails;

// On a short screen the summary must leave room for an ad above it.
float LineHeight() {
  // The three summary lines take 102 points on a short screen and 126 on others.
  return ScreenSize().y < 740 ? 34 : 42;
}

float SideMargin() {
  // Keeps the table from growing past 460: a sheet 700 wide leaves 120 on each side. A narrow
  // sheet falls back to the gutter.
  return std::max(Space::Gutter, (SheetWidth() - kWidestTable) / 2);
}

int SheetHeight(int lines, float foot) {
  // Three lines of 42 make 60 + 24 + 126 = 210, before the foot and the unsafe strip at the bottom
  // are added.
  return static_cast<int>(kTitleHeight + kTeamsHeight + static_cast<float>(lines) * LineHeight() +
                          foot + UnsafeBottom());
}

// A band of `count` lines that starts `first` lines below the parent's top.
LayoutRect& SpanLines(SceneObject& object, int first, int count) {
  // With lines of 42, `first` 2 and `count` 4 give a band 168 tall that starts 84 down.
  return object.Rect().Dock(Anchor::Top, static_cast<float>(count) * LineHeight(),
                            {.top = static_cast<float>(first) * LineHeight()});
}

Button& HeaderButton(Sheet& sheet, const char* name, const char* icon, Vec2 anchor, float x) {
  Button& button = IconButton(sheet.panel->Object(), name, icon, Ink::Primary);
  // Keeps the panel's layout from moving the button, which is placed by hand on the next line.
  Wishes(button.Object()).SetIgnored(true);
  button.Rect().Place(anchor, {x, -Space::Small}, {kTouchTarget, kTouchTarget});
  return button;
}

void AddTitle(Sheet& sheet) {
  constexpr float kArrowX = 92;
  // The window's own title doubles as the round's title, so UpdateTitle writes straight into it.
  sheet.round = sheet.txtTitle;
  Font font = Type::Title.Centered().OneLine();
  // Ends the text at the inner edges of the arrows, whose middles lie 92 from the centre. Arrows
  // 44 wide would leave it 70 on either side.
  const float side = SheetWidth() / 2 - kArrowX + kTouchTarget / 2;
  font.margins = {side, side, Space::Small, Space::Gutter};
  sheet.round->Object().Require<Label>().SetStyle(font);

  sheet.winningScoreText =
      Text(sheet.round->Object(), "WinningScore", "", Type::Caption.Centered(), Ink::Muted);
  sheet.winningScoreText->Rect().Dock(Anchor::Bottom, 18, {.bottom = Space::Tiny});

  sheet.leftArrowBtn = HeaderButton(sheet, "PreviousPage", "left", Anchor::Top, -kArrowX);
  sheet.leftArrowBtn->onClick.Subscribe(sheet, &Sheet::OnPreviousPage);
  sheet.rightArrowBtn = HeaderButton(sheet, "NextPage", "right", Anchor::Top, kArrowX);
  sheet.rightArrowBtn->onClick.Subscribe(sheet, &Sheet::OnNextPage);

  // The sheets bring their own ways to unfold.
  sheet.btnExpand->Object().SetActive(false);
  // The sheet's reference is cleared along with hiding the shadow, so the sheet no longer has it
  // to work with.
  std::exchange(sheet.topShadow, nullptr)->Object().SetActive(false);
}

SceneObject& TableRow(SceneObject& parent, std::string name) {
  return Row(parent, std::move(name), 0, {Space::Large, Space::Tiny, 0, 0});
}

SceneObject& TeamColumn(SceneObject& row, int team) {
  SceneObject& cell = Row(row, team == 0 ? "Us" : "Them", 0, {}, Anchor::Center);
  return Wishes(cell).FixWidth(kColumnWidth).Object();
}

void AddTeamNames(SceneObject& body) {
  SceneObject& row = Wishes(TableRow(body, "Teams")).FixHeight(kTeamsHeight).Object();
  // Takes up the width that the caption takes in a score line, so the names stand above their
  // columns of figures.
  Spring(row);
  for (int team = 0; team < kTeams; ++team) {
    SceneObject& cell = TeamColumn(row, team);
    Sized(Box(cell, "Dot", TeamPaint(team), {.radius = Shape::kRound}).Object(), {8, 8});
    Gap(cell, 6);
    Text(cell, "Name", TeamNameKey(team), Type::Caption.Weighted(FontWeight::Bold).OneLine());
  }
}

UIScoreLine& AddLine(SceneObject& parent, const std::string& name, Font font, Paint paint) {
  SceneObject& row = TableRow(parent, name);
  Grow(Text(row, "Caption", "GM_ScorePopUp_Line_" + name, font.OneLine(), paint).Object(),
       Axis::Horizontal);

  auto& line = row.Add<UIScoreLine>();
  Font figures = font.Sized(font.size + 2).Centered();
  figures.wraps = false;
  const auto addCell = [&](int team, Ref<LayoutElement>& spacer, Ref<Label>& value,
                           Ref<Label>& note) {
    SceneObject& cell = TeamColumn(row, team);
    // The spacer comes before the value and the note after it. SetPenalty gives the spacer the
    // note's width, which keeps the value centred.
    spacer = Wishes(Group(cell, "Spacer"));
    value = PlainText(cell, "Value", figures, paint);
    note = PlainText(cell, "Note", figures, paint);
  };
  // Team 0 fills the "player" fields and team 1 the "bot" ones, the same order in which
  // UpdateTable passes its texts.
  addCell(0, line.emptySpacePlayer, line.playerScore, line.penaltyPlayer);
  addCell(1, line.emptySpaceBot, line.botScore, line.penaltyBot);
  return line;
}

// What the end sheets fold and unfold.
struct Table {
  SceneObject& card;
  SceneObject& rule;
  SceneObject& details;
  SceneObject& total;
};

// Builds the sheet with all its lines showing.
Table AddTable(Sheet& sheet, SceneObject& body) {
  AddTitle(sheet);
  body.Require<VerticalLayout>().SetPadding(Padding::Symmetric(SideMargin(), 0));
  AddTeamNames(body);
  SceneObject& lines = Grow(Group(body, "Lines"), Axis::Vertical);
  lines.Rect().SetPivot(Anchor::Top);

  SceneObject& card = Box(lines, "Paper", Ink::Card, {.radius = Radius::Control}).Object();
  // The paper starts behind all seven lines; MakeFoldable later shortens it to the summary.
  SpanLines(card, 0, Sheet::LineCount);
  SceneObject& details = Box(lines, "Details", Ink::Text.Faded(0.03f)).Object();
  SpanLines(details, kFirstDetail, kDetails);
  // Clips the detail lines, so they vanish as the band's height shrinks to nothing.
  details.Add<Mask>();
  SceneObject& rule = Box(lines, "Rule", Ink::Hairline).Object();
  rule.Rect().Dock(Anchor::Top, 1, {.top = kFirstDetail * LineHeight()});

  for (int place = 0; const auto& [line, name] : kLines) {
    const bool isDetail = place >= kFirstDetail && place < kFirstDetail + kDetails;
    UIScoreLine& view =
        isDetail
            ? AddLine(details, name, Type::Caption, Ink::Muted)
            : AddLine(lines, name, line == Sheet::Total ? Type::Heading : Type::Body, Ink::Text);
    // A detail line's parent is the band, so its place counts from there: Bags, fifth in the
    // table, is at 4 - 2 = 2.
    SpanLines(view.Object(), isDetail ? place - kFirstDetail : place, 1);
    // Stored by Line, not by place, because the sheet looks its lines up by that enum.
    sheet.linesPool[line] = view;
    ++place;
  }

  SceneObject& total = sheet.linesPool[Sheet::Total]->Object();
  Background(total, {JV_Color::primary, JV_ColorVariant::variant_20}, {.radius = Radius::Control});
  return {card, rule, details, total};
}

// Unfolded, the object is as tall as it is now. It starts folded.
TweenRectSize& Folding(SceneObject& object, float foldedHeight, float duration) {
  auto& tween = object.Add<TweenRectSize>();
  tween.duration = duration;
  // The full height must be read before SetHeight below folds the object, or both ends of the
  // tween would be the same.
  tween.toSize = {-1, object.Rect().Height()};
  tween.fromSize = {-1, foldedHeight};
  object.Rect().SetHeight(foldedHeight);
  return tween;
}

void MakeFoldable(UIEndRoundScorePopUp& sheet, const Table& table) {
  // One duration for all four tweens, taken from the sheet's slide, so that the parts move in step
  // with it. It is copied here, so a later change to slideDuration doesn't reach them.
  const float duration = sheet.slideDuration;
  // With lines of 42 the paper goes between 3 * 42 = 126 and 7 * 42 = 294.
  sheet.backgroundOfScoreLines = Folding(table.card, kSummaryLines * LineHeight(), duration);
  sheet.topbackgroundOfScoreLines = Folding(table.rule, 0, duration);
  sheet.bottombackgroundOfScoreLines = Folding(table.details, 0, duration);

  sheet.totalScoreLineTween = table.total.Add<TweenPosition>();
  sheet.totalScoreLineTween->duration = duration;
  // This tween runs the other way round from the size tweens: `from` is the unfolded place and
  // `to` the folded one. It must be read first, because SpanLines on the next line moves the total
  // up to the third place.
  sheet.totalScoreLineTween->fromPosition = table.total.Rect().LocalPosition();
  sheet.totalScoreLineTween->toPosition = SpanLines(table.total, kFirstDetail, 1).LocalPosition();

  // Both buttons take the same spot and call the same handler; they differ in their icon.
  sheet.expandButton = HeaderButton(sheet, "ShowDetails", "up", Anchor::TopLeft, Space::Small);
  sheet.minimizeButton = HeaderButton(sheet, "HideDetails", "down", Anchor::TopLeft, Space::Small);
  for (const Ref<Button>& button : {sheet.expandButton, sheet.minimizeButton}) {
    button->onClick.Subscribe(sheet, &Sheet::OnExpandClicked);
    Image& disc = Box(button->Object(), "Disc", Ink::PrimarySoft, {.radius = Shape::kRound});
    disc.Rect().Fill(Padding::All(6));
    // The disc is added after the icon and would otherwise cover it.
    disc.Object().SendToBack();
  }
}

class FadesIn : public FadeGroup {
  void OnEnable() override {
    // Starts from clear each time the object is enabled, so the fade plays again on every showing.
    SetAlpha(0);
    tween::Fade(*this, 1, 0.35f);
  }
};

// The ad lies over the table, so the table's controls go out of reach. The top bar's do not.
void ShadeTable(SceneObject& content) {
  Image& shade = Box(content, "Shade", Ink::Backdrop.Faded(0.7f));
  shade.takesHits = true;
  shade.Rect().Fill({.top = UnsafeTop() + Common::GetTopMenuHeightInPoints()});
  shade.Object().Add<FadesIn>();
  // Behind the rest of the content, so that the shade darkens the table and not the sheet.
  shade.Object().SendToBack();
}

template <typename Window>
struct EndSheet {
  Window& sheet;
  // Has no handler yet: each template subscribes its own.
  Button& mainButton;
};

// A summary with one large button, and under it a row that starts with the restart button.
template <typename Window>
EndSheet<Window> BuildEndSheet(SceneObject& parent, const char* name, MrecPlacement placement,
                               const std::string& mainButton) {
  auto [root, sheet, body] =
      SlidingSheet<Window>(parent, name, SheetHeight(kSummaryLines, kButtonsHeight),
                           SheetHeight(Sheet::LineCount, kButtonsHeight));
  sheet.showMrec = true;
  sheet.placement = placement;
  // Relies on SlidingSheet having made a child called "Content".
  ShadeTable(*root.Find("Content"));
  // AddTable has to finish first: folding reads the unfolded heights and the total's unfolded
  // position from what it built.
  MakeFoldable(sheet, AddTable(sheet, body));

  // The name also ends the caption's key, so "NextRound" uses GM_ScorePopUp_Button_NextRound.
  Button& main = TextButton(body, mainButton, "GM_ScorePopUp_Button_" + mainButton);
  Padding padding = sheet.buttonsParent->GetPadding();
  // Gives the buttons the table's side margins, so their edges line up.
  padding.left = padding.right = SideMargin();
  sheet.buttonsParent->SetPadding(padding);
  WithRestartPrice(
      WindowButton(sheet, "RestartRound", "GM_ScorePopUp_Button_Restart", ButtonLook::Secondary),
      Ink::Primary)
      .onClick.Subscribe(sheet, &Window::OnClickRestart);
  return {sheet, main};
}

}  // namespace

SceneObject& GameScoreSheetTemplate(SceneObject& parent) {
  // No fold is built here: the collapsed height is 0, and open it has all seven lines.
  auto [root, sheet, body] = SlidingSheet<Sheet>(parent, "GameScoreSheet", 0,
                                                 SheetHeight(Sheet::LineCount, Space::Gutter));
  AddTable(sheet, body);
  sheet.btnClose->Object().SetActive(true);
  return root;
}

SceneObject& EndRoundSheetTemplate(SceneObject& parent) {
  using Window = UIEndRoundScorePopUp;
  auto [sheet, nextRound] =
      BuildEndSheet<Window>(parent, "EndRoundSheet", MrecPlacement::roundEnded, "NextRound");
  nextRound.onClick.Subscribe(sheet, &Window::OnClickContinue);
  // Joins the row after the restart button, which BuildEndSheet has already added.
  WindowButton(sheet, "NewGame", "GM_ScorePopUp_Button_NewGame", ButtonLook::Secondary)
      .onClick.Subscribe(sheet, &Window::OnClickNewGame);
  HeaderButton(sheet, "InviteFriends", "invitefriends", Anchor::TopRight, -Space::Small)
      .onClick.Subscribe(sheet, &Window::OnClickInviteFriend);
  return sheet.Object();
}

SceneObject& EndOfGameSheetTemplate(SceneObject& parent) {
  using Window = UIEndOfGameScorePopUp;
  auto [sheet, newGame] =
      BuildEndSheet<Window>(parent, "EndOfGameSheet", MrecPlacement::gameEnded, "NewGame");
  newGame.onClick.Subscribe(sheet, &Window::OnClickNewGame);
  // The large button already starts a new game, so the invitation takes the second place in the
  // row. The corner it has on the other end sheet holds the gem here.
  WindowButton(sheet, "InviteFriends", "GM_ScorePopUp_Button_Invite", ButtonLook::Secondary)
      .onClick.Subscribe(sheet, &Window::OnClickInviteFriend);

  SceneObject& gem = GemIcon(sheet.panel->Object()).Object();
  // Placed by hand in the corner, so the panel's layout must leave it alone.
  Wishes(gem).SetIgnored(true);
  gem.Rect().Place(Anchor::TopRight, {-Space::Large, -Space::Large}, {30, 30});
  sheet.diamondImage = gem;
  return sheet.Object();
}

}  // namespace Spades
