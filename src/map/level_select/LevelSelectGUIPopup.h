#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Label;

/// The doorway to the selected level.
/// TODO: only the replay from inside a lost level is built; the stars, the target, the booster video and the way in
/// from the maps are not.
class LevelSelectGUIPopup : public GUIBasePopup
{
public:
    Ref<Label> titleText;

    void Play();
    void Close() override;

    void OnShow() override;
};

void BuildLevelSelectPopup(Object& parent);

} // namespace Lumo
