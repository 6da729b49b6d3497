/*
 * Maps each named property onto a key of the engine's settings store and caches nothing: a get
 * reads the store and a set writes it. Getters supply the default for a key that was never
 * written. Plain properties use a fixed key; the level progress keys carry the current mode in
 * front, and the sublevel and unlock keys carry an item number at the end. Coins has its own
 * reading path because its key may hold a float or text instead of an int.
 */
#include "shell/PlayerPrefsHandler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/store/active_store.h"

// These texts name values that are already saved, so changing one makes its saved value
// unreachable. Being built during static initialisation, they must not be used from another file's
// static initialiser, which may run earlier.
const std::string PlayerPrefsHandler::PP_coins = "Coins";
const std::string PlayerPrefsHandler::PP_Tutorial = "PP_Tutorial";
const std::string PlayerPrefsHandler::PP_SubLevel = "PP_SubLevel";
const std::string PlayerPrefsHandler::PP_CurrentLevel = "PP_CurrentLevel";
const std::string PlayerPrefsHandler::PP_CurrentLevelUnlocked = "PP_CurrentLevelUnlocked";
const std::string PlayerPrefsHandler::PP_CurrentLevelCompleted = "PP_CurrentLevelCompleted";
const std::string PlayerPrefsHandler::PP_CurrentMode = "PP_CurrentMode";
const std::string PlayerPrefsHandler::PP_Sound = "PP_Sound";
const std::string PlayerPrefsHandler::PP_Music = "PP_Music";
const std::string PlayerPrefsHandler::PP_CurrentControls = "PP_CurrentControls";
const std::string PlayerPrefsHandler::PP_CurrentGraphics = "PP_CurrentGraphics";
const std::string PlayerPrefsHandler::PP_CurrentTheme = "PP_CurrentTheme";
const std::string PlayerPrefsHandler::PP_Sensitiivty = "PP_Sensitiivty";
const std::string PlayerPrefsHandler::PP_CurrentPlayer = "PP_CurrentPlayer";
const std::string PlayerPrefsHandler::PP_CurrentBeastEnv = "PP_CurrentBeastEnv";
const std::string PlayerPrefsHandler::PP_CurrentJungleEnv = "PP_CurrentForestEnv";
const std::string PlayerPrefsHandler::PP_CurrentGunUnlocked = "CurrentGunUnlocked";

namespace {

// The type of the fallback picks the overload, and so the store call: 1 reads an int, 1.0f a
// float.
int read(const std::string& key, int fallback) { return engine::settings().get_int(key, fallback); }
float read(const std::string& key, float fallback) { return engine::settings().get_float(key, fallback); }
void write(const std::string& key, int value) { engine::settings().set_int(key, value); }
void write(const std::string& key, float value) { engine::settings().set_float(key, value); }
// No separator is added: "PP_SubLevel" and 3 give "PP_SubLevel3".
std::string numbered(const std::string& base, int n) { return base + std::to_string(n); }

} // namespace

// In mode 2, "PP_CurrentLevel" becomes "2PP_CurrentLevel".
std::string PlayerPrefsHandler::ModeKey(const std::string& base) { return std::to_string(GetCurrentMode()) + base; }

int PlayerPrefsHandler::Coins() {
    const engine::key_value_store& store = engine::settings();
    const std::optional<engine::value_type> held = store.type_of(PP_coins);
    double amount = 0.0;
    // An empty optional equals neither type, so a key that was never written falls through to the
    // plain int read and gives 0.
    if (held == engine::value_type::float32) {
        amount = store.get_float(PP_coins, 0.0f);
    } else if (held == engine::value_type::text) {
        const std::string text = store.get_text(PP_coins, "");
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it can't use, so a text such as "12abc" parses
        // without an error and only the comparison of stop with end rejects it.
        const auto [stop, err] = std::from_chars(text.data(), end, amount);
        // Not a number: read as the default (the store warns once), and the next payment starts from 0.
        if (err != std::errc() || stop != end) return read(PP_coins, 0);
    } else {
        return read(PP_coins, 0);
    }
    // A balance left as a float or as a number in text counts by its whole part, so a payment adds to it instead
    // of replacing it; NaN counts as nothing and the rest is held to the int range.
    if (!(amount == amount)) return 0;
    // The clamp must come before the cast, since converting a double outside the int range is
    // undefined. A text of "250.9" gives 250, "-3.7" gives -3 and "1e12" gives 2147483647.
    amount = std::trunc(std::clamp(amount, static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max())));
    return static_cast<int>(amount);
}
void PlayerPrefsHandler::Coins(int value) { write(PP_coins, value); }
int PlayerPrefsHandler::Tutorial() { return read(PP_Tutorial, 0); }
void PlayerPrefsHandler::Tutorial(int value) { write(PP_Tutorial, value); }
int PlayerPrefsHandler::GetCurrentMode() { return read(PP_CurrentMode, 0); }
void PlayerPrefsHandler::GetCurrentMode(int value) { write(PP_CurrentMode, value); }
// The mode is looked up at this call, so switch the mode before touching level progress: a level
// stored in mode 0 is not seen in mode 1, which reads its own key.
int PlayerPrefsHandler::CurrentLevel() { return read(ModeKey(PP_CurrentLevel), 0); }
void PlayerPrefsHandler::CurrentLevel(int value) { write(ModeKey(PP_CurrentLevel), value); }
int PlayerPrefsHandler::GetCurrentLevelUnlocked() { return read(ModeKey(PP_CurrentLevelUnlocked), 1); }
void PlayerPrefsHandler::GetCurrentLevelUnlocked(int value) { write(ModeKey(PP_CurrentLevelUnlocked), value); }
int PlayerPrefsHandler::CurrentLevelCompleted() { return read(ModeKey(PP_CurrentLevelCompleted), 1); }
void PlayerPrefsHandler::CurrentLevelCompleted(int value) { write(ModeKey(PP_CurrentLevelCompleted), value); }
int PlayerPrefsHandler::GeCurrentPlayer() { return read(PP_CurrentPlayer, 0); }
void PlayerPrefsHandler::GeCurrentPlayer(int value) { write(PP_CurrentPlayer, value); }
float PlayerPrefsHandler::GetSensitivity() { return read(PP_Sensitiivty, default_sensitivity); }
void PlayerPrefsHandler::GetSensitivity(float value) { write(PP_Sensitiivty, value); }
float PlayerPrefsHandler::GetSound() { return read(PP_Sound, 1.0f); }
void PlayerPrefsHandler::GetSound(float value) { write(PP_Sound, value); }
int PlayerPrefsHandler::GetMusic() { return read(PP_Music, 1); }
void PlayerPrefsHandler::GetMusic(int value) { write(PP_Music, value); }
int PlayerPrefsHandler::GetControls() { return read(PP_CurrentControls, 0); }
void PlayerPrefsHandler::GetControls(int value) { write(PP_CurrentControls, value); }
int PlayerPrefsHandler::GetGraphics() { return read(PP_CurrentGraphics, 1); }
void PlayerPrefsHandler::GetGraphics(int value) { write(PP_CurrentGraphics, value); }
int PlayerPrefsHandler::AdTheme() { return read(PP_CurrentTheme, 1); }
void PlayerPrefsHandler::AdTheme(int value) { write(PP_CurrentTheme, value); }

// The key holds the level but not the mode, so level 3 has one sublevel value shared by the modes.
int PlayerPrefsHandler::GetCurrentSublevel(int level) { return read(numbered(PP_SubLevel, level), 0); }
void PlayerPrefsHandler::SetCurrentSubLevel(int level, int value) { write(numbered(PP_SubLevel, level), value); }
// 0 means not unlocked. A number that was never set reads the same, so an unknown gun looks
// locked.
int PlayerPrefsHandler::GetCurrentGunUnlock(int gun) { return read(numbered(PP_CurrentGunUnlocked, gun), 0); }
void PlayerPrefsHandler::SetCurrentGunUnlock(int gun) { write(numbered(PP_CurrentGunUnlocked, gun), 1); }
int PlayerPrefsHandler::GetCurrentBeastEnv(int n) { return read(numbered(PP_CurrentBeastEnv, n), 0); }
void PlayerPrefsHandler::SetCurrentBeastEnv(int n) { write(numbered(PP_CurrentBeastEnv, n), 1); }
int PlayerPrefsHandler::GetCurrentJungleEnv(int n) { return read(numbered(PP_CurrentJungleEnv, n), 0); }
void PlayerPrefsHandler::SetCurrentJungleEnv(int n) { write(numbered(PP_CurrentJungleEnv, n), 1); }
