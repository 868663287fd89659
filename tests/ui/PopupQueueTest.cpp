/*
 * Drives the popup queue as a player and the game would: popups are added, forced or hidden, time
 * is run on, and CloseAll then empties the queue and gives the names in the order they were met.
 * That order is the main thing compared, so it shows both where a popup was placed and whether one
 * was lost or shown twice. Several tests loop over cases on one queue and rely on CloseAll to
 * leave it empty for the next round. Settle lets a change finish; tests that skip it, or run a
 * short time instead, aim at the middle of a change on purpose.
 */
#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "ui/OverlayFixture.h"

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using PopupQueueTest = OverlayFixture;
using enum PopupAction;

TEST_F(PopupQueueTest, EachActionPlacesAPopupAsItSays)
{
    const struct
    {
        const char* name;
        PopupAction action;
        // With B already waiting, true adds a second B, while false leaves the queue as it was,
        // even when the name is the one now showing.
        bool keepDuplicate;
        std::vector<std::string> order;
    } cases[] = {
        {"C", NORMAL, false, {"A", "B", "C"}}, {"C", RIGHT_NEXT, false, {"A", "C", "B"}},
        {"C", FORCE, false, {"C", "A", "B"}},  {"C", FORCE_WITHOUT_CLOSE_PREV_POPUP, false, {"C", "A", "B"}},
        {"B", NORMAL, true, {"A", "B", "B"}},  {"B", NORMAL, false, {"A", "B"}},
        {"A", NORMAL, false, {"A", "B"}},
    };
    for (const auto& [name, action, keepDuplicate, order] : cases)
    {
        Popups().AddPopup("A");
        Popups().AddPopup("B");
        // A must have fully arrived before the action is tried, because a popup that is still
        // sliding in is not forced out.
        Settle();
        Popups().AddPopup(name, action, keepDuplicate);
        Settle();
        // Both forcing actions give the same order; this is what tells them apart. FORCE switches
        // A off while C is up, the other leaves A active.
        EXPECT_EQ(Popups().GetScreenByName("A").Owner().IsActive(), action != FORCE);
        EXPECT_EQ(CloseAll(), order) << name << " with action " << int(action);
    }
}

TEST_F(PopupQueueTest, OnAnEmptyQueueEveryActionJustShowsThePopup)
{
    for (const PopupAction action : {NORMAL, RIGHT_NEXT, FORCE, FORCE_WITHOUT_CLOSE_PREV_POPUP})
    {
        Popups().AddPopup("A", action);
        EXPECT_THAT(CloseAll(), ElementsAre("A"));
    }
}

TEST_F(PopupQueueTest, APopupThatIsSlidingInCannotBeForcedOutOrTouchedThrough)
{
    Popups().AddPopup("A");
    // Short enough that A is still on its way in when C is forced.
    RunSeconds(0.2f);
    Popups().AddPopup("C", FORCE);
    Finger::Press("Behind");
    Finger::PressKey(Key::Back);
    EXPECT_EQ(clicksBehind, 0);
    // A is listed twice: it completes its entrance, gives way to C, and returns when C is closed.
    // The same press then counts, which proves that the control behind was covered before and not
    // merely absent.
    EXPECT_THAT(CloseAll(), ElementsAre("A", "C", "A"));
    Finger::Press("Behind");
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(PopupQueueTest, APopupAddedWhileAChangeIsPendingIsStillShown)
{
    Popups().Hide();
    Popups().AddPopup("A");
    EXPECT_THAT(CloseAll(), ElementsAre("A"));
}

TEST_F(PopupQueueTest, APopupAddedAgainAtAnyMomentOfItsLeavingComesBack)
{
    // Zero adds A again in the very frame of the Hide; the others fall at later points of its
    // leaving. Each must give exactly one A.
    for (const int frames : {0, 8, 14, 20, 26})
    {
        Popups().AddPopup("A");
        Settle();
        Popups().Hide();
        RunFrames(frames);
        Popups().AddPopup("A");
        EXPECT_THAT(CloseAll(), ElementsAre("A")) << "after " << frames << " frames";
    }
}

TEST_F(PopupQueueTest, APopupMayHideItselfAsItIsShown)
{
    // The handler runs inside A's own showing, so the queue is changed while it is busy with A. A
    // must then be gone before CloseAll can meet it, and B must follow.
    Popups().GetScreenByName("A").onShow.Subscribe(*this, [](BaseScreen&) { Popups().Hide(); });
    Popups().AddPopup("A");
    Popups().AddPopup("B");
    EXPECT_THAT(CloseAll(), ElementsAre("B"));
    EXPECT_FALSE(Popups().GetScreenByName("A").Owner().IsActive());
}

TEST_F(PopupQueueTest, APopupThatFailsToShowDoesNotHoldUpTheRest)
{
    // The failure happens inside A's show event, yet A stays up and B still gets its turn.
    Popups().GetScreenByName("A").onShow.Subscribe(*this, [](BaseScreen&) { Popups().AddPopup("Missing"); });
    Popups().AddPopup("A");
    Popups().AddPopup("B");
    EXPECT_THAT(CloseAll(), ElementsAre("A", "B"));
    EXPECT_EQ(LogCount("Show failed. Screen with name 'Missing' does not exist."), 1);
}

/// Like an offer that ended while it waited: its turn comes, and it answers instead of showing.
class Stale final : public GUIBasePopup
{
public:
    std::function<void()> answer;
    bool PassOver() override
    {
        // The answer is taken out before it runs, so it runs once. In the first case it adds Stale
        // again, and without the exchange each new turn would add yet another.
        Invoke(std::exchange(answer, {}));
        return true;
    }
};

TEST_F(PopupQueueTest, APassedOverPopupIsOffTheQueueBeforeItsAnswerTouchesTheQueue)
{
    Stale& stale = Kit::Popup<Stale>(Popups().Owner(), "Stale", {.title = "Stale"}).popup;
    Popups().AddScreen(stale);
    // Stale's turn comes when A closes. By then B must be the front one: C placed RIGHT_NEXT lands
    // behind B, giving A, B, C, where a Stale still at the front would give A, C, B. HideAll takes
    // B along, so only A was ever seen.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] { Popups().AddPopup("Stale"); }, {"A", "B"}},
        {[] { Popups().AddPopup("C", RIGHT_NEXT); }, {"A", "B", "C"}},
        {[] { Popups().HideAll(); }, {"A"}},
    };
    for (const auto& [answer, order] : cases)
    {
        stale.answer = answer;
        Popups().AddPopup("A");
        Popups().AddPopup("Stale");
        Popups().AddPopup("B");
        EXPECT_EQ(CloseAll(), order);
    }
}

TEST_F(PopupQueueTest, HideAllDropsWhatWaitsButNotWhatIsAddedAfterIt)
{
    Popups().AddPopup("A");
    Popups().AddPopup("B");
    Settle();
    Popups().HideAll();
    // The count drops at once, before any time is run for A to leave.
    EXPECT_EQ(Popups().ScreenQueueCount(), 0);
    Popups().AddPopup("C");
    Settle();
    // A popup that is showing still counts as queued.
    EXPECT_EQ(Popups().ScreenQueueCount(), 1);
    EXPECT_THAT(CloseAll(), ElementsAre("C"));
}

TEST_F(PopupQueueTest, HideAllAndShowPausesBeforeTheLastScreen)
{
    Popups().AddPopup("A");
    Settle();
    Popups().HideAllAndShow("B");
    // After 0.45 s nothing is up yet, and by 0.65 s B is.
    RunSeconds(0.45f);
    EXPECT_EQ(Showing(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(Showing(), "B");
}

TEST_F(PopupQueueTest, AScreenOfLowerPriorityWaitsBelowTheCurrentOne)
{
    // B comes while A is up and goes beneath it, whereas C, of ordinary priority, goes on top.
    // From top to bottom that is C, A, B.
    Popups().GetScreenByName("B").layerPriority = LayerPriority::Low;
    for (const char* name : {"A", "B", "C"})
    {
        Popups().Show(name);
        Settle();
    }
    EXPECT_THAT(CloseAll(), ElementsAre("C", "A", "B"));
}

TEST_F(PopupQueueTest, TheQuitPopupAnswersOnlyOnceItHasLeft)
{
    using enum GUIQuitPopup::ActionState;
    const std::pair<std::string, GUIQuitPopup::ActionState> cases[] = {
        {"Quit", BUTTON_2}, {"Stay", BUTTON_1}, {"Close", CLOSE}, {"the back key", CLOSE}};
    for (const auto& [control, expected] : cases)
    {
        std::optional<GUIQuitPopup::ActionState> answer;
        Popups().Open<GUIQuitPopup>(GUIQuitPopup::NAME, [&](auto state) { answer = state; });
        Settle();
        if (control == "the back key")
            Finger::PressKey(Key::Back);
        else
            Finger::Press(control);
        // The popup is still leaving at this point, so the answer must not have come yet.
        RunSeconds(0.15f);
        EXPECT_FALSE(answer);
        Settle();
        EXPECT_EQ(answer, expected) << control;
    }
}

TEST_F(PopupQueueTest, ASecondTapCannotChangeAnAnswer)
{
    std::optional<GUIQuitPopup::ActionState> answer;
    for (int phase = 0; phase < 6; ++phase)
    {
        Popups().Open<GUIQuitPopup>(GUIQuitPopup::NAME, [&](auto state) { answer = state; });
        Settle();
        // Shifts the taps by zero to five frames, so that the result does not hang on one lucky
        // frame.
        RunFrames(phase);
        // The place is taken while the popup is at rest, because the second tap goes to a point
        // and not to a named control.
        const Vec2 quit = *UiSurvey::Locate("Quit");
        Finger::Press("Stay");
        Finger::Tap(quit);
        Settle();
        EXPECT_EQ(answer, GUIQuitPopup::ActionState::BUTTON_1);
    }
}

TEST_F(PopupQueueTest, TheFrameRateRestsWhileAPopupIsShownAndAfterItInHome)
{
    for (const auto& [scene, afterwards] : {std::pair{SceneNames::HOME, 30}, {SceneNames::MAP, 60}})
    {
        GoTo(scene);
        Popups().AddPopup("A");
        RunSeconds(0.2f);
        // While A slides in the rate is full; it drops once A rests.
        EXPECT_EQ(Time::TargetFrameRate(), 60);
        Settle();
        EXPECT_EQ(Time::TargetFrameRate(), 30);
        CloseAll();
        EXPECT_EQ(Time::TargetFrameRate(), afterwards);
    }
}

} // namespace
} // namespace Lumo
