/*
 * Loads the slide settings that the popups share from a JSON resource, and keeps them for the
 * whole run.
 */
#include "ui/screens/PopupAnimationConfigures.h"

#include "core/Tunable.h"
#include "engine/resources/Json.h"

namespace Lumo
{
namespace
{

/// Longer, and every popup would keep the player waiting.
constexpr TunableRange<float> SLIDE_SECONDS{0, 2};

} // namespace

const PopupAnimationConfigures& PopupAnimationConfigures::Shipped()
{
    // The static is filled on the first call, so later changes to the resource have no effect
    // until a restart.
    static const PopupAnimationConfigures shipped = [] {
        const Json json = Json::Load("Data/Config/PopupAnimation");
        // Supplies the header's defaults as fallbacks, such as 0.7 seconds for `animInTime`. The
        // curves are read without one.
        const PopupAnimationConfigures fallback;
        return PopupAnimationConfigures{
            .startPos = json["startPos"].Point(fallback.startPos),
            .endPos = json["endPos"].Point(fallback.endPos),
            .animInEase = Curve::FromJson(json["animInEase"]),
            .animOutEase = Curve::FromJson(json["animOutEase"]),
            .animInTime = ReadTunable(json, "animInTime", fallback.animInTime, SLIDE_SECONDS),
            .animOutTime = ReadTunable(json, "animOutTime", fallback.animOutTime, SLIDE_SECONDS),
        };
    }();
    return shipped;
}

} // namespace Lumo
