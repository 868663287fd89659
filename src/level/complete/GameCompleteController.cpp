/*
 * Plays the scene after a won level: a hero beats the wolf, then the score, stars and buttons
 * appear, and the player picks one of three ways out. Two flags keep the order:
 * m_CanPressBackground is set when the black screen has gone, and m_HasShownButtons lets
 * ShowButtons do its work once. The results come from DataManager, where the level left them. A
 * way out goes on only if BeginLeaving agrees.
 */
#include "level/complete/GameCompleteController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/platform/Display.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "events/piggy_bank/GUIPiggyBankCollectCoin.h"
#include "level/LevelExit.h"
#include "ui/overlay/GlobalUIManager.h"

namespace Lumo
{

namespace
{

constexpr auto SCREEN_NAME = "game_complete";
constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float STAMP_SECONDS = 0.5f;
/// The score panel's anchored height, from the top of a 9:16 screen; a taller one brings it down by this share of its
/// extra height.
constexpr float PANEL_Y = -430;
constexpr float PANEL_SHARE_OF_ROOM = 0.4f;
/// The characters rise this far as the panel comes down to meet them.
constexpr float CHARACTERS_RISE = 0.2f;
constexpr float CHARACTERS_SECONDS = 1;
constexpr int COUNT_UP_STEPS = 40;
constexpr float COUNT_UP_INTERVAL = 0.1f;

struct Hero
{
    const char* rig{};
    const char* wolfClip{};
    /// Brings it to the wolf's size.
    float scale{};
    /// The wolf's order is 5.
    int order{};
    bool bringsBaby = false;
};

constexpr Hero HEROES[] = {
    {"bear", "beaten_by_bear", 2.45f, 6},
    {"cat", "beaten_by_cat", 1.25f, 6},
    {"giraffe_cheer", "beaten_by_giraffe", 1, 3, true},
    {"rabbit", "beaten_by_rabbit", 2.3f, 4},
    {"woodpecker", "beaten_by_woodpecker", 2.35f, 6},
};

/// The characters take what room the score panel leaves them.
float CharacterScale()
{
    const float aspect = Display::Aspect();
    // A 9:16 screen has an aspect of about 0.56 and gets 0.9; 3:4 or wider gets 1.1, and 1:2 or
    // narrower gets 0.8.
    return aspect >= 0.75f ? 1.1f : aspect <= 0.5f ? 0.8f : 0.9f;
}

float PanelY()
{
    // With 200 units of extra height the panel rests at -430 - 80 = -510.
    return PANEL_Y - (PANEL_SHARE_OF_ROOM * Canvas::ExtraHeight());
}

/// Fades it in while it shrinks to its own size.
Sequence Stamp(CanvasGroup& group, float fromScale)
{
    Object& object = group.Owner();
    object.SetActive(true);
    // Size and alpha are set before the tweens begin, so the group is not seen for a moment in its
    // final look.
    object.SetLocalScale(fromScale);
    group.SetAlpha(0);
    return Sequence(object).Append(Tweens::Scale(object, 1, STAMP_SECONDS)).Join(Tweens::Fade(group, 1, STAMP_SECONDS));
}

} // namespace

void GameCompleteController::OnStart()
{
    SoundManager::Instance().PlayWin();
    piggyBankCollectCoin->Configure(DataManager::LastGainedStars);
    StartRoutine(DoAnimateCharacters());
    GlobalUIManager::Instance().HideShadowScreen(FADE_IN_SECONDS,
                                                 Guarded(*this, [this] { m_CanPressBackground = true; }));
    Display::OnResized().Subscribe(*this, &GameCompleteController::FitScreen);
}

void GameCompleteController::FitScreen()
{
    // Until the buttons are shown nothing has moved to a place that depends on the screen, and
    // ShowButtons will measure it then. Afterwards the running tweens may still aim at the old
    // size, so they are stopped and the final values set directly.
    if (!m_HasShownButtons)
        return;
    Tweens::Kill(*animationGroup);
    animationGroup->SetLocalPosition({0, CHARACTERS_RISE});
    animationGroup->SetLocalScale(CharacterScale());
    Tweens::Kill(scoreGroup->Owner());
    scoreGroup->SetAnchoredPosition({scoreGroup->AnchoredPosition().x, PanelY()});
}

Routine GameCompleteController::DoAnimateCharacters()
{
    const Hero& hero = Random::Effects().Pick(HEROES);
    child->SetRig(hero.rig);
    child->SetOrder(hero.order);
    child->Owner().SetLocalScale(hero.scale);
    otherChild->Owner().SetActive(hero.bringsBaby);

    child->Play("beat_wolf");
    // The wait lasts as long as the wolf's clip, so the loops below start when the fight is over.
    co_await Seconds(wolf->Play(hero.wolfClip));
    child->Loop("cheer");
    wolf->Loop("dizzy");
    otherChild->Loop("happy");

    // The fight can end before the fade does. ShowButtons would then return without effect, and
    // this routine does not call it again.
    co_await Until([this] { return m_CanPressBackground; });
    ShowButtons();
}

void GameCompleteController::ShowButtons()
{
    // The order of the tests matters: a call that comes too early must not use up the flag.
    if (!m_CanPressBackground || std::exchange(m_HasShownButtons, true))
        return;

    piggyBankCollectCoin->Animate();
    StartRoutine(DoAnimateStar(DataManager::LastGainedStars));

    Tweens::LocalMoveY(*animationGroup, CHARACTERS_RISE, CHARACTERS_SECONDS);
    Tweens::Scale(*animationGroup, CharacterScale(), CHARACTERS_SECONDS);

    After(0.5f, [this] {
        Object& row = buttons->Owner();
        // Remembered before the row is shifted down by 0.1, so that it can slide back to exactly
        // where the scene put it.
        const Vec2 place = row.LocalPosition();
        row.SetPosition(row.Position() - Vec2{0, 0.1f});
        Stamp(*buttons, 1.2f).Join(Tweens::LocalMove(row, place, STAMP_SECONDS));
    });
}

Routine GameCompleteController::DoAnimateStar(int starsGained)
{
    // Started but not awaited, so the score counts up while the stars appear.
    StartRoutine(DoAnimateScore());
    Tweens::AnchoredMoveY(*scoreGroup, PanelY(), 0.8f).SetEase(Ease::OutBack);
    co_await Seconds(1);

    trumpetDecor->SetEnabled(true);
    trumpetDecor->Play("appear");
    trumpetDecor->Queue("loop", Playback::Loop);

    // The smaller number wins, so a count above the stars in the scene does not read past the
    // list.
    for (int i = 0; i < std::min(starsGained, int(stars.size())); ++i)
    {
        Object& star = *stars[i];
        // A star returns to the size it has in the scene: one of 0.8 starts at 1.2 and shrinks
        // back.
        const Vec2 size = star.LocalScale();
        star.SetActive(true);
        star.SetLocalScale(size * 1.5f);
        co_await Tweens::Scale(star, size, STAMP_SECONDS).SetEase(Ease::InBack);

        Tweens::Shake(*camera, 0.5f, {.strength = {0.3f, 0.3f}, .shakesPerSecond = 15, .randomness = 10});
        starEffects[i]->Play();
        SoundManager::Instance().PlayWinStar(i);
        co_await Seconds(0.4f);
    }

    // A score that only equals the old best earns no badge.
    if (DataManager::LastPlayedScore > DataManager::BestScoreBeforeLastWin)
    {
        co_await Stamp(*highscoreBadge, 1.5f);
        SoundManager::Instance().PlayHighScore();
    }
}

Routine GameCompleteController::DoAnimateScore()
{
    const int target = DataManager::LastPlayedScore;
    // A score of 12345 gives steps of 308. After 40 of them 12320 is shown, and a last step adds
    // the missing 25. Below 40 the division gives 0, so the step is raised to 1, or the loop would
    // not end.
    const int step = std::max(target / COUNT_UP_STEPS, 1);
    for (int shown = 0; shown < target;)
    {
        co_await Seconds(COUNT_UP_INTERVAL);
        shown += std::min(step, target - shown);
        scoreText->SetText(Utils::FormatScore(shown));
    }
}

void GameCompleteController::GoToNextLevel()
{
    if (!BeginLeaving())
        return;
    Analytics::AnalyticsHelper::Next();
    LevelExit::GoToNextLevel();
}

void GameCompleteController::BackToMap()
{
    if (!BeginLeaving())
        return;
    Analytics::AnalyticsHelper::Back(SCREEN_NAME);
    LevelExit::BackToMap();
}

void GameCompleteController::Replay()
{
    if (!BeginLeaving())
        return;
    Analytics::AnalyticsHelper::Replay(SCREEN_NAME);
    // Replaces an action left by an earlier scene, so the level starts again as a plain replay.
    DataManager::nextAction = DataManager::Action::NORMAL;
    GlobalUIManager::Instance().ChangeScene(SceneNames::GAME_PLAY);
}

} // namespace Lumo
