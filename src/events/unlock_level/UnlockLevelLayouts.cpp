/*
 * Builds the two popups for unlocking chapters, one with a page of steps and one with a list of
 * rewards. The builders fill the public fields that the popups work with once they are configured
 * and shown.
 */
#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventLayouts.h"
#include "events/unlock_level/UnlockLevelPopups.h"
#include "events/widgets/GUIEventProgressController.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

void BuildStepsPopup(Object& parent)
{
    // Matches the page size of 4 in GUIEventProgressController::PageOf. With fewer groups, the
    // last steps of a full page would have no rewards on show.
    constexpr int PAGE_STEPS = 4;
    auto [popup, content, title, close] = Kit::Popup<Map::GUIUnlockLevelPopup>(
        parent, Const::POPUP_UNLOCK_LEVEL_EVENT, {.title = "Unlock Chapter", .size = {920, 1360}});
    Object& stage = AddBackdrop(content, "orange", {0, 365}).Owner();
    popup.character = stage.Add<Map::GUIUnlockLevelCharacter>();
    popup.character->characterAnimation = Kit::Rig(stage, "bear", {0, -170}, 0.85f);
    // Fidget picks from this list at random, so it needs at least one name, and each has to be an
    // animation of the rig.
    popup.character->idleAnimations = {"idle_2", "feed"};
    popup.character->reachTargetAnimation = "got_combo";

    Object& groups = Kit::Row(content, {0, 50}, 10);
    for (int i = 0; i < PAGE_STEPS; ++i)
        popup.rewardedGroups.emplace_back(Kit::RewardRow(Kit::Inset(groups, {}, {192, 180}), {0, 0}, 110, 176));
    popup.progress = AddStepBar(content, {0, -240});
    Kit::TextButton(content, Tone::Green, "Continue", {0, -510}).OnClick(popup, &Map::GUIUnlockLevelPopup::Continue);
}

void BuildSummaryPopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<UnlockLevel_Rewared_Popup>(
        parent, Const::POPUP_UNLOCK_REWARDED, {.title = "Rewards", .size = {860, 800}});
    Kit::Body(content, "Win the next chapter to get", {0, 230}, {720, 80});
    popup.rewardContainer = Kit::RewardRow(Kit::Inset(content, {0, 30}, {720, 280}), {0, 0}, 190, 680);
    // Play is what leads on to the next chapter. Closing the popup without it just ends the
    // showing.
    Kit::TextButton(content, Tone::Green, "Play", {0, -240}).OnClick(popup, &UnlockLevel_Rewared_Popup::Play);
}

} // namespace

void BuildUnlockLevelPopups(Object& parent)
{
    BuildStepsPopup(parent);
    BuildSummaryPopup(parent);
}

} // namespace Lumo::EventLayouts
