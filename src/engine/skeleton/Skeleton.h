#pragma once

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

struct Rig;
struct RigClip;

enum class Playback
{
    Once,
    Loop
};

/// A cut-out character, in the world or in a canvas: a rig from `assets/characters`, and the clip that it plays.
///
/// It runs on game time while it is live, and a finished clip holds its last frame. What is drawn or asked always
/// reflects the latest call, so there is nothing to apply. A missing rig, clip, skin or bone is logged once; a missing
/// clip lasts no time.
class Skeleton : public Drawable
{
public:
    /// Loops `clip` from the start, if one is given.
    explicit Skeleton(std::string_view rig = {}, std::string_view clip = {});
    ~Skeleton() override;

    /// Starts afresh: no clip, the default skin.
    void SetRig(std::string_view rig);
    const std::string& RigName() const;

    /// Replaces the clip and the queue, blending briefly from the pose last shown. Gives the clip's duration, so that
    /// `co_await Seconds(cat->Play("throw"))` waits for it.
    float Play(std::string_view clip, Playback playback = Playback::Once);
    float Loop(std::string_view clip) { return Play(clip, Playback::Loop); }
    /// Plays after what is playing or queued; a looping clip gives way at the end of its cycle.
    void Queue(std::string_view clip, Playback playback = Playback::Once);
    /// Back to the pose as drawn.
    void Stop();

    bool HasClip(std::string_view clip) const;
    /// The rig's clips, in the order of their names.
    std::vector<std::string> ClipNames() const;
    float Duration(std::string_view clip) const;
    /// Empty when there is none.
    const std::string& CurrentClip() const { return m_Track.name; }
    float CurrentDuration() const;
    /// A clip that does not loop has reached its end.
    bool IsFinished() const { return m_Finished; }
    float ClipTime() const { return m_Time; }
    /// Jumps within the clip, raising no events.
    void SetClipTime(float seconds);
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    /// Goes on while the game is paused.
    void UseRealTime(bool realTime = true) { m_RealTime = realTime; }

    const std::string& Skin() const { return m_SkinName; }
    void SetSkin(std::string_view skin);
    bool IsFlipped() const { return m_Flipped; }
    /// Mirrors left and right.
    void SetFlipped(bool flipped) { m_Flipped = flipped; }

    // Rig space is SVG pixels from the rig's origin, y up, before any flip.

    Vec2 WorldToRig(Vec2 point) const;
    /// Where the bone's pivot is drawn, in rig space.
    Vec2 BoneRestPosition(std::string_view bone) const;
    /// Where it is now, in rig space.
    Vec2 BonePosition(std::string_view bone) const;
    Vec2 BoneWorldPosition(std::string_view bone) const;
    /// Holds the bone's pivot at a point of rig space, whatever the clip says; none lets it go.
    void SetBonePosition(std::string_view bone, std::optional<Vec2> position);

    /// Around the parts as they are posed now.
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    void OnUpdate() override;
    void OnDisable() override;

    /// With the name of an event of the clip.
    Event<const std::string&> onEvent;
    /// With the clip's name, when it ends; a looping one does after each cycle.
    Event<const std::string&> onComplete;

private:
    struct Track
    {
        std::string name;
        const RigClip* clip = nullptr;
        Playback playback = Playback::Once;
    };
    struct BoneControl
    {
        int bone{};
        std::optional<Vec2> position;
    };

    Track FindTrack(std::string_view clip, Playback playback) const;
    void Begin(Track track);
    void Advance(float seconds);
    bool RaiseEvents(float until);
    BoneControl* ControlOf(std::string_view bone);
    std::span<const Affine> PoseBones() const;
    Picture PictureIn(std::size_t slot) const;
    float AlphaOf(std::size_t slot) const;
    Affine RigToLocal(bool inInterface) const;

    const Rig* m_Rig{};
    std::string m_SkinName;
    int m_Skin = 0;
    Track m_Track;
    std::vector<Track> m_Queue;
    /// Counts the changes of clip, to notice one made by a listener.
    unsigned m_Changes = 0;
    float m_Time = 0;
    std::size_t m_NextEvent = 0;
    bool m_Finished = false;
    /// The clip that is being blended out, and what is left of its weight.
    const RigClip* m_Previous = nullptr;
    float m_PreviousTime = 0;
    float m_PreviousWeight = 0;
    bool m_HasRun = false;
    std::vector<BoneControl> m_Controls;
    float m_TimeScale = 1;
    bool m_RealTime = false;
    bool m_Flipped = false;
};

} // namespace Lumo
