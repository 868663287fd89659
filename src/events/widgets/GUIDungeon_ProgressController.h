#pragma once

#include "core/BaseBehaviour.h"
#include "events/widgets/IQuestItemProgress.h"

namespace Lumo
{

class GUIMarkSpawner;

/// The bar of a side map: its first or last five levels, with a gift on those that pay.
class GUIDungeon_ProgressController : public BaseBehaviour, public IQuestItemProgress
{
public:
    Ref<GUIMarkSpawner> markSpawner;

    void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) override;
    void Animate() override;

private:
    int m_CurrentPoint = 0;
};

} // namespace Lumo
