/*
 * Reads the booster catalogue from its JSON once, keeps it for the rest of the run, and answers
 * look-ups by id or by ball type. A look-up by id can come back null, so callers must test it,
 * while one by type falls back to the first entry.
 */
#include "shop/boosters/BoosterConfigures.h"

#include "board/rules/BallType.h"
#include "config/Lookup.h"
#include "engine/resources/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo
{

void BoosterField::Present(Label& nameText, Label& descriptionText, Image& picture) const
{
    nameText.SetText(name);
    descriptionText.SetText(description);
    picture.SetPicture(icon);
}

const BoosterConfigures& BoosterConfigures::Get()
{
    // A local static is filled on the first call only, so pointers and references into it stay
    // good between calls.
    static const BoosterConfigures SHIPPED = [] {
        BoosterConfigures configures;
        for (const Json& row : Json::Load("Data/Catalogues/boosters")["boosters"].Items())
            configures.boosters.push_back({row["id"].Text(), BallType(row["type"].Int()), row["name"].Text(),
                                           row["description"].Text(), row["icon"].Text()});
        // One blank entry stands in for an empty catalogue, because calling front() on an empty
        // vector is undefined.
        if (configures.boosters.empty())
            configures.boosters.emplace_back();
        return configures;
    }();
    return SHIPPED;
}

const BoosterField* BoosterConfigures::GetBoosterById(std::string_view id) const
{
    return FindBy(boosters, &BoosterField::id, id);
}

const BoosterField& BoosterConfigures::GetBoosterByType(BallType type) const
{
    const BoosterField* found = FindBy(boosters, &BoosterField::type, type);
    return found ? *found : boosters.front();
}

} // namespace Lumo
