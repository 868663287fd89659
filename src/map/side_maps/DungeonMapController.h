#pragma once

#include <array>

#include "core/BaseBehaviour.h"

namespace Lumo
{

class DraggableMap;
class DungeonMapSpawner;
class Sprite;

/// Runs a visit to the side map of the selected level mode.
class DungeonMapController : public BaseBehaviour
{
public:
    Ref<Sprite> mapBackground;
    /// Mirrored copies of the background at its two sides, which a wide screen shows the edges of.
    std::array<Ref<Sprite>, 2> mapBackgroundBanks;
    Ref<DungeonMapSpawner> mapSpawner;
    Ref<DraggableMap> draggableMap;

    void BackToNormalMap();

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Open();
    void ConfigureCamera();
    void ConfigureBackground();
    /// True when a reward popup was queued.
    bool ConfigureRewards();
    void ShowLevelSelectPopup();
};

} // namespace Lumo
