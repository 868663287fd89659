#pragma once

#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

#include <deque>

namespace Lumo
{

class GUIRewardList;
class Label;

/// Pays the step that an event has reached. The step is claimed and paid in one save as the popup arrives, and a
/// watched video pays it once more, so quitting at any moment neither loses nor doubles it.
class GUIQuestRewardPopup : public GUIBasePopup
{
public:
    enum class State
    {
        CLOSE,
        CONTINUE
    };
    using Answer = std::function<void(State)>;

    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Image> emblem;
    Ref<GUIRewardList> rewardContainer;
    Ref<Object> doubleRewardObject;

    /// Queues one showing in the current scene. `onAnimationOutEnd` hears how it was left.
    static void Queue(EventPrefsAttribute& eventAtt, Answer onAnimationOutEnd);
    void ConfigureData(std::string eventName, Answer onAnimationOutEnd);
    void WatchVideoToDoubleRewards();
    void Continue();

    void Close() override { Continue(); }
    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

private:
    struct Showing
    {
        std::string eventName;
        Answer onAnimationOutEnd;
    };

    /// The running instance of the showing's event, if its step is due.
    EventInstance DueEvent() const;
    std::string VideoScreen() const;

    std::deque<Showing> m_RemainingEventNameQueue;
    Showing m_Current;
    /// A copy of the step's, which a video doubles.
    std::vector<EventRewardData> m_RewardedList;
    State m_State = State::CLOSE;
};

} // namespace Lumo
