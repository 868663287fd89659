// Plays the game by commands from standard input, and answers each with a line of JSON. See docs/driver.md.

#include "driver/Driver.h"
#include "driver/Words.h"
#include "shell/TempFolder.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <span>

using namespace Lumo;

namespace
{

constexpr const char* USAGE =
    "usage: lumo-drive [--profile DIR] [--data DIR] [--seed N] [--size WxH] [--time 2027-01-04T12:00:00Z] [--offline]";
constexpr int USAGE_STATUS = 2;

// Width and height are each read from at most five characters and must be above zero: "1280x720"
// gives {1280, 720}, while "0x720" ends in the usage message.
Vec2 ParseSize(const char* text)
{
    int width = 0;
    int height = 0;
    if (std::sscanf(text, "%5dx%5d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw DriverError(USAGE);
    return {width, height};
}

double ParseTime(const char* text)
{
    std::tm time{};
    // strptime gives null when the text does not fit and otherwise the place where it stopped, so
    // text left over after the Z is refused too.
    const char* end = strptime(text, "%Y-%m-%dT%H:%M:%SZ", &time);
    if (!end || *end != '\0')
        throw DriverError(USAGE);
    // timegm reads the fields as UTC, where mktime would apply the machine's time zone.
    return double(timegm(&time));
}

DriverOptions ParseOptions(std::span<char*> arguments)
{
    DriverOptions options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string_view name = *next++;
        // Steps past the option's value, so that the loop next sees an option's name; an option at
        // the very end without its value ends in the usage message.
        const auto value = [&] { return next != arguments.end() ? *next++ : throw DriverError(USAGE); };
        if (name == "--profile")
            options.profile = value();
        else if (name == "--data")
            options.data = value();
        else if (name == "--seed")
            options.seed = Words(value()).Integer();
        else if (name == "--size")
            options.size = ParseSize(value());
        else if (name == "--time")
            options.utcSeconds = ParseTime(value());
        else if (name == "--offline")
            options.offline = true;
        else
            throw DriverError(USAGE);
    }
    return options;
}

} // namespace

int main(int count, char** arguments)
try
{
    DriverOptions options = ParseOptions({arguments + 1, arguments + count});
    // Declared before the driver, so that it outlives the driver; it stays empty when a profile is
    // given.
    std::optional<TempFolder> scratch;
    if (options.profile.empty())
        options.profile = scratch.emplace().Path();

    Driver driver(options);
    bool allWentWell = true;
    for (std::string line; std::getline(std::cin, line);)
    {
        if (Words(line).IsEmpty())
            continue;
        const Json answer = driver.Execute(line);
        allWentWell &= answer["ok"].Bool();
        // A script that talks to the driver waits for each answer.
        std::cout << answer.Dump() << '\n' << std::flush;
    }
    // One answer without ok makes the status a failure, though later commands still run; an
    // exception ends the run with status 2.
    return allWentWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return USAGE_STATUS;
}
