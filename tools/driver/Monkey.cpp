/*
 * Plays the game at random for a given time. RunMonkey alternates between a random antic and a
 * random pause, and draws both from the driver's own dice, so the game's random numbers are left
 * alone. Each antic completes its gesture, lifting the finger or giving the focus back before the
 * next one starts.
 */
#include "driver/Monkey.h"

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/ui/UiSurvey.h"

namespace Lumo
{
namespace
{

constexpr std::string_view QUIT_POPUP = "Quit Popup";
constexpr float LONGEST_PAUSE = 0.7f;

Vec2 Anywhere(Driver& driver)
{
    // Braces evaluate from left to right, so x takes the first draw and y the second, and a seed
    // keeps giving the same points.
    return Display::Size() * Vec2{driver.Dice().Float(), driver.Dice().Float()};
}

void Tap(Driver& driver)
{
    driver.Tap(Anywhere(driver));
}

void Drag(Driver& driver)
{
    const Vec2 from = Anywhere(driver);
    const Vec2 to = Anywhere(driver);
    const int frames = driver.Dice().Int(2, 30);
    driver.FingerDown(from);
    // Starts at 1 because the finger is already at `from`, and ends exactly on `to`: four frames
    // go to 0.25, 0.5, 0.75 and 1 of the way.
    for (int frame = 1; frame <= frames; ++frame)
        driver.FingerMove(Lerp(from, to, float(frame) / float(frames)));
    driver.FingerUp();
}

void PressButton(Driver& driver)
{
    const auto buttons = UiSurvey::Buttons();
    driver.Tap(buttons.empty() ? Anywhere(driver) : driver.Dice().Pick(buttons).position);
}

void GoBack(Driver& driver)
{
    driver.Back();
}

void LookAway(Driver& driver)
{
    driver.SetFocus(false);
    driver.Wait(driver.Dice().Float(0, 2));
    driver.SetFocus(true);
}

struct Antic
{
    void (*perform)(Driver&);
    int percent;
};

// The shares add up to 100. A roll of 40 leaves 5 after Tap's 35, and Drag's 30 takes it below
// zero, so it drags.
constexpr Antic ANTICS[] = {{Tap, 35}, {Drag, 30}, {PressButton, 28}, {GoBack, 5}, {LookAway, 2}};

void PerformAny(Driver& driver)
{
    int roll = driver.Dice().Int(0, 100);
    for (const auto& [perform, percent] : ANTICS)
        if ((roll -= percent) < 0)
            return perform(driver);
}

} // namespace

void RunMonkey(Driver& driver, double seconds)
{
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;)
    {
        // With this popup open it only goes back, since a random tap could confirm quitting.
        if (Sight::Popup() == QUIT_POPUP)
            GoBack(driver);
        else
            PerformAny(driver);
        driver.Wait(driver.Dice().Float(0, LONGEST_PAUSE));
        if (Application::IsQuitting())
            throw DriverError("The game has quit");
    }
}

} // namespace Lumo
