#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/QuickWin.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>

namespace Lumo
{
namespace
{

constexpr int GOLD = 100;
constexpr int BOUGHT = 20; // The first deal of the shop.
constexpr int LEVEL = 9001;
/// Every kind of call that the game makes on the files of its profile.
constexpr std::initializer_list<const char*> CALLS = {"openat",    "pread64", "pwrite64", "write", "fsync", "fdatasync",
                                                      "ftruncate", "rename",  "unlink",   "fcntl", "flock"};

/// One error at each call that the game makes on the files of its profile while it buys coins or wins a level, in
/// turn, with two clean starts after each: nothing is lost, and nothing is given twice.
class MeetsAFileError : public testing::Test
{
protected:
    MeetsAFileError() { WriteQuickWin(data, LEVEL); }

    /// Plays the script with the fault at each call of each kind in turn, and checks what two clean starts find. The
    /// number of runs in which the fault came.
    int Sweep(const std::string& script, const char* fault,
              const std::function<void(const Json& settings, const Json& ledger, const std::string& where)>& check)
    {
        EXPECT_TRUE(CanTrace()) << "strace, a test package, is not installed";
        int faults = 0;
        int refusals = 0;
        std::string counts;
        for (const char* call : CALLS)
        {
            int number = 1;
            for (;; ++number)
            {
                const TempFolder profile;
                const TempFolder scratch;
                const std::string driver = fmt::format("{} --profile '{}' --data '{}'", BuiltProgram("lumo-drive"),
                                                       profile.Path(), data.Path());
                std::string files = fmt::format("-P '{}'", profile.Path());
                for (const char* name : {"settings.db", "settings.db-wal", "settings.db-journal", "store.json",
                                         "store.json.new", "lumo.lock", "lumo.owner"})
                    files += fmt::format(" -P '{}/{}'", profile.Path(), name);
                const std::string trace = scratch.Path() + "/trace";
                profile.Write("script", script);
                const ProgramResult faulted =
                    RunShell(Traced(fmt::format("-o '{}' {} -e trace={} -e inject={}:{}:when={}", trace, files, call,
                                                call, fault, number),
                                    fmt::format("{} <'{}/script' 2>/dev/null", driver, profile.Path())));
                const std::string where = fmt::format("{} at {} {}", fault, call, number);
                // Where the folder cannot be locked, the game does not start, and does nothing.
                const bool refused = faulted.output.find("waiting for the start-up") != std::string::npos;
                EXPECT_TRUE(refused || faulted.output.find("\"error\"") == std::string::npos)
                    << where << ": " << faulted.output;
                std::string answers;
                for (int start = 0; start < 2; ++start)
                    answers =
                        RunShell(fmt::format(R"(printf 'until text Play\nwait 1\nget\n' | {} 2>/dev/null)", driver))
                            .output;
                const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
                const Json settings =
                    Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"];
                const Json ledger = Json::Parse(Resources::ReadFile(profile.Path() + "/store.json").value_or("{}"));
                if (refused)
                    EXPECT_FALSE(settings.Has("gold")) << where;
                else
                    check(settings, ledger, where);
                refusals += refused;
                if (Resources::ReadFile(trace).value_or("").find("INJECTED") == std::string::npos)
                    break;
            }
            faults += number - 1;
            counts += fmt::format(" {} {}", call, number - 1);
        }
        std::printf("%s at %d calls, %d of them refused at the start:%s\n", fault, faults, refusals, counts.c_str());
        return faults;
    }

    TempFolder data;
};

TEST_F(MeetsAFileError, WhileCoinsAreBoughtWithMoney)
{
    const std::string purchase = fmt::format("set {{\"gold\": {}}}\nscene Map\nuntil scene Map\npress Buy Coins\n"
                                             "until popup IAP Shop Popup\npress $0.99\nuntil text No money is charged\n"
                                             "wait 0.5\npress Buy\nwait 4\n",
                                             GOLD);
    const auto check = [](const Json& settings, const Json& ledger, const std::string& where) {
        // Charged means given, once; a charge that the store could not write down is no charge.
        const bool charged = ledger["transactions"].Int() > 0;
        EXPECT_EQ(settings["gold"].Int(), GOLD + (charged ? BOUGHT : 0)) << where;
        EXPECT_EQ(settings["total_purchases_cost_and_count"].Text("0_0"), charged ? "1_1" : "0_0") << where;
        EXPECT_EQ(ledger["undelivered"].Size(), 0u) << where;
    };
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(Sweep(purchase, fault, check), 50);
}

TEST_F(MeetsAFileError, WhileALevelIsWon)
{
    const std::string win =
        fmt::format("set {{\"gold\": {}}}\nlevel {}\nuntil aiming\nautoplay\nwait 12\n", GOLD, LEVEL);
    const auto check = [](const Json& settings, const Json&, const std::string& where) {
        EXPECT_EQ(settings["SAVE_HIGHEST_LEVEL"].Int(), LEVEL) << where;
        EXPECT_TRUE(settings[fmt::format("SAVE_LEVEL_{}", LEVEL)].IsText()) << where;
        EXPECT_EQ(settings["gold"].Int(), GOLD) << where;
    };
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(Sweep(win, fault, check), 30);
}

} // namespace
} // namespace Lumo
