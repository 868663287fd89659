#include "board/balls/quest/RescueCharacterSpawner.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/quest/RescueCharacter.h"
#include "core/LayerOrderContants.h"
#include "engine/core/Random.h"

#include <array>

namespace Lumo
{
namespace
{

constexpr float SCALE_ON_GROUND = 2;
/// Added to its height for its depth, so that the lower of two babies is the nearer.
constexpr float DEPTH_OFFSET = 10;

/// The back of the meadow, to the right and the left of the cannon and in fractions of the board's width, above the
/// heads of the combo characters. The front is taken by them and the booster bar.
constexpr Rect LANDING_AREAS[] = {{{0.24f, 0.075f}, {0.45f, 0.1f}}, {{-0.45f, 0.075f}, {-0.3f, 0.1f}}};
constexpr int PLACES_TRIED = 6;
/// Behind the cannon and its company.
constexpr int BACK_ROW_ORDER = 3;

Vec2 RandomPointIn(const Rect& area)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    Random& random = Random::Effects();
    const Vec2 offset{random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)};
    return scaler.GetCannonPosition() + offset * scaler.BoardWidth();
}

} // namespace

/// The roomiest of a few places, on the two sides in turn.
Vec2 RescueCharacterSpawner::PickGroundPoint() const
{
    const Rect& area = LANDING_AREAS[rescueCharacterList.size() % std::size(LANDING_AREAS)];
    const auto room = [this](Vec2 point) {
        float nearest = INFINITY;
        for (const RescueCharacter* other : rescueCharacterList)
            nearest = std::min(nearest, Distance(point, other->GroundPoint()));
        return nearest;
    };
    std::array<Vec2, PLACES_TRIED> places;
    std::ranges::generate(places, [&] { return RandomPointIn(area); });
    return std::ranges::max(places, {}, room);
}

void RescueCharacterSpawner::Spawn(RescueCharacter& character)
{
    const Vec2 ground = PickGroundPoint();
    Object& object = character.Owner();
    object.SetParent(nullptr);
    object.SetActive(true);
    object.SetLocalScale(1);
    object.SetLocalDepth(ground.y + DEPTH_OFFSET);
    character.Configure(LayerOrderContants::RESCUE_CHARACTER_IN_GROUND, SCALE_ON_GROUND);
    character.Fall(ground, BACK_ROW_ORDER);
    rescueCharacterList.emplace_back(character);
}

void RescueCharacterSpawner::FitBoard(float widthFactor)
{
    const Vec2 cannon = BoardScaler::Instance().GetCannonPosition();
    for (RescueCharacter* character : rescueCharacterList)
        if (character)
        {
            const Vec2 ground = cannon + ((character->GroundPoint() - cannon) * widthFactor);
            character->MoveGroundPoint(ground);
            character->Owner().SetLocalDepth(ground.y + DEPTH_OFFSET);
        }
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
