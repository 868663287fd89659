#pragma once

namespace Lumo
{

/// What a full combo character hands to the cannon. The numbers are those of the price documents.
enum class PowerUpType
{
    Bee = 0,
    Parrot = 1,
    Carrot = 2,
    Dog = 3
};

} // namespace Lumo
