/*
 * Replaces the group's icons with a new set, each placed and sized by its index and the number of
 * icons.
 */
#include "ui/rewards/GUI3BoostersGroup.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{
namespace
{

/// As fractions of the group's size.
struct Place
{
    Vec2 position;
    float size;
};

Place PlaceOf(std::size_t index, std::size_t count)
{
    static const Vec2 OF_THREE[] = {{-0.2f, 0}, {0.2f, 0.2f}, {0.2f, -0.2f}};
    static const Vec2 OF_TWO[] = {{-0.2f, 0.2f}, {0.2f, -0.2f}};
    if (count == 3)
        return {OF_THREE[index], 1.f / 2};
    if (count == 2)
        return {OF_TWO[index], 3.f / 5};
    // Any other count puts every icon at the centre, which suits a single one.
    return {{0, 0}, 2.f / 3};
}

} // namespace

void GUI3BoostersGroup::Configure(std::span<const Picture> boosterImages)
{
    RemoveChilds();
    const Vec2 size = UiRect::Of(Owner()).Size();
    for (std::size_t i = 0; i < boosterImages.size(); ++i)
    {
        const Place place = PlaceOf(i, boosterImages.size());
        // In a group 200 wide and high, two icons are 120 across, at (-40, 40) and (40, -40).
        UiRect::Create(Owner(), "Booster", size * place.position, size * place.size)
            .Owner()
            .Add<Image>(boosterImages[i]);
    }
}

void GUI3BoostersGroup::RemoveChilds()
{
    for (Object* child : Owner().Children())
        child->Destroy();
}

} // namespace Lumo
