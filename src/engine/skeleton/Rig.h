#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/tween/Ease.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// One or two numbers over time.
struct KeyTrack
{
    struct Key
    {
        float time;
        Vec2 value;
        Ease ease;
    };

    /// `rest` is the value of a track with no keys.
    Vec2 At(float time, Vec2 rest) const;

    std::vector<Key> keys;
};

struct RigClip
{
    struct BoneTracks
    {
        KeyTrack move;
        KeyTrack rotate;
        KeyTrack scale;
    };
    struct SlotTracks
    {
        KeyTrack alpha;
        /// Times, and the parts shown from then on.
        std::vector<std::pair<float, int>> parts;
    };

    float duration = 0;
    /// One for each bone and slot of the rig.
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
    std::vector<std::pair<float, std::string>> events;
};

/// What the skeletons of one character share, as docs/assets.md describes it. Points are in rig space: SVG pixels from
/// the origin, y up.
struct Rig
{
    struct Bone
    {
        std::string name;
        std::optional<int> parent;
        Vec2 pivot;
    };
    struct Slot
    {
        std::string name;
        int bone;
        int part;
    };
    struct Skin
    {
        std::string name;
        /// By part.
        std::vector<Picture> pictures;
    };

    /// Whatever is missing or wrong is logged and left out.
    static Rig Load(std::string_view name);

    // These log a name that is not there, once.
    const RigClip* FindClip(std::string_view clip) const;
    std::optional<int> FindBone(std::string_view bone) const;
    std::optional<int> FindSkin(std::string_view skin) const;
    void ReportMissing(std::string_view kind, std::string_view missing) const;

    /// Where the canvas of a part lies.
    Rect CanvasOf(Picture part) const
    {
        return {{-origin.x, origin.y - part.Size().y}, {part.Size().x - origin.x, origin.y}};
    }

    std::string name;
    /// On the SVG canvas.
    Vec2 origin{0, 0};
    float unit = PIXELS_PER_UNIT;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The first is "default".
    std::vector<Skin> skins{{"default"}};
    std::map<std::string, RigClip, std::less<>> clips;
    mutable std::set<std::string> reported;
};

} // namespace Lumo
