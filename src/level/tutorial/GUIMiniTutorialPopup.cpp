#include "level/tutorial/GUIMiniTutorialPopup.h"

#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <limits>

namespace Lumo
{
namespace
{

/// Between the cat's ears and what she stays below, in interface units.
constexpr float CEILING_GAP = 16;

/// In the world, at the foot of what is drawn of the object.
float LowestEdge(const Object& object)
{
    float lowest = std::numeric_limits<float>::infinity();
    for (const Drawable* drawable : object.GetAllInChildren<Drawable>(Search::ActiveOnly))
        lowest = std::min(lowest, drawable->WorldBounds().min.y);
    return lowest;
}

} // namespace

void GUIMiniTutorialPopup::Configure(Vec2 position, std::string_view message)
{
    m_Position = position;
    messageText->SetText(message);
    BalanceLines();
    FitScreen();
}

void GUIMiniTutorialPopup::BalanceLines()
{
    constexpr int HALVINGS = 10;
    const std::string& text = messageText->Text();
    const TextStyle& style = messageText->Style();
    const TextLayout full(text, style, messageBox);
    float tooNarrow = 0;
    float wide = messageBox.x;
    for (int halving = 0; halving < HALVINGS; ++halving)
    {
        const float width = (tooNarrow + wide) / 2;
        const TextLayout trial(text, style, {width, messageBox.y});
        (trial.LineCount() == full.LineCount() && trial.FontSize() == full.FontSize() ? wide : tooNarrow) = width;
    }
    UiRect::Of(messageText->Owner()).SetSize({wide, messageBox.y});
}

void GUIMiniTutorialPopup::FitScreen()
{
    Vec2 position = m_Position;
    if (ceiling && ceiling->IsActive())
    {
        // Both canvases must have taken the screen's shape for the one to be measured in the other.
        Canvas::FitAll();
        const float ceilingInParent = Owner().Parent()->WorldToLocal({0, LowestEdge(*ceiling)}).y;
        position.y = std::min(position.y, ceilingInParent - CEILING_GAP - reachAbove);
    }
    UiRect::Of(Owner()).SetAnchoredPosition(position);
}

void GUIMiniTutorialPopup::OnEnable()
{
    Owner().SetLocalScale(0.7f);
    Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack).UseRealTime();
}

} // namespace Lumo
