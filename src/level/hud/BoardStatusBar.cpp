/*
 * Keeps the labels, gauge and stars in step with the level. Configure places the stars by the
 * level's goals and listens to the gauge; UpdateScore then moves the gauge, which reports the
 * marks it passes, and the handler turns a mark into a star to animate. Reset ends that listening,
 * though the label and the gauge can still be updated. Flying icons are separate objects, sent to
 * an image of the caller's choice.
 */
#include "level/hud/BoardStatusBar.h"

#include "board/BoardSpawner.h"
#include "board/rules/LevelData.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "level/effects/FlyingIcon.h"
#include "level/hud/IconForTargetConfigures.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/widgets/GUICustomMarkProgress.h"

#include <fmt/core.h>

namespace Lumo
{

namespace
{

/// Of a star above the gauge's middle.
constexpr float STAR_LIFT = 5;

} // namespace

void BoardStatusBar::OnLateUpdate()
{
    // The popups that sell, and the coins that fly, bring the purse out at the top left of the screen.
    targetPanel->SetActive(!GlobalUIManager::Instance().rewardCollector->coin.item->Owner().IsActiveSelf());
}

void BoardStatusBar::Configure(const LevelData& levelData)
{
    // Must be set before UpdateTargetProgress, which prints it: a target of 10 shows "0/10".
    m_TargetAmount = levelData.targetBallAmount;
    targetIcon->SetPicture(IconForTargetConfigures::GetIconByTargetType(levelData.targetBallType));
    scoreLabel->SetText("0");
    UpdateTargetProgress(0);

    const auto& goals = levelData.goalPointArray;
    const float gaugeWidth = customProgress->progressBar->GetRect().Size().x;
    // The extra mark at 0 shifts the goals by one, so goal 0 becomes mark 1.
    std::vector<int> points{0};
    std::vector<float> fractions{0};
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        // The last goal is the full width. Goals of 100, 250 and 500 give 0.2, 0.5 and 1, so on a
        // gauge 400 wide the stars stand at 80, 200 and 400. If the last goal is 0, every star
        // stands at the left end.
        const float fraction = goals.back() > 0 ? Clamp01(float(goals[i]) / float(goals.back())) : 0;
        points.push_back(goals[i]);
        fractions.push_back(fraction);
        // There are three star marks, so a level may have at most three goals.
        starMarks[i].socket->SetAnchoredPosition({gaugeWidth * fraction, STAR_LIFT});
        // Hidden until AnimateEarnStar fades it in.
        starMarks[i].star->SetAlpha(0);
    }
    customProgress->Configure(std::move(points), std::move(fractions), 0);
    customProgress->onPassMark.Subscribe(*this, &BoardStatusBar::HandleProgressPassMark);
}

void BoardStatusBar::Reset()
{
    customProgress->onPassMark.Unsubscribe(*this);
}

void BoardStatusBar::UpdateScore(float score)
{
    // The fraction is dropped for gauge and label alike, so both show the same whole score.
    customProgress->UpdateProgress(int(score));
    scoreLabel->SetText(std::to_string(int(score)));
}

void BoardStatusBar::UpdateTargetProgress(int currentTargetProgress)
{
    targetAmountLabel->SetText(fmt::format("{}/{}", currentTargetProgress, m_TargetAmount));
}

void BoardStatusBar::ShowFlyingTargetIcon(BallType ballType, Vec2 startPos)
{
    // The callback runs after this call has returned and reads the bar's icon, hence the guard on
    // this bar.
    ShowFlyingIcon(
        IconForTargetConfigures::GetIconByTargetType(ballType), startPos, *targetIcon, false, Guarded(*this, [this] {
            BoardSpawner::Instance().PlayEffect(PrefabManager::GuiEarningStarParticle, targetIcon->Owner().Position());
        }));
}

void BoardStatusBar::ShowFlyingIcon(Picture icon, Vec2 startPos, const Image& targetImage, bool enableStarEffect,
                                    Callback onComplete)
{
    // Position and width are read once, at launch; the flyer does not follow an image that moves
    // later.
    const Rect target = targetImage.GetRect().WorldRect();
    const Object& flyer = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::FlyingIcon, startPos);
    flyer.Get<FlyingIcon>()->Show(icon, target.Center(), target.Size().x, enableStarEffect, std::move(onComplete));
}

void BoardStatusBar::HandleProgressPassMark(int markIndex)
{
    // Mark 0 is the start of the gauge.
    if (markIndex > 0)
        AnimateEarnStar(markIndex - 1);
}

void BoardStatusBar::AnimateEarnStar(int index)
{
    Image& image = *starMarks[index].star;
    Object& star = image.Owner();

    // It crouches, jumps, and bounces into its socket.
    Sequence(star)
        .Insert(0, Tweens::Fade(image, 1, 0.2f).SetEase(Ease::Linear))
        .Insert(0, Tweens::Scale(star, {1.5f, 0.5f}, 0.2f).SetEase(Ease::InCubic))
        .Insert(0.2f, Tweens::LocalMoveY(star, -3, 0.2f).SetEase(Ease::InCubic))
        .Insert(0.2f, Tweens::Scale(star, {0.5f, 1.2f}, 0.5f).SetEase(Ease::OutCubic))
        .Insert(0.4f, Tweens::LocalMoveY(star, 13, 0.5f).SetEase(Ease::OutCubic))
        .Insert(0.7f, Tweens::Scale(star, 1, 0.5f).SetEase(Ease::OutBounce))
        .Insert(0.9f, Tweens::LocalMoveY(star, 0, 0.5f).SetEase(Ease::OutBounce))
        .OnComplete([&star, index] {
            BoardSpawner::Instance().PlayEffect(PrefabManager::GuiEarningStarParticle, star.Position());
            SoundManager::Instance().PlayInGameStar(index);
        });
}

} // namespace Lumo
