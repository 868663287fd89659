/*
 * Turns game moments into analytics events with fixed names and parameters. Each event function
 * fills an `EventBuilder` and ends in `Send`, while the screen and user property calls go straight
 * to the analytics service. Nothing is stored here: level, mode and player values are read from
 * `DataManager` as the event is put together, so a call must come while they still describe the
 * moment it reports.
 */
#include "analytics/AnalyticsHelper.h"

#include "analytics/EventBuilder.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

namespace Lumo::Analytics::AnalyticsHelper
{
namespace
{

// Shared by the offer and the purchase of moves, which differ only in the event name, so the two
// can be compared parameter by parameter.
void SendMovesOffer(std::string_view name, int bonusMoves, int gold)
{
    EventBuilder(name).Level().Add("number_move", bonusMoves).Add("number_coins", gold).Player().Mode().Send();
}

// Shared by a loss and a win. All four values are plain ints, so swapped arguments compile and are
// reported under the wrong names.
void SendLevelEnd(std::string_view name, int shootedBalls, int score, int stars, int timePlayed)
{
    EventBuilder event(name);
    event.Level().Add("ball", shootedBalls).Add("score", score).Add("star", stars);
    event.Player().Add("time_play", timePlayed).Mode().Send();
}

} // namespace

void SetCurrentScreen(std::string_view screenName, std::string_view screenClass)
{
    Services::Analytics().SetCurrentScreen(screenName, screenClass);
}

void SetUserProperty(std::string_view key, std::string_view value)
{
    Services::Analytics().SetUserProperty(key, value);
}

void SetUserProperty(std::string_view key, int value)
{
    // The string made here picks the text overload, so 3 is set as "3" and the call does not
    // recurse.
    SetUserProperty(key, std::to_string(value));
}

void StartLevel()
{
    EventBuilder(Const::KEY_START_LEVEL).Level().Player().Mode().Send();
}

void StartEvent(std::string_view eventName)
{
    EventBuilder(Const::KEY_START_EVENT).Level().Add("event_name", eventName).Player().Send();
}

void OutOfMove(int bonusMoves, int gold)
{
    SendMovesOffer(Const::KEY_OUT_OF_MOVE, bonusMoves, gold);
}

void BuyMoves(int bonusMoves, int gold)
{
    SendMovesOffer(Const::KEY_BUY_MOVES, bonusMoves, gold);
}

void GameOver(int shootedBalls, int score, int gainedStar, int timePlayed)
{
    SendLevelEnd(Const::KEY_GAME_OVER, shootedBalls, score, gainedStar, timePlayed);
}

void Win(int shootedBalls, int score, int stars, int timePlayed)
{
    SendLevelEnd(Const::KEY_GAME_COMPLETE, shootedBalls, score, stars, timePlayed);
}

void Back(std::string_view screenName)
{
    EventBuilder(Const::KEY_BACK).Level().Add("screen", screenName).Player().Mode().Send();
}

// The level goes in through `AddNumber` and so stays an integer, where `Level` in `Back` adds it
// as text.
void BackFromMenu(std::string_view screenName)
{
    EventBuilder(Const::KEY_BACK)
        .AddNumber("level", DataManager::GetHighestLevel())
        .Add("screen", screenName)
        .Player()
        .Mode()
        .Send();
}

void Replay(std::string_view screen)
{
    EventBuilder(Const::KEY_REPLAY).Level().Add("screen", screen).Player().Mode().Send();
}

void Next()
{
    EventBuilder(Const::KEY_NEXT).Level().Player().Mode().Send();
}

void BuyBooster(std::string_view booster, int amount, int coinPrize, std::string_view action)
{
    EventBuilder event(Const::KEY_BUY_BOOSTER);
    event.Level().Add("item", booster).Add("action", action).Add("number_item", amount).Add("number_coin", coinPrize);
    event.Player().Mode().Send();
}

void UsedBooster(std::string_view booster)
{
    EventBuilder(Const::KEY_USED_BOOSTER).Level().Add("item", booster).Player().Mode().Send();
}

void RemoveAds(std::string_view type, std::string_view productId, int price)
{
    EventBuilder event(Const::KEY_IAP);
    event.Level().Add("type", type).Add("product_id", productId).Add("number", 0).Add("price", price);
    event.Player().Send();
}

// Carries no level or mode. Both lists arrive as ready text and are added unchanged.
void DailyGift(int currentDay, std::string_view amountList, std::string_view itemNameList)
{
    EventBuilder event(Const::KEY_DAILY_GIFT);
    event.Add("day", currentDay).Add("number", amountList).Add("item", itemNameList).Player().Send();
}

} // namespace Lumo::Analytics::AnalyticsHelper
