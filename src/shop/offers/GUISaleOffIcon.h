#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"
#include "shop/IAPScript.h"

namespace Lumo
{

class Label;
class UiRect;

/// Slides in and out at the edge of the screen while a sale-off runs, with its countdown. It switches its object off
/// once the offer has been bought or has run out.
class GUISaleOffIcon : public BaseBehaviour
{
public:
    enum class State
    {
        SHOWN,
        HIDED
    };

    Ref<UiRect> container;
    Ref<Label> timeText;
    Ref<Label> titleText;
    float shownPosX = 0;
    float hidedPosX = 0;
    // Seconds.
    int showDuration = 10;
    int hideDuration = 30;

    void Configure(const IAPScript& script);
    void OpenSaleOffPopup();
    void Show() { SlideTo(State::SHOWN); }
    void Hide() { SlideTo(State::HIDED); }

private:
    bool IsRunning() const;
    Routine CountDown();
    void SlideTo(State state);

    IAPScript m_IAPScript;
    State m_State = State::SHOWN;
    int m_TimeCount = 0;
};

/// It hides by sliding to the right.
GUISaleOffIcon& BuildSaleOffIcon(Object& parent, Vec2 at);

} // namespace Lumo
