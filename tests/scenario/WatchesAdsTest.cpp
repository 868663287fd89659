/*
 * Runs rewarded videos, interstitials and banners against simulated ad networks whose condition a
 * test can set to working, failing or absent. A video is started through one helper that records
 * its answer, so the tests can check both what was granted and that each request was answered
 * once. The rest of the checks concern the game around the ad: focus, screen type, popups, touches
 * and the back key. Conditions set before the home screen is reached apply from the first frame.
 */
#include "ads/AdsManager_All.h"
#include "ads/RewardedVideo.h"
#include "core/DataManager.h"
#include "engine/scene/FrameLoop.h"
#include "scenario/ServicesScenario.h"

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto VIDEO = AdsConsts::SCREEN_OUT_OF_MOVE;
constexpr auto INTERSTITIAL = AdsConsts::SCREEN_CLOSE_GAME_OVER;

class WatchesAds : public ServicesScenario
{
protected:
    static AdsManager_All& Ads() { return *AdsManager_All::instance; }

    // Tells whether a video started. Whether it was watched arrives later, through the callback.
    bool StartVideo()
    {
        return RewardedVideo::Show(VIDEO, *this, [this](bool watched) { results.push_back(watched); });
    }
    void WatchToTheEnd()
    {
        // "Close" is waited for, in contrast to "Skip", which ends a video early and grants
        // nothing.
        Do("until text Close");
        Do("press Close");
        Do("wait 3");
    }

    // One entry per answer, in order, so comparing the whole list also catches an answer given
    // twice or to a refused request.
    std::vector<bool> results;
};

/// With the number of networks, from the first, that fail.
class WatchesAdsOfEachNetwork : public WatchesAds, public testing::WithParamInterface<int>
{
};
INSTANTIATE_TEST_SUITE_P(, WatchesAdsOfEachNetwork, testing::Values(0, 1, 2));

TEST_P(WatchesAdsOfEachNetwork, TheFirstThatWorksServesAndOnlyAFinishedVideoGrants)
{
    // The parameter counts the failing networks, so it is also the index of the first that works:
    // with 1, aster fails and birch serves.
    const std::string network = std::array{"aster", "birch", "cedar"}[GetParam()];
    Simulated(Services::AsterAds()).condition = GetParam() > 0 ? Failing : Working;
    Simulated(Services::BirchAds()).condition = GetParam() > 1 ? Failing : Working;
    ReachHome();
    Do("wait 3");

    ASSERT_TRUE(StartVideo());
    // Refused while the first video is on. Its callback must stay silent, which the single entry
    // in the results confirms below.
    EXPECT_FALSE(StartVideo());
    Do("wait 1");
    EXPECT_FALSE(FrameLoop::HasFocus());
    Do("press Skip");
    Do("wait 3");
    EXPECT_THAT(results, ElementsAre(false));

    ASSERT_TRUE(StartVideo());
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(false, true));
    const std::vector<Json> sent = Sent("watch_rewarded_video");
    // Two videos were shown, but only the finished one is reported.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["network"].Text(), network);

    int closed = 0;
    Ads().onClosedInterstitial.Subscribe(*this, [&] { ++closed; });
    ASSERT_TRUE(Ads().ShowAdsByScreen(INTERSTITIAL));
    WatchToTheEnd();
    EXPECT_EQ(closed, 1);
    // After one has been closed, the next interstitial must be ready without a request from the
    // test.
    EXPECT_TRUE(Ads().IsAdsLoadedByScreen(INTERSTITIAL));
    EXPECT_TRUE(FrameLoop::HasFocus());
    EXPECT_EQ(DataManager::CurrentScreenType, ScreenType::NORMAL);
    EXPECT_EQ(Popup(), "");
}

TEST_F(WatchesAds, ASilentNetworkIsGivenThirtySeconds)
{
    // With these two silent, birch is left to serve. Nothing is ready after 25 seconds, but a
    // video is after 25 + 7 = 32.
    Simulated(Services::AsterAds()).condition = Absent;
    Simulated(Services::CedarAds()).condition = Absent;
    ReachHome();
    Do("wait 25");
    EXPECT_FALSE(StartVideo());
    Do("wait 7");
    ASSERT_TRUE(StartVideo());
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(true)) << "the press that started nothing must not be answered";
}

TEST_F(WatchesAds, RemovingAdsLeavesTheVideos)
{
    ReachHome();
    EXPECT_TRUE(Ads().IsAdsLoadedByScreen(INTERSTITIAL));
    // Set after an interstitial has been loaded, so the setting must be honoured when an ad is
    // about to show, not just at loading.
    Do(R"(set {"PLAYER_REMOVED_ADS": 1})");
    EXPECT_FALSE(Ads().ShowAdsByScreen(INTERSTITIAL));
    Ads().ShowBanner();
    Do("wait 3");
    EXPECT_FALSE(Shows("Simulated ad"));
    EXPECT_TRUE(StartVideo());
}

TEST_F(WatchesAds, AStrayResultIsNotHandedToTheNextVideo)
{
    ReachHome();
    // A completion with no video open must be dropped. If it were kept, the next video would be
    // granted before it had been watched.
    Ads().RewardedVideoCompleted("aster");
    ASSERT_TRUE(StartVideo());
    Do("wait 1");
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(WatchesAds, AVideoThatFailsToShowGrantsNothingAndLeavesTheGameAsItWas)
{
    ReachHome();
    // The network starts failing only once the game is at home, so the start is still accepted and
    // the failure comes later, as an answer of false.
    Simulated(Services::AsterAds()).condition = Failing;
    ASSERT_TRUE(StartVideo());
    Do("wait 3");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(DataManager::CurrentScreenType, ScreenType::NORMAL);
    EXPECT_TRUE(RewardedVideo::IsReady(VIDEO));
}

TEST_F(WatchesAds, AnAdTakesTouchesAndTheBackKeyAndOutlivesASceneLoad)
{
    ReachHome();
    const Json play = State()["buttons"][0];
    Ads().ShowAdsByScreen(INTERSTITIAL);
    Do(fmt::format("tap {} {}", play["x"].Int(), play["y"].Int()));
    // The tap went to the place where "Play" stands, and the unset value shows that the button
    // beneath the ad did not receive it.
    EXPECT_TRUE(Setting("SAVE_FIRST_TIME_CLICK_PLAY").IsNull());

    Scenes::Load("Home");
    Do("wait 1");
    EXPECT_TRUE(Shows("Simulated ad"));
    Do("back");
    Do("wait 1");
    EXPECT_FALSE(Shows("Simulated ad"));
    // The back key closed the ad and went no further, or the home screen would have asked about
    // quitting.
    EXPECT_EQ(Popup(), "");
}

TEST_F(WatchesAds, TheBannerLoadsOnRequestAndCanBeHidden)
{
    ReachHome();
    Ads().ShowBanner();
    Do("until text Simulated ad");
    Ads().HideBanner();
    EXPECT_FALSE(Shows("Simulated ad"));
}

} // namespace
} // namespace Lumo
