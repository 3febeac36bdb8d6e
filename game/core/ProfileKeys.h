#pragma once
// Every key of the player's profile, exactly as stored. Kinds: (i) 32-bit int, (f) float,
// (s) string, (flag) string that counts as set only when it is exactly "true", (date) text in the
// store's date format. Keys built at run time are made by the functions in ProfileRules.h.

namespace dr::game::keys {

// Economy
inline constexpr const char* cash = "cash";       // (i) the wallet; never seeded, a new player has 0
inline constexpr const char* Tickets = "Tickets"; // (i) spin-wheel tickets; 1 at first run

// Level progress and race results
inline constexpr const char* levels = "levels";                 // (i) the selected level 1..30
inline constexpr const char* LevelWithVideo = "LevelWithVideo"; // (flag) level opened by a video
inline constexpr const char* singelLevelScore = "singelLevelScore";
inline constexpr const char* leaderBoardScore = "leaderBoardScore";
inline constexpr const char* totalDistaneCovered = "totalDistaneCovered"; // (f)

// Garage and outfit
inline constexpr const char* bikeColor = "bikeColor";   // (s) "yellow" at first garage visit
inline constexpr const char* shirtColor = "shirtColor"; // (s) "shirt1" at first garage visit
inline constexpr const char* ownBikeCostume = "ownBikeCostume";

// Weapons
inline constexpr const char* batSelect = "batSelect";               // (i) 0 plain bat, 1 axe, 2 coloured bat
inline constexpr const char* batColor = "batColor";                 // (s) "yellowBat", "redBat" or "blueBat"
inline constexpr const char* pistolSelect = "pistolSelect";         // (i) 0 pistol, 1 shotgun, 2 launcher
inline constexpr const char* missilePurchased = "missilePurchased"; // (flag)
inline constexpr const char* shotgunUnlocked = "shotgunUnlocked";   // (flag)

// Consumables (i)
inline constexpr const char* ammos = "ammos";
inline constexpr const char* missile = "missile";
inline constexpr const char* boosts = "boosts";
inline constexpr const char* shields = "shields";
inline constexpr const char* helmets = "helmets";
inline constexpr const char* timers = "timers";

// Usage tallies (i), except fireStormDestroyed (flag)
inline constexpr const char* helmetUsed = "helmetUsed";
inline constexpr const char* shieldUsed = "shieldUsed";
inline constexpr const char* boostTimerUsed = "boost/timerUsed";
inline constexpr const char* ticketUsed = "ticketUsed";
inline constexpr const char* totalOpponentCrashed = "totalOpponentCrashed";
inline constexpr const char* OpponentCrashedUsingAxe = "OpponentCrashedUsingAxe";
inline constexpr const char* OpponentCrashedUsingPistol = "OpponentCrashedUsingPistol";
inline constexpr const char* OpponentCrashedUsingShotgun = "OpponentCrashedUsingShotgun";
inline constexpr const char* fireStormDestroyed = "fireStormDestroyed";

// Reward calendars
inline constexpr const char* Day1Bonus = "Day1Bonus"; // (flag) ... Day4Bonus
inline constexpr const char* Day2Bonus = "Day2Bonus";
inline constexpr const char* Day3Bonus = "Day3Bonus";
inline constexpr const char* Day4Bonus = "Day4Bonus";
inline constexpr const char* day2Time = "day2Time"; // (date)
inline constexpr const char* day3Time = "day3Time";
inline constexpr const char* day4Time = "day4Time";
inline constexpr const char* lastTimeButtonClicked = "lastTimeButtonClicked";
inline constexpr const char* resetTime = "resetTime";
inline constexpr const char* tomorrow = "tomorrow";
inline constexpr const char* dayAfterTomorrow = "dayAfterTomorrow";
inline constexpr const char* finalDay = "finalDay";
inline constexpr const char* finishedBonus = "finishedBonus"; // (flag)
inline constexpr const char* lastPlayed = "lastPlayed";       // (date)
inline constexpr const char* nextDate = "nextDate";           // (date)
inline constexpr const char* giveBonus = "giveBonus";         // (flag)

// Rewarded videos
inline constexpr const char* currentlyPurchasedItem = "currentlyPurchasedItem"; // (s)
inline constexpr const char* GetReward = "GetReward";                           // (flag)

// Settings
inline constexpr const char* SoundOff = "SoundOff";   // (i) 1 silences effects
inline constexpr const char* MusicOff = "MusicOff";   // (i) 1 silences music
inline constexpr const char* tiltSpeed = "tiltSpeed"; // (f) tilt sensitivity, 0.0055 at first race

} // namespace dr::game::keys
