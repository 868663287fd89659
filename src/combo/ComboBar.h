#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo::Combo
{

/// A progress bar in the world: a rounded sprite that grows to the right.
class ComboBar final : public ProgressBar
{
public:
    Ref<Sprite> fill;
    Vec2 fullSize{1, 1};

private:
    void ChangeUIProgress(float value, float) override
    {
        // Never narrower than its two round ends.
        const float width = Lerp(fullSize.y, fullSize.x, value);
        fill->SetEnabled(value > 0);
        fill->SetSize(Vec2{width, fullSize.y});
        fill->Owner().SetLocalPosition({(width - fullSize.x) / 2, 0});
    }
};

} // namespace Lumo::Combo
