/*
 * Declares a network that implements both ad interfaces over the same private drawing methods, so
 * that one object can stand in for either kind.
 */
#pragma once

#include "services/ads/AdCard.h"
#include "services/ads/AdNetwork.h"
#include "services/simulation/Simulation.h"

namespace Lumo
{

/// An ad network that draws its one advertisement itself. It serves both ways of loading.
class SimulatedAdNetwork final : public AdNetwork, public SelfLoadingAdNetwork, public Simulation
{
public:
    // Seconds until an ad counts as watched; leaving sooner counts as skipping.
    static constexpr float INTERSTITIAL_SECONDS = 3;
    static constexpr float VIDEO_SECONDS = 5;

    static std::unique_ptr<SimulatedAdNetwork> Aster();
    static std::unique_ptr<SimulatedAdNetwork> Birch();
    static std::unique_ptr<SimulatedAdNetwork> Cedar();

    explicit SimulatedAdNetwork(const Advertisement& advertisement) : m_Advertisement(advertisement) {}

    // Load does not depend on this call. The overload with a game id is the one that fills the
    // placements.
    void Start(std::string_view /*applicationId*/) override {}
    std::unique_ptr<Ad> Load(AdFormat format, std::string_view unitId, Ad::Listener listener) override;

    void Start(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(AdShowResult)> onResult) override;

private:
    // Nested, so that it can reach the private ShowCard, ShowBanner and HideBanner.
    class LoadedAd;

    void ShowCard(AdFormat format, Callback onClicked, std::function<void(AdShowResult)> onResult) const;
    void ShowBanner();
    void HideBanner();

    // Holds views, so the texts must outlive the network.
    Advertisement m_Advertisement;
    Ref<Object> m_Banner;
    bool m_PlacementsFilled = false;
};

} // namespace Lumo
