#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// Remembers whether the device can reach a network. A connection often comes back a moment after the game does, so it
/// looks again a few times then.
class InternetChecker : public BaseBehaviour
{
public:
    static inline Ref<InternetChecker> instance;

    /// Allows the timed looks.
    bool show = true;
    /// The last answer; whoever asks the device directly may write it.
    bool isHasConnection = true;

    /// Asks the device now.
    bool InternetChecking();
    /// On the map, tells the player if there is no connection.
    void OnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    float m_CheckingTime = 0;
    float m_CountTime = 0;
};

} // namespace Lumo
