/*
 * Draws the same frame 300 times with SDL alone and returns the median processor and wall times of
 * a frame, with the peak memory. The textures are made before the loop, so the frames time only
 * drawing. The peak is that of the whole process, so a caller that wants this loop's own must run
 * it in a separate one.
 */
#include "BareLoop.h"

#include "Meters.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace Lumo::Budgets
{
namespace
{

constexpr int FRAMES = 300;
constexpr int BALLS = 300;
constexpr int BALLS_IN_ROW = 11;
constexpr float BALL_SIZE = float(SCREEN_WIDTH) / BALLS_IN_ROW;
/// Close enough for every row to be on the screen.
constexpr float ROW_SPACING = (SCREEN_HEIGHT - BALL_SIZE) / (BALLS / BALLS_IN_ROW + 1);
constexpr int BALL_TEXELS = 96;

/// A gradient; a round one is blended, and clear in its corners.
SDL_Texture* NewTexture(SDL_Renderer* renderer, int width, int height, bool round)
{
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Compares doubled distances from the centre, which keeps them whole numbers. At 96
            // texels the corner gives 135.8, over 96 and so clear, while the middle of the top
            // edge gives exactly 96 and stays opaque.
            const bool clear = round && std::hypot(2 * x - width, 2 * y - height) > width;
            pixels.push_back({Uint8(x), Uint8(y), 200, Uint8(clear ? SDL_ALPHA_TRANSPARENT : SDL_ALPHA_OPAQUE)});
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes: 96 texels of four bytes make 384 a row.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof(SDL_Color)));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, round ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

} // namespace

BareFigures MeasureBareLoop()
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Set before the renderer is created, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(SCREEN_WIDTH, SCREEN_HEIGHT, 0, &window, &renderer) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_Texture* background = NewTexture(renderer, SCREEN_WIDTH, SCREEN_HEIGHT, false);
    SDL_Texture* ball = NewTexture(renderer, BALL_TEXELS, BALL_TEXELS, true);

    std::vector<double> processTimes;
    std::vector<double> wallTimes;
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        const double processStart = ProcessTime();
        const double wallStart = WallTime();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < BALLS; ++i)
        {
            const int row = i / BALLS_IN_ROW;
            // Rows are about 32.5 pixels apart and balls 49 high, so they overlap and blend. The
            // last row, 27, ends near 927 of 960.
            const SDL_FRect place{float(i % BALLS_IN_ROW) * BALL_SIZE, float(row) * ROW_SPACING, BALL_SIZE, BALL_SIZE};
            SDL_RenderCopyF(renderer, ball, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // Inside the timed part, so that the frame's figure includes its rasterising.
        FinishDrawing(*renderer);
        processTimes.push_back(ProcessTime() - processStart);
        wallTimes.push_back(WallTime() - wallStart);
    }
    return {Percentile(processTimes, 50), Percentile(wallTimes, 50), PeakMemory()};
}

} // namespace Lumo::Budgets
