#pragma once

#include "ads/AdsConsts.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

/// All that a popup needs to offer a rewarded video.
namespace Lumo::RewardedVideo
{

bool IsReady(std::string_view screen);

/// Starts the screen's video; false, with no answer to come, when it cannot. Otherwise `onResult` hears once whether
/// the video was watched to its end, unless `owner` has gone by then.
bool Show(std::string_view screen, const Tracked& owner, std::function<void(bool watched)> onResult);

} // namespace Lumo::RewardedVideo
