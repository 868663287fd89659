#pragma once

#include "core/BaseBehaviour.h"

#include <vector>

namespace Lumo
{

class RescueCharacter;

/// Finds the freed babies a place on the grass beside the cannon, where they stay until the level ends.
class RescueCharacterSpawner final : public BaseBehaviour
{
public:
    /// In order of arrival.
    std::vector<Ref<RescueCharacter>> rescueCharacterList;

    void Spawn(RescueCharacter& character);
    /// Returns them all to the pool.
    void Reset();
    /// Those nearer the bottom of the screen come to the front.
    void SortOrderRescueCharacter();
    /// Keeps them where they stood beside the cannon, on a board whose width has been changed by that factor.
    void FitBoard(float widthFactor);
    static Rect GetMovementArea();

private:
    Vec2 PickGroundPoint() const;
};

} // namespace Lumo
