/*
 * Serves one advertisement through two interfaces. Load hands out a LoadedAd that tells its
 * listener about events, while the placements are filled by Start and answer Show with a single
 * result. Both ways meet in ShowCard and ShowBanner, and LoadedAd translates the result of
 * ShowCard back into events. The network has one banner object, shared by its banner ads and the
 * banner placement.
 */
#include "services/ads/SimulatedAdNetwork.h"

#include "engine/core/Tasks.h"
#include "engine/scene/Object.h"

namespace Lumo
{

// The caller owns the ad and may destroy it at any moment, even from its listener, so callbacks
// that touch it go through Guarded.
class SimulatedAdNetwork::LoadedAd final : public Ad, public Tracked
{
public:
    LoadedAd(SimulatedAdNetwork& network, AdFormat format, Listener listener)
        : m_Network(network), m_Format(format), m_Listener(std::move(listener))
    {
        network.Answer(Guarded(*this, [this] {
            // Reachability is read when the answer arrives, not when loading began. The flag is
            // set before the listener hears of it, so the listener can call Show at once.
            m_Loaded = m_Network->IsReachable();
            Invoke(m_Listener, m_Loaded ? AdEvent::Loaded : AdEvent::FailedToLoad, m_Loaded ? "" : "No fill");
        }));
    }

    // An ad whose network is gone counts as not loaded, which lets Show use m_Network after this
    // one check.
    bool IsLoaded() const override { return m_Loaded && m_Network; }

    void Show() override
    {
        if (!IsLoaded())
            return;
        // A banner returns before the flag is cleared, so it can be hidden and shown again. It
        // sends no events here.
        if (m_Format == AdFormat::Banner)
            return m_Network->ShowBanner();

        // Spent even if ShowCard then fails; a second Show does nothing.
        m_Loaded = false;
        // Any event may be this ad's last, so each is sent through the guard.
        const auto send = Guarded(*this, [this](AdEvent event) { Invoke(m_Listener, event, ""); });
        // Queued, as the listener must not be called inside Show, and queued before ShowCard can
        // queue a failure.
        Tasks::OnMainThread([send] { send(AdEvent::Opened); });
        m_Network->ShowCard(
            m_Format, [send] { send(AdEvent::Clicked); },
            [send, format = m_Format](AdShowResult result) {
                // A rewarded ad watched to the end sends Rewarded, Closed, Destroyed; a skipped
                // one Closed, Destroyed; a failed one just Destroyed. The format is captured by
                // value because the ad may be gone by now.
                if (result == AdShowResult::Finished && format == AdFormat::Rewarded)
                    send(AdEvent::Rewarded);
                if (result != AdShowResult::Failed)
                    send(AdEvent::Closed);
                send(AdEvent::Destroyed);
            });
    }

    void Hide() override
    {
        if (m_Network && m_Format == AdFormat::Banner)
            m_Network->HideBanner();
    }

private:
    Ref<SimulatedAdNetwork> m_Network;
    AdFormat m_Format;
    Listener m_Listener;
    bool m_Loaded = false;
};

// The advertisement holds views of string literals, which live as long as the program.
std::unique_ptr<SimulatedAdNetwork> SimulatedAdNetwork::Aster()
{
    return std::make_unique<SimulatedAdNetwork>(Advertisement{"Aster", "services/ads/acorns", "Acorn Crunch",
                                                              "The breakfast worth burying.", Color::Hex(0xEE7A2B)});
}

std::unique_ptr<SimulatedAdNetwork> SimulatedAdNetwork::Birch()
{
    return std::make_unique<SimulatedAdNetwork>(Advertisement{"Birch", "services/ads/teapot", "Sleepy Moss Tea",
                                                              "One cup lasts all winter.", Color::Hex(0x23A08B)});
}

std::unique_ptr<SimulatedAdNetwork> SimulatedAdNetwork::Cedar()
{
    return std::make_unique<SimulatedAdNetwork>(Advertisement{"Cedar", "services/ads/balloon", "Dandelion Air",
                                                              "We go wherever the wind does.", Color::Hex(0x6A63E0)});
}

std::unique_ptr<Ad> SimulatedAdNetwork::Load(AdFormat format, std::string_view, Ad::Listener listener)
{
    return std::make_unique<LoadedAd>(*this, format, std::move(listener));
}

void SimulatedAdNetwork::Start(std::string_view, bool)
{
    // Showing an ad does not empty the placements, so one filling lasts.
    Answer([this] { m_PlacementsFilled = true; });
}

bool SimulatedAdNetwork::IsReady(std::string_view) const
{
    return m_PlacementsFilled && IsReachable();
}

// A banner never calls onResult. A name that is neither the banner nor the rewarded placement gets
// an interstitial.
void SimulatedAdNetwork::Show(std::string_view placement, std::function<void(AdShowResult)> onResult)
{
    if (placement == BANNER_PLACEMENT)
        ShowBanner();
    else
        ShowCard(placement == REWARDED_PLACEMENT ? AdFormat::Rewarded : AdFormat::Interstitial, {},
                 std::move(onResult));
}

void SimulatedAdNetwork::ShowCard(AdFormat format, Callback onClicked, std::function<void(AdShowResult)> onResult) const
{
    // The condition is checked again here, so an ad that did load can still fail, as it does while
    // another system screen is open. The failure is queued to reach the caller after this call.
    if (condition != Condition::Working || SystemScreen::IsOpen())
        return Tasks::OnMainThread([onResult] { onResult(AdShowResult::Failed); });

    // A rewarded ad runs for 5 seconds: closed after 4 it is Skipped, closed after 5 it is
    // Finished.
    const auto onClosed = [onResult](bool watchedToEnd) {
        onResult(watchedToEnd ? AdShowResult::Finished : AdShowResult::Skipped);
    };
    AdCard::Open(m_Advertisement, format == AdFormat::Rewarded ? VIDEO_SECONDS : INTERSTITIAL_SECONDS,
                 {std::move(onClicked), onClosed});
}

void SimulatedAdNetwork::ShowBanner()
{
    // Built on first use, then merely switched on and off.
    if (!m_Banner)
        m_Banner = AdCard::NewBanner(m_Advertisement);
    m_Banner->SetActive(true);
}

void SimulatedAdNetwork::HideBanner()
{
    if (m_Banner)
        m_Banner->SetActive(false);
}

} // namespace Lumo
