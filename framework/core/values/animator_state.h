#pragma once
// An animation state to play or cross-fade to: its name, layer, cross-fade time (seconds of fixed time) and the
// animation system's hash of the name. Made from a bare name: layer 0, 0.1 s. Equality is by the name hash only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

class AnimatorState {
public:
    static const AnimatorState none;

    AnimatorState();
    AnimatorState(std::string value, int layer_, float fixedTime_);
    // Conversion from a state name.
    AnimatorState(std::string value);
    AnimatorState(const char* value);

    explicit operator int() const { return nameHash; }
    explicit operator std::string() const { return name; }

    const std::string& GetName() const { return name; }
    void SetName(std::string value);
    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    float GetFixedTime() const { return fixedTime; }
    void SetFixedTime(float value) { fixedTime = value; }
    std::int32_t GetNameHash() const { return nameHash; }

    bool Equals(const AnimatorState& other) const { return nameHash == other.nameHash; }
    // Compares the hash of the text with nameHash.
    bool Equals(std::string_view other) const;
    bool Equals(const char* other) const { return Equals(std::string_view(other != nullptr ? other : "")); }
    bool Equals(const std::string& other) const { return Equals(std::string_view(other)); }
    friend bool operator==(const AnimatorState& a, const AnimatorState& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

private:
    void SetNameHash(std::int32_t value) { nameHash = value; }

    std::string name;
    int layer = 0;
    float fixedTime = 0;
    std::int32_t nameHash = 0;
};

} // namespace TarvikFPSRuntime
