/*
 * Reads the lesson rows from the catalogue and finds them by level with a linear search.
 */
#include "level/tutorial/TutorialConfigures.h"

#include "engine/resources/Json.h"

#include <algorithm>

namespace Lumo
{

TutorialConfigures TutorialConfigures::Load()
{
    TutorialConfigures configures;
    for (const Json& row : Json::Load("Data/Catalogues/lessons")["tutorials"].Items())
        configures.tutorials.push_back({row["level"].Int(), row["description"].Text()});
    return configures;
}

bool TutorialConfigures::ContainsTutorialAtLevel(int level) const
{
    return std::ranges::count(tutorials, level, &TutorialField::level) > 0;
}

// Returns a copy. Of several rows for one level the first wins, and without any rows the result
// has level 0 and no text.
TutorialField TutorialConfigures::GetTutorialDataByLevelIndex(int level) const
{
    if (const auto row = std::ranges::find(tutorials, level, &TutorialField::level); row != tutorials.end())
        return *row;
    return tutorials.empty() ? TutorialField{} : tutorials.front();
}

} // namespace Lumo
