/*
 * Runs a tint sequence at the end of a turn and swaps the colour in the middle of it, at the
 * moment the sprite is fully transparent. IsTransforming() is true from the start of the sequence
 * until the swap.
 */
#include "board/balls/transforming/ColorChangeBallView.h"

#include "board/BoardLogic.h"
#include "board/BoardSpawner.h"
#include "board/rules/LevelData.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

/// The ball flickers through these, and changes while it cannot be seen.
constexpr Color FLICKER[] = {Color::Hex(0xFF0000), Color::Hex(0x00FFFF), Color::Hex(0xFFEB04), Color::Hex(0x00FF00),
                             WHITE.WithAlpha(0)};
constexpr float FLICKER_STEP = 0.1f;

} // namespace

void ColorChangeBallView::ConfigureTexture()
{
    ItemBallView::ConfigureTexture();
    m_IsTransforming = false;
}

void ColorChangeBallView::HandleTransform()
{
    std::vector<int> colors = BoardSpawner::Instance().logic->LevelInfo().colorIndexArray;
    // With a single colour on the board there is nothing to change to.
    if (colors.size() < 2)
        return;
    // Leaves out the present colour so that the change shows: from 1, 3 and 4, a ball of colour 3
    // picks 1 or 4.
    std::erase(colors, Subtype());

    m_IsTransforming = true;
    const Sequence flicker(Owner());
    for (const Color tint : FLICKER)
        flicker.Append(Tweens::Tint(*ballSprite, tint, FLICKER_STEP));
    // The colour is picked now but applied 0.5 s later, after five tints of 0.1 s.
    flicker.AppendCallback([this, color = Random::Game().Pick(colors)] {
        ChangeColor(color);
        m_IsTransforming = false;
    });
    flicker.Append(Tweens::Tint(*ballSprite, WHITE, FLICKER_STEP));
}

void ColorChangeBallView::ChangeColor(int color)
{
    // Changes the type as well as the colour, but carries the shield over.
    ChangeRecord(BallType::ColorBall, color, Stats().shield);
    ballSprite->SetPicture(Stats().texture);
}

} // namespace Lumo
