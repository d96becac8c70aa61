#pragma once

#include <array>
#include <string_view>

// Configuration of the platform services: the games service's achievement
// and leaderboard identifiers and the ad units. The desktop stand-ins accept
// any identifier; a phone build puts its console's values here.

namespace konfiguracija {

// Achievements by index: 10th, 20th and 30th food, five revive videos, the
// three-food theme, fifty tail-eating games, 300 coins earned.
inline constexpr std::array<std::string_view, 7> kAchIDs = {
    "MWach0000000000000", "MWach0000000000001", "MWach0000000000002", "MWach0000000000003",
    "MWach0000000000004", "MWach0000000000005", "MWach0000000000006",
};

// What the counted achievements count to: revive videos watched, games in
// which the snake bit its own tail, coins earned in all.
inline constexpr int kVideaZaDostignuce = 5;
inline constexpr int kRepovaZaDostignuce = 50;
inline constexpr int kZaradeZaDostignuce = 300;

// One leaderboard per theme index.
inline constexpr std::array<std::string_view, 4> kLeaderBoardIds = {
    "MWlb00000000000000",
    "MWlb00000000000001",
    "MWlb00000000000002",
    "MWlb00000000000003",
};

// Ad units: banner, interstitial, rewarded video; and the application.
inline constexpr std::string_view kBannerAdUnitId = "ca-app-pub-0000000000000000/0000000001";
inline constexpr std::string_view kInterAdUnitId = "ca-app-pub-0000000000000000/0000000002";
inline constexpr std::string_view kVideoAdUnitId = "ca-app-pub-0000000000000000/0000000003";
inline constexpr std::string_view kAdAppId = "ca-app-pub-0000000000000000~0000000000";

}  // namespace konfiguracija
