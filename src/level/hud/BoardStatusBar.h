#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <array>

namespace Lumo
{

class GUICustomMarkProgress;
class Image;
class Label;
class LevelData;
class Picture;
class UiRect;
enum class BallType;

/// The bar at the top of a level: the babies saved, the score, and the three stars along the score's gauge.
class BoardStatusBar : public BaseBehaviour
{
public:
    struct StarMark
    {
        /// Anchored to the gauge's left end.
        Ref<UiRect> socket;
        Ref<Image> star;
    };

    Ref<Label> scoreLabel;
    Ref<GUICustomMarkProgress> customProgress;
    std::array<StarMark, 3> starMarks;
    /// Holds the icon and the counter, and makes way for the purse, which comes out over it.
    Ref<Object> targetPanel;
    Ref<Image> targetIcon;
    Ref<Label> targetAmountLabel;

    void Configure(const LevelData& levelData);
    /// From now on the score earns no stars.
    void Reset();

    void UpdateScore(float score);
    void UpdateTargetProgress(int currentTargetProgress);
    void ShowFlyingTargetIcon(BallType ballType, Vec2 startPos);
    /// It ends at the size of the image that it flies to.
    static void ShowFlyingIcon(Picture icon, Vec2 startPos, const Image& targetImage, bool enableStarEffect,
                               Callback onComplete);

    void OnLateUpdate() override;

private:
    void HandleProgressPassMark(int markIndex);
    void AnimateEarnStar(int index);

    int m_TargetAmount = 0;
};

} // namespace Lumo
