#pragma once

#include "ads/networks/AdAdapter.h"

#include <array>
#include <memory>
#include <string>

namespace Lumo
{

/// The adapter of a network that loads on request. It holds one ad of each format, and reports the end of each one that
/// it shows exactly once, whichever of the network's events comes first.
class OnRequestAdapter : public AdAdapter
{
public:
    void Init() override;
    void Request(AdFormat format, LoadAnswer onLoaded) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;

protected:
    /// `name` is the network's in the ads rules, and its section of "Data/services".
    explicit OnRequestAdapter(std::string name) : m_Name(std::move(name)) {}

    virtual AdNetwork& Network() const = 0;
    virtual bool Serves(AdFormat format) const = 0;
    Ad* AdOf(AdFormat format) const { return m_Slots[int(format)].ad.get(); }

private:
    struct Slot
    {
        std::unique_ptr<Ad> ad;
        /// Of the latest request.
        LoadAnswer onLoaded;
        /// Shown, and its end not yet reported.
        bool showing = false;
    };

    void HandleEvent(AdFormat format, AdEvent event, std::string_view message);
    void ReportEnd(AdFormat format, bool rewarded);

    std::string m_Name;
    std::array<Slot, 3> m_Slots;
};

} // namespace Lumo
