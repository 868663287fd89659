#pragma once

#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

#include <array>

namespace Lumo
{

class GUIDungeon_ProgressController;
class GUIRewardList;
class Label;
class LayoutGroup;

/// The doorway to the selected level: its stars, and what winning it would bring. The overlay lends it to every scene.
class LevelSelectGUIPopup : public GUIBasePopup
{
public:
    /// Holds all the rest; the popup is as tall as what is shown in it.
    Ref<LayoutGroup> popupContainer;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> frameImage;
    Ref<Object> hardTagObject;
    std::array<Ref<Object>, 3> starImages;
    Ref<GUIDungeon_ProgressController> dungeonProgressController;
    // Each of these two is shown and hidden with its parent.
    Ref<GUIRewardList> levelRewardContainer;
    Ref<GUIRewardList> streakRewardContainer;
    Ref<Object> watchVideoButton;
    Ref<Object> closeButtonObject;
    /// Points at the Play button.
    Ref<Object> hand;

    void PlayInGame();
    void StartWithBooster();
    /// Does nothing outside a level.
    void BackToMap();
    void AnimateEventRewards() { StartRoutine(DoAnimateEventRewards()); }
    void SpawnHand() { StartRoutine(DoSpawnHand()); }

    void Close() override;
    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut() override;

private:
    void ConfigureDungeonProgress();
    void ConfigureCloseButton(int level);
    void ConfigureContent(int level);
    void ConfigureLevelRewards(int level);
    void FitHeight();
    Routine DoAnimateEventRewards();
    Routine DoSpawnHand();
};

void BuildLevelSelectPopup(Object& parent);

} // namespace Lumo
