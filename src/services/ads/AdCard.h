#pragma once

#include "services/simulation/SystemScreen.h"

#include <functional>
#include <string_view>

namespace Lumo
{

class Image;
class Label;

/// What a simulated network advertises: always something that does not exist.
struct Advertisement
{
    std::string_view network;
    std::string_view picture;
    std::string_view headline;
    std::string_view tagline;
    Color color;
};

/// A simulated full-screen ad. It can be skipped while it runs, and closed once it has ended.
class AdCard : public SystemScreen
{
public:
    struct Reports
    {
        Callback onClicked;
        std::function<void(bool watchedToEnd)> onClosed;
    };

    static void Open(const Advertisement& advertisement, float seconds, Reports reports);
    /// The same advertisement as a strip along the bottom of the screen.
    static Object& NewBanner(const Advertisement& advertisement);

    AdCard(float seconds, Reports reports) : m_Duration(seconds), m_Reports(std::move(reports)) {}
    void OnUpdate() override;
    void OnCancel() override { Leave(); }

private:
    bool HasEnded() const { return m_Elapsed >= m_Duration; }
    void Leave();

    Ref<Image> m_Progress;
    Ref<Label> m_Countdown;
    Ref<Object> m_SkipButton;
    Ref<Object> m_CloseButton;
    float m_Duration;
    float m_Elapsed = 0;
    Reports m_Reports;
};

} // namespace Lumo
