/*
 * Turns the text of configuration documents into records. A typical loader takes the root object,
 * picks the array under the document's key and appends one record for each entry, while the small
 * readers above the loaders build the nested parts and serve as callbacks for `AppendEach` and
 * `ListOf`. A few loaders pass the whole text on to the type that reads it. Faults travel as
 * exceptions, and a record is appended only once it is complete, so the entries before a fault
 * remain and the broken one leaves nothing behind.
 */
#include "config/ConfigParsers.h"

#include "board/rules/LevelData.h"
#include "config/ConfigRecords.h"
#include "config/DocumentReader.h"
#include "core/Logger.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "shop/IAPScriptsManager.h"

namespace Lumo::ConfigParsers
{
namespace
{

using namespace DocumentReader;

/// What an offer gives; below zero, nothing.
int Given(const Json& value, std::string_view what)
{
    const int amount = value.Int();
    // A refused amount becomes 0 and the offer itself remains: -3 gives 0, and 5 stays 5.
    // `ReadGiving` differs, as it leaves the whole entry out.
    return IsGivingAmount(what, amount) ? amount : 0;
}

/// The shots that an offer gives.
int GivenShots(const Json& value, std::string_view what)
{
    // The sign is checked first, so `HeldShots` never receives a negative amount. The word "balls"
    // only names the unit in the log.
    return HeldShots(Given(value, "balls"), what);
}

LevelMode ReadMode(const Json& entry)
{
    return Utils::GetLevelModeByName(entry["mode"].Text());
}

RewardedVideoByBooster ReadVideoRule(const Json& rule)
{
    // The one type goes into a list of its own. A missing level reads as "null", which is no
    // integer, so the list of levels is then empty.
    return {.boosterTypes = {Bare(rule["type"])}, .levels = IntList(rule["level"])};
}

RewardedVideoByScreen ReadVideoScreen(const Json& screen)
{
    return {screen["screen"].Text(), ListOf(screen["items"], ReadVideoRule)};
}

OOMTurnConfig ReadOutOfMoveTurn(const Json& turn)
{
    // Any number but 1 keeps the video off.
    return {.canShowVideo = turn["video"]["status"].Int() == 1,
            .bubbleAmountByVideo = GivenShots(turn["video"]["extra_bubbles"], "An out-of-moves video"),
            .bubbleAmountByCoin = GivenShots(turn["coin"]["extra_bubbles"], "An out-of-moves offer"),
            .coinPrice = turn["coin"]["money"].Int()};
}

OOMConfig ReadOutOfMoveGroup(const Json& group)
{
    // The order of "times" carries meaning: `EntryForTurn` later uses the turn as an index into
    // this list, and its last entry serves all later turns.
    return {IntList(group["levels"]), ListOf(group["times"], ReadOutOfMoveTurn)};
}

std::vector<BuyBoosterPrice> ReadBoosterPrices(const Json& packs, std::string_view booster)
{
    // A pack does not name its booster, so the caller's name is passed along for the log line
    // about a refused amount. The view need only last for this call, since the prices do not keep
    // it.
    return ReadGiving(
        packs, [&](const Json&) { return booster; },
        [](const Json& pack, int amount) { return BuyBoosterPrice{.amount = amount, .price = pack["coins"].Int()}; });
}

IAPShopConfigures_ItemData ReadDeal(const Json& deal)
{
    using Kind = IAPShopConfigures_ItemType;
    // Only the exact word "bundle" makes a bundle; any other type counts as a normal deal.
    return {.type = deal["type"].Text() == "bundle" ? Kind::BUNDLE : Kind::NORMAL,
            .title = ShownText(deal["title"], "A deal's \"title\""),
            .banner = ShownText(deal["banner"], "A deal's \"banner\""),
            .productId = deal["product_id"].Text(),
            .productType = deal["product_type"].Text(),
            .price = deal["money"].Int(),
            .sortingOrder = deal["ordinal_number"].Int(),
            .rewardItems = ReadRewards<IAPShopConfigures_Reward>(deal["items"])};
}

DailyGiftDay ReadGiftDay(const Json& day)
{
    const auto type = [](const Json& item) { return item["type"].Text(); };
    // The number is read twice: as an integer, so that one below zero drops the item, and as text,
    // to be joined to the type. Type "coin" with number 100 becomes "coin|100".
    auto items =
        ReadGiving(day["items"], type, [&](const Json& item, int) { return type(item) + "|" + item["number"].Text(); });
    return {day["day"].Int(), day["double_reward"].Int(), std::move(items)};
}

/// One entry may stand for several days: "day": "3,4,5".
void AppendGiftDays(std::vector<DailyGiftDay>& days, const Json& entry)
{
    // The gifts are read once and then copied for each day, so "3,4,5" gives three days with the
    // same items and numbers 3, 4 and 5.
    DailyGiftDay day = ReadGiftDay(entry);
    const auto numbers = Text::Split(entry["day"].Text(), ',');
    // Checked before anything is added, and counted with the days of earlier entries, so that the
    // limit covers the whole list and not just one entry.
    RequireSpread(days.size() + numbers.size(), "the gift days");
    for (const std::string& number : numbers)
    {
        // A single number was already read by `ReadGiftDay`. In a list, a part that is not an
        // integer gives day 0.
        if (numbers.size() > 1)
            day.dayNumber = Text::ParseInt(number).value_or(0);
        days.push_back(day);
    }
}

/// One entry may stand for several steps: "time": "10,20". `spread` counts those of the whole document.
void AppendEventSteps(std::vector<EventConditionData>& steps, const Json& entry, std::size_t& spread)
{
    const std::vector<int> times = IntList(entry["time"].Text());
    // Adds to the caller's counter, so the limit is shared by all events: after 6,000 steps in one
    // event, another 6,000 make 12,000 and throw before any of them is stored.
    RequireSpread(spread += times.size(), "the steps of the events");
    EventConditionData step{.action = ShownText(entry["action"], "An event step's \"action\""),
                            .canDoubleReward = entry["double_reward"].Int() == 1,
                            .payToSkipProgressPrize = entry["skip_quest_coin"].Int(),
                            .rewards = ReadRewards<EventRewardData>(entry["reward"], "name")};
    for (const int time : times)
    {
        // Only the time differs between the copies: "10,20" gives two steps with the same action
        // and rewards. Without a readable time there is no step at all.
        step.time = time;
        steps.push_back(step);
    }
}

// The event stays local until it is returned, so a fault in one of its steps loses the whole event
// and not just that step.
std::shared_ptr<EventRemoteData> ReadEvent(const Json& entry, std::size_t& spread)
{
    auto event = std::make_shared<EventRemoteData>();
    event->name = entry["name"].Text();
    event->state = entry["state"].Int();
    event->duration = entry["duration"].Double();
    event->priority = entry["priority"].Int();
    event->levelFileNamePrefix = entry["data_prefix"].Text();
    event->unlockProductId = entry["unlock_product_id"].Text();
    event->waitingTimeForNextProgress = entry["time_to_next_quest"].Double();
    event->payToSkipWaitingNextProgressPrize = entry["skip_waiting_next_quest_coin"].Int();
    event->triggerLevels = IntList(entry["level_start"]);
    ForEachObject(entry["condition"], [&](const Json& step) { AppendEventSteps(event->conditions, step, spread); });
    // Puts the steps in order of time however the document lists them. The sort is stable, so
    // steps with the same time keep their written order.
    std::ranges::stable_sort(event->conditions, {}, &EventConditionData::time);
    return event;
}

/// The variant is the third word of a name like "level_25_2".
SegmentGroup ReadSegmentGroup(const Json& group)
{
    const auto words = Text::Split(Bare(group["file_name"]), '_');
    // "level_25_2" splits into three words and gives 2. "level_25" has only two, so it gets
    // `NO_VARIANT`, as does a third word that is not an integer.
    const auto variant = words.size() >= 3 ? Text::ParseInt(words[2]) : std::nullopt;
    return {group["id"].Int(), HeldShots(group["ball_in_game"].Int(), "A segment's \"ball_in_game\""),
            variant.value_or(SegmentGroup::NO_VARIANT)};
}

} // namespace

void LoadAdsConfigures(std::string_view text, ConfigRecords& records)
{
    // Uses `ForEachObject` rather than `AppendEach` because a rule may be left out: only those
    // whose state is 1 are kept.
    ForEachObject(Root(text)["ad_config"], [&](const Json& rule) {
        if (rule["state"].Int() != 1)
            return;
        records.ads.configures.push_back({.type = rule["type"].Text(),
                                          .ignoreLevels = IntList(rule["ignore_level"]),
                                          .screens = TextList(rule["screen"]),
                                          .networkPriority = TextList(rule["priority"]),
                                          .loopLimit = rule["loop"].Int()});
    });
}

void LoadProductIdsConfig(std::string_view text, ConfigRecords& records)
{
    Logger::d("Products: {}", text);
    AppendEach(records.products, Root(text)["product_id"], [](const Json& product) {
        return Product_InApp{product["id"].Text(), product["product_type"].Text(), product["money"].Int()};
    });
}

void LoadRewardedVideoConfig(std::string_view text, ConfigRecords& records)
{
    AppendEach(records.rewardedVideos.configures, Root(text)["rewarded_videos"], [](const Json& mode) {
        return RewardedVideoByMode{ReadMode(mode), ListOf(mode["data"], ReadVideoScreen)};
    });
}

void LoadUnlockBoosterConfig(std::string_view text, ConfigRecords& records)
{
    AppendEach(records.unlockBoosters.configures, Root(text)["unlock_booster"], [](const Json& unlock) {
        return UnlockBoosterData{unlock["booster"].Text(), unlock["level"].Int(), unlock["active_number"].Int()};
    });
}

void LoadMoreMovesConfig(std::string_view text, ConfigRecords& records)
{
    // The entries must stay in document order, since `GetTurnConfigure` picks one by its position.
    AppendEach(records.moreMoves.configures, Root(text)["add_10_bubbles"], [](const Json& turn) {
        return MoreMovesConfig{turn["coins"].Int(), turn["remain_bubbles"].Int(),
                               GivenShots(turn["extra_bubbles"], "A more-moves offer")};
    });
}

void LoadOutOfMoveConfig(std::string_view text, ConfigRecords& records)
{
    // The order of the groups matters too: the last one in a mode also answers for levels that no
    // group lists.
    AppendEach(records.outOfMove.configures, Root(text)["out_of_move"], [](const Json& mode) {
        return OOMConfigureByMode{ReadMode(mode), ListOf(mode["config"], ReadOutOfMoveGroup)};
    });
}

void LoadBuyBoosterConfig(std::string_view text, ConfigRecords& records)
{
    AppendEach(records.buyBoosters.configures, Root(text)["buy_booster"], [](const Json& booster) {
        // The type is read a second time for the log. That temporary text lives until the record
        // is built, so the view that `ReadBoosterPrices` takes of it stays valid.
        return BuyBoosterData{booster["type"].Text(), ReadBoosterPrices(booster["items"], booster["type"].Text())};
    });
}

void LoadBuyComboConfig(std::string_view text, ConfigRecords& records)
{
    AppendEach(records.buyCombos.configures, Root(text)["buy_combo"],
               [](const Json& combo) { return BuyComboData{combo["type"].Text(), combo["coins"].Int()}; });
}

void LoadUserSegmentation(std::string_view text, ConfigRecords& records)
{
    // Held by value, because the object that `Root` returns is gone after this statement while the
    // rules are still needed below.
    const Json rules = Root(text)["user_segmentation"];
    records.segmentation.numberLevelIdentification = rules["number_level_identification"].Int();
    AppendEach(records.segmentation.userTypes, rules["segment_config"], [](const Json& segment) {
        return UserSegConfigures_UserTypeData{segment["name"].Int(), segment["number_lose"].Int(),
                                              segment["number_win"].Int()};
    });
    AppendEach(records.segmentation.levels, rules["level_config"], [](const Json& level) {
        return LevelSegmentation{level["level"].Int(), ListOf(level["segmentation"], ReadSegmentGroup)};
    });
}

void LoadPolicyConfig(std::string_view text, ConfigRecords& records)
{
    records.policy.policyLink = Root(text)["privacy_policy"]["url"].Text();
}

void LoadIAPShopConfig(std::string_view text, ConfigRecords& records)
{
    auto& deals = records.shop.configures;
    AppendEach(deals, Root(text)["iap_config"], ReadDeal);
    // Runs after all deals are in, so it orders the whole list. Deals with the same number keep
    // their written order: 2, 1, 1 becomes the two 1s as written, then the 2.
    std::ranges::stable_sort(deals, {}, &IAPShopConfigures_ItemData::sortingOrder);
}

void LoadUpdateVersionConfig(std::string_view text, ConfigRecords& records)
{
    Logger::d("Update Version Config: {}", text);
    // A copy again, as several fields are read from it after the root has gone.
    const Json update = Root(text)["update"];
    records.update.messageAfterUpdating = ShownText(update["after_update_message"], "The \"after_update_message\"");
    records.update.messageBeforeUpdating = ShownText(update["before_update_message"], "The \"before_update_message\"");
    records.update.lastestVersion = update["lastest_version"].Text();
    records.update.rewards = ReadRewards<EventRewardData>(update["rewards"]);
}

void LoadIAPScriptConfig(std::string_view text, ConfigRecords& records)
{
    // Here, and in the three loaders below, the called type does its own reading; the loader only
    // chooses which record is filled.
    IAPScriptsManager::ParseRemoteConfigureData(text, records.offerScripts);
}

void LoadIAPPacksConfig(std::string_view text, ConfigRecords& records)
{
    records.offerPacks.ParseRemoteData(text);
}

void LoadPiggyBankConfig(std::string_view text, ConfigRecords& records)
{
    records.piggyBank.ParseData(text);
}

void LoadMoneyTreeConfig(std::string_view text, ConfigRecords& records)
{
    records.moneyTree.ParseData(text);
}

void LoadDailyGiftConfig(std::string_view text, ConfigRecords& records)
{
    DailyGiftData& gifts = records.dailyGifts;
    // Catching here means that `ConfigDocument::Parse` does not see a `JsonError` from this
    // document. Other exceptions still reach it.
    try
    {
        const Json root = Root(text);
        // The two texts are read before the lists, so they are kept even if a gift entry is
        // broken.
        gifts.textTitle = root["daily_gift"]["text"].Text();
        gifts.textBonus = root["bonus"]["text"].Text();
        ForEachObject(root["daily_gift"]["data"],
                      [&](const Json& entry) { AppendGiftDays(gifts.listDailyGiftDayData, entry); });
        // Reached only when all the gift days were read: a fault in them skips the bonuses, while
        // the days already added remain.
        AppendEach(gifts.listBonusData, root["bonus"]["data"], ReadGiftDay);
    }
    catch (const JsonError& error)
    {
        Logger::e("LoadDailyGiftConfig Exception: {}", error.what());
    }
}

void LoadEventRemoteConfig(std::string_view text, ConfigRecords& records)
{
    Logger::d("Event Remote Configure: {}", text);
    try
    {
        // Starts at zero for each document and is passed by reference through `ReadEvent`, so that
        // it sums the steps of all its events.
        std::size_t spread = 0;
        AppendEach(records.events.configures, Root(text)["event_config"],
                   [&](const Json& entry) { return ReadEvent(entry, spread); });
    }
    catch (const JsonError& error)
    {
        Logger::e("Parse Event Remote error!!!");
        Logger::e(error.what());
    }
}

} // namespace Lumo::ConfigParsers
