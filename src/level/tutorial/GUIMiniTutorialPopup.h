#pragma once

#include "core/BaseBehaviour.h"

#include <string_view>

namespace Lumo
{

class Label;

/// The cat's speech bubble. It shows while its object is active.
class GUIMiniTutorialPopup : public BaseBehaviour
{
public:
    Ref<Label> messageText;
    /// Says that a tap anywhere goes on.
    Ref<Object> continueHint;

    /// `position` is from the middle of the screen, in interface units.
    void Configure(Vec2 position, std::string_view message);

    void OnEnable() override;
};

} // namespace Lumo
