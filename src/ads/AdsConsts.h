#pragma once

#include <string_view>

/// The places in the game where an ad may appear. The ads rules decide which type of ad each one gets.
namespace Lumo::AdsConsts
{

inline constexpr std::string_view SCREEN_OUT_OF_MOVE = "out_of_move";
inline constexpr std::string_view SCREEN_RETRY_WITH_BOOSTER = "retry_with_booster";
inline constexpr std::string_view SCREEN_START_WITH_BOOSTER_AFTER_LOSE = "start_with_booster_lose";
inline constexpr std::string_view SCREEN_START_WITH_BOOSTER_SELECT_LEVEL = "start_with_booster_select_level";
inline constexpr std::string_view SCREEN_LOSE = "lose";
inline constexpr std::string_view SCREEN_WIN = "complete";
inline constexpr std::string_view SCREEN_CLOSE_GAME_COMPLETE = "close_game_complete";
inline constexpr std::string_view SCREEN_CLOSE_GAME_OVER = "close_game_over";
inline constexpr std::string_view SCREEN_LOST_FOCUS = "lost_focus";
inline constexpr std::string_view SCREEN_DOUBLE_DAILY_GIFT = "double_reward_daily_gift";
/// Followed by the name of an event.
inline constexpr std::string_view SCREEN_DOUBLE_REWARD_PREFIX = "double_reward_";
inline constexpr std::string_view SCREEN_BANNER = "bottom";

} // namespace Lumo::AdsConsts
