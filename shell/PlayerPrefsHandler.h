#pragma once
// Static facade over the key/value store for the first-person game. No instance state: every member is static.
// A property is one name with a get and a set overload. The mode-prefixed properties (CurrentLevel,
// GetCurrentLevelUnlocked, CurrentLevelCompleted) read "PP_CurrentMode" afresh on every get and set, so the
// same property names another key as soon as the mode changes.
#include <string>

#include "engine/core/component.h"

class PlayerPrefsHandler : public engine::component_of<PlayerPrefsHandler> {
public:
    // Base key names; set once, never changed.
    static const std::string PP_coins;
    static const std::string PP_Tutorial;
    static const std::string PP_SubLevel;
    static const std::string PP_CurrentLevel;
    static const std::string PP_CurrentLevelUnlocked;
    static const std::string PP_CurrentLevelCompleted;
    static const std::string PP_CurrentMode;
    static const std::string PP_Sound;
    static const std::string PP_Music;
    static const std::string PP_CurrentControls;
    static const std::string PP_CurrentGraphics;
    static const std::string PP_CurrentTheme;
    static const std::string PP_Sensitiivty;
    static const std::string PP_CurrentPlayer;
    static const std::string PP_CurrentBeastEnv;
    static const std::string PP_CurrentJungleEnv; // holds "PP_CurrentForestEnv"
    static const std::string PP_CurrentGunUnlocked;

    static int Coins();
    static void Coins(int value);
    static int Tutorial();
    static void Tutorial(int value);
    static int GetCurrentMode();
    static void GetCurrentMode(int value);
    static int CurrentLevel(); // default 0
    static void CurrentLevel(int value);
    static int GetCurrentLevelUnlocked(); // default 1
    static void GetCurrentLevelUnlocked(int value);
    static int CurrentLevelCompleted(); // default 1
    static void CurrentLevelCompleted(int value);
    static int GeCurrentPlayer();
    static void GeCurrentPlayer(int value);
    static constexpr float default_sensitivity = 70;
    static float GetSensitivity(); // default default_sensitivity
    static void GetSensitivity(float value);
    static float GetSound(); // default 1, 0..1
    static void GetSound(float value);
    static int GetMusic(); // default 1
    static void GetMusic(int value);
    static int GetControls();
    static void GetControls(int value);
    static int GetGraphics(); // default 1
    static void GetGraphics(int value);
    static int AdTheme(); // default 1
    static void AdTheme(int value);

    static int GetCurrentSublevel(int level);
    static void SetCurrentSubLevel(int level, int value);
    // The set functions of the per-item flags always store 1: an unlock is never taken back.
    static int GetCurrentGunUnlock(int gun);
    static void SetCurrentGunUnlock(int gun);
    static int GetCurrentBeastEnv(int n);
    static void SetCurrentBeastEnv(int n);
    static int GetCurrentJungleEnv(int n);
    static void SetCurrentJungleEnv(int n);

    // The key a mode-prefixed property uses now: the current mode in decimal, then the base name.
    static std::string ModeKey(const std::string& base);
};
