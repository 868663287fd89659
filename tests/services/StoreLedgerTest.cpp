/*
 * Drives a SimulatedStore straight on a ledger file in the test's profile, with a listener
 * standing in for the game. Tests put the ledger into some state, connect a store to it, run
 * frames until the listener is ready, and then look at the ids that were reported, the log, or the
 * JSON left in the file. What carries over from one store to the next is that file, so connecting
 * again on the same path plays the part of a restart.
 */
#include "engine/core/Clock.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/store/SimulatedStore.h"
#include "support/Finger.h"
#include "support/ServicesTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>

namespace Lumo
{
namespace
{

/// Answers as the game does: pending for the first `pending` of what is reported, complete for the rest.
struct Listener final : StoreListener
{
    void OnInitialized() override { ready = true; }
    void OnInitializeFailed(std::string_view) override {}
    PurchaseProcessing ProcessPurchase(const std::string&, const std::string& transactionId) override
    {
        reported.push_back(transactionId);
        // The id is already in the list here, so the size counts the present report: with pending
        // = 1 the first sees 1 <= 1 and stays pending, the second sees 2 and is complete.
        return int(reported.size()) <= pending ? PurchaseProcessing::Pending : PurchaseProcessing::Complete;
    }
    void OnPurchaseFailed(const std::string&, std::string_view) override {}
    void OnDeferred(const std::string&) override {}

    int pending = 0;
    bool ready = false;
    std::vector<std::string> reported;
};

class TheStoresLedger : public ServicesTest
{
protected:
    std::string Path() const { return profile.Path() + "/ledger.json"; }
    // Entries get the ids t0 to t(count - 1) in file order, which lets a test check the order of
    // the reports as well as their number.
    void WriteUndelivered(int count) const
    {
        Json undelivered = Json::NewArray();
        for (int i = 0; i < count; ++i)
            undelivered.Add(Json().Set("id", fmt::format("t{}", i)).Set("product", "coins_handful"));
        std::ofstream(Path()) << Json().Set("transactions", count).Set("undelivered", undelivered).Dump();
    }
    /// What a store on the ledger reports once it is ready.
    std::vector<std::string> Reported(int pending = 0)
    {
        // Declared before the store, so that it is destroyed after it.
        Listener listener;
        listener.pending = pending;
        SimulatedStore store(Path());
        store.Connect({}, listener);
        EXPECT_TRUE(RunUntil([&] { return listener.ready; }));
        RunFrames(2);
        // Confirms the first half of what was left pending: with 10, t0 to t4 are confirmed and t5
        // to t9 stay in the ledger. With 0 or 1 nothing is confirmed.
        for (int i = 0; i < pending / 2; ++i)
            store.ConfirmPendingPurchase(listener.reported.at(i));
        store.Disconnect();
        return listener.reported;
    }
};

TEST_F(TheStoresLedger, IsReadOnlyWhenItIsAFileWithinItsLimits)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char* ledger;
        std::function<void()> make;
        const char* logged;
    };
    // The huge file is created by the temporary stream and then stretched to 64 MiB without
    // writing any data.
    const Case cases[] = {
        {"a pipe", [this] { mkfifo(Path().c_str(), 0600); }, "is not a regular file"},
        {"a folder", [this] { fs::create_directory(Path()); }, "is not a regular file"},
        {"a huge file with holes", [this] { fs::resize_file((std::ofstream(Path()), Path()), 64 << 20); }, "more than"},
        {"one past its entries", [this] { WriteUndelivered(50'001); }, "unreadable"},
    };
    for (const auto& [ledger, make, logged] : cases)
    {
        // The case before may have left a pipe or a folder here, which a plain remove or an output
        // stream could not always replace.
        fs::remove_all(Path());
        make();
        // Two cases share one message and the log keeps counting, so each case is measured against
        // the count just before it.
        const int before = LogCount(logged);
        EXPECT_THAT(Reported(), testing::IsEmpty()) << ledger;
        EXPECT_EQ(LogCount(logged), before + 1) << ledger;
    }
}

TEST_F(TheStoresLedger, ReportsEveryPurchaseOnceUntilItIsConfirmed)
{
    constexpr int UNDELIVERED = 20'000;
    constexpr int PENDING = 10;
    WriteUndelivered(UNDELIVERED);
    // The first 10 are answered as pending and the other 19,990 as complete, so only the
    // unconfirmed five may come back on the second connection.
    const std::vector<std::string> reported = Reported(PENDING);
    ASSERT_EQ(reported.size(), std::size_t(UNDELIVERED));
    for (int i = 0; i < UNDELIVERED; ++i)
        ASSERT_EQ(reported[i], fmt::format("t{}", i));
    // Half of the pending ones have been confirmed since.
    EXPECT_THAT(Reported(), testing::ElementsAre("t5", "t6", "t7", "t8", "t9"));
}

// The game takes an id that it has granted before for a purchase in hand, and gives nothing for it.
TEST_F(TheStoresLedger, GivesEachChargeAnIdOfItsOwnWhateverBecameOfIt)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char* ledger;
        std::function<void()> make;
        // The largest count must stay where it is, neither wrapping round to a negative number nor
        // starting again.
        int countAfter;
    };
    const Case cases[] = {
        {"deleted", [this] { fs::remove(Path()); }, 1},
        {"unreadable", [this] { std::ofstream(Path()) << "{ not what it wrote"; }, 1},
        {"at the largest count", [this] { std::ofstream(Path()) << R"({"transactions": 2147483647})"; }, INT32_MAX},
        {"beyond any count", [this] { std::ofstream(Path()) << R"({"transactions": 1e30})"; }, INT32_MAX},
    };
    // Shared by all the cases: the eight charges must differ from each other, also between cases
    // that end on the same count.
    std::set<std::string> ids;
    for (const auto& [ledger, make, countAfter] : cases)
    {
        for (int charge = 0; charge < 2; ++charge)
        {
            // Each charge from the same moment, with the ledger as the case leaves it.
            Clock::Simulate(START_TIME);
            // Run before both charges, so the second finds no trace of the first in the ledger,
            // and neither the count nor the clock can tell them apart.
            make();
            Listener listener;
            listener.pending = 1;
            SimulatedStore store(Path());
            store.Connect({{"coins_handful", ProductKind::Consumable, 1}}, listener);
            ASSERT_TRUE(RunUntil([&] { return listener.ready; }));
            store.Purchase("coins_handful");
            ASSERT_TRUE(RunUntil([] { return UiSurvey::Locate("Buy").has_value(); }));
            Finger::Press("Buy");
            ASSERT_TRUE(RunUntil([&] { return !listener.reported.empty(); })) << ledger;
            EXPECT_TRUE(ids.insert(listener.reported.back()).second) << ledger << ": " << listener.reported.back();
            store.Disconnect();
            const Json written = Json::Parse(Resources::ReadFile(Path()).value_or("{}"));
            EXPECT_EQ(written["transactions"].Int(), countAfter) << ledger;
        }
    }
}

} // namespace
} // namespace Lumo
