#pragma once
// A crosshair spread and how fast it is approached: `value` in screen pixels, `speed` a rate whose meaning the
// crosshair's update function gives.
namespace TarvikFPSRuntime::UI {

class CrosshairSpread {
public:
    static const CrosshairSpread none;

    CrosshairSpread() = default;
    CrosshairSpread(float value_, float speed_) : value(value_), speed(speed_) {}

    float GetValue() const { return value; }
    void SetValue(float v) { value = v; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float v) { speed = v; }

    float value = 0;
    float speed = 0;
};

inline const CrosshairSpread CrosshairSpread::none{};

} // namespace TarvikFPSRuntime::UI
