#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Drawable.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo
{

class Skeleton;

/// A script that drives one skeleton. In a level, it stands still while it is above the board's visible zone.
class BoardCharacter : public BaseBehaviour
{
public:
    Ref<Skeleton> characterAnimation;
    std::string idleAnimation = "idle";

    /// Multiplies the scale that it has.
    void ConfigureScale(float scale);
    void ConfigureSortingOrder(int sortingOrder);
    void ConfigureSortingOrder(int sortingOrder, SortingLayer layer);

    void AnimateLoop(std::string_view name);
    /// Plays the clip once, then loops the idle one.
    void AnimateOneTime(std::string_view name);

    void OnUpdate() override;

protected:
    /// Plays the clip once; await it to go on when it has ended.
    Wait Play(std::string_view name);

private:
    /// The skeleton's own time scale, while it is held still.
    std::optional<float> m_HeldTimeScale;
};

} // namespace Lumo
