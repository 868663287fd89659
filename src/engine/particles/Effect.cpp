/*
 * Turns an effect's JSON into emitters, and supplies the two ways in which their numbers are later
 * read: a random draw from a range, and a value interpolated along a particle's life. Load reads
 * the effect's own fields and passes each emitter entry through the small readers, which fill in
 * defaults and put ranges in order.
 */
#include "engine/particles/Effect.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Json.h"

namespace Lumo
{
namespace
{

Emitter::Range ReadRange(const Json& json, Emitter::Range fallback = {})
{
    // A plain number is a range with equal ends, so each draw gives that number.
    if (json.IsNumber())
        return {json.Float(), json.Float()};
    // The ends may come in either order: [5, 2] reads as 2 to 5. The braces matter, as they select
    // the std::minmax that returns copies; with two plain arguments it would return references to
    // temporaries.
    const auto [min, max] = std::minmax({json[0].Float(fallback.min), json[1].Float(fallback.max)});
    return {min, max};
}

Emitter::Profile ReadProfile(const Json& json)
{
    Emitter::Profile profile;
    for (const Json& value : json.Items())
        profile.values.push_back(value.Float());
    return profile;
}

std::vector<Color> ReadColors(const Json& json, std::string_view effect)
{
    std::vector<Color> colors;
    for (const Json& text : json.Items())
    {
        if (const auto color = Color::Parse(text.Text()))
            colors.push_back(*color);
        else
            Log::Error("The effect \"{}\" has a broken colour: {}", effect, text.Dump());
    }
    // Never empty, because each new particle picks one of these colours, and Random::Pick needs at
    // least one.
    return colors.empty() ? std::vector{WHITE} : colors;
}

Emitter ReadEmitter(const Json& json, std::string_view effect)
{
    return {.picture = json["picture"].Text(),
            .burst = json["burst"].Int(),
            .rate = json["rate"].Float(),
            .perUnit = json["perUnit"].Float(),
            .delay = json["delay"].Float(),
            .radius = json["radius"].Float(),
            .box = json["box"].Point(),
            .gravity = json["gravity"].Float(),
            .drag = json["drag"].Float(),
            .life = ReadRange(json["life"], {1, 1}),
            .speed = ReadRange(json["speed"]),
            .angle = ReadRange(json["angle"], {0, 360}),
            .size = ReadRange(json["size"], {1, 1}),
            .rotation = ReadRange(json["rotation"]),
            .spin = ReadRange(json["spin"]),
            .sizeOverLife = ReadProfile(json["sizeOverLife"]),
            .alphaOverLife = ReadProfile(json["alphaOverLife"]),
            .colors = ReadColors(json["colors"], effect),
            .tinted = json["tinted"].Bool(),
            .additive = json["additive"].Bool(),
            .align = json["align"].Bool(),
            .local = json["local"].Bool()};
}

} // namespace

float Emitter::Range::Draw() const
{
    // Takes a step of the generator even when both ends are equal.
    return Random::Effects().Float(min, max);
}

float Emitter::Profile::At(float progress) const
{
    // An empty profile leaves the size or alpha as it is, and a single value holds for the whole
    // life.
    if (values.size() < 2)
        return values.empty() ? 1 : values[0];
    // With the values 0, 1, 0 and a progress of 0.75, the place is 1.5, so the result lies halfway
    // between the last two: 0.5.
    const float place = Clamp01(progress) * float(values.size() - 1);
    // At a progress of 1 the place is the last index; stepping back one keeps index + 1 in range,
    // and the fraction of 1 still yields the last value.
    const std::size_t index = std::min(std::size_t(place), values.size() - 2);
    return Lerp(values[index], values[index + 1], place - float(index));
}

Effect Effect::Load(std::string_view name)
{
    const Json json = Json::Load(fmt::format("Effects/{}", name));
    Effect effect{.duration = std::max(json["duration"].Float(), 0.f), .loop = json["loop"].Bool()};
    for (const Json& emitter : json["emitters"].Items())
        effect.emitters.push_back(ReadEmitter(emitter, name));
    return effect;
}

} // namespace Lumo
