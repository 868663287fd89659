#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Label;

/// Says that an event has run out. Each showing takes one from the scheduler's list.
class GUIEndEventPopup : public GUIBasePopup
{
public:
    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Image> emblem;

    void OnShow() override;
};

} // namespace Lumo
