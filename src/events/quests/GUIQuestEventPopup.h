#pragma once

#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

#include <deque>

namespace Lumo
{

class GUIEventProgressController;
class Label;

/// Introduces an event that counts something on the chapter map: what it asks for, its time and its steps.
class GUIQuestEventPopup : public GUIBasePopup
{
public:
    enum class ActionState
    {
        CONTINUE,
        CLOSE
    };

    Ref<Label> titleText;
    Ref<Label> messageText;
    /// Shown and hidden with its parent.
    Ref<Label> remainingTimeText;
    Ref<Image> backgroundImage;
    Ref<Image> frameImage;
    Ref<GUIEventProgressController> progressController;

    /// Right before queuing the popup; each showing takes the next event.
    void ConfigureData(const EventInstance& eventAtt, bool keepDuplicate);
    void ConfigureDelegates(std::function<void(ActionState)> onPressed) { m_OnPressed = std::move(onPressed); }
    void Continue() { Answer(ActionState::CONTINUE); }

    void Close() override { Answer(ActionState::CLOSE); }
    void OnShow() override;

private:
    void Answer(ActionState action);
    Routine RunOut(double startTime, double duration);

    std::deque<EventInstance> m_RemainingEventQueue;
    EventInstance m_CurrentEventAtt;
    std::function<void(ActionState)> m_OnPressed;
};

} // namespace Lumo
