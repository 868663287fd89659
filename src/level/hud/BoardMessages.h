#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "events/EventRewardData.h"

#include <string>
#include <vector>

namespace Lumo
{

class Canvas;
class Image;
enum class BallType;

/// The short announcements that play over a dimmed board. Each is a routine that ends when play may go on.
class BoardMessages : public BaseBehaviour
{
public:
    Ref<Image> shadowBackground;
    Ref<Canvas> shadowCanvas;

    Routine ShowVideoRewards(std::string rewardId);
    Routine ShowStreakBoosterReward(std::vector<EventRewardData> rewards);
    Routine ShowBonusMoves(int ballAmount);
    Routine AnimateDeathBubble();
    Routine ShowSplashWinMessage();
    /// Freezes the game while it plays.
    Routine ShowYouAreTheBest();
    /// The booster flies from the chest to the cannon.
    Routine ShowUnlockChest(BallType boosterType);
    static void ShowChangeAmmoText(int amount, Vec2 position);

    /// Fades the shadow to that opacity; at 0 it is switched off.
    void ShowShadowBackground(int layerOrder, float duration, float opacity, SortingLayer layer);

private:
    void Dim(float opacity = 0.5f, int layerOrder = 0);
    void Undim();
    void UndimSlowly();

    Tween m_ShadowFade;
};

} // namespace Lumo
