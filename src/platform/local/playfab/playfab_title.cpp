#include "platform/local/playfab/playfab_title.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/formats/strings.h"
#include "platform/widgets/text/utf8.h"

namespace Jorvane::local {
namespace {

using enum sdk::PlayFabErrorCode;
using Entry = sdk::PlayerLeaderboardEntry;

constexpr char kPrimaryCatalog[] = "Main";
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 25;

bool IsAskedFor(const std::vector<std::string>& keys, const std::string& key) {
  return keys.empty() || std::ranges::find(keys, key) != keys.end();
}

std::string AsText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : JsonText(value);
}

sdk::GetLeaderboardResult Page(const std::vector<Entry>& ranking, int first, int count) {
  auto page = ranking | std::views::drop(std::max(first, 0)) | std::views::take(std::max(count, 0));
  return {{page.begin(), page.end()}};
}

}  // namespace

PlayFabTitle::PlayFabTitle(std::shared_ptr<Backend> backend)
    : backend_(std::move(backend)), state_(backend_->LoadState<State>(kService)) {}

void PlayFabTitle::Keep(const std::string& customId, Account account) {
  State next = state_;
  next.accounts[customId] = std::move(account);
  backend_->SaveState(kService, next);
  state_ = std::move(next);
}

sdk::LoginResult PlayFabTitle::Login(const sdk::LoginWithCustomIDRequest& request) {
  if (request.TitleId.empty()) throw Refusal(InvalidTitleId, "The title id is missing");
  if (request.CustomId.empty()) throw Refusal(InvalidParams, "The custom id is missing");

  const bool isNew = !state_.accounts.contains(request.CustomId);
  if (isNew) {
    if (!request.CreateAccount) throw Refusal(AccountNotFound, "There is no such account");
    Keep(request.CustomId, {.playFabId = fmt::format("10CA1{:011X}", state_.accounts.size() + 1)});
  }
  session_ = request.CustomId;
  return {Player().playFabId, isNew};
}

bool PlayFabTitle::IsNameTaken(const std::string& name) const {
  for (const auto& [customId, account] : state_.accounts) {
    if (customId != session_ && EqualsIgnoreCase(account.displayName, name)) return true;
  }
  for (const auto& [statistic, entries] : OtherPlayers()) {
    for (const Entry& entry : entries) {
      if (EqualsIgnoreCase(entry.DisplayName, name)) return true;
    }
  }
  return false;
}

void PlayFabTitle::Rename(const std::string& name) {
  const std::size_t length = DecodeUtf8(name).size();
  if (length < kShortestName || length > kLongestName) {
    throw Refusal(InvalidParams,
                  fmt::format("A name has {} to {} characters", kShortestName, kLongestName));
  }
  if (IsNameTaken(name)) throw Refusal(NameNotAvailable, "The name is taken");

  Account player = Player();
  player.displayName = name;
  Keep(session_, std::move(player));
}

std::vector<sdk::StatisticValue> PlayFabTitle::Statistics(
    const std::vector<std::string>& names) const {
  std::vector<sdk::StatisticValue> found;
  for (const auto& [name, value] : Player().statistics) {
    if (IsAskedFor(names, name)) found.push_back({name, value});
  }
  return found;
}

void PlayFabTitle::UpdateStatistics(const std::vector<sdk::StatisticValue>& statistics) {
  Account player = Player();
  for (const auto& [name, value] : statistics) player.statistics[name] = value;
  Keep(session_, std::move(player));
}

sdk::GetUserDataResult PlayFabTitle::UserData(const std::vector<std::string>& keys) const {
  sdk::GetUserDataResult found;
  for (const auto& [key, value] : Player().data) {
    if (IsAskedFor(keys, key)) found.Data[key] = {value};
  }
  return found;
}

void PlayFabTitle::UpdateUserData(const std::map<std::string, std::string>& data) {
  Account player = Player();
  for (const auto& [key, value] : data) player.data[key] = value;
  Keep(session_, std::move(player));
}

sdk::ModifyUserVirtualCurrencyResult PlayFabTitle::ChangeBalance(const std::string& currency,
                                                                 int amount, int sign) {
  if (amount < 0) throw Refusal(InvalidParams, "The amount is negative");
  Account player = Player();
  const std::int64_t balance =
      std::int64_t{player.balances[currency]} + std::int64_t{sign} * amount;
  if (!std::in_range<int>(balance)) throw Refusal(InvalidParams, "The balance is out of range");

  player.balances[currency] = static_cast<int>(balance);
  Keep(session_, std::move(player));
  return {.BalanceChange = sign * amount, .Balance = static_cast<int>(balance)};
}

std::map<std::string, PlayFabTitle::Ranking> PlayFabTitle::OtherPlayers() const {
  return FromJson<std::map<std::string, Ranking>>(
      backend_->ReadMergedJson("playfab/leaderboards.json"));
}

PlayFabTitle::Ranking PlayFabTitle::Ranked(const std::string& statistic) const {
  Ranking ranking = OtherPlayers()[statistic];
  for (const auto& [customId, account] : state_.accounts) {
    if (!account.statistics.contains(statistic)) continue;
    ranking.push_back({.PlayFabId = account.playFabId,
                       .DisplayName = account.displayName,
                       .StatValue = account.statistics.at(statistic)});
  }
  std::ranges::sort(ranking, [](const Entry& a, const Entry& b) {
    return a.StatValue != b.StatValue ? a.StatValue > b.StatValue : a.PlayFabId < b.PlayFabId;
  });
  for (int position = 0; Entry & entry : ranking) entry.Position = position++;
  return ranking;
}

sdk::GetLeaderboardResult PlayFabTitle::Leaderboard(
    const sdk::GetLeaderboardRequest& request) const {
  return Page(Ranked(request.StatisticName), request.StartPosition, request.MaxResultsCount);
}

sdk::GetLeaderboardResult PlayFabTitle::LeaderboardAroundPlayer(const std::string& statistic,
                                                                int count) const {
  const Ranking ranking = Ranked(statistic);
  // A player without a value stands below the last entry.
  const auto own = std::ranges::find(ranking, Player().playFabId, &Entry::PlayFabId);
  const auto first = std::min(own - ranking.begin() - count / 2, std::ssize(ranking) - count);
  return Page(ranking, static_cast<int>(first), count);
}

sdk::GetLeaderboardResult PlayFabTitle::FriendLeaderboard(
    const sdk::GetLeaderboardRequest& request) const {
  Ranking ranking = Ranked(request.StatisticName);
  std::erase_if(ranking, [&](const Entry& entry) { return entry.PlayFabId != Player().playFabId; });
  for (Entry& own : ranking) own.Position = 0;
  return Page(ranking, request.StartPosition, request.MaxResultsCount);
}

std::map<std::string, std::string> PlayFabTitle::TitleData(
    const std::vector<std::string>& keys) const {
  std::map<std::string, std::string> found;
  const Json served = backend_->ReadMergedJson("playfab/title_data.json");
  for (const auto& member : served.items()) {
    if (IsAskedFor(keys, member.key())) found[member.key()] = AsText(member.value());
  }
  return found;
}

std::vector<sdk::CatalogItem> PlayFabTitle::Catalog(const std::string& version) const {
  Json items = backend_->ReadJson(
      fmt::format("playfab/catalogs/{}.json", version.empty() ? kPrimaryCatalog : version));
  for (Json& item : items) {
    if (item.contains("CustomData") && item["CustomData"].is_object()) {
      item["CustomData"] = JsonText(item["CustomData"]);
    }
  }
  return FromJson<std::vector<sdk::CatalogItem>>(items);
}

std::vector<sdk::StoreItem> PlayFabTitle::Store(const std::string& id) const {
  const Json items = backend_->ReadJson(fmt::format("playfab/stores/{}.json", id));
  if (items.is_null()) throw Refusal(StoreNotFound, "There is no store " + id);
  return FromJson<std::vector<sdk::StoreItem>>(items);
}

}  // namespace Jorvane::local
