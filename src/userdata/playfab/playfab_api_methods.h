#pragma once

#include "platform/formats/enum.h"

namespace Jorvane {

// Names a PlayFab operation in the log, for the loading prompt and in the events of `PF_Bridge`.
JV_ENUM(PlayFabAPIMethods, (Null), (GetPlayerProfile), (SubtractVirtualCurrency), (AddVitualCurrency), (Generic), (GenericLogin), (GenericCloudScript), (ExecuteCloudScript), (RegisterPlayFabUser), (LoginWithPlayFab), (LoginWithDeviceId), (LoginWithFacebook), (GetAccountInfo), (GetCDNConent), (GetTitleData), (GetEvents), (GetActiveEvents), (GetTitleNews), (GetCloudScriptUrl), (GetAllUsersCharacters), (GetCharacterData), (GetCharacterReadOnlyData), (GetPlayerStatistics), (GetCharacterStatistics), (GetPlayerLeaderboard), (GetFriendsLeaderboard), (GetMyPlayerRank), (GetUserData), (GetUserInventory), (GetOffersCatalog), (GetCatalogItems), (UpdatePlayerStatistics), (UpdateCharacterStatistics), (GetStoreItems), (GrantCharacterToUser), (DeleteCharacter), (UpdateDisplayName), (SendAccountRecoveryEmail), (SavePlayerInfo), (RetriveQuestItems), (RegisterForPush), (AddUsernamePassword), (LinkDeviceID), (LinkFacebookId), (LinkGameCenterId), (UnlinkAndroidDeviceID), (UnlinkIOSDeviceID), (UnlinkFacebookId), (UnlinkGameCenterId), (UnlockContainerItem), (UpdateUserData), (AddFriend), (RemoveFriend), (RedeemCoupon), (SetFriendTags), (GetFriendList), (GetCharacterLeaderboard), (GetLeaderboardAroundPlayer), (ConsumeOffer), (ConsumeItemUse), (UnlockContainer), (MakePurchase), (WritePlayerEvent, 63));

// A value's name is the name of the event that PlayFab is sent.
JV_ENUM(CustomEventTypes, (none), (Client_StoreVisit), (Client_FriendAdded));

}  // namespace Jorvane
