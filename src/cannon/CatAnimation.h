#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Cannon
{

/// The cat who throws each shot: it watches the finger, frets when shots run low, and dresses as an owl for the long
/// aim.
class CatAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;
    /// Few shots are left: the clips chosen from now on are the fearful ones.
    bool beGonnaLose = false;

    void Configure();
    void HoldAim(Vec2 target);
    void ReleaseAim(bool canFire);

    void AnimateIdle();
    void StopIdle();
    void AnimateThrow();
    /// The throw under way, or else the next one, ends in dismay.
    void AnimateMissedThrow() { m_MissedThrow = true; }
    void AnimateWin();
    void AnimateLose();
    void UseOwl();

    void OnLateUpdate() override;

private:
    void Act(Routine act);
    void Loop(std::string_view clip);
    Routine DoThrow();
    Routine DoAppearAsOwl();
    Routine DoIdle();
    Routine DoReleaseGaze(Vec2 target);
    void LookAt(Vec2 rigPoint);

    RoutineHandle m_Act;
    RoutineHandle m_GazeRelease;
    /// In rig space, while the cat is watching a finger.
    std::optional<Vec2> m_LastTarget;
    /// How far the pupils are from where the clip has them.
    Vec2 m_Gaze{0, 0};
    bool m_UsingOwl = false;
    bool m_OwlActing = false;
    bool m_OwlAppearing = false;
    bool m_MissedThrow = false;
};

} // namespace Lumo::Cannon
