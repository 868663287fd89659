#pragma once

#include "board/balls/BaseCharacterAnimation.h"

// The small characters that can live in a ball. Each is little more than the names of its clips.
namespace Lumo
{

namespace Board
{

class DarkBallAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateFly() { AddEmptyAnimation("fly", true); }
};

} // namespace Board

class EggAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateSpawn() { AddEmptyAnimation("spawn", false); }
};

class CloudAnimation final : public BoardCharacter
{
public:
    std::string partedAnimation = "parted";

    void AnimateIdle() { AnimateLoop(idleAnimation); }
};

// The shipped views of the kinds below show still pictures. These drive a rig, for a view that is given one.

class GiftBallAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateBreak(Callback onAnimationEnd) { AddEmptyAnimation("break", false, std::move(onAnimationEnd)); }
};

class DrumAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateRebound() { AddAnimation("rebound", false); }
};

class SmokeAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateSpray() { AddAnimation("spray", false); }
    void AnimateAppear(Callback onEnded) { AddEmptyAnimation("appear", false, std::move(onEnded)); }
    void AnimateDisappear(Callback onEnded) { AddEmptyAnimation("disappear", false, std::move(onEnded)); }
};

class ClockBallAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateWarningLevel1() { AddEmptyAnimation("warning_1", true); }
    void AnimateWarningLevel2() { AddEmptyAnimation("warning_2", true); }
    void AnimateAlert() { AddEmptyAnimation("alert", true); }
};

class SwitchSpikeAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateIdleMetal() { AddEmptyAnimation("idle_metal", true); }
    void AnimateIdleNormal() { AddEmptyAnimation("idle_normal", true); }
    void AnimateSwitchMetal(Callback onFinish);
    void AnimateSwitchNormal(Callback onFinish);
};

class MaskAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateMaskIdle() { AddEmptyAnimation("idle_mask", true); }
    void AnimateNonMaskIdle() { AddEmptyAnimation("idle_normal", true); }
    void AnimateSwitchMask(Callback onComplete);
    void AnimateSwitchNormal(Callback onComplete);
};

class PrickyCharacter final : public BoardCharacter
{
public:
    void Configure(int sortingOrder, float scale);
    void AnimateIdle() { AnimateLoop(idleAnimation); }
};

class ColorChangeAnimation final : public BoardCharacter
{
public:
    void Configure(int sortingOrder, float scale, int subtype);
    void ChangeColor(int subtype, Callback onComplete);
    /// Plays at double speed, and stays at it.
    void AnimateChangeColor(Callback onComplete);
    void AnimateIdle() { AnimateLoop(idleAnimation); }
};

class MagicBallAnimation final : public BoardCharacter
{
public:
    void Configure(int sortingOrder, float scale, int subtype);
    /// After a moment of its own, so that neighbours are out of step.
    void AnimateIdle();
    Routine AnimatePopping();
};

} // namespace Lumo
