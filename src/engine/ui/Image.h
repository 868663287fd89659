#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

#include <optional>

namespace Lumo
{

/// A picture stretched over its rectangle, by its nine slices if it has them. With no picture it is plain colour.
class Image : public Graphic
{
public:
    explicit Image(Picture picture = {}) : m_Picture(picture) {}

    Picture GetPicture() const { return m_Picture; }
    void SetPicture(Picture picture) { m_Picture = picture; }
    /// Gives the rectangle the picture's own size.
    void SetNativeSize();
    /// Fits the picture into the rectangle without changing its shape. With no picture, nothing is drawn.
    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }
    void SetAdditive(bool additive) { m_Additive = additive; }

    /// None for an image that is drawn whole.
    std::optional<FillMethod> GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(std::optional<FillMethod> method) { m_FillMethod = method; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    void Draw(Painter& painter) const override;

private:
    Picture m_Picture;
    std::optional<FillMethod> m_FillMethod;
    float m_FillAmount = 1;
    bool m_KeepAspect = false;
    bool m_Additive = false;
};

/// Plain colour over its rectangle, but for a soft-edged hole.
class SoftMask : public Graphic
{
public:
    /// Where the hole is; there is none while this is inactive.
    Ref<UiRect> hole;
    /// Stretched over the hole: white at its edges, and clear where the mask is cut.
    Picture cutOut;

    void Draw(Painter& painter) const override;
};

} // namespace Lumo
