#include "engine/core/Random.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>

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

/// The game buys the deal of 50 coins on 100 and is killed while the log of its store holds the purchase. Then one bit
/// of the log is flipped, in each frame in turn, and the game started twice.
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
        const TempFolder profile;
        const std::string commands = fmt::format("set {{\"gold\": {}}}\nscene Map\nuntil scene Map\npress Buy Coins\n"
                                                 "until popup IAP Shop Popup\npress $0.99\n"
                                                 "until text No money is charged\nwait 0.5\npress Buy\nwait 4\n",
                                                 GOLD);
        profile.Write("commands", commands);
        // The shell holds both pipes open, so that the game neither quits by itself nor loses its listener.
        const ProgramResult killed = RunShell(fmt::format(R"(exec 2>/dev/null; cd '{}' && mkfifo in out
            {} --profile . --data '{}' <in >out & exec 3>in 4<out
            cat commands >&3; head -n {} <&4; kill -KILL $!; wait $!)",
                                                          profile.Path(), BuiltProgram("lumo-drive"), data.Path(),
                                                          std::ranges::count(commands, '\n')));
        EXPECT_EQ(killed.status, 128 + SIGKILL);
        EXPECT_EQ(killed.output.find("\"error\""), std::string::npos) << killed.output;
        for (const auto& entry : fs::directory_iterator(profile.Path()))
            if (entry.is_regular_file() && entry.path().filename() != "commands")
                left[entry.path().filename().string()] = *Resources::ReadFile(entry.path().string());
    }

    /// What two starts find, where the kill left the profile with those bytes of the log.
    std::map<std::string, std::string> TwoStarts(const std::string& log)
    {
        const TempFolder profile;
        for (const auto& [name, bytes] : left)
            profile.Write(name, name == "settings.db-wal" ? log : bytes);
        std::string answers;
        for (int start = 0; start < 2; ++start)
        {
            answers =
                RunShell(fmt::format("printf 'until text Play\\nget\\n' | {} --profile '{}' --data '{}' 2>/dev/null",
                                     BuiltProgram("lumo-drive"), profile.Path(), data.Path()))
                    .output;
            EXPECT_EQ(answers.find("\"error\""), std::string::npos) << answers;
        }
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        std::map<std::string, std::string> settings;
        for (const auto& [key, value] :
             Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"].Members())
            settings[key] = value.Dump();
        return settings;
    }

    TempFolder data;
    std::map<std::string, std::string> left;
};

// A flip in a frame that a later frame of its page supersedes costs nothing; each other frame's is printed with what
// it cost, the keys that two starts after it find otherwise than after the same kill without it.
TEST_F(FlipsABitOfTheLog, InEachFrameOfALogThatHoldsAPurchase)
{
    const std::string log = left.at("settings.db-wal");
    ASSERT_EQ(Word(log, 8), PAGE);
    ASSERT_EQ((log.size() - LOG_HEADER) % FRAME, 0u);
    const std::size_t frames = (log.size() - LOG_HEADER) / FRAME;
    const std::map<std::string, std::string> unflipped = TwoStarts(log);
    ASSERT_EQ(unflipped.at("gold"), std::to_string(GOLD + BOUGHT));
    ASSERT_EQ(unflipped.at("total_purchases_cost_and_count"), "\"1_1\"");
    Random random(36);
    int costly = 0;
    int flips = 0;
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        const std::size_t at = LOG_HEADER + frame * FRAME;
        const std::uint32_t page = Word(log, at);
        bool superseded = false;
        for (std::size_t later = frame + 1; later < frames; ++later)
            superseded = superseded || Word(log, LOG_HEADER + later * FRAME) == page;
        const std::vector<std::size_t> used = InUse(std::string_view(log).substr(at + FRAME_HEADER, PAGE), page == 1);
        // In its header, anywhere in its page, and in a byte of its page that is in use.
        for (const std::size_t byte : {at + std::size_t(random.Int(0, int(FRAME_HEADER))),
                                       at + FRAME_HEADER + std::size_t(random.Int(0, int(PAGE))),
                                       at + FRAME_HEADER + used[std::size_t(random.Int(0, int(used.size())))]})
        {
            const int bit = random.Int(0, 8);
            std::string flipped = log;
            flipped[byte] = char(flipped[byte] ^ (1 << bit));
            const std::map<std::string, std::string> found = TwoStarts(flipped);
            std::string cost;
            for (const auto& [key, value] : unflipped)
                if (const auto kept = found.find(key); kept == found.end() || kept->second != value)
                    cost += fmt::format(" {}: {} for {}", key, kept == found.end() ? "none" : kept->second, value);
            for (const auto& [key, value] : found)
                if (!unflipped.contains(key))
                    cost += fmt::format(" {}: {} for none", key, value);
            ++flips;
            costly += !cost.empty();
            const bool inHeader = byte - at < FRAME_HEADER;
            std::printf("frame %2zu, page %2u%s, %s byte %4zu, bit %d:%s\n", frame, page,
                        superseded ? " (superseded)" : "", inHeader ? "header" : "page",
                        byte - at - (inHeader ? 0 : FRAME_HEADER), bit, cost.empty() ? " nothing" : cost.c_str());
            if (superseded)
                EXPECT_EQ(cost, "") << "frame " << frame << ", byte " << byte << ", bit " << bit;
        }
    }
    std::printf("%d flips in %zu frames, %d of them cost something\n", flips, frames, costly);
}

} // namespace
} // namespace Lumo
