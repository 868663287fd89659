#pragma once

#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Label;

/// Invites the player onto a side map.
class GUIDungeonEventPopup : public GUIBasePopup
{
public:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> background;
    Ref<Image> emblem;

    /// Each call is for one showing, since two side maps can open on the same visit.
    void Configure(const EventInstance& eventAtt);
    void Play();

    void OnShow() override;

private:
    std::vector<std::string> m_Waiting;
    std::string m_EventName;
};

} // namespace Lumo
