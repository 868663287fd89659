#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Skeleton;

/// A chest that swells, rattles and springs open.
class UnlockChest : public BaseBehaviour
{
public:
    Ref<Skeleton> animationSkeleton;

    /// Calls back at the moment for the prize to come out.
    void OpenChest(Callback onBallSpawned);

private:
    Routine DoOpenChest(Callback onBallSpawned);
};

/// A ribbon of congratulation, with fireworks.
class WinMessage : public BaseBehaviour
{
public:
    Ref<Skeleton> skeletonAnimation;

    Routine Show();
};

/// The cat cheering, at full speed however slow the game is.
class GUIUrTheBest : public BaseBehaviour
{
public:
    Ref<Skeleton> characterAnimation;

    Routine Show();
};

/// The banner for several scoring shots in a row.
class ComboText : public BaseBehaviour
{
public:
    Ref<Skeleton> animation;

    /// Shows nothing below 2.
    void Show(int comboLevel);

private:
    RoutineHandle m_Hiding;
};

} // namespace Lumo
