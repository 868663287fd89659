/*
 * Gives each stored setting a named key, and gathers the names in ALL for the settings viewer. ALL
 * is kept by hand: a key added above it must be added there too, or the viewer won't learn of it.
 * Some entries are only the beginning of longer keys, so ALL doesn't name every key that can be in
 * storage. The constants are character pointers, so compare their text.
 */
#pragma once

/// Keys of the stored settings. Saved games depend on every spelling here.
namespace Lumo::PlayerPrefConsts
{

// Separate from "current_lvl", so writing one leaves the other as it was.
inline constexpr auto PREFS_EDITOR_CURRENT_LEVEL = "editor_current_lvl";
inline constexpr auto PREFS_CURRENT_LEVEL = "current_lvl";
// This key is in capitals while many others are in small letters. Case is part of a key, so
// neither style may be tidied into the other.
inline constexpr auto PLAYER_REMOVED_ADS = "PLAYER_REMOVED_ADS";
inline constexpr auto PLAYER_SALEOFF_PURCHASE_TIME = "PLAYER_SALEOFF_PURCHASE_TIME";
inline constexpr auto PREFS_SOUND_SWITCH = "sound_switch";
inline constexpr auto PREFS_MUSIC_SWITCH = "music_switch";
// The four booster amounts share the beginning "booster_amount_" and differ in what follows, so
// each is stored by itself.
inline constexpr auto PREFS_BOOSTER_LONG_AIM_AMOUNT = "booster_amount_long_aim";
inline constexpr auto PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT = "booster_amount_swap_3_balls";
inline constexpr auto PREFS_BOOSTER_RAINBOW_AMOUNT = "booster_amount_rainbow";
inline constexpr auto PREFS_BOOSTER_GIRAFFE_AMOUNT = "booster_amount_giraffe";
inline constexpr auto SAVE_FIRST_TIME_OPEN = "save_first_time_open";
inline constexpr auto SAVE_LAST_TIME_OPEN = "save_last_time_open";
// The underscore at the end is part of the text; "save_highest_score" without it is another key.
inline constexpr auto SAVE_HIGHEST_SCORE = "save_highest_score_";
// Not to be confused with "star" below, the total: that text is also the end of this one, so match
// whole keys.
inline constexpr auto SAVE_LEVEL_STAR = "level_star";
inline constexpr auto SAVE_TOTAL_GOLD = "gold";
inline constexpr auto SAVE_TOTAL_STAR = "star";
// The key is spelled "daly" in storage. Under any other spelling, gifts already recorded would
// read as missing.
inline constexpr auto SAVE_DAILY_GIFT = "daly_gift";
// A key of its own beside "current_lvl": the highest level and the current one are two values, and
// changing one doesn't move the other.
inline constexpr auto SAVE_HIGHEST_LEVEL = "SAVE_HIGHEST_LEVEL";
// Ends in an underscore like the score key above, and that underscore must be kept when the
// constant is used.
inline constexpr auto SAVE_LEVEL_ = "SAVE_LEVEL_";
// The five keys from here to SAVE_FIRST_TIME_OPEN_MAP each mark a separate first time. Resetting
// such a state for a test means deleting each one concerned.
inline constexpr auto SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT = "SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT";
inline constexpr auto SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02 = "SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02";
inline constexpr auto SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03 = "SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03";
inline constexpr auto SAVE_FIRST_TIME_CLICK_PLAY = "SAVE_FIRST_TIME_CLICK_PLAY";
inline constexpr auto SAVE_FIRST_TIME_OPEN_MAP = "SAVE_FIRST_TIME_OPEN_MAP";
inline constexpr auto SAVE_FIRST_PLAY_SEGMENT_LEVEL = "first_play_segment_level";
// Losses and wins are two counters under two keys, so a change that concerns both has to write
// both.
inline constexpr auto SAVE_USER_LOSE_COUNT = "user_lose_count";
inline constexpr auto SAVE_USER_WIN_COUNT = "user_win_count";
// The stored text is "user_level", though the constant speaks of segmentation. It is neither the
// current nor the highest level.
inline constexpr auto SAVE_USER_SEGMENTATION = "user_level";
inline constexpr auto SAVE_USER_TYPE_LEVEL_IDENTIFICATION = "user_type_level_identification";
inline constexpr auto SAVE_ACTIVE_EVENTS = "active_events";
inline constexpr auto SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL = "shown_unlock_level_tutorial";
// This text is also the beginning of the next key, "total_purchases_cost_and_count". A search by
// prefix would find both.
inline constexpr auto SAVE_TOTAL_PURCHASES_COST = "total_purchases_cost";
inline constexpr auto SAVE_TOTAL_COST_AND_COUNT = "total_purchases_cost_and_count";
/// The list that older runs kept; each purchase now has a key of its own, this followed by its transaction id.
inline constexpr auto SAVE_PAID_PURCHASES = "paid_purchases";
// With the id "abc" the key is "paid_purchase_abc". The underscore also keeps the older list
// apart: "paid_purchases" doesn't begin with this text, so a search by this prefix passes over it.
// In ALL this entry stands for the beginning only.
inline constexpr auto SAVE_PAID_PURCHASE = "paid_purchase_";
// The stored text has "shows" where the constant has SHOWN, so look for it in storage by the
// value, not by the name.
inline constexpr auto SAVE_HAS_SHOWN_MORE_MOVES_BEFORE = "save_has_shows_more_moves_before";
// Two counts of wins are kept, this one for the sale and the next for removing ads, so resetting
// one leaves the other running.
inline constexpr auto SAVE_CONTINUE_WINS_COUNT_FOR_SALE_OFF = "save_continue_wins_count_for_sale_off";
inline constexpr auto SAVE_CONTINUE_WINS_COUNT_FOR_REMOVE_ADS = "save_continue_wins_count_for_remove_ads";
inline constexpr auto SAVE_WAITING_FOR_UPDATING_VERSION = "save_waiting_for_updating_version";
// The piggy bank and the money tree have a key each. The coins that outlast a piggy bank's event
// are under a third key, below, so deleting this one doesn't touch them.
inline constexpr auto SAVE_ACTIVATING_PIGGY_BANK = "save_activating_piggy_bank";
inline constexpr auto SAVE_ACTIVATING_MONEY_TREE = "save_activating_money_tree";
/// The coins of a piggy bank whose event is over, until they are paid or the next bank takes them in.
inline constexpr auto SAVE_PIGGY_BANK_KEPT_COINS = "piggy_bank_kept_coins";

/// For the settings viewer.
inline constexpr const char* ALL[] = {PREFS_EDITOR_CURRENT_LEVEL,
                                      PREFS_CURRENT_LEVEL,
                                      PLAYER_REMOVED_ADS,
                                      PLAYER_SALEOFF_PURCHASE_TIME,
                                      PREFS_SOUND_SWITCH,
                                      PREFS_MUSIC_SWITCH,
                                      PREFS_BOOSTER_LONG_AIM_AMOUNT,
                                      PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT,
                                      PREFS_BOOSTER_RAINBOW_AMOUNT,
                                      PREFS_BOOSTER_GIRAFFE_AMOUNT,
                                      SAVE_FIRST_TIME_OPEN,
                                      SAVE_LAST_TIME_OPEN,
                                      SAVE_HIGHEST_SCORE,
                                      SAVE_LEVEL_STAR,
                                      SAVE_TOTAL_GOLD,
                                      SAVE_TOTAL_STAR,
                                      SAVE_DAILY_GIFT,
                                      SAVE_HIGHEST_LEVEL,
                                      SAVE_LEVEL_,
                                      SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT,
                                      SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02,
                                      SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03,
                                      SAVE_FIRST_TIME_CLICK_PLAY,
                                      SAVE_FIRST_TIME_OPEN_MAP,
                                      SAVE_FIRST_PLAY_SEGMENT_LEVEL,
                                      SAVE_USER_LOSE_COUNT,
                                      SAVE_USER_WIN_COUNT,
                                      SAVE_USER_SEGMENTATION,
                                      SAVE_USER_TYPE_LEVEL_IDENTIFICATION,
                                      SAVE_ACTIVE_EVENTS,
                                      SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL,
                                      SAVE_TOTAL_PURCHASES_COST,
                                      SAVE_TOTAL_COST_AND_COUNT,
                                      SAVE_PAID_PURCHASES,
                                      SAVE_PAID_PURCHASE,
                                      SAVE_HAS_SHOWN_MORE_MOVES_BEFORE,
                                      SAVE_CONTINUE_WINS_COUNT_FOR_SALE_OFF,
                                      SAVE_CONTINUE_WINS_COUNT_FOR_REMOVE_ADS,
                                      SAVE_WAITING_FOR_UPDATING_VERSION,
                                      SAVE_ACTIVATING_PIGGY_BANK,
                                      SAVE_ACTIVATING_MONEY_TREE,
                                      SAVE_PIGGY_BANK_KEPT_COINS};

// The keys of the configuration documents are in `Const`.

} // namespace Lumo::PlayerPrefConsts
