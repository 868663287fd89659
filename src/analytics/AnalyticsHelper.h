#pragma once

#include <string_view>

/// The game's named analytics events. For any other, use `EventBuilder`.
namespace Lumo::Analytics::AnalyticsHelper
{

inline constexpr auto APPLICATION_SCREEN_CLASS = "LumoActivity";

void SetCurrentScreen(std::string_view screenName, std::string_view screenClass = APPLICATION_SCREEN_CLASS);
void SetUserProperty(std::string_view key, std::string_view value);
void SetUserProperty(std::string_view key, int value);

void StartLevel();
void StartEvent(std::string_view eventName);
void OutOfMove(int bonusMoves, int gold);
void BuyMoves(int bonusMoves, int gold);
void GameOver(int shootedBalls, int score, int gainedStar, int timePlayed);
void Win(int shootedBalls, int score, int stars, int timePlayed);
void Back(std::string_view screenName);
/// The back key on a menu, which has no level of its own: it names the highest level reached.
void BackFromMenu(std::string_view screenName);
void Replay(std::string_view screen);
void Next();
void BuyBooster(std::string_view booster, int amount, int coinPrize, std::string_view action);
void UsedBooster(std::string_view booster);
void RemoveAds(std::string_view type, std::string_view productId, int price);
void DailyGift(int currentDay, std::string_view amountList, std::string_view itemNameList);

} // namespace Lumo::Analytics::AnalyticsHelper
