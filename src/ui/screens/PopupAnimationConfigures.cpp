#include "ui/screens/PopupAnimationConfigures.h"

#include "engine/resources/Json.h"

namespace Lumo
{

const PopupAnimationConfigures& PopupAnimationConfigures::Shipped()
{
    static const PopupAnimationConfigures shipped = [] {
        const Json json = Json::Load("Data/Config/PopupAnimation");
        const PopupAnimationConfigures fallback;
        return PopupAnimationConfigures{
            .startPos = json["startPos"].Point(fallback.startPos),
            .endPos = json["endPos"].Point(fallback.endPos),
            .animInEase = Curve::FromJson(json["animInEase"]),
            .animOutEase = Curve::FromJson(json["animOutEase"]),
            .animInTime = json["animInTime"].Float(fallback.animInTime),
            .animOutTime = json["animOutTime"].Float(fallback.animOutTime),
        };
    }();
    return shipped;
}

} // namespace Lumo
