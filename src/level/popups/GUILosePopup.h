#pragma once

#include "level/popups/GUIChoicePopup.h"
#include "level/popups/PopupAnswers.h"

namespace Lumo
{

class Label;

/// What follows a loss: the map, another try, or another try with a booster for a video.
class GUILosePopup : public GUIChoicePopup
{
public:
    using Action = LoseAction;

    Ref<Label> titleText;
    Ref<Object> closeButton;
    Ref<Object> retryButtonObject;
    Ref<Object> retryWithBoosterButtonObject;
    Ref<Object> okButtonObject;

    void Configure(bool canRetryWithBooster, std::function<void(Action)> onAnswer);

    void BackToMap();
    void Replay();
    void ReplayWithBooster();
    void Close() override;

    void OnShow() override;

private:
    std::function<void(Action)> m_OnAnswer;
};

} // namespace Lumo
