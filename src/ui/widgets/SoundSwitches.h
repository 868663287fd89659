#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

namespace Lumo
{

class Image;

/// A menu's two switches, for sound and music, and the icons that show how they stand. A switch that is off shows its
/// icon crossed on a grey face: the colour that the menu gave it is for on.
struct SoundSwitches
{
    /// The icons, on the faces of their buttons.
    Ref<Image> soundImage;
    Ref<Image> musicImage;

    void Show();
    void SwitchSound();
    void SwitchMusic();

private:
    /// As the menu made them, taken before a switch first shows off.
    Picture m_SoundFace;
    Picture m_MusicFace;
};

} // namespace Lumo
