#pragma once

#include "core/BaseBehaviour.h"

#include <vector>

namespace Lumo
{

class LevelData;
class RescueCharacter;

/// Finds the freed babies a place on the grass beside the cannon, where they stay until the level ends. Its object is
/// a ground of the cannon's (`Cannon::AddGround`): the babies stand on it, and shrink and move with it.
class RescueCharacterSpawner final : public BaseBehaviour
{
public:
    /// In order of arrival.
    std::vector<Ref<RescueCharacter>> rescueCharacterList;

    /// Sizes the crowd for the babies of that level.
    void Configure(const LevelData& level);
    void Spawn(RescueCharacter& character);
    /// Returns them all to the pool.
    void Reset();
    /// Those nearer the bottom of the screen come to the front.
    void SortOrderRescueCharacter();
    static Rect GetMovementArea();

private:
    /// Of a baby at its full size on the grass.
    float m_Size = 1;
};

} // namespace Lumo
