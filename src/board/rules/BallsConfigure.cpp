/*
 * Expands the JSON ball catalogue into a flat list of records and finds records in it. FromJson
 * reads the colour names, then turns each entry into one record for every pairing of its subtypes
 * and shields. Unknown kinds and shields are logged and skipped, so the rest of the catalogue
 * still loads.
 */
#include "board/rules/BallsConfigure.h"

#include "engine/core/Log.h"
#include "engine/resources/Json.h"

#include <numeric>

namespace Lumo
{
namespace
{

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replaced(std::string text, std::string_view placeholder, std::string_view value)
{
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::vector<int> ReadSubtypes(const Json& json, int colorCount)
{
    if (json.IsNull())
        return {0};

    // Any text stands for all the colours: with 5 of them the list becomes 0 to 4.
    std::vector<int> subtypes(json.IsText() ? colorCount : 0);
    std::iota(subtypes.begin(), subtypes.end(), 0);
    for (const Json& subtype : json.Items())
        subtypes.push_back(subtype.Int());
    return subtypes;
}

std::vector<ShieldType> ReadShields(const Json& json)
{
    if (json.IsNull())
        return {ShieldType::None};

    // If no name in the list is known, the result is empty and the entry adds no records.
    std::vector<ShieldType> shields;
    for (const Json& name : json.Items())
    {
        if (const auto shield = ParseShieldType(name.Text()))
            shields.push_back(*shield);
        else
            Log::Error("The ball catalogue names an unknown shield: {}", name.Text());
    }
    return shields;
}

std::shared_ptr<const BallShape> ReadShape(const Json& json)
{
    if (json.IsNull())
        return nullptr;

    // At least one column, since the count is a divisor here and in GetBallsIndexInWorldMap. The
    // ids must start empty, or the cells would be appended after the default 1.
    BallShape shape{.columns = std::max(1, json["columns"].Int()), .ballIds = {}};
    for (const Json& cell : json["cells"].Items())
        shape.ballIds.push_back(cell.Int());
    shape.rows = int(shape.ballIds.size()) / shape.columns;
    return std::make_shared<const BallShape>(std::move(shape));
}

void AddRecords(BallsConfigure& catalogue, BallType type, const Json& entry)
{
    // All records of the entry, and every copy made of them, share this one shape.
    const auto shape = ReadShape(entry["shape"]);
    const auto shields = ReadShields(entry["shields"]);
    for (const int subtype : ReadSubtypes(entry["subtypes"], catalogue.ColorCount()))
    {
        // A subtype that is no colour, such as a clock's count, gets an empty name, so {color}
        // simply vanishes from the picture.
        const std::string color = subtype >= 0 && subtype < catalogue.ColorCount() ? catalogue.colorArray[subtype] : "";
        const auto picture = [&](const char* key) {
            return Replaced(Replaced(entry[key].Text(), "{color}", color), "{subtype}", std::to_string(subtype));
        };
        // Three subtypes under two shields make six records, with the shield changing fastest.
        for (const ShieldType shield : shields)
            catalogue.balls.push_back({.type = type,
                                       .subtype = subtype,
                                       .shield = shield,
                                       .score = entry["score"].Int(),
                                       .icon = picture("icon"),
                                       .texture = picture("texture"),
                                       .itemTexture = picture("itemTexture"),
                                       .prefabPath = entry["prefab"].Text(),
                                       .shape = shape});
    }
}

} // namespace

const BallsConfigure& BallsConfigure::Shipped()
{
    // Loaded on the first call; the reference stays valid for the rest of the run.
    static const BallsConfigure catalogue = FromJson(Json::Load("Data/Catalogues/balls"));
    return catalogue;
}

BallsConfigure BallsConfigure::FromJson(const Json& json)
{
    BallsConfigure catalogue;
    // The colours must come first: AddRecords takes both their count and their names from this
    // array.
    for (const Json& name : json["colors"].Items())
        catalogue.colorArray.push_back(name.Text());

    for (const Json& entry : json["balls"].Items())
    {
        if (const auto type = ParseBallType(entry["type"].Text()))
            AddRecords(catalogue, *type, entry);
        else
            Log::Error("The ball catalogue names an unknown kind: {}", entry["type"].Text());
    }
    return catalogue;
}

std::optional<BallStats> BallsConfigure::GetBallByType(BallType type, int subtype, ShieldType shieldType) const
{
    // All three values must match exactly; an ice-covered ball is not found through the record
    // without a shield.
    for (const BallStats& ball : balls)
        if (ball.type == type && ball.subtype == subtype && ball.shield == shieldType)
            return ball;
    return std::nullopt;
}

} // namespace Lumo
