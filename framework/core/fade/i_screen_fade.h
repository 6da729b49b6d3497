/*
 * Offers a fade in and a fade out whose colour and speed the implementer chooses.
 */
#pragma once
namespace TarvikFPSRuntime {

class IScreenFade {
public:
    virtual ~IScreenFade() = default;
    virtual void InFade() = 0;
    virtual void OutFade() = 0;
};

} // namespace TarvikFPSRuntime
