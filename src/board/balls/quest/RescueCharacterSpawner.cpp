#include "board/balls/quest/RescueCharacterSpawner.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/quest/RescueCharacter.h"
#include "core/LayerOrderContants.h"
#include "engine/core/Random.h"

namespace Lumo
{
namespace
{

constexpr float SCALE_ON_GROUND = 2;
/// Added to its height for its depth, so that the lower of two babies is the nearer.
constexpr float DEPTH_OFFSET = 10;

/// The back of the meadow, clear of the booster bar: in ball widths, from a quarter of the board beside the cannon.
constexpr Rect LANDING_AREA{{-0.5f, 0.3f}, {2, 0.6f}};
/// Behind the cat and the combo characters, who stand in the front row.
constexpr int BACK_ROW_ORDER = 3;

Vec2 PickGroundPoint()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    Random& random = Random::Effects();
    const Vec2 offset{random.Float(LANDING_AREA.min.x, LANDING_AREA.max.x),
                      random.Float(LANDING_AREA.min.y, LANDING_AREA.max.y)};
    return Vec2{scaler.BoardWidth() / 4, scaler.GetCannonPositionY()} + offset * scaler.GetColumnWidth();
}

} // namespace

void RescueCharacterSpawner::Spawn(RescueCharacter& character)
{
    const Vec2 ground = PickGroundPoint();
    Object& object = character.Owner();
    object.SetParent(nullptr);
    object.SetActive(true);
    object.SetLocalScale(1);
    object.SetLocalDepth(ground.y + DEPTH_OFFSET);
    character.Configure(BACK_ROW_ORDER, SCALE_ON_GROUND);
    character.Fall(ground);
    rescueCharacterList.emplace_back(character);
}

void RescueCharacterSpawner::Reset()
{
    for (const RescueCharacter* character : std::exchange(rescueCharacterList, {}))
        if (character)
            BoardSpawner::Instance().Despawn(character->Owner());
}

void RescueCharacterSpawner::SortOrderRescueCharacter()
{
    std::ranges::sort(rescueCharacterList, std::greater{},
                      [](const RescueCharacter* character) { return character->Owner().Position().y; });
    int order = LayerOrderContants::RESCUE_CHARACTER_IN_GROUND;
    for (RescueCharacter* character : rescueCharacterList)
        character->ConfigureSortingOrder(order++);
}

Rect RescueCharacterSpawner::GetMovementArea()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const float ball = scaler.GetColumnWidth();
    const Vec2 corner{2 * ball, scaler.GetCannonPositionY() - 1};
    return {corner, corner + Vec2{scaler.ScreenWidthInUnit() / 2 - 3 * ball, 3}};
}

} // namespace Lumo
