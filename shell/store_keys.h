#pragma once
// Literal keys of the vehicle game and the shared scripts in the key/value store, spelt as stored (misspellings
// included). Ints read with default 0 unless the reader passes another.
#include <string_view>

namespace store_keys {

// Coin balance of the vehicle game; never spent.
inline constexpr std::string_view Currency = "Currency";

// Level index of each mode.
inline constexpr std::string_view PradoTransport = "PradoTransport";
inline constexpr std::string_view BikeTransfer = "BikeTransfer";
inline constexpr std::string_view LimoTransport = "LimoTransport";
inline constexpr std::string_view MonsterTransport = "MonsterTransport";
inline constexpr std::string_view formula = "_formula";
inline constexpr std::string_view SelectedLevelIndex_QuardBike = "SelectedLevelIndex_QuardBike";
inline constexpr std::string_view CarParking = "CarParking";
inline constexpr std::string_view BikeParking = "BikeParking";
inline constexpr std::string_view SelectedLevelIndex_limo = "SelectedLevelIndex_limo";
inline constexpr std::string_view SelectedLevelIndex_monster = "SelectedLevelIndex_monster";
inline constexpr std::string_view UnlockedLevels_QuardBike = "UnlockedLevels_QuardBike";

// Unlock counters (99 / 49 from the first start).
inline constexpr std::string_view UnlockedLevels = "UnlockedLevels";
inline constexpr std::string_view UnlockedLevelsBike = "UnlockedLevelsBike";
inline constexpr std::string_view UnlockedLevels_limo = "UnlockedLevels_limo";
inline constexpr std::string_view UnlockedLevels_formula = "UnlockedLevels_formula";
inline constexpr std::string_view UnlockedLevels_monster = "UnlockedLevels_monster";
inline constexpr std::string_view UnlockedLevelsParking = "UnlockedLevelsParking";
inline constexpr std::string_view UnlockedLevelsBikeParking = "UnlockedLevelsBikeParking";

// Level marks: level index + 2 of the furthest finished level.
inline constexpr std::string_view Unlocked_Levels_Car = "Unlocked_Levels_Car";
inline constexpr std::string_view Unlocked_Levels_Bike = "Unlocked_Levels_Bike";
inline constexpr std::string_view Unlocked_Levels_limo = "Unlocked_Levels_limo";
inline constexpr std::string_view Unlocked_Levels_monster_truck = "Unlocked_Levels_monster_truck";
inline constexpr std::string_view Unlocked_Levels_formula_Car = "Unlocked_Levels_formula_Car";

// Completed-level counts of vehicle modes 1 to 5 (jeep, motorbike, limousine, monster truck, formula).
inline constexpr std::string_view Mode01LevelComplted = "Mode01LevelComplted";
inline constexpr std::string_view Mode02LevelComplted = "Mode02LevelComplted";
inline constexpr std::string_view Mode03LevelComplted = "Mode03LevelComplted";
inline constexpr std::string_view Mode04LevelComplted = "Mode04LevelComplted";
inline constexpr std::string_view Mode05LevelComplted = "Mode05LevelComplted";

// Vehicle menu.
inline constexpr std::string_view Mode_Select = "Mode_Select";
inline constexpr std::string_view Mode_Unlocked = "Mode_Unlocked"; // also the prefix of the flags, + 0..6
inline constexpr int mode_flag_count = 7;
inline constexpr std::string_view TryingMode = "TryingMode";
inline constexpr std::string_view UnlockedMode = "UnlockedMode";
inline constexpr std::string_view OldModeSelectValue = "OldModeSelectValue";
inline constexpr std::string_view animatorpref = "animatorpref";
inline constexpr std::string_view SelectedEnvIndex = "SelectedEnvIndex";

// Rewards, consent, sound.
inline constexpr std::string_view MY_REWARD_KEY = "MY_REWARD_KEY";
inline constexpr std::string_view GDPRConsentAd = "GDPRConsentAd";
inline constexpr std::string_view ConsentAd = "ConsentAd";
inline constexpr std::string_view GameId = "GameId";             // text, default empty
inline constexpr std::string_view SoundsVolume = "SoundsVolume"; // float, default 1
inline constexpr std::string_view MusicVolume = "MusicVolume";   // float
inline constexpr std::string_view SFXVolume = "SFXVolume";       // float, default 1
// The calendar base keeps its own keys ("LastReward", "LastRewardTime", "DebugTime", "claimed_Day"):
// services/daily_rewards.h.

} // namespace store_keys
