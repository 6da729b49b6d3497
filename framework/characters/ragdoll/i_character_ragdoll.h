#pragma once
// A body that can go limp and get up again.
namespace TarvikFPSRuntime {

class ICharacterRagdoll {
public:
    virtual ~ICharacterRagdoll() = default;
    virtual void RagdollIn() = 0;
    virtual void GetUp() = 0;
};

} // namespace TarvikFPSRuntime
