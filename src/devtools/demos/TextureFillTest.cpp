/*
 * Keeps a grid of colours that a press can flood and that Draw stretches over the camera's view,
 * one rectangle per texel. The constructor paints it, OnUpdate turns a new press into a texel, and
 * FloodFill spreads from there through neighbours of the same colour.
 */
#include "devtools/demos/TextureFillTest.h"

#include "core/QuickQueue.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "ui/kit/Theme.h"

namespace Lumo
{
namespace
{

constexpr Color PAPER = Color::Hex(0xFFF8E4);
constexpr float RING_RADIUS = 20;
const Vec2 RING_CENTERS[] = {{25, 72}, {47, 72}, {36, 52}};

} // namespace

TextureFillTest::TextureFillTest()
{
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            // Brown if the distance to a centre lies between 19 and 21: (45, 72) is exactly 20
            // from (25, 72).
            const auto isOnRing = [&](Vec2 center) { return std::abs(Distance(center, Vec2(x, y)) - RING_RADIUS) < 1; };
            m_Texels.push_back(std::ranges::any_of(RING_CENTERS, isOnRing) ? Ink::BROWN : PAPER);
        }
}

void TextureFillTest::OnUpdate()
{
    const auto& touch = Input::CurrentTouch();
    if (!touch || touch->phase != TouchPhase::Began)
        return;
    const Vec2 texel = Vec2(WIDTH, HEIGHT) * touch->position / Display::Size();
    // A touch on the far edge gives x = 72, which the clamp brings back to 71.
    FloodFill(std::clamp(int(texel.x), 0, WIDTH - 1), std::clamp(int(texel.y), 0, HEIGHT - 1));
}

void TextureFillTest::FloodFill(int startX, int startY)
{
    const Color area = Texel(startX, startY);
    // Painted texels would otherwise still match `area` and be queued without end.
    if (area == FILL)
        return;

    QuickQueue<std::pair<int, int>> edge(m_Texels.size());
    const auto reach = [&](int x, int y) {
        if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT || Texel(x, y) != area)
            return;
        // Painted before it is queued, so no texel enters twice and a capacity of one place per
        // texel is enough.
        m_Texels[y * WIDTH + x] = FILL;
        edge.Enqueue({x, y});
    };
    reach(startX, startY);
    while (!edge.IsEmpty())
    {
        const auto [x, y] = edge.Dequeue();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
}

void TextureFillTest::Draw(Painter& painter) const
{
    const Rect view = Camera::MainView();
    const Vec2 texelSize = view.Size() / Vec2(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            painter.Fill({view.min + texelSize * Vec2(x, y), view.min + texelSize * Vec2(x + 1, y + 1)}, Texel(x, y));
}

} // namespace Lumo
