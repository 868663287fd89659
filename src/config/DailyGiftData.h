#pragma once

#include "config/Lookup.h"

#include <string>
#include <vector>

namespace Lumo
{

struct DailyGiftDay
{
    int dayNumber = 0;
    int doubleReward = 0;
    /// Each a reward's id and its amount: "coin|100".
    std::vector<std::string> items;
};

/// The gifts for coming back each day, and the bonuses for having collected many of them.
struct DailyGiftData
{
    std::vector<DailyGiftDay> listDailyGiftDayData;
    std::vector<DailyGiftDay> listBonusData;
    std::string textTitle;
    std::string textBonus;

    const DailyGiftDay* GetDayByNumber(int number) const
    {
        return FindBy(listDailyGiftDayData, &DailyGiftDay::dayNumber, number);
    }
};

} // namespace Lumo
