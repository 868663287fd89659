#include "board/balls/quest/RescueCharacterSpawner.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/quest/RescueCharacter.h"
#include "board/rules/LevelData.h"
#include "core/LayerOrderContants.h"

#include <algorithm>

namespace Lumo
{
namespace
{

constexpr float SCALE_ON_GROUND = 2;
/// Added to its height for its depth, so that the lower of two babies is the nearer.
constexpr float DEPTH_OFFSET = 10;
/// Behind the cannon and its company.
constexpr int BACK_ROW_ORDER = 3;

/// A stretch of the meadow behind the cannon's company where babies stand, in the units of the ground (the cannon at
/// the origin, the play area 18 across). Feet no lower than `floor` stand clear of whoever is in front. Between -1.3
/// and 1.3 the loaded ball and the start of the aim stay in sight.
struct Stand
{
    float left;
    float right;
    float floor;
};

constexpr Stand STANDS[] = {
    {-8.9f, -5.9f, -0.3f}, // behind the bear and the frog, short of the cat's tail
    {-5.9f, -1.3f, 2.2f},  // above the cat's ears
    {1.3f, 4.8f, 1.2f},    // above the arrows over the ammunition box
    {4.8f, 8.9f, 0.2f},    // behind the rabbit's ears and the woodpecker
};

/// The front row's feet, and a baby at its full size: its box, and its feet below its middle.
constexpr float FRONT_ROW = 0.2f;
constexpr Vec2 BABY{1.95f, 1.85f};
constexpr float FEET = 0.85f;
/// Each row stands this share of a baby above the one in front, its feet hidden by the heads there.
constexpr float ROW_STEP = 0.8f;

/// The crowd stays below this height while it can, on the meadow and in sight under a popup on a tall screen.
constexpr float LOW_CROWD_TOP = 2.6f;
/// The first at which all of a level's babies fit in the low crowd, else the last, in more rows.
constexpr float SIZES[] = {1, 0.7f};

/// The middles of the first `count` places for babies of that size, row by row from the front and, in a row, from
/// the cannon outwards. There are fewer when the rows would rise above `top`.
std::vector<Vec2> Places(float size, int count, float top = INFINITY)
{
    const Vec2 baby = BABY * size;
    std::vector<Vec2> places;
    for (int row = 0; std::ssize(places) < count; ++row)
    {
        const float feet = FRONT_ROW + float(row) * ROW_STEP * baby.y;
        if (feet + baby.y > top)
            break;
        // Each stretch of the stands that this row clears is filled from its middle. Every second row has one baby
        // fewer there, so that they stand between the heads in front rather than behind them.
        std::vector<Vec2> line;
        const auto fill = [&](float left, float right) {
            const int fits = int((right - left) / baby.x);
            const int babies = row % 2 == 1 && fits > 1 ? fits - 1 : fits;
            const float first = (left + right - float(babies - 1) * baby.x) / 2;
            for (int i = 0; i < babies; ++i)
                line.emplace_back(first + float(i) * baby.x, feet + FEET * size);
        };
        std::optional<std::pair<float, float>> stretch;
        for (const Stand& stand : STANDS)
        {
            if (stand.floor > feet)
                continue;
            if (stretch && stretch->second == stand.left)
                stretch->second = stand.right;
            else
            {
                if (stretch)
                    fill(stretch->first, stretch->second);
                stretch = {stand.left, stand.right};
            }
        }
        if (stretch)
            fill(stretch->first, stretch->second);
        std::ranges::stable_sort(line, {}, [](Vec2 place) { return std::abs(place.x); });
        places.insert(places.end(), line.begin(), line.end());
    }
    places.resize(std::min(std::ssize(places), std::ptrdiff_t(count)));
    return places;
}

int CountBabies(const LevelData& level)
{
    return int(std::ranges::count_if(level.ballArray, [](const auto& group) {
        return group && Utils::IsQuestBall(Utils::WithFixedColor(group->stats.type));
    }));
}

} // namespace

void RescueCharacterSpawner::Configure(const LevelData& level)
{
    const int babies = CountBabies(level);
    const auto fits = [babies](float size) { return std::ssize(Places(size, babies, LOW_CROWD_TOP)) == babies; };
    const auto found = std::ranges::find_if(SIZES, fits);
    m_Size = found != std::end(SIZES) ? *found : std::end(SIZES)[-1];
}

void RescueCharacterSpawner::Spawn(RescueCharacter& character)
{
    const Vec2 ground = Places(m_Size, int(rescueCharacterList.size()) + 1).back();
    Object& object = character.Owner();
    object.SetParent(&Owner());
    object.SetActive(true);
    object.SetLocalScale(m_Size);
    object.SetLocalDepth(ground.y + DEPTH_OFFSET);
    character.Configure(LayerOrderContants::RESCUE_CHARACTER_IN_GROUND, SCALE_ON_GROUND);
    character.Fall(ground, BACK_ROW_ORDER);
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
