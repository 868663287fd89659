#pragma once

#include <string>
#include <vector>

namespace Lumo
{

struct TutorialField
{
    int level = 0;
    std::string description;
};

/// What the cat says in each lesson: data/Catalogues/lessons.json.
class TutorialConfigures
{
public:
    static TutorialConfigures Load();

    bool ContainsTutorialAtLevel(int level) const;
    /// The first row stands in for a level that has none.
    TutorialField GetTutorialDataByLevelIndex(int level) const;

    std::vector<TutorialField> tutorials;
};

} // namespace Lumo
