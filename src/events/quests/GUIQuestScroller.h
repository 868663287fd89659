#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "events/widgets/IQuestItemProgress.h"

namespace Lumo
{

class GUICheckbox;
class Image;
class Label;

/// A card that fills up to an event's progress, and is ticked if that completes a step.
class GUIQuestWinItem : public BaseBehaviour, public IQuestItemProgress
{
public:
    Ref<Image> questImage;
    Ref<Label> questNameText;
    Ref<Label> progressMessage;
    Ref<Label> progressText;
    Ref<Image> progressBar;
    Ref<GUICheckbox> checkbox;
    Ref<Object> loadingEffect;

    void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) override;
    void Animate() override { StartRoutine(DoAnimate()); }

private:
    Routine DoAnimate();

    float m_CurrentProgress = 0;
};

/// A strip of such cards, which fill one after another. Only the developers' gallery shows it.
class GUIQuestScroller : public BaseBehaviour
{
public:
    /// A row, whose first card is in view.
    Ref<Object> container;
    Template itemTemplate;
    Event<> onAnimateCompleted;

    void Configure(const std::vector<EventInstance>& datas);
    void Animate() { m_Animation = StartRoutine(DoAnimate()); }
    bool IsAnimating() const { return m_Animation.IsRunning(); }

private:
    Routine DoAnimate();

    std::vector<Ref<GUIQuestWinItem>> m_QuestItems;
    RoutineHandle m_Animation;
};

} // namespace Lumo
