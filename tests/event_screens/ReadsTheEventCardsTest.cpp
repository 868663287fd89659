/*
 * Schedules two events, opens the event list from the map and lays out the description of each
 * active card at the size of its box, to show that the text takes one line.
 */
#include "engine/render/TextLayout.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "event_screens/EventScenario.h"
#include "events/list/GUIEventController.h"

namespace Lumo
{
namespace
{

class ReadsTheEventCards : public EventScenario
{
};

// Every card says what its event asks on one line, beside its picture.
TEST_F(ReadsTheEventCards, EachOnItsOwnLine)
{
    Schedule({R"("name": "hot_streak", "duration": 3600, "level_start": "900", "condition": [{"time": "1"}])",
              R"("name": "save_babies", "duration": 3600, "level_start": "900", "condition": [{"time": "9"}])"});
    VisitMap();
    DismissAll();
    OpenPopup("Events", "Popup_EventContainer");

    int cards = 0;
    for (const Map::GUIEventContainer_Item* card : Scenes::FindAll<Map::GUIEventContainer_Item>())
    {
        // Cards that are not active are passed over, so they neither fail the text check nor
        // count.
        if (!card->Owner().IsActive())
            continue;
        ++cards;
        const Label& description = *card->descriptionText;
        EXPECT_EQ(description.Text(), "Clear stages to get rewards!");
        const TextLayout layout(description.Text(), description.Style(), UiRect::Of(description.Owner()).Size());
        EXPECT_EQ(layout.LineCount(), 1) << card->titleText->Text();
    }
    // Without this count the test would pass when no card was found at all.
    EXPECT_EQ(cards, 2);
}

} // namespace
} // namespace Lumo
