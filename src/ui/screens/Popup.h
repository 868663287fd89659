#pragma once

#include "ui/screens/BaseScreen.h"

#include <string>

namespace Lumo
{

class Label;

/// A plain screen that shows one message, with no animation.
class Popup : public BaseScreen
{
public:
    Ref<Label> textMessage;
    std::string message;

    void OnShow() override;
};

} // namespace Lumo
