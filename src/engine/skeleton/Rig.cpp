/*
 * Turns a rig's JSON, and that of the rigs it extends, into one Rig whose clips and skins refer to
 * bones, slots and parts by number. RigReader reads the lineage from the base up, then bones,
 * slots, clips and skins in that order, since each step uses numbers given by those before.
 * KeyTrack::At gives the value of a track at a time. The Find methods look names up and pass
 * failures to ReportMissing, which logs each one once per rig.
 */
#include "engine/skeleton/Rig.h"

#include "engine/core/Log.h"
#include "engine/resources/Json.h"

namespace Lumo
{
namespace
{

// Also ends the walk when rigs extend each other in a circle.
constexpr int DEEPEST_EXTENSION = 8;

template <class Items>
std::optional<int> IndexOfName(const Items& items, std::string_view name)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found != items.end() ? std::optional(int(found - items.begin())) : std::nullopt;
}

/// A rig's JSON after those that it extends.
std::vector<Json> ReadLineage(std::string name)
{
    std::vector<Json> lineage;
    while (!name.empty() && lineage.size() < DEEPEST_EXTENSION)
    {
        // Each base goes in front, so a rig "knight" that extends "human" gives human, knight, and
        // whatever is read later overrides the earlier.
        lineage.insert(lineage.begin(), Json::Load("Rigs/" + name));
        name = lineage.front()["extends"].Text();
    }
    return lineage;
}

// Good for a single use: Read moves the finished rig out, and so can be called only on an rvalue.
class RigReader
{
public:
    explicit RigReader(std::string_view name) : m_Lineage(ReadLineage(std::string(name))) { m_Rig.name = name; }

    Rig Read() &&
    {
        m_Rig.origin = Latest("origin").Point();
        for (const Json& json : m_Lineage)
            for (const Json& bone : json["bones"].Items())
                ReadBone(bone);
        for (const Json& slot : Latest("slots").Items())
            ReadSlot(slot);
        for (const auto& [name, clip] : Merged("clips"))
            m_Rig.clips[name] = ReadClip(clip);
        ReadSkins();
        return std::move(m_Rig);
    }

private:
    // The value from the most derived rig that has the key, taken whole. A rig with its own
    // "slots" therefore replaces the inherited list instead of adding to it.
    Json Latest(std::string_view key) const
    {
        const auto holder =
            std::find_if(m_Lineage.rbegin(), m_Lineage.rend(), [&](auto& json) { return json.Has(key); });
        return holder != m_Lineage.rend() ? (*holder)[key] : Json();
    }

    // Unlike Latest, joins the members of all the rigs by name. Where two rigs share a name, the
    // more derived one's value wins entirely.
    std::map<std::string, Json> Merged(std::string_view key) const
    {
        std::map<std::string, Json> merged;
        for (const Json& json : m_Lineage)
            for (const auto& [name, value] : json[key].Members())
                merged[name] = value;
        return merged;
    }

    // The size is taken before the insertion, so new parts are numbered 0, 1, 2 and so on, while a
    // known part keeps its number.
    int PartNumber(const std::string& part) { return m_Parts.try_emplace(part, int(m_Parts.size())).first->second; }

    void ReadBone(const Json& json)
    {
        const std::string name = json["name"].Text();
        // SVG's y axis points down and rig space's points up. With the origin at (100, 200), a
        // pivot drawn at (110, 150) becomes (10, 50).
        const Vec2 pivot = (json["pivot"].Point(m_Rig.origin) - m_Rig.origin) * Vec2{1, -1};
        // A bone that a base already has gets only a new pivot; its number and parent stay. A new
        // bone finds its parent only among those read before it, so a parent's number is always
        // lower than its child's, and Skeleton::PoseBones depends on that.
        if (const auto known = IndexOfName(m_Rig.bones, name))
            m_Rig.bones[*known].pivot = pivot;
        else
            m_Rig.bones.push_back(
                {name, json.Has("parent") ? m_Rig.FindBone(json["parent"].Text()) : std::nullopt, pivot});
    }

    void ReadSlot(const Json& json)
    {
        const std::string name = json["name"].Text();
        // A slot on an unknown bone is left out, so later slots move up by one number.
        if (const auto bone = m_Rig.FindBone(json["bone"].Text()))
            m_Rig.slots.push_back({name, *bone, PartNumber(json["part"].Text(name))});
    }

    KeyTrack ReadTrack(const Json& keys) const
    {
        KeyTrack track;
        for (const Json& key : keys.Items())
        {
            // The ease is optional and comes last in a key, whatever the count of numbers before
            // it.
            const Json last = key[key.Size() - 1];
            const auto ease = last.IsText() ? ParseEase(last.Text()) : Ease::InOutSine;
            if (!ease)
                m_Rig.ReportMissing("ease", last.Text());
            // A single number fills both components, so a scale key of [0.2, 3] scales evenly by
            // (3, 3).
            const float first = key[1].Float();
            track.keys.push_back({key[0].Float(), {first, key[2].Float(first)}, ease.value_or(Ease::InOutSine)});
        }
        // The search in KeyTrack::At needs keys in order of time. Keys of equal time keep their
        // order in the JSON, which makes a sudden jump from the first to the last of them.
        std::ranges::stable_sort(track.keys, {}, &KeyTrack::Key::time);
        return track;
    }

    RigClip ReadClip(const Json& json)
    {
        RigClip clip{.duration = std::max(json["duration"].Float(), 0.f)};
        // Sized for the whole rig, so that Skeleton can index by bone or slot without a check;
        // those that the clip does not move keep empty tracks.
        clip.bones.resize(m_Rig.bones.size());
        clip.slots.resize(m_Rig.slots.size());
        for (const auto& [name, tracks] : json["bones"].Members())
            if (const auto bone = m_Rig.FindBone(name))
                clip.bones[*bone] = {ReadTrack(tracks["move"]), ReadTrack(tracks["rotate"]),
                                     ReadTrack(tracks["scale"])};

        // A rig that extends another may well lack some of the slots that its clips move.
        for (const auto& [name, tracks] : json["slots"].Members())
            if (const auto slot = IndexOfName(m_Rig.slots, name))
            {
                clip.slots[*slot].alpha = ReadTrack(tracks["alpha"]);
                // May number parts that no slot shows at rest, which is why the skins are read
                // only after the clips.
                for (const Json& key : tracks["part"].Items())
                    clip.slots[*slot].parts.emplace_back(key[0].Float(), PartNumber(key[1].Text()));
            }

        // An event beyond the end is pulled back to it, or playback would never reach it: with a
        // duration of 1, an event at 1.2 is raised at 1.
        for (const Json& event : json["events"].Items())
            clip.events.emplace_back(std::min(event[0].Float(), clip.duration), event[1].Text());
        std::ranges::stable_sort(clip.events, {}, [](const auto& event) { return event.first; });
        return clip;
    }

    void ReadSkins()
    {
        const std::string sheet = "characters/" + Latest("sheet").Text(m_Rig.name) + "/";
        auto skins = Merged("skins");
        // The default skin is already first in the rig, so adding it here would make a duplicate.
        for (const auto& [name, replacements] : skins)
            if (name != m_Rig.skins[0].name)
                m_Rig.skins.push_back({name});

        for (Rig::Skin& skin : m_Rig.skins)
        {
            skin.pictures.resize(m_Parts.size());
            // A part that the skin does not replace is shown by the picture of its own name. An
            // empty text hides the part, as its picture stays unset.
            for (const auto& [part, number] : m_Parts)
                if (const std::string shown = skins[skin.name][part].Text(part); !shown.empty())
                    skin.pictures[number] = sheet + shown;
        }
        if (const auto parts = m_Parts.empty() ? std::vector<Picture>() : Picture::Under(sheet); !parts.empty())
            m_Rig.unit = parts.front().Unit();
    }

    std::vector<Json> m_Lineage;
    std::map<std::string, int> m_Parts;
    Rig m_Rig;
};

} // namespace

Vec2 KeyTrack::At(float time, Vec2 rest) const
{
    if (keys.empty())
        return rest;
    // The first key later than the time. It is strictly later and the one before it is not, so the
    // division below never has a zero divisor.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    // The ease of a key shapes the way towards it. Between keys at 1 and 3, time 2 gives Evaluate
    // a fraction of 0.5.
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

Rig Rig::Load(std::string_view name)
{
    return RigReader(name).Read();
}

const RigClip* Rig::FindClip(std::string_view clip) const
{
    if (const auto found = clips.find(clip); found != clips.end())
        return &found->second;
    ReportMissing("clip", clip);
    return nullptr;
}

std::optional<int> Rig::FindBone(std::string_view bone) const
{
    const auto index = IndexOfName(bones, bone);
    if (!index)
        ReportMissing("bone", bone);
    return index;
}

std::optional<int> Rig::FindSkin(std::string_view skin) const
{
    const auto index = IndexOfName(skins, skin);
    if (!index)
        ReportMissing("skin", skin);
    return index;
}

void Rig::ReportMissing(std::string_view kind, std::string_view missing) const
{
    if (const auto [line, isNew] = reported.insert(fmt::format("{} \"{}\"", kind, missing)); isNew)
        Log::Error("The rig \"{}\" has no {}", name, *line);
}

} // namespace Lumo
