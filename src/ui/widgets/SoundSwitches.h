#pragma once

#include "engine/core/Ref.h"

namespace Lumo
{

class Image;

/// A menu's two switches, for sound and music, and the icons that show how they stand.
struct SoundSwitches
{
    Ref<Image> soundImage;
    Ref<Image> musicImage;

    void Show() const;
    void SwitchSound() const;
    void SwitchMusic() const;
};

} // namespace Lumo
