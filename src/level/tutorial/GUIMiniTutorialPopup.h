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
    /// What the bubble stays below, wherever it is asked to stand, so that it can be read: the status bar.
    Ref<const Object> ceiling;
    /// How far above its middle the bubble reaches, in interface units: the cat's ears, at the top of her wave.
    float reachAbove = 0;
    /// The room of the message, in interface units.
    Vec2 messageBox{0, 0};

    /// `position` is from the middle of the screen, in interface units.
    void Configure(Vec2 position, std::string_view message);
    /// Stands where it was asked to again, or as near as the ceiling lets it, on a screen of a new shape.
    void FitScreen();

    void OnEnable() override;

private:
    /// As narrow as its lines allow, so that they are even and the last is not a lone word.
    void BalanceLines();

    Vec2 m_Position{0, 0};
};

} // namespace Lumo
