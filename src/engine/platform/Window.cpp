#include "engine/platform/Window.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Lumo
{
namespace
{

constexpr float ASPECT = 9.f / 16;
constexpr float USUAL_HEIGHT = 960;
constexpr float SMALLEST_HEIGHT = 320;
/// Of the display's height; the rest is for the window's frame.
constexpr float LARGEST_SHARE = 0.92f;
constexpr float SMALLEST_SHARE = 0.75f;

/// After a longer stall the game slows down, instead of leaping ahead.
constexpr float LONGEST_FRAME = 0.1f;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back},    {SDLK_RETURN, Key::Submit},
    {SDLK_KP_ENTER, Key::Submit}, {SDLK_BACKSPACE, Key::Erase}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},       {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right}};

void StartVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

Vec2 SizeForDisplay()
{
    float height = USUAL_HEIGHT;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
        height = std::clamp(height, float(room.h) * SMALLEST_SHARE, float(room.h) * LARGEST_SHARE);
    return {std::round(height * ASPECT), std::round(height)};
}

} // namespace

Window::Window(const std::string& title)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo();
    // Left to choose, SDL settles for a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("Cannot open a window: there is no display");
    Open(title, SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window, int(SMALLEST_HEIGHT * ASPECT), int(SMALLEST_HEIGHT));
}

Window::Window(Vec2 pixels)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    Open({}, pixels, 0);
}

Window::~Window()
{
    m_Renderer.reset();
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::Open(const std::string& title, Vec2 size, unsigned flags)
{
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                flags);
    if (!m_Window)
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    m_Renderer = std::make_unique<Renderer>(*m_Window);
    Display::SetSize(m_Renderer->OutputSize());
}

void Window::Run()
{
    using Clock = std::chrono::steady_clock;
    Audio::OpenDevice();
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!Application::IsQuitting())
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);

        const auto now = Clock::now();
        FrameLoop::Step(std::min(std::chrono::duration<float>(now - lastFrame).count(), LONGEST_FRAME));
        lastFrame = now;
        if (!(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED))
            ShowFrame();

        // A late frame is not made up for: the game steps once a frame, and would visibly hurry.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(), Clock::now());
        std::this_thread::sleep_until(due);
    }
    Audio::CloseDevice();
}

void Window::ShowFrame()
{
    m_Renderer->Draw();
    m_Renderer->Present();
}

void Window::SaveScreenshot(const std::string& path)
{
    m_Renderer->Draw();
    m_Renderer->SavePng(path);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Display::SetSize(m_Renderer->OutputSize());
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            FrameLoop::SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FingerDown(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::FingerMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FingerUp();
        break;
    case SDL_KEYDOWN:
        for (const auto& [code, key] : KEYS)
            if (code == event.key.keysym.sym && !(event.key.repeat && (key == Key::Back || key == Key::Submit)))
                Input::Press(key);
        break;
    case SDL_TEXTINPUT:
        Input::Type(event.text.text);
        break;
    default:
        break;
    }
}

Vec2 Window::ToScreen(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Vec2(x, height - y) / Vec2(width, height) * Display::Size();
}

} // namespace Lumo

#ifdef LUMO_CHECKS_LEAKS
// SDL unloads the graphics and sound drivers before the leak checker looks. All that their globals held would then
// count as leaked, by a module that no longer has a name; so they stay loaded.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

/// The desktop's message bus, which SDL opens with the window, never frees its own tables.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
#endif
