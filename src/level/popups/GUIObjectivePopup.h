#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Label;
class LevelData;

/// Says what the level asks for, then leaves by itself or at a tap.
class GUIObjectivePopup : public GUIBasePopup
{
public:
    Ref<Label> message;
    Ref<Label> amount;
    Ref<Image> targetIcon;

    void Configure(const LevelData& level, Callback onShown, Callback onAnimationOutEnd);
    /// Does nothing before the popup has arrived.
    void Close() override;

    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

private:
    bool m_CanHide = false;
    Callback m_OnShown;
    Callback m_OnClosed;
};

} // namespace Lumo
