/*
 * Reads the piggy bank's packages from JSON and keeps track of the current one. ParseData fills
 * the list in which the other methods look, so it must run before Restore or Configure can find a
 * package. Configure prefers the saved choice and tries the triggers only when that gives none. A
 * new choice is written to the player prefs at once, where a later Restore finds it.
 */
#include "events/piggy_bank/PiggyBankConfigures.h"

#include "config/DocumentReader.h"
#include "config/Lookup.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "events/Packages.h"
#include "events/SavedEvents.h"

namespace Lumo
{

namespace
{

PiggyBank_Data ReadPackage(const Json& node)
{
    PiggyBank_Data package;
    package.productId = node["product_id"].Text();
    package.actionTriggers = ReadTriggers(node["action_trigger"]);
    // An entry of any other type is skipped, and a capacity that is not listed stays 0.
    for (const Json& size : node["config"].Items())
    {
        const std::string type = size["type"].Text();
        if (type == "trial")
            package.trialBankCapacity = size["capacity_coin"].Int();
        else if (type == "fee")
            package.feeBankCapacity = size["capacity_coin"].Int();
    }
    for (const Json& reward : node["reward"].Items())
        package.rewards.push_back({reward["star"].Int(), reward["coin"].Int()});
    return package;
}

} // namespace

int PiggyBank_Data::GetCoinByCollectedStars(int starTotal) const
{
    const PiggyBank_Reward* reward = FindBy(rewards, &PiggyBank_Reward::starCollectTotal, starTotal);
    return reward ? reward->coinRewardAmount : 0;
}

int PiggyBank_Data::CoinsAfterWin(int coins, int stars) const
{
    // A bank that took in more than this package holds, from the bank before it, keeps them.
    const int held = std::max(coins, 0);
    for (int star = 1; star <= stars; ++star)
        coins = Utils::SaturatingAdd(coins, GetCoinByCollectedStars(star));
    // With a capacity of 100 and rates of 5, 10 and 15, three stars bring 80 coins to 110, which
    // is cut to 100. A bank that already held 120 stays at 120.
    return std::max(held, std::min(coins, feeBankCapacity));
}

void PiggyBankConfigures::ParseData(std::string_view jsonData)
{
    for (const Json& node : DocumentReader::Root(jsonData)["piggy_bank"].Items())
        configures.push_back(std::make_shared<PiggyBank_Data>(ReadPackage(DocumentReader::RequireObject(node))));
}

void PiggyBankConfigures::Restore()
{
    currentData = Saved();
}

void PiggyBankConfigures::Configure()
{
    Restore();
    if (!currentData)
        HandleConditions();
}

// When no package's triggers hold, the current one and the saved text stay as they are.
void PiggyBankConfigures::HandleConditions()
{
    if (const auto package = Packages::FirstThatHolds(configures))
    {
        currentData = package;
        SaveActivatedPiggyBank();
    }
}

void PiggyBankConfigures::SaveActivatedPiggyBank() const
{
    // Without a current package the text stays empty, which Saved takes as no package.
    std::string text;
    if (currentData)
        text = Json().Set("refId", currentData->refId).Set("id", SaveTriggers(currentData->actionTriggers)).Dump();
    SavedEvents::SaveAndReport(PlayerPrefConsts::SAVE_ACTIVATING_PIGGY_BANK, text);
}

std::shared_ptr<const PiggyBank_Data> PiggyBankConfigures::Saved() const
{
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVATING_PIGGY_BANK);
    if (text.empty())
        return nullptr;
    // A text that cannot be read is logged and counts as no choice, so Configure goes on to pick a
    // package.
    try
    {
        // The saved triggers identify the package; the saved refId is not used for the lookup.
        return Packages::WithTriggers(configures, LoadTriggers(Json::Parse(text)["id"]));
    }
    catch (const std::exception& error)
    {
        Logger::e("Parse Actived Piggy Bank Error: {}", error.what());
        return nullptr;
    }
}

} // namespace Lumo
