/*
 * Collects the fixed strings by which otherwise separate code finds the same stored setting,
 * popup, level mode or analytics entry. Nothing here checks them, so a misspelt value fails only
 * where it is looked up. The spelling is the contract, blanks, letter case and odd forms included,
 * because saved games and documents hold some of these values. `auto` makes each one a `const
 * char*`, so `==` between two of them compares addresses; compare through `std::string_view` or
 * `std::string`.
 */
#pragma once

/// Names that several parts of the game must agree on.
namespace Lumo::Const
{

// Where each configuration document is kept in the stored settings.
inline constexpr auto RM_SALEOFF = "sale_off";
inline constexpr auto RM_SALEOFF_TIME = "sale_off_time";
inline constexpr auto RM_DAILY_REWARD = "daily_reward";
inline constexpr auto RM_LEVEL_REWARD = "level_reward";
inline constexpr auto RM_ADS_CONFIG = "ads_config";
inline constexpr auto RM_MORE_COINS_CONFIG = "more_coins_config";
inline constexpr auto RM_IAP_SHOP_CONFIG = "iap_shop_config";
inline constexpr auto RM_OUT_OF_MOVE_CONFIG = "out_of_move_config";
inline constexpr auto RM_MORE_MOVES_CONFIG = "more_moves_config";
inline constexpr auto RM_REMOVE_ADS_CONFIG = "remove_ads_config";
// In capitals, unlike its neighbours. Lower case would name a different key, and a copy saved
// under this one would no longer be found.
inline constexpr auto RM_PRODUCT_IDS_CONFIG = "RM_PRODUCT_IDS_CONFIG";
inline constexpr auto RM_REWARDED_VIDEOS_CONFIG = "rewarded_videos_config";
inline constexpr auto RM_UNLOCK_BOOSTER_CONFIG = "unlock_booster_config";
inline constexpr auto RM_BUY_BOOSTER_CONFIG = "buy_booster_config";
inline constexpr auto RM_COMBO_REWARD_CONFIG = "combo_reward_config";
inline constexpr auto RM_BUY_COMBO_CONFIG = "buy_combo_config";
inline constexpr auto RM_EVENT_CONFIG = "event_config";
// This value and the next lack the `_config` ending that the values around them have, so a key
// cannot be built from a pattern.
inline constexpr auto RM_USER_SEGMENTATION_CONFIG = "user_segmentation";
inline constexpr auto RM_POLICY_CONFIG = "privacy_policy";
inline constexpr auto RM_UPDATE_VERSION = "update_version_config";
inline constexpr auto RM_IAP_SCRIPTS_CONFIG = "iap_scripts_config";
inline constexpr auto RM_IAP_PACKS_CONFIG = "iap_packs_config";
// The document's key; the event kind is `piggy_bank`, without the ending. The money tree has the
// same pair of names.
inline constexpr auto RM_PIGGY_BANK_CONFIG = "piggy_bank_config";
inline constexpr auto RM_MONEY_TREE_CONFIG = "money_tree_config";
// What the older client's three keys hold before a fetch has set them.
inline constexpr auto RM_SALEOFF_DEFAULT_DATA = "";
inline constexpr auto RM_DAILY_REWARD_DEFAULT_DATA = "";
inline constexpr auto RM_LEVEL_REWARD_DEFAULT_DATA = "";

// Kinds of live event. Documents and saved games already use the spelling "tourmanent".
inline constexpr auto RM_EVENT_NAME_HOT_STREAK = "hot_streak";
inline constexpr auto RM_EVENT_NAME_SAVE_BABIES = "save_babies";
inline constexpr auto RM_EVENT_NAME_LEVEL_RUSH = "level_rush";
inline constexpr auto RM_EVENT_NAME_UNLOCK_LEVEL = "unlock_level";
// Singular in the value though plural in the constant's name, as with the daily quests below.
inline constexpr auto RM_EVENT_NAME_COLLECT_STARS = "collect_star";
inline constexpr auto RM_EVENT_NAME_DAILY_QUESTS = "daily_quest";
// This value, the daily quest's, the climb tree's and the tournament's are repeated as level modes
// further down. The pairs are separate constants, so where an event kind is compared with a mode,
// a change to one must be made to the other.
inline constexpr auto RM_EVENT_NAME_TREASURE_HUNT = "treasure_hunt";
inline constexpr auto RM_EVENT_NAME_CLIMB_TREE = "climb_tree";
inline constexpr auto RM_EVENT_NAME_TOURNAMENT = "tourmanent";
inline constexpr auto RM_EVENT_NAME_PIGGY_BANK = "piggy_bank";
inline constexpr auto RM_EVENT_NAME_MONEY_TREE = "money_tree";

// Stored keys of the daily gift. Saved games already have the blank at the end of the second.
inline constexpr auto DAILY_FIRST_DAY = "DAILY_FIRST_DAY";
// Must not be trimmed or tidied: `DAILY_BONUS_DAY` without the blank is another key, under which
// the saved value is not found.
inline constexpr auto DAILY_BONUS_DAY = "DAILY_BONUS_DAY ";
inline constexpr auto DAILY_LAST_RECEIVED_DAY = "DAILY_LAST_RECEIVED_DAY";
inline constexpr auto LAST_REWARD_TIME = "LastRewardTime";
inline constexpr auto LAST_REWARD = "LastReward";

// The object names under which popups are registered.
inline constexpr auto POPUP_LEVEL_SELECT = "Popup_LevelSelect";
inline constexpr auto POPUP_UNLOCK_REWARDED = "Popup_unlockLevelRewarded";
inline constexpr auto POPUP_DAILY_REWARDS = "Popup_DailyRewards";
// From here on both forms occur, `Popup_Name` and `Name Popup`, so a popup's name cannot be worked
// out from its constant or from another popup's name.
inline constexpr auto POPUP_IAP_SHOP = "IAP Shop Popup";
inline constexpr auto POPUP_PURCHASED_COIN = "Purchased Success Popup";
inline constexpr auto POPUP_PURCHASED_FAILED = "Purchased Failed Popup";
inline constexpr auto POPUP_CREDIT = "Popup Credit";
inline constexpr auto POPUP_STREAK = "Streak Event Popup";
inline constexpr auto POPUP_END_EVENT = "Popup_EndEvent";
inline constexpr auto POPUP_SAVE_BABIES_EVENT = "Popup_SaveBabiesQuestEvent";
inline constexpr auto POPUP_LEVEL_RUSH_EVENT = "Popup_LevelRushQuestEvent";
inline constexpr auto POPUP_UNLOCK_LEVEL_EVENT = "Popup_UnlockLevel";
inline constexpr auto POPUP_QUEST_REWARD_EVENT = "Popup_QuestEventReward";
inline constexpr auto POPUP_QUEST_EVENT = "Popup_QuestEvent";
inline constexpr auto POPUP_EVENT_CONTAINER = "Popup_EventContainer";
inline constexpr auto POPUP_DAILY_QUEST_EVENT = "Popup_DailyQuest";
inline constexpr auto POPUP_UP_COMING_CASUAL_EVENT = "Popup_UpComingCasualEvent";
inline constexpr auto POPUP_UP_COMING_STREAK_EVENT = "Popup_UpComingHotStreak";
inline constexpr auto POPUP_UP_COMING_DUNGEON_EVENT = "Popup_UpComingDungeonEvent";
inline constexpr auto POPUP_UP_COMING_MONEY_TREE = "Popup_UpComingMoneyTree";
inline constexpr auto POPUP_UP_COMING_PIGGY_BANK = "Popup_UpComingPiggyBank";
inline constexpr auto POPUP_DUNGEON_EVENT = "Popup_DungeonEvent";
inline constexpr auto POPUP_WELCOME_BACK = "ComeBack Popup";
// The only name in this group without the word `Popup`, so code cannot recognise a popup by its
// name.
inline constexpr auto POPUP_WIN = "Complete Screen";
inline constexpr auto POPUP_LOSE = "Lose Popup";
inline constexpr auto POPUP_REMOVE_ADS = "Popup_RemoveAds";
// Also the beginning of the next name. Only a comparison of the whole string keeps the two apart.
inline constexpr auto POPUP_UPDATE_VERSION = "Popup_Update";
inline constexpr auto POPUP_UPDATE_VERSION_REWARDS = "Popup_UpdateVersionRewards";
inline constexpr auto POPUP_NO_CONNECTION = "No Connection Popup";
inline constexpr auto POPUP_CANNOT_SAVE = "Cannot Save Popup";
inline constexpr auto POPUP_SPECIAL_SALE_OFF = "Popup_SpecialSaleOff";
inline constexpr auto POPUP_PIGGY_BANK_ANNOUNCEMENT = "Popup_GotNewPiggyBank";
inline constexpr auto POPUP_PIGGY_BANK = "Popup_PiggyBank";
inline constexpr auto POPUP_BREAK_PIGGY_BANK = "Popup_BreakPiggyBank";
inline constexpr auto POPUP_MONEY_TREE_ANNOUNCEMENT = "Popup_GotNewMoneyTree";
inline constexpr auto POPUP_MONEY_TREE = "Popup_MoneyTree";
inline constexpr auto POPUP_RENEW_MONEY_TREE = "Popup_RenewMoneyTree";
inline constexpr auto POPUP_OBJECTIVE = "Objective Popup";
// Written in full here but as `OOM` in the variant with a streak, so the second name cannot be
// made by adding to the first.
inline constexpr auto POPUP_OUT_OF_MOVE = "OutOfMove Popup";
inline constexpr auto POPUP_MORE_MOVES = "More Moves Popup";
inline constexpr auto POPUP_OUT_OF_MOVE_WITH_STREAK = "OOM With Streak Popup";
inline constexpr auto POPUP_QUIT_IN_GAME = "Quit Ingame Popup";
inline constexpr auto POPUP_QUIT_IN_GAME_WITH_STREAK = "Quit Event Streak Popup";
inline constexpr auto POPUP_DEATH_BUBBLE = "Death Bubble Popup";
inline constexpr auto POPUP_BOOSTER_SHOP = "Popup_BuyBooster";
inline constexpr auto POPUP_POWER_UP_SHOP = "Power Up Popup";
inline constexpr auto POPUP_SETTINGS = "Popup_Settings";

// Kinds of advertisement.
inline constexpr auto ADS_BANNER_TYPE = "banner";
// The three kinds are the values that `RemoteAdsData::type` holds, so a change must reach the
// configuration documents too.
inline constexpr auto ADS_INTERSTITIAL_TYPE = "interstitial";
inline constexpr auto ADS_VIDEO_REWARDED_TYPE = "rewarded";

// Level modes.
inline constexpr auto KEY_DAILY_QUEST_MODE = "daily_quest";
// Has no event kind of the same text, unlike the other four modes.
inline constexpr auto KEY_DUNGEON_QUEST_MODE = "dungeon_quest";
inline constexpr auto KEY_TREASURE_HUNT_MODE = "treasure_hunt";
inline constexpr auto KEY_CLIMB_TREE_MODE = "climb_tree";
inline constexpr auto KEY_TOURNAMENT_MODE = "tourmanent";

// Analytics events and user properties.
inline constexpr auto KEY_START_LEVEL = "start_level";
// Reports collect under these texts, so a changed value starts a new series and leaves the old one
// behind.
inline constexpr auto KEY_GAME_COMPLETE = "game_complete";
inline constexpr auto KEY_REPLAY = "replay";
inline constexpr auto KEY_NEXT = "next";
inline constexpr auto KEY_BACK = "back";
inline constexpr auto KEY_GAME_OVER = "game_over";
inline constexpr auto KEY_BUY_BOOSTER = "buy_booster";
inline constexpr auto KEY_OUT_OF_MOVE = "out_of_move";
inline constexpr auto KEY_BUY_MOVES = "buy_moves";
inline constexpr auto KEY_USED_BOOSTER = "used_booster";
// The value says `watch`, not `watched`, and adds the rewarded kind; search reports for the value,
// not for the constant's name.
inline constexpr auto KEY_WATCHED_VIDEO = "watch_rewarded_video";
inline constexpr auto KEY_DAILY_GIFT = "daily_gift";
inline constexpr auto KEY_IAP = "iap";
// The same text as `RM_SALEOFF`, but an analytics name rather than a stored key; neither has to
// follow a change to the other.
inline constexpr auto KEY_SALE_OFF = "sale_off";
inline constexpr auto KEY_START_EVENT = "start_event";
inline constexpr auto KEY_MAX_LEVEL_COMPLETE = "max_level_complete";
inline constexpr auto KEY_DAY_BACK = "day_back";
inline constexpr auto KEY_TIME_SLEEP = "time_sleep";
inline constexpr auto KEY_USER_TYPE = "user_type";
inline constexpr auto KEY_LOST_FOCUS = "lost_focus";
inline constexpr auto KEY_OS_VERSION = "os_version";
inline constexpr auto KEY_TOTAL_PURCHASE = "total_purchase";

} // namespace Lumo::Const
