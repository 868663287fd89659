// Feeds one mutated text to everything that reads outside input: as a level, as each configuration document, and
// as each saved value that holds structured state. Whatever the text, nothing may crash, hang or leave the player
// with less than nothing of any item.

#include "analytics/UserTypeHandler.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "config/ConfigDocument.h"
#include "config/ConfigRecords.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "events/ActionTriggerManager.h"
#include "inventory/Inventory.h"
#include "levels/PaperBoard.h"
#include "services/Services.h"
#include "shell/TempFolder.h"
#include "shop/IAPScriptsManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define LUMO_LEAKS_ARE_CHECKED
#endif

namespace Lumo
{
namespace
{

constexpr float FRAME = 1.f / 60;
constexpr double START_TIME = 1799064000;
constexpr int LOADING_FRAMES = 600;
constexpr std::uint64_t SEED = 1;

constexpr InventoryItemType ITEMS[] = {
    InventoryItemType::Coin,       InventoryItemType::ExtendAim, InventoryItemType::Rainbow,
    InventoryItemType::TripleSwap, InventoryItemType::TripleAim, InventoryItemType::Fire,
    InventoryItemType::Rocket,     InventoryItemType::Lightning, InventoryItemType::Giraffe,
};

/// The saved values that hold more than a number: events, offers, the tree, the bank, scores and the segment.
const std::vector<std::string>& StructuredKeys()
{
    static const std::vector<std::string> keys = {
        PlayerPrefConsts::SAVE_ACTIVE_EVENTS,
        "ids_ended_event_hot_streak",
        "ids_ended_event_climb_tree",
        std::string(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS),
        std::string(IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS),
        PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE,
        PlayerPrefConsts::SAVE_ACTIVATING_PIGGY_BANK,
        PlayerPrefConsts::SAVE_USER_TYPE_LEVEL_IDENTIFICATION,
        std::string(PlayerPrefConsts::SAVE_LEVEL_) + "1",
    };
    return keys;
}

constexpr std::string_view OFFER_KINDS[] = {
    IAPScriptConst::SCRIPT_NAME_SALE_OFF_1,         IAPScriptConst::SCRIPT_NAME_SALE_OFF_2,
    IAPScriptConst::SCRIPT_NAME_REMOVE_ADS,         IAPScriptConst::SCRIPT_NAME_OUT_OF_MOVE,
    IAPScriptConst::SCRIPT_NAME_OUT_OF_COIN,        IAPScriptConst::SCRIPT_NAME_OUT_OF_BOOSTERS,
    IAPScriptConst::SCRIPT_NAME_COLLECT_PIGGY_BANK, IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE,
};

[[noreturn]] void Fail(std::string_view what)
{
    std::printf("%.*s\n", int(what.size()), what.data());
    std::fflush(stdout);
    std::abort();
}

void EmptyTheInventory()
{
    for (const InventoryItemType item : ITEMS)
        if (const std::string key = Inventory::GetKeyByType(item); !key.empty())
            PlayerPrefUtils::SetInt(key, 0);
}

void ExpectNoNegativeStock()
{
    for (const InventoryItemType item : ITEMS)
        if (Inventory::Instance().GetAmount(item) < 0)
            Fail(fmt::format("{} is {}", Inventory::GetItemId(item), Inventory::Instance().GetAmount(item)));
}

/// Hands the player everything that the records can give, as the popups and the shop do.
void GrantEverything(const ConfigRecords& records)
{
    Inventory& inventory = Inventory::Instance();
    for (const auto& event : records.events.configures)
        for (const EventConditionData& step : event->conditions)
            inventory.AddItems(step.rewards);
    for (const IAPShopConfigures_ItemData& deal : records.shop.configures)
        inventory.AddItems(deal.Rewards());
    for (const auto& [kind, packs] : records.offerPacks.configures)
        for (const IAPPack_Data& pack : packs)
            inventory.AddItems(pack.rewards), inventory.AddItems(pack.bonus);
    inventory.AddItems(records.update.rewards);
    for (const auto& tree : records.moneyTree.configures)
        inventory.AddItems(tree->trailModeRewards), inventory.AddItems(tree->payModeRewards);
    for (const DailyGiftDay& day : records.dailyGifts.listDailyGiftDayData)
        for (const std::string& item : day.items)
        {
            const std::vector<std::string> parts = Text::Split(item, '|');
            inventory.AddItem(Inventory::GetTypeById(parts.front()), Text::ParseInt(parts.back()).value_or(0));
        }
    for (const BuyBoosterData& booster : records.buyBoosters.configures)
        for (const BuyBoosterPrice& pack : booster.prices)
            inventory.AddItem(Inventory::GetTypeById(booster.boosterType), pack.amount);
}

void ReadAsLevel(std::string_view text)
{
    for (const bool playable : {true, false})
    {
        auto level = LevelJsonParser::ParseLevel(text, BallsConfigure::Shipped(), !playable, playable);
        if (level && playable)
            const PaperBoard board(std::move(*level));
    }
}

void ReadAsDocuments(std::string_view text)
{
    for (const ConfigDocument& document : ConfigDocument::All())
    {
        ConfigRecords records;
        document.Parse(text, records);
        EmptyTheInventory();
        GrantEverything(records);
        ExpectNoNegativeStock();
    }
}

/// The shipped documents, read afresh, with their saved state in the text.
void ReadAsSavedValues(std::string_view text)
{
    for (const std::string& key : StructuredKeys())
        PlayerPrefUtils::SetString(key, std::string(text));
    EmptyTheInventory();

    ConfigRecords records;
    for (const ConfigDocument& document : ConfigDocument::All())
        document.Parse(Resources::ReadText(document.ShippedResource()).value_or(""), records);
    ActionTriggerManager::Instance().Configure();
    records.events.ConfigureAndSortAvailableEvents();
    records.events.ConfigureActiveEvents();
    IAPScriptsManager& offers = IAPScriptsManager::Instance();
    offers.SetAvailableScripts(records.offerScripts);
    offers.ConfigureAndSortScripts();
    for (const std::string_view kind : OFFER_KINDS)
        offers.HandleScriptsByType(kind);
    records.moneyTree.Configure();
    records.moneyTree.CollectMoney();
    records.piggyBank.Configure();
    DataManager::GetHighestScoreByLevel(1);
    UserTypeHandler().HandleGameComplete(UserTypeHandler::GameState::WIN, 1, 10);
    ExpectNoNegativeStock();
}

} // namespace
} // namespace Lumo

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace Lumo;
#ifdef LUMO_LEAKS_ARE_CHECKED
    // Scenes hold their objects by handle, which the leak checker cannot follow; what lives for the run is made here.
    __lsan_disable();
#endif
    static const TempFolder profile;
    Application::MountResources();
    Clock::Simulate(START_TIME);
    Services::Start(profile.Path());
    RemoteConfigManager::Instance().Initialize();
    for (int frame = 0; frame < LOADING_FRAMES && !RemoteConfigManager::Instance().HasInitialized(); ++frame)
    {
        Tasks::WaitUntilIdle();
        FrameLoop::Step(FRAME);
    }
    if (!RemoteConfigManager::Instance().HasInitialized())
        Fail("The configuration never finished loading");
    Inventory::Instance();
    ActionTriggerManager::Instance();
    IAPScriptsManager::Instance();
#ifdef LUMO_LEAKS_ARE_CHECKED
    __lsan_enable();
#endif
    return 0;
}

namespace Lumo
{
namespace
{

/// What one input may leave behind, so that each is read as if it came first and a crash found comes again alone:
/// the saved values, the user type, the player's counts of wins and losses, and the dice.
void ForgetTheLastInput()
{
    Random::SeedAll(SEED);
    PlayerPrefUtils::DeleteAll();
    DataManager::Reset();
    ActionTriggerManager::Instance().Configure();
}

} // namespace
} // namespace Lumo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Lumo::ForgetTheLastInput();
    Lumo::ReadAsLevel(text);
    Lumo::ReadAsDocuments(text);
    Lumo::ReadAsSavedValues(text);
    return 0;
}
