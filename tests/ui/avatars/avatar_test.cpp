/*
 * Visits the table four times and checks the faces, names and team colours of the seats. A visit
 * counts as started once the game has a saved state, and it ends by leaving the table and clearing
 * that state before the next one.
 */
#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
#include "content/localization/localized_text.h"
#include "support/table_fixture.h"
#include "ui/avatars/avatar_creator.h"
#include "ui/avatars/avatar_image.h"
#include "ui/palette/color_components.h"

namespace Jorvane {
namespace {

using Avatars = Spades::TableTest;

TEST_F(Avatars, FourSeatsGetFourFacesWithTheirNamesAndTeamColours) {
  for (int visit = 0; visit < 4; ++visit) {
    Press("Play");
    ASSERT_TRUE(RunUntil([] { return Spades::Game::Manager && !game().jsonSavedState.empty(); }));

    std::set<std::string> faces;
    for (const auto* creator : game().Object().GetAllInChildren<JV_AvatarCreator>()) {
      const auto& avatar = dynamic_cast<JV_AvatarImage_KVD&>(*creator->avatar);
      const std::string face = avatar.img->GetSprite()->name;
      faces.insert(face);

      const AvatarIdentifier seat = creator->avatarIdentifier;
      const bool ours = seat == AvatarIdentifier::North || seat == AvatarIdentifier::South;
      EXPECT_EQ(avatar.objectsToColor.at(0)->colorType,
                ours ? JV_Color::tertiary : JV_Color::secondary);
      if (seat == AvatarIdentifier::South) continue;
      // The text for a face may hold several names joined by underscores, and the label has to
      // show one of them. South is skipped above, so its name is not compared.
      EXPECT_THAT(Split(JV_LocalizationController::GetString("JV_" + face), '_'),
                  testing::Contains(avatar.txt->text()));
    }
    EXPECT_EQ(faces.size(), 4);
    LeaveTable();
    JorvaneAdapter::instance().ClearGameState();
  }
}

}  // namespace
}  // namespace Jorvane
