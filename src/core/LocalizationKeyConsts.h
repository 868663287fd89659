/*
 * Names the lookup keys for translated text, and two font paths, so that callers don't repeat the
 * strings. The constants are plain character pointers: compare their text, not the pointers. A key
 * can't be worked out from its constant's name, since prefixes and word order vary, so copy it
 * exactly.
 */
#pragma once

/// Keys of the texts that a translation would replace, and the two fonts.
namespace Lumo::LocalizationKeyConsts
{

inline constexpr auto LEVEL_SAVE_PANDAS = "m_level_save_pandas";
inline constexpr auto LEVEL_SAVE_SQUIRRELS = "m_level_save_squirrels";
inline constexpr auto LEVEL_SAVE_SNAILS = "m_level_save_snails";
// This key has "chesnuts", while the event keys below have "chestnuts". They are separate entries,
// and a lookup needs the spelling of its own.
inline constexpr auto LEVEL_COLLECT_CHESNUT = "m_level_collect_chesnuts";
inline constexpr auto LEVEL_DEFEAT_FOX = "m_level_defeat_fox";
inline constexpr auto LEVEL_TITLE = "m_level";
// Has the "m_" prefix, which "event_end_mess" below lacks.
inline constexpr auto EVENT_END_IN = "m_event_end_in";
inline constexpr auto DAY = "m_day";
inline constexpr auto DAILY_GIFT_MESSAGE = "m_daily_mess";
// A whole key in itself, not a prefix, although it is an ordinary word.
inline constexpr auto FOR = "for";
inline constexpr auto EVENT_END_MESSAGE = "event_end_mess";
// Three sets of six keys start here: "event_reward_", "event_des_" and "event_scroller_des_". Each
// set has the same six endings, from "save_babies" to "unlock_level", so a new kind of event needs
// an entry in all three.
inline constexpr auto EVENT_REWARD_SAVE_BABIES = "event_reward_save_babies";
inline constexpr auto EVENT_REWARD_SAVE_SQUIRRELS = "event_reward_save_squirrels";
inline constexpr auto EVENT_REWARD_COLLECT_CHESTNUT = "event_reward_collect_chestnuts";
inline constexpr auto EVENT_REWARD_COLLECT_STARS = "event_reward_collect_stars";
inline constexpr auto EVENT_REWARD_LEVEL_RUSH = "event_reward_level_rush";
inline constexpr auto EVENT_REWARD_UNLOCK_LEVEL = "event_reward_unlock_level";
inline constexpr auto EVENT_DES_SAVE_BABIES = "event_des_save_babies";
inline constexpr auto EVENT_DES_SAVE_SQUIRRELS = "event_des_save_squirrels";
inline constexpr auto EVENT_DES_COLLECT_CHESTNUTS = "event_des_collect_chestnuts";
inline constexpr auto EVENT_DES_COLLECT_STARS = "event_des_collect_stars";
inline constexpr auto EVENT_DES_LEVEL_RUSH = "event_des_level_rush";
inline constexpr auto EVENT_DES_UNLOCK_LEVEL = "event_des_unlock_level";
inline constexpr auto EVENT_SCROLLER_DES_SAVE_BABIES = "event_scroller_des_save_babies";
inline constexpr auto EVENT_SCROLLER_DES_SAVE_SQUIRRELS = "event_scroller_des_save_squirrels";
inline constexpr auto EVENT_SCROLLER_DES_COLLECT_CHESTNUTS = "event_scroller_des_collect_chestnuts";
inline constexpr auto EVENT_SCROLLER_DES_COLLECT_STARS = "event_scroller_des_collect_stars";
inline constexpr auto EVENT_SCROLLER_DES_LEVEL_RUSH = "event_scroller_des_level_rush";
inline constexpr auto EVENT_SCROLLER_DES_UNLOCK_LEVEL = "event_scroller_des_unlock_level";
// The button part comes last in this key and first in "btn_claim".
inline constexpr auto BUTTON_NEXT = "ig_next_btn";
inline constexpr auto BUTTON_CLAIM = "btn_claim";
inline constexpr auto WIN_TUTORIAL_CLICK_CLAIM = "win_tut_click_claim";
inline constexpr auto WIN_TUTORIAL_CLICK_NEXT = "win_tut_click_next";
// The key speaks of quitting where the constant speaks of losing; search the translations for
// "streak_quit_des".
inline constexpr auto STREAK_LOSE_MESSAGE = "streak_quit_des";
inline constexpr auto STREAK_WINS = "streak_wins";
inline constexpr auto STREAK_BUY_MOVE_DES = "streak_buy_moves_des";
inline constexpr auto MORE_MOVES_DES = "more_moves_des";
inline constexpr auto PURCHASED_MESS = "m_purchased_mess";
inline constexpr auto REMOVE_ADS = "m_remove_ads";
// The "Tutorial/" part belongs to the key. Without it the key is a different one.
inline constexpr auto TUT_USE_BOOSTER = "Tutorial/tut_use_booster";
inline constexpr auto RETRY_WITH_A = "retry_with_a";
inline constexpr auto START_WITH_A = "start_with_a";
inline constexpr auto FREE_BOOSTER = "free_booster";
// From here two font paths stand among the keys; they name resources, not texts, and "free" after
// them is a key again.
inline constexpr auto NORMAL_FONT = "Fonts/NormalFont";
inline constexpr auto LIGHT_FONT = "Fonts/LightFont";
inline constexpr auto FREE = "free";

} // namespace Lumo::LocalizationKeyConsts
