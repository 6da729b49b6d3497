#pragma once
// A sound asset: a name and a length in seconds. Shared by the sources that play it (std::shared_ptr); its
// identity is the asset's identity.
#include <string>
#include <utility>

namespace engine {

class audio_clip {
public:
    // A negative or not-a-number length is taken as 0.
    explicit audio_clip(std::string name, float length_seconds = 0)
        : name_(std::move(name)), length_(length_seconds > 0 ? length_seconds : 0) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

} // namespace engine
