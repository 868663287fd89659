#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Lumo
{

class Renderer;

/// The game's window, and the loop that runs in it. There is one at a time. Making one throws if there is no way to
/// draw.
class Window
{
public:
    /// A resizable portrait window that fits the display.
    explicit Window(const std::string& title);
    /// One that needs no display, for screenshots.
    explicit Window(Vec2 pixels);
    ~Window();

    /// Runs and shows frames at the target rate, with sound, until the application quits.
    void Run();
    /// Draws the scenes as they stand.
    void ShowFrame();
    /// Draws the scenes as they stand into a PNG file. Throws if it cannot.
    void SaveScreenshot(const std::string& path);

private:
    void Open(const std::string& title, Vec2 size, unsigned flags);
    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
};

} // namespace Lumo
