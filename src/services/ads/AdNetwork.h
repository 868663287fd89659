#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Lumo
{

enum class AdFormat
{
    Banner,
    Interstitial,
    Rewarded
};

enum class AdEvent
{
    Loaded,
    FailedToLoad,
    Opened,
    /// The player left the game through the ad.
    Clicked,
    Rewarded,
    /// The video played, but the network would not vouch for it.
    RewardNotConfirmed,
    Closed,
    /// Its screen is gone: after `Closed`, or in place of it when the ad could not be shown or was killed.
    Destroyed
};

/// One ad, from loading to closing. It falls silent when it is destroyed, which its listener may do.
class Ad
{
public:
    /// On the main thread, and never inside a call to the ad. `message` explains a failure.
    using Listener = std::function<void(AdEvent event, std::string_view message)>;

    virtual ~Ad() = default;

    virtual bool IsLoaded() const = 0;
    /// Spends a full-screen ad.
    virtual void Show() = 0;
    /// For a banner.
    virtual void Hide() = 0;
};

/// An advertising network that loads an ad when it is asked to.
class AdNetwork
{
public:
    virtual ~AdNetwork() = default;

    virtual void Start(std::string_view applicationId) = 0;
    virtual std::unique_ptr<Ad> Load(AdFormat format, std::string_view unitId, Ad::Listener listener) = 0;
};

enum class AdShowResult
{
    Failed,
    Skipped,
    Finished
};

/// An advertising network that keeps its named placements filled by itself.
class SelfLoadingAdNetwork
{
public:
    static constexpr std::string_view INTERSTITIAL_PLACEMENT = "interstitial_video";
    static constexpr std::string_view REWARDED_PLACEMENT = "rewardedVideo";
    static constexpr std::string_view BANNER_PLACEMENT = "banner";

    virtual ~SelfLoadingAdNetwork() = default;

    virtual void Start(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    /// A full-screen ad answers once, on the main thread and in a later frame.
    virtual void Show(std::string_view placement, std::function<void(AdShowResult)> onResult) = 0;
};

} // namespace Lumo
