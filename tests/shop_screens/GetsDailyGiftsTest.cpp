#include "core/Const.h"
#include "core/DataManager.h"
#include "shop_screens/ShopScenario.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

class GetsDailyGifts : public ShopScenario
{
protected:
    static constexpr auto POPUP = "Popup_DailyRewards";
    static constexpr int DAY = 24 * 3600;

    /// Day 1 gives 7 coins and a rainbow, days 2 to 5 give 9 coins.
    void Calendar(std::string_view bonuses = R"({"day": 3, "items": [{"type": "coin", "number": 40}]})")
    {
        data.Write("Config/DailyRewardedConfig.json", fmt::format(R"({{"daily_gift": {{"data": [
            {{"day": "1", "items": [{{"type": "coin", "number": 7}}, {{"type": "rainbow", "number": 1}}]}},
            {{"day": "2,3,4,5", "items": [{{"type": "coin", "number": 9}}]}}]}}, "bonus": {{"data": [{}]}}}})",
                                                                  bonuses));
    }

    /// The first run, in which level 1 is won, and the next start.
    void BeginCalendar()
    {
        Do(R"(set {"SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT": 1})");
        VisitMap();
        EXPECT_EQ(Popup(), "") << "no gift in the first run";
        DataManager::firstTimeOpen = false; // All that a later start changes; a process can start only one game.
        ComeBackAfter(0);
    }

    void ComeBackAfter(long long seconds)
    {
        Do(fmt::format("clock {}", seconds));
        VisitMap();
    }

    /// Gives the day that the gift was reported for.
    int Take(std::string_view command = "press Claim")
    {
        const std::size_t before = Sent("daily_gift").size();
        Do(command);
        LetRewardsLand();
        EXPECT_EQ(Popup(), "");
        const std::vector<Json> reports = Sent("daily_gift");
        EXPECT_EQ(reports.size(), before + 1);
        return reports.empty() ? 0 : reports.back()["day"].Int();
    }

    void WatchVideo()
    {
        Do("press Double");
        Do("wait 6");
        Do("press Close");
        Do("wait 3");
    }
};

TEST_F(GetsDailyGifts, OneADayUntilADayIsSkipped)
{
    Calendar();
    BeginCalendar();
    EXPECT_TRUE(ShowsExactly("Day 1") && ShowsExactly("7") && ShowsExactly("x1") && ShowsExactly("1/3"));
    Choose("Double");
    Choose("Skip");
    Do("wait 3");
    EXPECT_TRUE(ShowsExactly("7"));
    WatchVideo();
    EXPECT_TRUE(ShowsExactly("14") && ShowsExactly("x2"));
    EXPECT_FALSE(Offers("Double"));
    EXPECT_EQ(Take(), 1);
    EXPECT_EQ(Gold(), 14);
    EXPECT_EQ(Rainbows(), 2);

    ComeBackAfter(3600);
    EXPECT_EQ(Popup(), "");
    ComeBackAfter(DAY);
    EXPECT_EQ(Take("press Close"), 2);
    EXPECT_EQ(Gold(), 23);
    ComeBackAfter(2 * DAY);
    EXPECT_EQ(Take("back"), 1);
    EXPECT_EQ(Gold(), 30);
}

// Only a gift that has been granted uses the day up: one on show when the game ends waits for the next start.
TEST_F(GetsDailyGifts, AGiftOnShowWhenTheGameEndsIsOfferedAgain)
{
    Calendar();
    BeginCalendar();
    ASSERT_EQ(Popup(), POPUP);
    ComeBackAfter(60);
    ASSERT_EQ(Popup(), POPUP);
    EXPECT_TRUE(ShowsExactly("7") && ShowsExactly("1/3"));
    EXPECT_EQ(Take(), 1);
    EXPECT_EQ(Gold(), 7);

    ComeBackAfter(3600);
    EXPECT_EQ(Popup(), "");
    ComeBackAfter(DAY);
    EXPECT_EQ(Take(), 2);
}

TEST_F(GetsDailyGifts, TheBonusComesWithTheGiftAndCanBeDoubledToo)
{
    Calendar(R"({"day": 1, "items": [{"type": "coin", "number": 40}]})");
    BeginCalendar();
    Do("wait 5");
    WatchVideo();
    EXPECT_TRUE(ShowsExactly("80"));

    // A popup that pushes in costs the player nothing, and the one that waits behind is not closed with the gift.
    ScreenManager& popups = *GlobalUIManager::Instance().PopupManager();
    popups.AddPopup(Const::POPUP_NO_CONNECTION, PopupAction::FORCE);
    popups.AddPopup(Const::POPUP_REMOVE_ADS);
    Do("until popup No Connection Popup");
    Do("back");
    Do("wait 6");
    EXPECT_FALSE(Offers("Double"));

    Do("press Collect");
    Do("back");
    Do("until popup Popup_RemoveAds");
    LetRewardsLand();
    EXPECT_EQ(Popup(), "Popup_RemoveAds");
    EXPECT_EQ(Gold(), 94);
    EXPECT_EQ(Sent("daily_gift").size(), 1u);
}

TEST_F(GetsDailyGifts, WithNoBonusListedAndNoVideoReady)
{
    Calendar("");
    data.Write("Config/AdsConfig.json", R"({"ad_config": [
        {"type": "rewarded", "state": 1, "loop": 1, "priority": "aster", "screen": "out_of_move", "ignore_level": ""}]})");
    BeginCalendar();
    EXPECT_FALSE(Offers("Double"));
    EXPECT_EQ(Take(), 1);
}

TEST_F(GetsDailyGifts, ASavedBonusPastTheListsEndMeansTheLast)
{
    Calendar();
    Do(R"(set {"DAILY_BONUS_DAY ": 8})");
    BeginCalendar();
    EXPECT_TRUE(ShowsExactly("1/3"));
}

TEST_F(GetsDailyGifts, NewYearsMorningIsTheNextDay)
{
    constexpr int TO_NEW_YEARS_EVE = 361 * DAY + 11 * 3600; // 23:00
    Calendar();
    Do(fmt::format("clock {}", TO_NEW_YEARS_EVE));
    BeginCalendar();
    EXPECT_EQ(Take(), 1);
    ComeBackAfter(11 * 3600);
    EXPECT_EQ(Take(), 2);
}

// A run with the clock decades ahead locks no gift away from the years that follow; a clock set back, by an hour or by
// days, gives no second gift on the day that it shows.
TEST_F(GetsDailyGifts, ARunFarAheadLocksNoGiftAwayAndASetBackClockGivesNoneTwice)
{
    constexpr long long DECADES = 73LL * 365 * DAY;
    Calendar();
    BeginCalendar();
    EXPECT_EQ(Take(), 1);
    ComeBackAfter(DECADES);
    EXPECT_EQ(Take(), 1);

    ComeBackAfter(DAY - DECADES);
    EXPECT_EQ(Popup(), "") << "the gift of the run ahead was today's";
    EXPECT_GE(LogCount("more than a day after now"), 1);
    ComeBackAfter(DAY);
    EXPECT_EQ(Take(), 1);
    ComeBackAfter(30 * DAY);
    EXPECT_EQ(Take(), 1);

    ComeBackAfter(-3600);
    EXPECT_EQ(Popup(), "");
    ComeBackAfter(-3 * DAY);
    EXPECT_EQ(Popup(), "");
    ComeBackAfter(DAY);
    EXPECT_EQ(Take(), 1) << "a calendar that began after today begins again";
}

TEST_F(GetsDailyGifts, SixtyDaysOfTheShippedCalendarAllGiveSomething)
{
    BeginCalendar();
    for (int day = 0; day < 60; ++day, ComeBackAfter(DAY))
    {
        ASSERT_EQ(Popup(), POPUP) << day;
        const int before = Gold();
        EXPECT_EQ(Take("back"), day % 30 + 1);
        EXPECT_GT(Gold(), before) << day;
    }
}

} // namespace
} // namespace Lumo
