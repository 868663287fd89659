/*
 * Picks a lesson by the number of the selected level and subscribes it to an event of the board:
 * the start of play, a power-up gained, a drum ball hit or an offer of more balls. When the event
 * comes, the lesson puts its text, hand and hole on the overlay, directly or through AskForPress
 * or ForceShot. Lessons that come in mid-play first wait in PlayersTurn, except the drum ball's,
 * which slows the game instead. Several lessons share m_ShownTutorial, so that one of them keeps
 * the others from showing. Configure must run first, since it sets the board and level that the
 * rest reads.
 */
#include "level/tutorial/TutorialLessons.h"

#include "board/BoardBoosters.h"
#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardOffers.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "cannon/MoreBallsBagController.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboManager.h"
#include "config/MoreMovesConfigures.h"
#include "config/RemoteConfigManager.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/PrefabManager.h"
#include "engine/routine/Latch.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/GUIBoosterBar.h"
#include "level/tutorial/BounceDemonstration.h"
#include "level/tutorial/TutorialMaskController.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

// Places of the speech bubble.
constexpr Vec2 UNDER_BOARD{0, -200};
constexpr Vec2 MIDDLE{0, 0};
constexpr Vec2 ABOVE_MIDDLE{0, 200};
constexpr Vec2 HIGH{0, 400};
constexpr Vec2 TOP{0, 750};

// Places of the touch collider, in its parent.
constexpr Vec2 OFF_SCREEN{-50, -50};
constexpr Vec2 BOUNCE_POINT{8, 12};

// At this scale one second of game time lasts 100 real seconds, so the board all but stands still
// while the text is read.
constexpr float SLOW_MOTION = 0.01f;
/// The finger on the right of the next ball, and the hand beside the box, clear of the count of shots on its front.
constexpr Vec2 BESIDE_THE_BOX{1.45f, 0.15f};

GameManager& Game()
{
    return *GameManager::s_Instance;
}

void TouchOn()
{
    Game().EnableTouch(true);
}

} // namespace

// The board, the texts and the level number are set before any lesson is armed, because arming
// already uses the board and the switch reads the level.
void TutorialLessons::Configure()
{
    m_Board = Game().board;
    m_TutorialConfigures = TutorialConfigures::Load();
    m_CurrentLevel = DataManager::SelectedLevel();
    m_ShownTutorial = false;
    touchTutorialCollider->SetLocalPosition(OFF_SCREEN);

    ConfigureLevelTutorial();
    // Armed beside the level's own lesson. Swap, booster, bounce, forced-shot and combine lessons
    // set m_ShownTutorial and so rule this one out for the level; the normal, block, single
    // power-up and drum lessons leave it unset, and this one can still follow.
    if (!PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE))
        ConfigureShowMoreMovesTutorial();
}

// One lesson is armed per level. Ball types and shield types go to the same functions because both
// convert to Focus.
void TutorialLessons::ConfigureLevelTutorial()
{
    using enum BallType;
    // clang-format off
    switch (m_CurrentLevel)
    {
    case 3:   return ConfigureSwapBallTutorial();
    case 4:   return ConfigureBouncingWallTutorial();
    case 5:
    case 8:
    case 15:
    case 18:  return ConfigureUnlockPowerUp();
    // These are balls on the board, to be hit by a forced shot, unlike the inventory boosters of
    // ConfigureUnlockBooster.
    case 6:   return ConfigureForceTouchBlockTutorial(BoosterFireball);
    case 9:   return ConfigureForceTouchBlockTutorial(BoosterRocket);
    case 16:  return ConfigureForceTouchBlockTutorial(BoosterLighting);
    // The number is how many power-ups must be gained before the lesson begins.
    case 10:  return ConfigureUnlockCombinePowerUp(2);
    case 17:  return ConfigureUnlockCombinePowerUp(3);
    case 20:  return ConfigureUnlockCombinePowerUp(4);
    case 12:  return ConfigureUnlockBooster(InventoryItemType::Rainbow);
    case 13:  return ConfigureUnlockBooster(InventoryItemType::ExtendAim);
    case 14:  return ConfigureUnlockBooster(InventoryItemType::TripleSwap);
    case 22:  return ConfigureUnlockBooster(InventoryItemType::Giraffe);
    case 11:  return ConfigureBlockTutorial(ObstacleBall);
    case 21:  return ConfigureBlockTutorial(ShieldType::Ice);
    case 31:  return ConfigureBlockTutorial(PricklyBall);
    case 41:  return ConfigureDrumBallTutorial();
    case 51:  return ConfigureBlockTutorial(ColorChangeBall);
    case 61:  return ConfigureBlockTutorial(ShieldType::Lock);
    case 71:  return ConfigureBlockTutorial(RemoveMovesBall);
    case 81:  return ConfigureBlockTutorial(AddMovesBall);
    case 91:  return ConfigureBlockTutorial(DeathBall);
    case 121: return ConfigureBlockTutorial(CloudBall);
    case 141: return ConfigureBlockTutorial(MagicBall);
    case 161: return ConfigureBlockTutorial(DarkPowerBall);
    case 231: return ConfigureBlockTutorial(ShieldType::GiftBox);
    case 261: return ConfigureBlockTutorial(SmokeBallOnAtStart);
    case 361: return ConfigureBlockTutorial(EggBall);
    case 421: return ConfigureBlockTutorial(SwitchSpikeOn);
    case 461: return ConfigureBlockTutorial(MaskOffBall);
    case 561: return ConfigureBlockTutorial(ShieldType::Rock);
    case 601: return ConfigureBlockTutorial(ClockBall);
    // A level without a case can still have a lesson: the normal one shows whatever text is listed
    // for it, and nothing if there is none.
    default:  return ConfigureNormalTutorial();
    }
    // clang-format on
}

// Without a board nothing was ever armed, so there is nothing to undo. The forced shot and the
// slow motion are ended here directly, because the overlay's own Reset drops the highlight whose
// onHiding would have ended them. Both calls do no harm when no such lesson is on.
void TutorialLessons::Reset()
{
    if (!m_Board)
        return;
    StopAllRoutines();
    m_Board->onStartGame.Unsubscribe(*this);
    m_Board->onHitDrumBall.Unsubscribe(*this);
    m_Board->offers->onShowMoreBalls.Unsubscribe(*this);
    m_Board->comboManager->OnGotPowerUp.Unsubscribe(*this);
    EndForcedShot();
    EndSlowMotion();
}

// Lessons at the start of play

void TutorialLessons::ConfigureNormalTutorial()
{
    AtStart([this] {
        if (!m_TutorialConfigures.ContainsTutorialAtLevel(m_CurrentLevel))
            return;
        overlay->Say(ABOVE_MIDDLE, Text());
        overlay->ShowNormalTutorial(nullptr, 1);
    });
}

// The ball is looked up when play starts, not when the lesson is armed. If the board has no such
// ball, the lesson is dropped and touch is never turned off. The shared flag is neither read nor
// set.
void TutorialLessons::ConfigureBlockTutorial(Focus focus, float holeScale)
{
    AtStart([this, focus, holeScale] {
        const BaseBallView* ball = FindBottomBall(focus);
        if (!ball)
            return;
        overlay->Say(UNDER_BOARD, Text());
        overlay->ShowNormalTutorial(&ball->Owner(), holeScale);
    });
}

void TutorialLessons::ConfigureSwapBallTutorial()
{
    AtStart([this] {
        if (!ClaimListedLesson())
            return;
        overlay->Say(MIDDLE, Text());
        AskForPress(*m_Board->ammo->reloadButtonTransform, 3, [this] { m_Board->cannon->Swap(); }, BESIDE_THE_BOX);
    });
}

void TutorialLessons::ConfigureUnlockBooster(InventoryItemType booster)
{
    // Granted while the level is being configured, outside the callback, so the free use does not
    // depend on the lesson being shown.
    m_Board->boosters->FreeUsageBooster(booster);
    AtStart([this, booster] {
        if (!ClaimListedLesson())
            return;
        overlay->Say(ABOVE_MIDDLE, Text());
        AskForPress(m_Board->display->boosterBar->GetGUIBoosterTransByType(booster),
                    booster == InventoryItemType::ExtendAim ? 2 : 3.2f,
                    [this, booster] { m_Board->boosters->UseBooster(booster); });
    });
}

void TutorialLessons::ConfigureBouncingWallTutorial()
{
    AtStart([this] {
        if (!ClaimListedLesson())
            return;
        // The collider goes first, as ForceShot puts the hand and the hole on it and ShowBounce
        // ends the path there.
        touchTutorialCollider->SetLocalPosition(BOUNCE_POINT);
        ForceShot(HIGH);
        m_Demonstration = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::BouncingTutorialAnimation);
        ShowBounce();
    });
}

void TutorialLessons::ConfigureForceTouchBlockTutorial(Focus focus)
{
    AtStart([this, focus] {
        BaseBallView* ball = FindBottomBall(focus);
        // The ball is checked before the claim, so a board without one leaves m_ShownTutorial free
        // for the lesson on more balls.
        if (!ball || !ClaimListedLesson())
            return;
        // Kept so that FitScreen can move the collider back onto the ball after a new layout.
        m_ForcedBall = ball;
        touchTutorialCollider->SetPosition(ball->Owner().Position());
        ForceShot(TOP);
    });
}

// Lessons that a shot brings on

void TutorialLessons::ConfigureUnlockPowerUp()
{
    m_Board->comboManager->OnGotPowerUp.SubscribeOnce(
        *this, [this](PowerUpType type) { StartRoutine(DoShowPowerUpTutorial(type)); });
}

// The character is looked up after the wait, since the power-up may have been spent by then. The
// lesson is then dropped for this level, as its subscription was for one event.
Routine TutorialLessons::DoShowPowerUpTutorial(PowerUpType type)
{
    co_await PlayersTurn();
    Object* character = FullCharacter(type);
    if (!character || !m_TutorialConfigures.ContainsTutorialAtLevel(m_CurrentLevel))
        co_return;
    overlay->Say(MIDDLE, Text());
    AskForPress(*character, 3, [this, type] { m_Board->cannon->SelectedPowerUp(type); });
}

void TutorialLessons::ConfigureUnlockCombinePowerUp(std::size_t count)
{
    // With a count of 2, the first power-up only joins the queue and the second starts the lesson.
    // The size is compared first, so the flag is not claimed too early. Later power-ups still join
    // the queue, and the flag stops a second start if the size passes through 2 again.
    m_Board->comboManager->OnGotPowerUp.Subscribe(*this, [this, count](PowerUpType type) {
        m_CombinePowerUpQueue.push_back(type);
        if (m_CombinePowerUpQueue.size() == count && !std::exchange(m_ShownTutorial, true))
            StartRoutine(DoShowCombinePowerTutorial());
    });
}

Routine TutorialLessons::DoShowCombinePowerTutorial()
{
    co_await PlayersTurn();
    // The step of the loop removes the front entry, so `continue` drops a spent power-up too. One
    // gained while the lesson runs is added at the back and gets its turn.
    for (; !m_CombinePowerUpQueue.empty(); m_CombinePowerUpQueue.pop_front())
    {
        // A tap on a character that has been spent meanwhile would open the shop.
        const PowerUpType type = m_CombinePowerUpQueue.front();
        Object* character = FullCharacter(type);
        if (!character)
            continue;

        const Latch pressed;
        Game().EnableTouch(false);
        overlay->Say(HIGH, Text());
        overlay->PointAt(*character, {0.5f, -0.5f});
        // Replaces the previous step's highlight without closing the overlay, so the previous
        // onHidden never runs and touch stays off between steps. TouchOn comes from the last
        // highlight, when Hide is called after the loop.
        overlay->ShowHighlightTutorial(
            {.target = character, .holeScale = 4, .onPressed = pressed, .onHidden = TouchOn});
        co_await pressed;
        Logger::d("Pressed type: {}", int(type));
        m_Board->cannon->SelectedPowerUp(type);
    }
    overlay->Hide();
    m_Board->comboManager->OnGotPowerUp.Unsubscribe(*this);
}

void TutorialLessons::ConfigureDrumBallTutorial()
{
    // Not SubscribeOnce: the handler filters by type, and a hit on another kind of ball would use
    // up a single subscription. It unsubscribes itself at the first drum ball.
    m_Board->onHitDrumBall.Subscribe(*this, &TutorialLessons::HandleOnHittedBall);
}

void TutorialLessons::HandleOnHittedBall(BaseBallView& ball)
{
    if (ball.Type() != BallType::DrumBall)
        return;
    m_Board->onHitDrumBall.Unsubscribe(*this);
    // Set before the time scale changes, so that EndSlowMotion restores normal speed whether the
    // lesson is closed or reset.
    m_SlowMotion = true;
    Game().EaseTimeScale(SLOW_MOTION);
    overlay->Say(UNDER_BOARD, Text());
    overlay->ShowNormalTutorial(&ball.Owner(), 1.5f, [this] { EndSlowMotion(); });
}

void TutorialLessons::ConfigureShowMoreMovesTutorial()
{
    m_Board->offers->onShowMoreBalls.SubscribeOnce(*this, [this] { StartRoutine(DoShowMoreMoves()); });
}

/// The offer's popup goes on from here, with `ShowTutorialBuyMoreMoves`.
Routine TutorialLessons::DoShowMoreMoves()
{
    co_await PlayersTurn();
    const MoreMovesConfig* offer = RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(0);
    // A missing offer ends the routine before the flag is touched. The text is built from the
    // offer, so this lesson needs no entry in the level's list.
    if (!offer || std::exchange(m_ShownTutorial, true))
        co_return;
    overlay->Say(MIDDLE, fmt::format("Add {} moves and continue playing!", offer->extraBubbles));
    AskForPress(m_Board->moreBallsBag->Owner(), 2.5f, [this] { m_Board->offers->ShowMoreMoves(); }, {1.5f, -1});
}

// Spare lessons

void TutorialLessons::ConfigureMinusBallTutorial()
{
    // A hole scale of 1 in place of the default 1.7: 100 units across instead of 170.
    ConfigureBlockTutorial(BallType::RemoveMovesBall, 1);
}

void TutorialLessons::ConfigurePlusBallTutorial()
{
    ConfigureBlockTutorial(BallType::AddMovesBall, 1);
}

void TutorialLessons::HandleOnRewardedBoosterByChest()
{
    if (!ClaimListedLesson())
        return;
    Object& bar = *m_Board->display->boosterBar->container;
    overlay->ShowNormalTutorial(&bar, 1.2f);
    overlay->Say(ABOVE_MIDDLE, fmt::format("{}\nUse as much as you want for this level", Text()));

    Object& hand = overlay->PointAt(bar, {0, 0});
    // PointAt may have flipped a single axis near an edge of the screen. Using x for both removes
    // that difference before the hand is placed and turned by fixed amounts.
    hand.SetLocalScale(hand.LocalScale().x);
    hand.SetPosition(bar.Position() + Vec2{0, 4});
    hand.SetRotation(-235);
}

// Steps that lessons share

void TutorialLessons::AtStart(Callback lesson)
{
    m_Board->onStartGame.SubscribeOnce(*this, std::move(lesson));
}

// The flag is set even if the level turns out to have no text, so calling this has an effect and
// it belongs last in a condition. The first call in a level answers whether a text is listed; a
// second one gets false.
bool TutorialLessons::ClaimListedLesson()
{
    return !std::exchange(m_ShownTutorial, true) && m_TutorialConfigures.ContainsTutorialAtLevel(m_CurrentLevel);
}

void TutorialLessons::AskForPress(Object& target, float holeScale, Callback action, Vec2 handOffset)
{
    // The overlay closes before the action runs, so whatever the action shows is not hidden again.
    // Touch is still off at that moment, since TouchOn follows only after the overlay's delay.
    const auto closeAndAct = [this, action] {
        overlay->Hide();
        action();
    };
    Game().EnableTouch(false);
    overlay->PointAt(target, handOffset);
    overlay->ShowHighlightTutorial(
        {.target = target, .holeScale = holeScale, .onPressed = closeAndAct, .onHidden = TouchOn});
}

/// The cannon closes the overlay, when it accepts a release on the touch collider.
void TutorialLessons::ForceShot(Vec2 bubblePosition)
{
    // The collider must already be in place. Touch is not turned off here, as it is in
    // AskForPress, because the player's release has to reach the cannon.
    m_Board->cannon->input->EnableForceTouch(true);
    overlay->Say(bubblePosition, Text());
    overlay->PointAt(*touchTutorialCollider, {1, -1});
    overlay->ShowHighlightTutorial(
        {.target = touchTutorialCollider, .holeScale = 3, .letsTouchesThrough = true, .onHiding = [this] {
             EndForcedShot();
         }});
}

void TutorialLessons::ShowBounce()
{
    m_Demonstration->Get<BounceDemonstration>()->Show(m_Board->cannon->cannonContainer->Position(),
                                                      touchTutorialCollider->Position());
}

// The collider moves before the overlay places its hand again, as the overlay calls this first.
// The bounce is shown anew from the current positions of the cannon and the collider.
void TutorialLessons::FitScreen()
{
    if (m_ForcedBall)
        touchTutorialCollider->SetPosition(m_ForcedBall->Owner().Position());
    if (m_Demonstration)
        ShowBounce();
}

void TutorialLessons::EndForcedShot()
{
    m_ForcedBall = nullptr;
    m_Board->cannon->input->EnableForceTouch(false);
    touchTutorialCollider->SetLocalPosition(OFF_SCREEN);
    // The member is emptied as it is read, so a second call, such as Reset after a finished shot,
    // finds nothing to despawn.
    if (const Ref<Object> demonstration = std::exchange(m_Demonstration, {}))
        BoardSpawner::Instance().Despawn(*demonstration);
}

void TutorialLessons::EndSlowMotion()
{
    // The time scale is touched only if a lesson slowed it, so a Reset without one leaves the
    // game's speed alone.
    if (std::exchange(m_SlowMotion, false))
        Game().EaseTimeScale(1);
}

/// While balls are still falling, neither the bag nor a character would answer the press that a lesson asks for.
Wait TutorialLessons::PlayersTurn() const
{
    // The test for the overlay keeps lessons apart: one that becomes due while another is on show
    // waits until that one is closed.
    return Until([this] {
        return m_Board->IsReadyForPlayer() && m_Board->cannon->input->IsTouchEnabled() && !overlay->IsShowing();
    });
}

BaseBallView* TutorialLessons::FindBottomBall(Focus focus) const
{
    // Focus holds one of two types, so what is not a shield is a ball type. The result is null
    // when no such ball is found, and callers check for that.
    if (const ShieldType* shield = std::get_if<ShieldType>(&focus))
        return m_Board->logic->FindBottomBallByShield(*shield);
    return m_Board->logic->FindBottomBallByType(std::get<BallType>(focus));
}

// Null means that the character is not full, which is how the waiting lessons notice that a
// power-up has gone.
Object* TutorialLessons::FullCharacter(PowerUpType type) const
{
    const Combo::ComboManager& combos = *m_Board->comboManager;
    return combos.GetCharacterByPowerType(type).IsFullCombo() ? combos.GetUIComboTransform(type) : nullptr;
}

std::string TutorialLessons::Text() const
{
    return m_TutorialConfigures.GetTutorialDataByLevelIndex(m_CurrentLevel).description;
}

} // namespace Lumo
