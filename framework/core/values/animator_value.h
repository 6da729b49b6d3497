#pragma once
// An animation parameter name with the animation system's hash of it. Equality is by the hash only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TarvikFPSRuntime {

class AnimatorValue {
public:
    static const AnimatorValue none;

    AnimatorValue();
    // Also the conversion from a parameter name.
    AnimatorValue(std::string value);
    AnimatorValue(const char* value);

    explicit operator int() const { return nameHash; }

    const std::string& GetName() const { return name; }
    void SetName(std::string value);
    std::int32_t GetNameHash() const { return nameHash; }

    bool Equals(const AnimatorValue& other) const { return nameHash == other.nameHash; }
    // Compares the hash of the text with nameHash, not the texts.
    bool Equals(std::string_view other) const;
    bool Equals(const char* other) const { return Equals(std::string_view(other != nullptr ? other : "")); }
    bool Equals(const std::string& other) const { return Equals(std::string_view(other)); }
    friend bool operator==(const AnimatorValue& a, const AnimatorValue& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

private:
    void SetNameHash(std::int32_t value) { nameHash = value; }

    std::string name;
    std::int32_t nameHash = 0;
};

} // namespace TarvikFPSRuntime
