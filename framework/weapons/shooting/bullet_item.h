#pragma once
// The ammunition of a weapon: damage and push per hit, pellets per shot with their spread, and the decals of the
// impacts. The ray and projectile weapons and the characters' ranged attacks read it.
#include <memory>

#include "engine/math/vec3.h"
#include "framework/core/values/scene_item.h"

namespace TarvikFPSRuntime {

class DecalMapping;

class BulletItem : public SceneItem {
public:
    BulletItem() = default;

    // Each of x and y drawn within ballsVariance degrees of the given angles, z kept; unchanged when the variance
    // is 0 or less.
    engine::vec3 GetRandomVarianceDirection(engine::vec3 localEulerAngles) const;

    int GetDamage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    float GetImpulse() const { return impulse; }
    void SetImpulse(float value) { impulse = value; }
    float GetBallsVariance() const { return ballsVariance; }
    void SetBallsVariance(float value) { ballsVariance = value; }
    int GetBallsNumber() const { return ballsNumber; }
    void SetBallsNumber(int value) { ballsNumber = value; }
    const std::shared_ptr<const DecalMapping>& GetDecalMapping() const { return decalMapping; }
    void SetDecalMapping(std::shared_ptr<const DecalMapping> value) { decalMapping = std::move(value); }

    int damage = 5;          // health points per hit
    float impulse = 1.75f;   // push given to a hit rigid body
    float ballsVariance = 0; // degrees
    int ballsNumber = 1;     // pellets per shot
    std::shared_ptr<const DecalMapping> decalMapping;
};

} // namespace TarvikFPSRuntime
