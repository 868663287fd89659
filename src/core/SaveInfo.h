/*
 * Each function writes one stored total and then saves at once; the number is taken as given, zero
 * and negative included.
 */
#pragma once

#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"

/// Sets the player's totals outright.
namespace Lumo::SaveInfo
{

inline void SaveGold(int gold)
{
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_GOLD, gold);
    PlayerPrefUtils::Save();
}

inline void SaveStar(int star)
{
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_STAR, star);
    PlayerPrefUtils::Save();
}

} // namespace Lumo::SaveInfo
