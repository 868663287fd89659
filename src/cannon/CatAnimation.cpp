/*
 * Runs the cat's clips through one act at a time, and moves its pupils separately on top of
 * whatever clip plays. Throws and the owl's entrance are routines that end in the idle loop, while
 * the win, lose and owl aiming clips loop until something replaces them. The gaze is only an
 * offset, which OnLateUpdate applies to the bone each frame.
 */
#include "cannon/CatAnimation.h"

#include "cannon/characters/IdleLoop.h"
#include "core/Logger.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Cannon
{
namespace
{

constexpr std::string_view IDLE_CLIPS[] = {"idle", "idle_2", "idle_3"};
constexpr std::string_view FEAR_IDLE_CLIPS[] = {"fear_idle", "fear_idle_2"};
constexpr IdleClips CALM{IDLE_CLIPS, 8, 14};
constexpr IdleClips AFRAID{FEAR_IDLE_CLIPS, 8, 14};

/// Carries the pupils.
constexpr auto AIM_BONE = "aim";
/// How far they can turn, in the rig's pixels.
constexpr float GAZE_REACH = 6;
constexpr int GAZE_RELEASE_FRAMES = 20;
constexpr float GAZE_RISE_PER_FRAME = 10;

} // namespace

void CatAnimation::Configure()
{
    // Cleared before AnimateIdle, which picks the calm or fearful clips from beGonnaLose as it is
    // called.
    beGonnaLose = m_UsingOwl = m_OwlActing = m_OwlAppearing = false;
    AnimateIdle();
}

/// The cat does one thing at a time.
void CatAnimation::Act(Routine act)
{
    StopIdle();
    m_Act = StartRoutine(std::move(act));
}

void CatAnimation::Loop(std::string_view clip)
{
    StopIdle();
    skeleton->Loop(clip);
}

void CatAnimation::AnimateIdle()
{
    Act(DoIdle());
}

void CatAnimation::StopIdle()
{
    m_Act.Stop();
    // A stopped DoAppearAsOwl never reaches the line that clears this flag, so it is cleared here.
    m_OwlAppearing = false;
}

Routine CatAnimation::DoIdle()
{
    return IdleLoop(skeleton, beGonnaLose ? AFRAID : CALM);
}

void CatAnimation::HoldAim(Vec2 target)
{
    // The exchange starts the clip once per hold; without it every call would restart the loop.
    if (m_UsingOwl && !std::exchange(m_OwlActing, true))
        Loop(beGonnaLose ? "owl_action_fear" : "owl_action");

    // It faces the right half of the board.
    if (target.x < 0)
        return;
    // A release still running would overwrite the new gaze on its next frame.
    m_GazeRelease.Stop();
    m_LastTarget = skeleton->WorldToRig(target);
    LookAt(*m_LastTarget);
}

void CatAnimation::ReleaseAim(bool canFire)
{
    m_OwlActing = false;
    if (const std::optional<Vec2> target = std::exchange(m_LastTarget, std::nullopt))
        m_GazeRelease = StartRoutine(DoReleaseGaze(*target));
    // After a shot the throw takes over, so only an aim without one returns to idle here. The
    // owl's entrance is left to finish, as it goes on to idle by itself.
    if (!canFire && m_UsingOwl && !m_OwlAppearing)
        AnimateIdle();
}

/// The eyes follow the ball upward, then come back to the player.
Routine CatAnimation::DoReleaseGaze(Vec2 target)
{
    // The sideways step brings the target to x = 0 in 20 frames: from x = 60 it moves by -3 a
    // frame, while y rises by 200 in all.
    const Vec2 step{-target.x / GAZE_RELEASE_FRAMES, GAZE_RISE_PER_FRAME};
    for (int frame = 0; frame < GAZE_RELEASE_FRAMES; ++frame)
    {
        LookAt(target += step);
        co_await NextFrame();
    }
    m_Gaze = {0, 0};
}

void CatAnimation::LookAt(Vec2 rigPoint)
{
    m_Gaze = Normalized(rigPoint - skeleton->BoneRestPosition(AIM_BONE)) * GAZE_REACH;
}

void CatAnimation::OnLateUpdate()
{
    // Dropping last frame's override first makes BonePosition give the clip's own pose; otherwise
    // the offset would add up frame after frame.
    skeleton->SetBonePosition(AIM_BONE, std::nullopt);
    if (m_Gaze != Vec2{0, 0})
        skeleton->SetBonePosition(AIM_BONE, skeleton->BonePosition(AIM_BONE) + m_Gaze);
}

void CatAnimation::AnimateThrow()
{
    Act(DoThrow());
}

Routine CatAnimation::DoThrow()
{
    // Read once, so that the throw and the miss share a mood even if beGonnaLose changes in
    // between.
    const bool afraid = beGonnaLose;
    co_await Seconds(skeleton->Play(afraid ? "throw_fear" : "throw"));
    // Checked after the throw clip, so a miss reported while it plays still counts, and cleared so
    // that it shows once.
    if (std::exchange(m_MissedThrow, false))
        co_await Seconds(skeleton->Play(afraid ? "miss_fear" : "miss"));
    co_await DoIdle();
}

void CatAnimation::AnimateWin()
{
    Loop("win");
}

void CatAnimation::AnimateLose()
{
    Loop("lose");
}

void CatAnimation::UseOwl()
{
    m_UsingOwl = true;
    skeleton->SetSkin("owl");
    Act(DoAppearAsOwl());
}

Routine CatAnimation::DoAppearAsOwl()
{
    Logger::d("Do animate Owl");
    m_OwlAppearing = true;
    co_await Seconds(skeleton->Play("owl_appear"));
    m_OwlAppearing = false;
    co_await DoIdle();
}

} // namespace Lumo::Cannon
