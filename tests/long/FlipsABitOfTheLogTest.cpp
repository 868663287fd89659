#include "engine/core/Random.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace Lumo
{
namespace
{

namespace fs = std::filesystem;

constexpr int GOLD = 100;
constexpr int BOUGHT = 50;
constexpr std::size_t PAGE = 4096;
constexpr std::size_t LOG_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;
constexpr std::size_t FRAME = FRAME_HEADER + PAGE;
/// Of each frame's page.
constexpr int PAGE_FLIPS = 8;
/// Starts that run side by side.
constexpr int STARTERS = 3;
/// Every kind of call that the game makes on the files of a purchase.
constexpr auto CALLS = "openat,pwrite64,write,fsync,fdatasync,ftruncate,rename,unlink";

std::uint32_t Word(std::string_view bytes, std::size_t at, int length = 4)
{
    std::uint32_t value = 0;
    for (int byte = 0; byte < length; ++byte)
        value = value << 8 | std::uint8_t(bytes[at + byte]);
    return value;
}

/// The bytes of a page of a tree that are in use: its header, its cell pointers and its cells. All of any other page.
std::vector<std::size_t> InUse(std::string_view page, bool first)
{
    const std::size_t header = first ? 100 : 0;
    const auto kind = std::uint8_t(page[header]);
    std::vector<std::size_t> used;
    if (kind != 2 && kind != 5 && kind != 10 && kind != 13)
    {
        for (std::size_t at = 0; at < page.size(); ++at)
            used.push_back(at);
        return used;
    }
    const std::size_t pointers = header + (kind == 2 || kind == 5 ? 12 : 8) + 2 * Word(page, header + 3, 2);
    const std::size_t cells = Word(page, header + 5, 2);
    for (std::size_t at = 0; at < page.size(); ++at)
        if (at < pointers || at >= cells)
            used.push_back(at);
    return used;
}

/// One call that a traced run made on the files: its kind, which of that kind it was, and the line that tells it.
struct Call
{
    std::string kind;
    int number = 0;
    std::string line;
};

/// The name of the file that the call is made on, as the tracer gives it beside its descriptor or as its first path.
std::string FileOf(const Call& call)
{
    const std::size_t open = call.line.find_first_of("<\"", call.line.find('('));
    const std::size_t close = open == std::string::npos ? open : call.line.find_first_of(">\"", open + 1);
    return close == std::string::npos ? "" : fs::path(call.line.substr(open + 1, close - open - 1)).filename().string();
}

std::vector<Call> CallsIn(const std::string& trace)
{
    std::vector<Call> calls;
    std::map<std::string, int> counts;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t open = line.find('(');
        if (open == std::string::npos || line.find("resumed>") != std::string::npos)
            continue;
        // After the number of the process.
        const std::size_t name = line.rfind(' ', open) + 1;
        const std::string kind = line.substr(name, open - name);
        calls.push_back({kind, ++counts[kind], line});
    }
    return calls;
}

/// The game buys the deal of 50 coins on 100 and is killed: a second or four after the thank-you, or at each call
/// that it makes on its files from the purchase's commit to the store's confirmation. Then each bit of each frame
/// header that the kill left in the log is flipped, and a few bits of each frame's page, one at a time, and the game is
/// started twice.
class FlipsABitOfTheLog : public testing::Test
{
protected:
    FlipsABitOfTheLog()
    {
        data.Write("Config/IAPScriptConfig.json", "{}");
        data.Write("Config/IAPShopConfig.json",
                   fmt::format(R"({{"iap_config": [{{"ordinal_number": 1, "type": "normal", "title": "Handful of Coins",
                       "banner": "", "product_id": "coins_handful", "product_type": "consumable", "money": 1,
                       "items": [{{"type": "coin", "number": {}}}]}}]}})",
                               BOUGHT));
    }

    using Files = std::map<std::string, std::string>;

    static std::string Purchase(double secondsAfterTheThanks)
    {
        return fmt::format("set {{\"gold\": {}}}\nscene Map\nuntil scene Map\npress Buy Coins\n"
                           "until popup IAP Shop Popup\npress $0.99\nuntil text No money is charged\nwait 0.5\n"
                           "press Buy\nuntil popup Purchased Success Popup\nwait {}\n",
                           GOLD, secondsAfterTheThanks);
    }

    static Files Left(const TempFolder& profile)
    {
        Files left;
        for (const auto& entry : fs::directory_iterator(profile.Path()))
            if (entry.is_regular_file() && entry.path().filename() != "commands")
                left[entry.path().filename().string()] = *Resources::ReadFile(entry.path().string());
        return left;
    }

    /// Killed once the game has answered the last of the commands, while it waits for the next.
    Files KilledAfterTheThanks(double seconds) const
    {
        const TempFolder profile;
        const std::string commands = Purchase(seconds);
        profile.Write("commands", commands);
        // The shell holds both pipes open, so that the game neither quits by itself nor loses its listener.
        const ProgramResult killed = RunShell(fmt::format(R"(exec 2>/dev/null; cd '{}' && mkfifo in out
            {} --profile . --data '{}' <in >out & exec 3>in 4<out
            cat commands >&3; head -n {} <&4; kill -KILL $!; wait $!)",
                                                          profile.Path(), BuiltProgram("lumo-drive"), data.Path(),
                                                          std::ranges::count(commands, '\n')));
        EXPECT_EQ(killed.status, 128 + SIGKILL);
        EXPECT_EQ(killed.output.find("\"error\""), std::string::npos) << killed.output;
        fs::remove(profile.Path() + "/in");
        fs::remove(profile.Path() + "/out");
        return Left(profile);
    }

    /// The purchase played to its end under the tracer, with a kill at the call of that kind and number if there is
    /// one. The calls that it made on the files, the last of them where the kill came, and what is left.
    std::pair<std::vector<Call>, Files> TracedPurchase(const std::string& inject = {}) const
    {
        const TempFolder profile;
        const TempFolder scratch;
        profile.Write("commands", Purchase(4));
        std::string files;
        for (const char* name : {"settings.db", "settings.db-wal", "store.json", "store.json.new"})
            files += fmt::format(" -P '{}/{}'", profile.Path(), name);
        const std::string trace = scratch.Path() + "/trace";
        RunShell(Lumo::Traced(fmt::format("-y -s 64 -o '{}'{} -e trace={}{}", trace, files, CALLS, inject),
                              fmt::format("{} --profile '{}' --data '{}' <'{}/commands' >/dev/null 2>&1",
                                          BuiltProgram("lumo-drive"), profile.Path(), data.Path(), profile.Path())));
        return {CallsIn(Resources::ReadFile(trace).value_or("")), Left(profile)};
    }

    /// What two starts find, where the kill left the profile with those files and those bytes of the log, in words
    /// if it is not the purchase given once.
    std::string TwoStarts(const Files& left, const std::string& log) const
    {
        const TempFolder profile;
        for (const auto& [name, bytes] : left)
            profile.Write(name, name == "settings.db-wal" ? log : bytes);
        std::string answers;
        for (int start = 0; start < 2; ++start)
        {
            answers = RunShell(fmt::format("printf 'until text Play\\nwait 1\\nget\\n' | {} --profile '{}' --data '{}' "
                                           "2>/dev/null",
                                           BuiltProgram("lumo-drive"), profile.Path(), data.Path()))
                          .output;
            if (answers.find("\"error\"") != std::string::npos)
                return answers;
        }
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        const Json settings = Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"];
        const Json ledger = Json::Parse(Resources::ReadFile(profile.Path() + "/store.json").value_or("{}"));
        const std::string found =
            fmt::format("gold {}, purchases {}, undelivered {}", settings["gold"].Int(),
                        settings["total_purchases_cost_and_count"].Text("0_0"), ledger["undelivered"].Size());
        return found == fmt::format("gold {}, purchases 1_1, undelivered 0", GOLD + BOUGHT) ? "" : found;
    }

    /// Each bit of each frame header in the log, and `PAGE_FLIPS` bits of each frame's page in the bytes in use.
    static std::vector<std::size_t> Flips(const std::string& log, Random& random)
    {
        std::vector<std::size_t> bits;
        for (std::size_t at = LOG_HEADER; at + FRAME_HEADER <= log.size(); at += FRAME)
        {
            for (std::size_t bit = 0; bit < FRAME_HEADER * 8; ++bit)
                bits.push_back(at * 8 + bit);
            if (at + FRAME > log.size())
                continue;
            const std::vector<std::size_t> used =
                InUse(std::string_view(log).substr(at + FRAME_HEADER, PAGE), Word(log, at) == 1);
            for (int flip = 0; flip < PAGE_FLIPS; ++flip)
                bits.push_back((at + FRAME_HEADER + used[std::size_t(random.Int(0, int(used.size())))]) * 8 +
                               std::size_t(random.Int(0, 8)));
        }
        return bits;
    }

    TempFolder data;
};

// Every kill leaves the purchase given once, and so does every flip of the log that it leaves: the log holds at most
// the write that the kill cut short, and nothing has been told of that one.
TEST_F(FlipsABitOfTheLog, LeftByAKillAtAnyMomentOfAPurchase)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    struct Kill
    {
        std::string where;
        Files left;
    };
    std::vector<Kill> kills;
    for (const double seconds : {1., 4.})
    {
        kills.push_back({fmt::format("{} s after the thank-you", seconds), KilledAfterTheThanks(seconds)});
        // Every write has been folded into the file by then.
        const Files& left = kills.back().left;
        EXPECT_TRUE(!left.contains("settings.db-wal") || left.at("settings.db-wal").empty()) << kills.back().where;
    }

    // From the first write of the log after the store has written the charge down, to the store's writing down that
    // the game has confirmed it.
    const std::vector<Call> calls = TracedPurchase().first;
    const auto charged = std::ranges::find_if(calls, [](const Call& call) {
        return call.kind == "write" && call.line.find(R"(undelivered\":[{)") != std::string::npos;
    });
    const auto committed = std::find_if(charged, calls.end(), [](const Call& call) {
        return call.kind == "pwrite64" && call.line.find("settings.db-wal>") != std::string::npos;
    });
    const auto confirmed = std::find_if(committed, calls.end(), [](const Call& call) {
        return call.kind == "write" && call.line.find(R"(undelivered\":[])") != std::string::npos;
    });
    const auto renamed = std::find_if(confirmed, calls.end(), [](const Call& call) { return call.kind == "rename"; });
    ASSERT_NE(renamed, calls.end()) << "the store confirms the purchase";
    for (auto call = committed; call <= renamed; ++call)
    {
        auto [trace, left] = TracedPurchase(fmt::format(" -e inject={}:signal=KILL:when={}", call->kind, call->number));
        // The same call, by its kind and its file.
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back().kind + " " + FileOf(trace.back()), call->kind + " " + FileOf(*call)) << call->line;
        kills.push_back({fmt::format("at {} {}", call->kind, call->number), std::move(left)});
    }

    struct Start
    {
        const Kill* kill;
        std::optional<std::size_t> bit;
    };
    std::vector<Start> starts;
    Random random(40);
    int withALog = 0;
    int withACommit = 0;
    std::size_t frames = 0;
    for (const Kill& kill : kills)
    {
        starts.push_back({&kill, std::nullopt});
        const auto log = kill.left.find("settings.db-wal");
        if (log == kill.left.end() || log->second.empty())
            continue;
        ++withALog;
        const std::size_t its = (std::max(log->second.size(), LOG_HEADER) - LOG_HEADER + FRAME - FRAME_HEADER) / FRAME;
        int commits = 0;
        for (std::size_t at = LOG_HEADER; at + FRAME <= log->second.size(); at += FRAME)
            commits += Word(log->second, at + 4) != 0;
        withACommit += commits > 0;
        frames += its;
        std::printf("killed %s: a log of %zu frames, %d of them commits\n", kill.where.c_str(), its, commits);
        std::fflush(stdout);
        for (const std::size_t bit : Flips(log->second, random))
            starts.push_back({&kill, bit});
    }

    std::vector<std::string> found(starts.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> starters;
    for (int starter = 0; starter < STARTERS; ++starter)
        starters.emplace_back([&] {
            for (std::size_t start = next++; start < starts.size(); start = next++)
            {
                const auto& [kill, bit] = starts[start];
                std::string log = kill->left.contains("settings.db-wal") ? kill->left.at("settings.db-wal") : "";
                if (bit)
                    log[*bit / 8] = char(log[*bit / 8] ^ (1 << (*bit % 8)));
                found[start] = TwoStarts(kill->left, log);
            }
        });
    for (std::thread& starter : starters)
        starter.join();
    for (std::size_t start = 0; start < starts.size(); ++start)
        EXPECT_EQ(found[start], "") << "killed " << starts[start].kill->where
                                    << (starts[start].bit
                                            ? fmt::format(", bit {} of the log flipped", *starts[start].bit)
                                            : std::string(", the log as it was left"));
    std::printf("%zu kills, %d of them leave a log, %d a write that commits, with %zu frames in all: %zu flips\n",
                kills.size(), withALog, withACommit, frames, starts.size() - kills.size());
}

} // namespace
} // namespace Lumo
