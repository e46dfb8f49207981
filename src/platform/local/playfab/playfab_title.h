#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/local/backend.h"
#include "platform/sdk/playfab.h"

namespace Jorvane::local {

// The server's side of the embedded PlayFab. It keeps the accounts, and serves from "playfab/":
//
//   catalogs/VERSION.json   a list of items; `CustomData` may be written as JSON rather than text
//   stores/ID.json          a list of item ids with their prices
//   title_data.json         key to text, or to JSON
//   leaderboards.json       statistic name to the entries of other players
class PlayFabTitle {
 public:
  static constexpr char kService[] = "playfab";

  // What any call below throws when it is against the rules.
  struct Refusal : std::runtime_error {
    Refusal(sdk::PlayFabErrorCode code, const std::string& message)
        : std::runtime_error(message), code(code) {}

    sdk::PlayFabErrorCode code;
  };

  explicit PlayFabTitle(std::shared_ptr<Backend> backend);

  bool HasSession() const { return !session_.empty(); }
  sdk::LoginResult Login(const sdk::LoginWithCustomIDRequest& request);

  // These are about the player who has logged in.
  std::string DisplayName() const { return Player().displayName; }
  void Rename(const std::string& name);
  std::vector<sdk::StatisticValue> Statistics(const std::vector<std::string>& names) const;
  void UpdateStatistics(const std::vector<sdk::StatisticValue>& statistics);
  sdk::GetUserDataResult UserData(const std::vector<std::string>& keys) const;
  void UpdateUserData(const std::map<std::string, std::string>& data);
  std::map<std::string, int> Balances() const { return Player().balances; }
  // `sign` is 1 or -1. A balance may go below 0.
  sdk::ModifyUserVirtualCurrencyResult ChangeBalance(const std::string& currency, int amount,
                                                     int sign);

  sdk::GetLeaderboardResult Leaderboard(const sdk::GetLeaderboardRequest& request) const;
  sdk::GetLeaderboardResult LeaderboardAroundPlayer(const std::string& statistic, int count) const;
  // Nobody has friends here, so this holds the player alone.
  sdk::GetLeaderboardResult FriendLeaderboard(const sdk::GetLeaderboardRequest& request) const;

  std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) const;
  std::vector<sdk::CatalogItem> Catalog(const std::string& version) const;
  std::vector<sdk::StoreItem> Store(const std::string& id) const;

 private:
  using Ranking = std::vector<sdk::PlayerLeaderboardEntry>;

  struct Account {
    std::string playFabId;
    std::string displayName;
    std::map<std::string, int> balances;
    std::map<std::string, int> statistics;
    std::map<std::string, std::string> data;
    JV_RECORD(Account, (playFabId), (displayName), (balances), (statistics), (data));
  };
  struct State {
    std::map<std::string, Account> accounts;  // by custom id
    JV_RECORD(State, (accounts));
  };

  const Account& Player() const { return state_.accounts.at(session_); }
  // A change that cannot be saved is not made.
  void Keep(const std::string& customId, Account account);
  std::map<std::string, Ranking> OtherPlayers() const;
  Ranking Ranked(const std::string& statistic) const;
  bool IsNameTaken(const std::string& name) const;

  std::shared_ptr<Backend> backend_;
  State state_;
  std::string session_;  // the custom id that has logged in
};

}  // namespace Jorvane::local
