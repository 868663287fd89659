/*
 * Plays the clips of a Rig and draws its parts in the resulting pose. OnUpdate fades out the
 * previous clip and calls Advance, which moves the time on, raises events and completions, and
 * goes on to queued clips. Begin is where every change of track passes. PoseBones works out the
 * bones afresh from the current time, the fading clip and the controlled positions whenever Draw,
 * LocalBounds or BonePosition asks. Listeners may change the clip in the middle of a step, so
 * m_Changes counts such changes and lets the playing code notice them.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/resources/Shelf.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Rig.h"

namespace Lumo
{
namespace
{

constexpr float BLEND_SECONDS = 0.1f;

/// How a bone differs from the way it is drawn.
struct BonePose
{
    Vec2 move{0, 0};
    float turn = 0;
    Vec2 scale{1, 1};
};

BonePose Sample(const RigClip* clip, std::size_t bone, float time)
{
    // No clip means the rest pose, so a blend into or out of nothing needs no special case.
    if (!clip)
        return {};
    const RigClip::BoneTracks& tracks = clip->bones[bone];
    return {tracks.move.At(time, {0, 0}), tracks.rotate.At(time, {0, 0}).x, tracks.scale.At(time, {1, 1})};
}

BonePose Mix(const BonePose& from, const BonePose& to, float weight)
{
    // The remainder lies between -180 and 180, so the bone turns the short way: from 350 to 10 the
    // difference is 20, and halfway is 360, not 180.
    return {Lerp(from.move, to.move, weight), from.turn + std::remainder(to.turn - from.turn, 360.f) * weight,
            Lerp(from.scale, to.scale, weight)};
}

} // namespace

Skeleton::Skeleton(std::string_view rig, std::string_view clip)
{
    SetRig(rig);
    if (!clip.empty())
        Loop(clip);
}

Skeleton::~Skeleton() = default;

void Skeleton::SetRig(std::string_view rig)
{
    m_Rig = &FromShelf<Rig>(rig);
    m_Skin = 0;
    m_SkinName = m_Rig->skins[0].name;
    // Controls hold bone numbers and the tracks point to clips of the old rig, so neither may
    // outlive the change.
    m_Controls.clear();
    Stop();
}

const std::string& Skeleton::RigName() const
{
    return m_Rig->name;
}

float Skeleton::Play(std::string_view clip, Playback playback)
{
    m_Queue.clear();
    Begin(FindTrack(clip, playback));
    return CurrentDuration();
}

void Skeleton::Queue(std::string_view clip, Playback playback)
{
    // The name tells whether a track is set, as the clip is null for an unknown name. A track that
    // has finished still counts, and Advance leaves it for the queued one at the next update.
    if (m_Track.name.empty())
        Begin(FindTrack(clip, playback));
    else
        m_Queue.push_back(FindTrack(clip, playback));
}

void Skeleton::Stop()
{
    m_Queue.clear();
    // Cleared before Begin, so that the stopped clip is not kept as one to blend from.
    m_HasRun = false;
    Begin({});
    m_PreviousWeight = 0;
}

bool Skeleton::HasClip(std::string_view clip) const
{
    return m_Rig->clips.contains(clip);
}

std::vector<std::string> Skeleton::ClipNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_Rig->clips)
        names.push_back(name);
    return names;
}

float Skeleton::Duration(std::string_view clip) const
{
    const RigClip* found = m_Rig->FindClip(clip);
    return found ? found->duration : 0;
}

float Skeleton::CurrentDuration() const
{
    return m_Track.clip ? m_Track.clip->duration : 0;
}

void Skeleton::SetClipTime(float seconds)
{
    const float duration = CurrentDuration();
    // Seconds wrap round in a loop: 5 in a clip of 2 becomes 1. Otherwise they stop at the ends.
    if (m_Track.playback == Playback::Loop && duration > 0)
        seconds = std::fmod(seconds, duration);
    m_Time = std::clamp(seconds, 0.f, duration);
    // A finished clip that is moved back from its end can run on and complete again.
    m_Finished = m_Finished && m_Time == duration;
    // Events earlier than the new time are skipped without being raised; one exactly at it is
    // still to come.
    if (m_Track.clip)
        m_NextEvent = std::ranges::count_if(m_Track.clip->events, [&](auto& event) { return event.first < m_Time; });
    ++m_Changes;
}

void Skeleton::SetSkin(std::string_view skin)
{
    m_Skin = m_Rig->FindSkin(skin).value_or(0);
    m_SkinName = skin;
}

Skeleton::Track Skeleton::FindTrack(std::string_view clip, Playback playback) const
{
    return {std::string(clip), m_Rig->FindClip(clip), playback};
}

void Skeleton::Begin(Track track)
{
    // A clip that ended and is played again starts cleanly: it may well have ended out of sight.
    if (m_HasRun)
    {
        // Only a track that has advanced is kept. If A and then B are played before the next
        // update, B blends from what was playing before A.
        m_Previous = m_Track.clip;
        m_PreviousTime = m_Time;
        m_PreviousWeight = m_Finished && track.clip == m_Track.clip ? 0 : 1;
    }
    m_Track = std::move(track);
    m_Time = 0;
    m_NextEvent = 0;
    m_Finished = false;
    m_HasRun = false;
    ++m_Changes;
}

void Skeleton::OnUpdate()
{
    // Falls from 1 to 0 in BLEND_SECONDS of real time, even while the clip itself is slowed or
    // paused.
    m_PreviousWeight = std::max(m_PreviousWeight - Time::RealDelta() / BLEND_SECONDS, 0.f);
    if (const float seconds = (m_RealTime ? Time::RealDelta() : Time::Delta()) * m_TimeScale; seconds > 0)
        Advance(seconds);
}

void Skeleton::OnDisable()
{
    // After being hidden, the skeleton should not blend from a pose last seen before.
    m_HasRun = false;
    m_PreviousWeight = 0;
}

/// Stops as soon as a listener has changed the clip.
void Skeleton::Advance(float seconds)
{
    while (!m_Track.name.empty())
    {
        m_HasRun = true;
        const float duration = CurrentDuration();
        if (!m_Finished)
        {
            // The time left over carries into what follows: at 0.9 of a clip of 1, a step of 0.3
            // ends it and leaves 0.2.
            const float reached = m_Time + seconds;
            m_Time = std::min(reached, duration);
            if (!RaiseEvents(m_Time) || reached < duration)
                return;

            seconds = reached - duration;
            // A clip of no length, or an unknown one, ends at once even when looped; it would
            // otherwise repeat forever and make the fmod below divide by 0.
            m_Finished = m_Track.playback == Playback::Once || duration == 0;
            const unsigned changes = m_Changes;
            // Passes a copy of the name, because a listener that plays another clip replaces
            // m_Track during the call.
            onComplete.Raise(std::string(m_Track.name));
            if (changes != m_Changes)
                return;
        }

        // A looping clip gives way too, at the end of its current round.
        if (!m_Queue.empty())
        {
            Begin(std::move(m_Queue.front()));
            m_Queue.erase(m_Queue.begin());
            continue;
        }
        if (m_Finished)
            return;
        // Drops whole rounds: 1.2 seconds left in a loop of 0.5 become 0.2. The dropped rounds
        // raise no events or completions, and the next pass is sure to return.
        seconds = std::fmod(seconds, duration);
        m_Time = 0;
        m_NextEvent = 0;
    }
}

/// False if a listener has changed the clip.
bool Skeleton::RaiseEvents(float until)
{
    const unsigned changes = m_Changes;
    const RigClip* clip = m_Track.clip;
    while (clip && changes == m_Changes && m_NextEvent < clip->events.size() &&
           clip->events[m_NextEvent].first <= until)
        onEvent.Raise(clip->events[m_NextEvent++].second);
    return changes == m_Changes;
}

Affine Skeleton::RigToLocal(bool inInterface) const
{
    // In the world, rig pixels are divided by the unit: with 100 pixels to a unit, 150 pixels are
    // 1.5. In the interface they stay as they are. A flip mirrors x around the rig's origin.
    const float scale = inInterface ? 1 : 1 / m_Rig->unit;
    return Affine::From({0, 0}, 0, {m_Flipped ? -scale : scale, scale});
}

Vec2 Skeleton::WorldToRig(Vec2 point) const
{
    return (Owner().ToWorld() * RigToLocal(IsInInterface())).Inverse().Point(point);
}

Vec2 Skeleton::BoneRestPosition(std::string_view bone) const
{
    const auto index = m_Rig->FindBone(bone);
    return index ? m_Rig->bones[*index].pivot : Vec2{0, 0};
}

Vec2 Skeleton::BonePosition(std::string_view bone) const
{
    const auto index = m_Rig->FindBone(bone);
    // The bone's map takes its rest pivot to where that pivot is now, in rig space.
    return index ? PoseBones()[*index].Point(m_Rig->bones[*index].pivot) : Vec2{0, 0};
}

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) const
{
    return (Owner().ToWorld() * RigToLocal(IsInInterface())).Point(BonePosition(bone));
}

Skeleton::BoneControl* Skeleton::ControlOf(std::string_view bone)
{
    const auto index = m_Rig->FindBone(bone);
    if (!index)
        return nullptr;
    const auto known = std::ranges::find(m_Controls, *index, &BoneControl::bone);
    return known != m_Controls.end() ? &*known : &m_Controls.emplace_back(BoneControl{*index});
}

// The position is in rig space. An empty one gives the bone back to the clip.
void Skeleton::SetBonePosition(std::string_view bone, std::optional<Vec2> position)
{
    if (BoneControl* control = ControlOf(bone))
        control->position = position;
}

/// For each bone, the map from where its parts are drawn to where they are now. Valid until any skeleton is posed
/// again.
std::span<const Affine> Skeleton::PoseBones() const
{
    static std::vector<Affine> maps;
    maps.clear();
    for (const Rig::Bone& bone : m_Rig->bones)
    {
        const std::size_t index = maps.size();
        BonePose pose = Sample(m_Track.clip, index, m_Time);
        // A weight of 1 shows the previous clip alone, held at the time it was left.
        if (m_PreviousWeight > 0)
            pose = Mix(pose, Sample(m_Previous, index, m_PreviousTime), m_PreviousWeight);

        // Already worked out, since a parent's number is lower than its child's.
        const Affine parent = bone.parent ? maps[*bone.parent] : Affine{};
        Vec2 pivot = bone.pivot + pose.move;
        // The controlled position overrides the clip's and the blend's, but turn and scale still
        // come from them. It is brought into the parent's space because the parent's map is
        // applied again below.
        if (const auto control = std::ranges::find(m_Controls, int(index), &BoneControl::bone);
            control != m_Controls.end() && control->position)
            pivot = parent.Inverse().Point(*control->position);
        Affine own = Affine::From(pivot, pose.turn, pose.scale);
        // Makes the bone turn and scale around its pivot instead of the rig's origin. In the rest
        // pose this subtracts the pivot from itself, leaving a map that changes nothing.
        own.origin -= own.Vector(bone.pivot);
        maps.push_back(parent * own);
    }
    return maps;
}

Picture Skeleton::PictureIn(std::size_t slot) const
{
    int part = m_Rig->slots[slot].part;
    // The last listed change whose time has come wins; before the first, the slot's own part
    // shows. Pictures and alpha ignore the previous clip, so they switch at once where bones
    // blend.
    if (m_Track.clip)
        for (const auto& [time, shown] : m_Track.clip->slots[slot].parts)
            if (time <= m_Time)
                part = shown;
    return m_Rig->skins[m_Skin].pictures[part];
}

float Skeleton::AlphaOf(std::size_t slot) const
{
    return m_Track.clip ? m_Track.clip->slots[slot].alpha.At(m_Time, {1, 1}).x : 1;
}

Rect Skeleton::LocalBounds() const
{
    const Affine toLocal = RigToLocal(IsInInterface());
    const auto bones = PoseBones();
    std::optional<Rect> bounds;
    for (std::size_t slot = 0; slot < m_Rig->slots.size(); ++slot)
        if (const Picture picture = PictureIn(slot); picture.Entry())
        {
            const Rect canvas = m_Rig->CanvasOf(picture);
            const Rect& ink = picture.Entry()->ink;
            // The ink is given in fractions of the canvas: on a canvas from 0 to 200, ink from
            // 0.25 to 0.75 covers 50 to 150. Transparent margins thus do not widen the bounds.
            const Rect part = (toLocal * bones[m_Rig->slots[slot].bone])
                                  .Bounds({canvas.min + canvas.Size() * ink.min, canvas.min + canvas.Size() * ink.max});
            // The first part is joined with itself, so that an empty rectangle at the origin does
            // not stretch the result.
            bounds = bounds.value_or(part).Union(part);
        }
    return bounds.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) const
{
    const Painter rig = painter.Within(RigToLocal(painter.IsInInterface()));
    const auto bones = PoseBones();
    // Slots are drawn in the rig's order, and one without a picture is skipped.
    for (std::size_t slot = 0; slot < m_Rig->slots.size(); ++slot)
        if (const Picture picture = PictureIn(slot))
            rig.Within(bones[m_Rig->slots[slot].bone])
                .Tinted(WHITE.WithAlpha(AlphaOf(slot)))
                .Draw(picture, m_Rig->CanvasOf(picture));
}

} // namespace Lumo
