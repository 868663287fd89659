#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Lumo
{

class Driver;

/// Lets the monkey loose in short bouts, and fails the test when it has broken something: the game logs an error, a
/// stock falls below zero, or nothing that it does changes the screen any more.
class MonkeyWatch : public Tracked
{
public:
    /// LUMO_MONKEY_SEED, or 1.
    static int Seed();

    explicit MonkeyWatch(Driver& driver);
    /// Prints where the time was spent.
    ~MonkeyWatch();

    void Bout();
    /// The test has failed, or the monkey has had its simulated minutes: LUMO_MONKEY_MINUTES, or a few.
    bool IsOver() const;

private:
    void ExpectScreenToChange();

    Driver& m_Driver;
    std::mutex m_ErrorsMutex;
    std::vector<std::string> m_Errors;
    std::string m_Screen;
    double m_SecondsLeft;
    double m_ScreenSince = 0;
    std::map<std::string, int> m_BoutsByPlace;
};

} // namespace Lumo
