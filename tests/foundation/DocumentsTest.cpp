/*
 * Feeds configuration documents to their parsers and checks the records that come out, from
 * well-formed input through negative and oversized values to random damage. A test either calls
 * one loader or finds the document by its saved key, and in both cases the parser fills a
 * ConfigRecords that the test then inspects. Since bad input is dropped or cut and reported in the
 * log, many tests count log lines as well as records. The last test goes the whole way instead,
 * putting damaged texts into the saved preferences and loading everything again and again.
 */
#include "board/rules/LevelData.h"
#include "config/ConfigDocument.h"
#include "config/ConfigParsers.h"
#include "config/ConfigRecords.h"
#include "config/DocumentReader.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "services/Reachability.h"
#include "services/Services.h"
#include "support/ConfiguredTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace Lumo
{
namespace
{

using namespace ConfigParsers;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Documents : public ConfiguredTest
{
protected:
    /// As the document saved under that key.
    static void Read(std::string_view savedKey, std::string_view text, ConfigRecords& into)
    {
        // The key has to be one of those in All(), because the entry found is used without a check
        // for the end.
        std::ranges::find(ConfigDocument::All(), savedKey, &ConfigDocument::savedKey)->Parse(text, into);
    }

    ConfigRecords records;
};

TEST_F(Documents, CommaLists)
{
    using namespace DocumentReader;
    // Text entries are split at the comma and not trimmed, so the space before map stays.
    EXPECT_THAT(TextList("home, map"), ElementsAre("home", " map"));
    // Numbers are read more leniently: the star, quotes and spaces are passed over, while x and a
    // number too large for an int are left out without ending the list.
    EXPECT_THAT(IntList("*'1, 2,x,99999999999,-3' "), ElementsAre(1, 2, -3));
    EXPECT_THAT(IntList(7), ElementsAre(7));
    EXPECT_THAT(IntList(Json()), IsEmpty());
    // An array is not read item by item. The result is that of splitting its text at the commas
    // into "[1", "2" and "3]", where just the middle piece is a number.
    EXPECT_THAT(IntList(Json::Parse("[1,2,3]")), ElementsAre(2));
}

TEST_F(Documents, AdRulesThatAreSwitchedOffAreSkipped)
{
    // A rule needs its state to be on: 0 and a missing state both drop it, while "1" in quotes
    // counts. The loop of 2.9 is cut to 2, not rounded.
    LoadAdsConfigures(R"({"ad_config": [{"type": "banner", "state": 0}, {"type": "banner"},
        {"type": "banner", "state": "1", "loop": 2.9, "screen": "a,b", "priority": "birch", "ignore_level": "5,10"}]})",
                      records);
    ASSERT_EQ(records.ads.configures.size(), 1u);
    const RemoteAdsData& rule = records.ads.configures[0];
    EXPECT_EQ(rule.loopLimit, 2);
    EXPECT_THAT(rule.screens, ElementsAre("a", "b"));
    EXPECT_THAT(rule.networkPriority, ElementsAre("birch"));
    EXPECT_FALSE(rule.CheckIfCanShowAdsAtLevel(5));
    EXPECT_TRUE(rule.CheckIfCanShowAdsAtLevel(6));
}

TEST_F(Documents, OffersFallBackToTheLastGroupAndTurnAndOtherwiseToNone)
{
    LoadOutOfMoveConfig(R"({"out_of_move": [
        {"mode": "normal", "config": [
            {"levels": "1,2", "times": [{"coin": {"money": 1, "extra_bubbles": 5}, "video": {"status": 1, "extra_bubbles": 3}}]},
            {"levels": "12", "times": [{"coin": {"money": 2}}, {"coin": {"money": 3}, "video": {"status": 2}}]}]},
        {"mode": "climb_tree", "config": []},
        {"mode": "tourmanent", "config": [{"levels": "1"}]}]})",
                        records);
    // Returns a pointer to the turn, or null where there is no offer. The records must outlive it,
    // as they do in the fixture.
    const auto offer = [&](LevelMode mode, int level, int turn) {
        return records.outOfMove.GetTurnConfigure(mode, level, turn);
    };

    const OOMTurnConfig first = *offer(LevelMode::NORMAL, 2, 0);
    EXPECT_EQ(std::tuple(first.coinPrice, first.bubbleAmountByCoin, first.canShowVideo, first.bubbleAmountByVideo),
              std::tuple(1, 5, true, 3));
    EXPECT_EQ(offer(LevelMode::NORMAL, 12, 0)->coinPrice, 2);
    // Level 99 is in no group and turn 5 is beyond the list, so the last group (level 12) and its
    // last turn answer with a price of 3. The video status of 2 there does not count as on.
    EXPECT_EQ(offer(LevelMode::NORMAL, 99, 5)->coinPrice, 3);
    EXPECT_FALSE(offer(LevelMode::NORMAL, 99, 5)->canShowVideo);
    // Three ways to have no offer: a mode with an empty list of groups, one whose group has no
    // turns, and one that the document does not mention. None of them borrows from normal.
    for (const LevelMode mode : {LevelMode::CLIMB_TREE, LevelMode::TOURNAMENT, LevelMode::DAILY_QUEST})
        EXPECT_EQ(offer(mode, 1, 0), nullptr);
    EXPECT_EQ(records.moreMoves.GetTurnConfigure(0), nullptr);
}

TEST_F(Documents, DealsAreSortedByTheirNumbers)
{
    LoadIAPShopConfig(
        R"({"iap_config": [{"ordinal_number": 3, "type": "Bundle"}, {"ordinal_number": 1, "type": "bundle"},
        {"ordinal_number": 2, "items": [{"type": "coin", "number": 9}]}]})",
        records);
    const auto& deals = records.shop.configures;
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_EQ(deals[0].type, IAPShopConfigures_ItemType::BUNDLE);
    EXPECT_THAT(deals[1].rewardItems, ElementsAre(Field(&IAPShopConfigures_Reward::amount, 9)));
    // The deal numbered 3 is written "Bundle" with a capital. Types are matched by case, so it
    // ends up as a normal deal.
    EXPECT_EQ(deals[2].type, IAPShopConfigures_ItemType::NORMAL);
}

TEST_F(Documents, OneGiftEntryCanStandForSeveralDays)
{
    LoadDailyGiftConfig(
        R"({"daily_gift": {"data": [{"day": "1,2,x", "items": [{"type": "coin", "number": 100}]}, {"day": 3}]},
        "bonus": {"data": [{"day": 7}, "broken"]}})",
        records);
    const auto day = [](int number) { return Field(&DailyGiftDay::dayNumber, number); };
    // The list "1,2,x" makes three days with the same items. Unlike the entries of IntList, the
    // unreadable one is kept, as day 0.
    ASSERT_THAT(records.dailyGifts.listDailyGiftDayData, ElementsAre(day(1), day(2), day(0), day(3)));
    EXPECT_THAT(records.dailyGifts.GetDayByNumber(2)->items, ElementsAre("coin|100"));
    // The text "broken" where an object belongs ends the reading, but day 7, read before it,
    // stays.
    EXPECT_THAT(records.dailyGifts.listBonusData, ElementsAre(day(7)));
    EXPECT_EQ(LogCount("LoadDailyGiftConfig Exception: "), 1);
}

TEST_F(Documents, EventStepsAreExpandedAndSortedAndABrokenEventIsLost)
{
    LoadEventRemoteConfig(R"({"event_config": [
        {"name": "level_rush", "level_start": "5,10", "duration": 1.5, "data_prefix": null, "condition": [
            {"time": 30}, {"action": "no time"}, {"time": "10,20", "double_reward": 1, "reward": [{"name": "coin", "number": 4}]}]},
        {"name": "broken", "condition": [[]]}]})",
                          records);
    ASSERT_EQ(records.events.configures.size(), 1u);
    const EventRemoteData& event = *records.events.configures[0];
    const auto at = [](int time) { return Field(&EventConditionData::time, time); };
    // The entry for "10,20" becomes two steps that share its reward, the one without a time is
    // dropped, and the rest are put in order of time although 30 was written first.
    ASSERT_THAT(event.conditions, ElementsAre(at(10), at(20), at(30)));
    EXPECT_THAT(event.conditions[1].rewards, ElementsAre(EventRewardData{"coin", 4}));
    EXPECT_TRUE(event.conditions[1].canDoubleReward);
    EXPECT_THAT(event.triggerLevels, ElementsAre(5, 10));
    EXPECT_EQ(event.duration, 1.5);
    EXPECT_EQ(event.levelFileNamePrefix, "");
    // The failure is confined to the broken event: it costs one log line, and the event before it
    // is kept.
    EXPECT_EQ(LogCount("Parse Event Remote error!!!"), 1);
}

TEST_F(Documents, SegmentGroupsNameTheirVariantAndAreChosenByBallsUsed)
{
    LoadUserSegmentation(R"({"user_segmentation": {"level_config": [{"level": 25, "segmentation": [
        {"id": 1, "ball_in_game": 20, "file_name": "level_25_2"}, {"id": 2, "ball_in_game": 25, "file_name": "level_25"},
        {"id": 3, "ball_in_game": 30}]}]}})",
                         records);
    const LevelSegmentation& level = *records.segmentation.GetSegmentationByLevel(25);
    const auto variant = [](int number) { return Field(&SegmentGroup::levelFileExtension, number); };
    // The variant is the number after the level in the file name, so level_25_2 gives 2. A name
    // without it, or no name at all, gives -1.
    EXPECT_THAT(level.groups, ElementsAre(variant(2), variant(-1), variant(-1)));
    // 18 balls fall to the group of 20, 25 to the group of exactly 25, and 40, which is above them
    // all, to the last.
    for (const auto [used, id] : {std::pair{18, 1}, {25, 2}, {40, 3}})
        EXPECT_EQ(level.GetSegmentGroupByUsedBallAmount(used)->id, id);
}

/// Cuts the text short, or puts something hostile in the place of one of its values.
std::string Mutate(const std::string& text, Random& random)
{
    if (random.Chance(0.1f))
        return text.substr(0, random.Int(0, int(text.size())));

    // Each entry is itself valid JSON, since it is parsed when it is put in. Among them are wrong
    // types, both ends of the 32-bit int range, numbers far beyond it, numbers in quotes, and
    // arrays nested 40 deep.
    const std::string hostile[] = {"null",        "true",
                                   "[]",          "{}",
                                   "[7]",         "[{}]",
                                   "\"\"",        "\"x,,-1\"",
                                   "0",           "-1",
                                   "0.5",         "2147483647",
                                   "-2147483648", "1e308",
                                   "-1e308",      "99999999999999999999",
                                   "\"nan\"",     "\"2147483647,-2147483648\"",
                                   "\"../../x\"", std::string(40, '[') + std::string(40, ']')};
    // Adds a member nested 100,000 arrays deep, which a parser that calls itself for each level
    // could not follow without a bound. Dropping the first character joins the two texts, so the
    // document has to begin with its opening brace.
    if (random.Chance(0.02f))
        return R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "," + text.substr(1);

    // Drawn once per document, so some are barely touched and others are damaged in many places.
    const float rate = random.Float(0.01f, 0.15f);
    // Rebuilds the value from its leaves up. It is a std::function because the lambda has to call
    // itself by name.
    const std::function<Json(const Json&)> mutate = [&](const Json& value) {
        Json copy = value.IsObject() ? Json::NewObject() : value.IsArray() ? Json::NewArray() : value;
        // A child is either replaced whole, and then not changed any further, or descended into.
        // The root never passes through here, so the outermost object is kept.
        const auto child = [&](const Json& old) {
            return random.Chance(rate) ? Json::Parse(random.Pick(hostile)) : mutate(old);
        };
        for (const auto& [key, member] : value.Members())
            copy.Set(key, child(member));
        for (const Json& item : value.Items())
            copy.Add(child(item));
        return copy;
    };
    return mutate(Json::Parse(text)).Dump();
}

/// Every amount that a document can give the player, wherever it sits in the records.
std::vector<int> Given(const ConfigRecords& records)
{
    // Collects from every kind of record the tests here treat as giving something. A new kind of
    // reward has to be added to this function, or the check for negative amounts will not see it.
    std::vector<int> amounts;
    // The reward types differ from document to document; the generic lambda asks no more of them
    // than an amount.
    const auto add = [&](const auto& rewards) {
        for (const auto& reward : rewards)
            amounts.push_back(reward.amount);
    };
    for (const auto& event : records.events.configures)
        for (const EventConditionData& step : event->conditions)
            add(step.rewards);
    for (const IAPShopConfigures_ItemData& deal : records.shop.configures)
        add(deal.rewardItems);
    for (const auto& [kind, packs] : records.offerPacks.configures)
        for (const IAPPack_Data& pack : packs)
            add(pack.rewards), add(pack.bonus);
    add(records.update.rewards);
    for (const auto& tree : records.moneyTree.configures)
        add(tree->trailModeRewards), add(tree->payModeRewards);
    // Gift items are kept as text such as "coin|100", so the number is what follows the bar. An
    // item without a number there would make stoi throw.
    for (const DailyGiftDay& day : records.dailyGifts.listDailyGiftDayData)
        for (const std::string& item : day.items)
            amounts.push_back(std::stoi(item.substr(item.find('|') + 1)));
    for (const BuyBoosterData& booster : records.buyBoosters.configures)
        add(booster.prices);
    for (const MoreMovesConfig& turn : records.moreMoves.configures)
        amounts.push_back(turn.extraBubbles);
    for (const OOMConfigureByMode& mode : records.outOfMove.configures)
        for (const OOMConfig& group : mode.configures)
            for (const OOMTurnConfig& turn : group.turns)
                amounts.push_back(turn.bubbleAmountByCoin), amounts.push_back(turn.bubbleAmountByVideo);
    return amounts;
}

TEST_F(Documents, NothingThatTheyGiveCanTakeAnythingAway)
{
    // Each document holds at least one negative amount and one 2. The negative one must not get
    // through, and the 2 shows that the parser reached the rewards and kept the good one beside
    // it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"event_config", R"({"event_config": [{"name": "level_rush", "condition": [{"time": 1, "reward": [
            {"name": "coin", "number": -1000}, {"name": "rainbow", "number": 2}]}]}]})"},
        {"iap_shop_config",
         R"({"iap_config": [{"items": [{"type": "coin", "number": -1}, {"type": "coin", "number": 2}]}]})"},
        {"iap_packs_config", R"({"iap_product_config": [{"type": "sale_off_1", "packs": [
            {"items": [{"type": "coin", "number": 2}, {"type": "giraffe", "number": "-3"}], "bonus": [{"type": "coin", "number": -1}]}]}]})"},
        {"update_version_config",
         R"({"update": {"rewards": [{"type": "coin", "number": -1e9}, {"type": "coin", "number": 2}]}})"},
        {"money_tree_config",
         R"({"money_tree": [{"config": [{"type": "trial", "reward": [{"type": "coin", "number": -5}]},
            {"type": "fee", "reward": [{"type": "coin", "number": 2}]}]}]})"},
        {"daily_reward", R"({"daily_gift": {"data": [{"day": 1, "items": [{"type": "coin", "number": "-1000"},
            {"type": "coin", "number": 2}]}]}})"},
        {"buy_booster_config",
         R"({"buy_booster": [{"type": "rainbow", "items": [{"number": -3, "coins": 1}, {"number": 2, "coins": 9}]}]})"},
        {"more_moves_config", R"({"add_10_bubbles": [{"coins": 5, "extra_bubbles": -10}, {"extra_bubbles": 2}]})"},
        {"out_of_move_config",
         R"({"out_of_move": [{"config": [{"times": [{"coin": {"extra_bubbles": -2}, "video": {"extra_bubbles": 2}}]}]}]})"},
    };
    for (const auto& [savedKey, text] : cases)
    {
        // Fresh records for each case, so that a 2 left by an earlier document cannot stand in for
        // a missing one.
        ConfigRecords read;
        std::ranges::find(ConfigDocument::All(), savedKey, &ConfigDocument::savedKey)->Parse(text, read);
        const std::vector<int> given = Given(read);
        EXPECT_THAT(given, testing::Each(testing::Ge(0))) << savedKey;
        EXPECT_THAT(given, testing::Contains(2)) << savedKey;
    }
    // The extra line comes from the offer packs, the one document with two negative amounts: one
    // among the items and one in the bonus.
    EXPECT_EQ(LogCount("a reward cannot take anything away"), std::ssize(cases) + 1);
}

TEST_F(Documents, WhatIsTooLargeIsRefusedWithALogLine)
{
    // Joins the item with commas the given number of times; it starts with one copy, so the loop
    // runs from 1.
    const auto repeated = [](std::string_view item, int count) {
        std::string items(item);
        for (int i = 1; i < count; ++i)
            items += fmt::format(", {}", item);
        return items;
    };
    // The first two cases differ only in their count. 51 rewards are far fewer than the 20,000
    // entries of the other case, but the rewards of one deal have a lower bound of their own.
    const std::pair<std::string_view, std::string> cases[] = {
        {"iap_shop_config",
         fmt::format(R"({{"iap_config": [{{"items": [{}]}}]}})", repeated(R"({"type": "coin", "number": 1})", 20'000))},
        {"iap_shop_config",
         fmt::format(R"({{"iap_config": [{{"items": [{}]}}]}})", repeated(R"({"type": "coin", "number": 1})", 51))},
        {"ads_config",
         fmt::format(R"({{"ad_config": [{{"state": 1, "ignore_level": "{}"}}]}})", repeated("1", 20'000))},
        {"event_config", fmt::format(R"({{"event_config": [{}]}})", repeated("{}", 20'000))},
        {"buy_combo_config", fmt::format(R"({{"buy_combo": [], "padding": "{}"}})", std::string(2'000'000, ' '))},
    };
    for (const auto& [savedKey, text] : cases)
    {
        ConfigRecords read;
        std::ranges::find(ConfigDocument::All(), savedKey, &ConfigDocument::savedKey)->Parse(text, read);
        // A deal with too many rewards is dropped altogether, not shortened. For the padded
        // document these three lists would be empty anyway, so its refusal shows in the log count
        // alone.
        EXPECT_TRUE(read.shop.configures.empty() && read.ads.configures.empty() && read.events.configures.empty())
            << savedKey;
    }
    // The counts add up to the five cases, so each document is stopped by one bound and reported
    // once.
    EXPECT_EQ(LogCount("rewards is more than"), 1);
    EXPECT_EQ(LogCount("items is more than"), 1);
    EXPECT_EQ(LogCount("an array has more than"), 2);
    EXPECT_EQ(LogCount("bytes, more than"), 1);
}

// A short text may stand for many entries, each with its rewards: a document spreads into no more than its bound, and
// keeps what it read before reaching it.
TEST_F(Documents, WhatADocumentSpreadsIntoIsBounded)
{
    std::string numbers = "1";
    for (int i = 2; i <= 6'000; ++i)
        numbers += fmt::format(",{}", i);

    // Either list of 6,000 times is within the bound of 10,000 by itself; the second brings the
    // total to 12,000. The same doubling is used for the gifts and the offer scripts below.
    Read("event_config",
         fmt::format(R"({{"event_config": [{{"name": "level_rush", "condition": [
        {{"time": "{0}", "reward": []}}, {{"time": "{0}", "reward": []}}]}}]}})",
                     numbers),
         records);
    Read("daily_reward", fmt::format(R"({{"daily_gift": {{"data": [{{"day": "{0}"}}, {{"day": "{0}"}}]}}}})", numbers),
         records);
    const std::string script = fmt::format(R"({{"name": "sale_off_1", "state": 1, "action_trigger": [
        {{"key": "total_coin", "operator": "<", "value": "{}"}}]}})",
                                           numbers);
    Read("iap_scripts_config", fmt::format(R"({{"iap_event_config": [{0}, {0}]}})", script), records);

    // Here the overflow happens inside a single event, which is lost with all its steps. Gifts and
    // scripts are entries of their own, so the first 6,000 of each remain.
    EXPECT_THAT(records.events.configures, IsEmpty());
    EXPECT_EQ(records.dailyGifts.listDailyGiftDayData.size(), 6'000u);
    EXPECT_EQ(records.offerScripts.size(), 6'000u);
    EXPECT_EQ(LogCount("spread into 12000, more than 10000"), 3);
}

// Within the document's own limit, a text to show may still be long enough to cost seconds a frame, and a number of
// shots so large that a won level never ends.
TEST_F(Documents, WhatIsShownIsHeldToItsLengthAndShotsToTheirMost)
{
    // One letter followed by 400,000 combining accents: a reader sees a single character, but in
    // UTF-8 it takes 1 + 2 * 400,000 bytes.
    std::string accents = "e";
    for (int i = 0; i < 400'000; ++i)
        accents += "\u0301";
    const std::string plain(900'000, 'x');
    using Shown = std::function<std::string(const ConfigRecords&)>;
    // Each row has the key, a form with one place for the text, and a way to read back the field
    // that shows it. Braces are doubled because the form goes through fmt, and fmt::runtime is
    // needed as it is not known at compile time.
    const std::tuple<std::string_view, std::string_view, Shown> texts[] = {
        {"iap_shop_config", R"({{"iap_config": [{{"title": "{}"}}]}})",
         [](const ConfigRecords& read) { return read.shop.configures.at(0).title; }},
        {"iap_shop_config", R"({{"iap_config": [{{"banner": "{}"}}]}})",
         [](const ConfigRecords& read) { return read.shop.configures.at(0).banner; }},
        {"iap_packs_config",
         R"({{"iap_product_config": [{{"type": "sale_off_1", "packs": [{{"description": "{}"}}]}}]}})",
         [](const ConfigRecords& read) { return read.offerPacks.configures.at("sale_off_1").at(0).description; }},
        {"event_config", R"({{"event_config": [{{"condition": [{{"time": 1, "action": "{}"}}]}}]}})",
         [](const ConfigRecords& read) { return read.events.configures.at(0)->conditions.at(0).action; }},
        {"update_version_config", R"({{"update": {{"before_update_message": "{}"}}}})",
         [](const ConfigRecords& read) { return read.update.messageBeforeUpdating; }},
    };
    for (const auto& [savedKey, form, read] : texts)
        for (const std::string& text : {accents, plain})
        {
            ConfigRecords shownBy;
            Read(savedKey, fmt::format(fmt::runtime(form), text), shownBy);
            const std::string shown = read(shownBy);
            // The lower bound leaves room for a cut just before the limit. With the accents the
            // lengths 1 + 2n are odd, so 500 bytes would split an accent and the cut falls at 499;
            // the plain text can fill all 500.
            EXPECT_GT(shown.size(), DocumentReader::MAX_SHOWN_TEXT_BYTES - 2) << savedKey;
            EXPECT_LE(shown.size(), DocumentReader::MAX_SHOWN_TEXT_BYTES) << savedKey;
            EXPECT_TRUE(text.starts_with(shown)) << savedKey << " is cut where a letter ends";
        }
    EXPECT_EQ(LogCount("bytes long, more than 500: only its start is shown"), 2 * std::ssize(texts));

    Read("more_moves_config", R"({"add_10_bubbles": [{"extra_bubbles": 1e6}]})", records);
    Read(
        "out_of_move_config",
        R"({"out_of_move": [{"config": [{"times": [{"coin": {"extra_bubbles": 1e6}, "video": {"extra_bubbles": 1e6}}]}]}]})",
        records);
    Read("user_segmentation", R"({"user_segmentation": {"level_config": [{"level": 20,
        "segmentation": [{"id": 1, "ball_in_game": 1e308}]}]}})",
         records);
    // Access by at() throws if a parser dropped the entry, so the test fails there and does not
    // read past the end of a list.
    const OOMTurnConfig& turn = records.outOfMove.configures.at(0).configures.at(0).turns.at(0);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_THAT((std::vector{records.moreMoves.configures.at(0).extraBubbles, turn.bubbleAmountByCoin,
                             turn.bubbleAmountByVideo, records.segmentation.levels.at(0).groups.at(0).ballAmount}),
                testing::Each(MAX_SHOTS));
    EXPECT_EQ(LogCount("shots, more than 999"), 4);
}

TEST_F(Documents, LoadingSurvivesMutatedDocuments)
{
    constexpr int ROUNDS = 150;
    Services::Network().SetOnline(false);
    // The fixed seed makes every run draw the same damage, so a failure can be repeated. Changing
    // the order of draws in Mutate, or a shipped document, changes the damage from there on.
    Random random(7);
    for (int round = 0; round < ROUNDS; ++round)
    {
        // The highest level goes from 0 to 149 with the rounds, so the loading also meets many
        // different player levels.
        PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL, round);
        for (const ConfigDocument& document : ConfigDocument::All())
        {
            // Damage starts from the shipped text each round and does not pile up. Calling value()
            // makes the test fail if a document has no shipped resource.
            const std::string shipped = Resources::ReadText(document.ShippedResource()).value();
            PlayerPrefUtils::SetString(document.savedKey, Mutate(shipped, random));
        }
        LoadConfiguration();
    }
    // Some of them must break the parsers, and some must get through to what lies behind.
    EXPECT_GT(LogCount("Parse Error"), ROUNDS);
    // The two bounds ask for an average of more than 1 and fewer than 12 parse errors per round.
    // Milder or harsher damage in Mutate can push the count out of that band, and adding documents
    // moves it too.
    EXPECT_LT(LogCount("Parse Error"), ROUNDS * 12);
}

} // namespace
} // namespace Lumo
