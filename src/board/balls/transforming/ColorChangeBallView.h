#pragma once

#include "board/balls/ITransformEndOfTurn.h"
#include "board/balls/ItemBallView.h"

namespace Lumo
{

/// Takes another of the board's colours at the end of every turn. From its first change on, the rules see a plain
/// colour ball; only its arrows tell it apart.
class ColorChangeBallView final : public ItemBallView, public ITransformEndOfTurn
{
public:
    bool IsTransforming() const override { return m_IsTransforming; }
    void HandleTransform() override;
    void ChangeColor(int color);

private:
    void ConfigureTexture() override;

    bool m_IsTransforming = false;
};

} // namespace Lumo
