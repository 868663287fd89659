#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "events/EventRewardData.h"
#include "ui/screens/GUIBasePopup.h"

#include <optional>
#include <vector>

namespace Lumo
{

class EventRemoteConfigures;
class GUILostProgressTag;
class PingPongButton;

/// Lists what the player would lose by giving the level up.
class GUIWarningLostProgressPopup : public GUIBasePopup
{
public:
    Ref<Object> progressTagsContainer;
    Template progressTagPrefab;
    std::vector<Ref<PingPongButton>> buttons;
    /// The popup grows by a row for each `tagsPerRow` tags, from its height without any.
    int tagsPerRow = 1;
    float rowHeight = 0;
    float heightWithoutTags = 0;

    /// What a win of the selected level would bring from the running events, summed by reward.
    /// `babies` is none in a level that asks for something else.
    static std::vector<EventRewardData> GetRewardsWithEvents(const EventRemoteConfigures& events,
                                                             std::optional<int> babies);

    /// Reads the level as it stands.
    void Configure();
    void AnimateProgressTags();
    /// Hides the buttons until `AnimateButtons`.
    void ConfigureButtons();
    void AnimateButtons();

    void OnAnimationInEnd() override;

private:
    void HideAllTags();
    /// As tall as its rows of tags need, and no taller.
    void FitToTags();
    void SpawnTag(Picture icon, std::string_view name, std::optional<int> amount);
    Routine DoAnimateProgressTags();
    Routine DoAnimateButtons();

    std::vector<Ref<GUILostProgressTag>> m_ProgressTags;
};

} // namespace Lumo
