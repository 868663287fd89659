/*
 * Passes scale, sorting and clip requests on to one skeleton, and checks each update whether its
 * object can be seen. Out of sight the skeleton's time scale is put aside and set to 0; back in
 * sight it is restored.
 */
#include "board/balls/BoardCharacter.h"

#include "board/BoardScaler.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void BoardCharacter::ConfigureScale(float scale)
{
    // Repeated calls build up: 0.5 twice gives a quarter.
    Owner().SetLocalScale(Owner().LocalScale() * scale);
}

void BoardCharacter::ConfigureSortingOrder(int sortingOrder)
{
    characterAnimation->SetOrder(sortingOrder);
}

void BoardCharacter::ConfigureSortingOrder(int sortingOrder, SortingLayer layer)
{
    characterAnimation->SetSorting(layer, sortingOrder);
}

void BoardCharacter::AnimateLoop(std::string_view name)
{
    characterAnimation->Loop(name);
}

void BoardCharacter::AnimateOneTime(std::string_view name)
{
    characterAnimation->Play(name);
    characterAnimation->Queue(idleAnimation, Playback::Loop);
}

Wait BoardCharacter::Play(std::string_view name)
{
    return Seconds(characterAnimation->Play(name));
}

void BoardCharacter::OnUpdate()
{
    // Without a board scaler, or in the interface, a character is not held.
    const bool outOfSight = BoardScaler::InstanceExists() &&
                            !BoardScaler::Instance().CheckIfBallIsInVisibleZone(Owner().Position()) &&
                            !characterAnimation->IsInInterface();
    // Acts on the change only; storing again on the next frame would save the 0 and lose the real
    // time scale.
    if (outOfSight && !m_HeldTimeScale)
    {
        m_HeldTimeScale = characterAnimation->TimeScale();
        characterAnimation->SetTimeScale(0);
    }
    else if (!outOfSight && m_HeldTimeScale)
        characterAnimation->SetTimeScale(*std::exchange(m_HeldTimeScale, std::nullopt));
}

} // namespace Lumo
