#pragma once
// The damage overlay: a full-screen image that shows while the watched health is at or below startHealthPoint.
// On entering that range the start event switches the image on; then every frame each band holding the health
// eases the image's opacity toward the band's alpha (several bands one after another, in order). Above the range
// the end event switches the image off; its opacity stays where it was, so the next start shows it from there.
// The image starts clear and off. Without a health to watch or an image it does nothing.
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"
#include "framework/ui/health_damage_camera_value.h"

namespace TarvikFPSRuntime {
class HealthComponent;
}

namespace TarvikFPSRuntime::UI {

class HealthDamageCamera : public engine::component_of<HealthDamageCamera> {
public:
    using Callback = engine::callback_list<>::function;
    using Token = engine::callback_list<>::token;

    void on_first_frame() override;
    void on_frame() override;

    HealthComponent* GetHealthSystem() const;
    void SetHealthSystem(HealthComponent* value);
    engine::ui_image* GetDamageImage() const { return damageImage.get(); }
    void SetDamageImage(engine::ui_image* value) { damageImage = value; }
    int GetStartHealthPoint() const { return startHealthPoint; }
    void SetStartHealthPoint(int value) { startHealthPoint = value; }
    const std::vector<HealthDamageCameraValue>& GetHealthRanges() const { return healthRanges; }
    void SetHealthRanges(std::vector<HealthDamageCameraValue> value) { healthRanges = std::move(value); }
    engine::event_list<>& GetOnStartProcessingEvent() { return onStartProcessingEvent; }
    void SetOnStartProcessingEvent(engine::event_list<> value) { onStartProcessingEvent = std::move(value); }
    engine::event_list<>& GetOnEndProcessingEvent() { return onEndProcessingEvent; }
    void SetOnEndProcessingEvent(engine::event_list<> value) { onEndProcessingEvent = std::move(value); }
    bool Processing() const { return startProcessingCallbackInvoked; }

    Token AddOnStartProcessingCallback(Callback callback) { return OnStartProcessingCallback.add(std::move(callback)); }
    void RemoveOnStartProcessingCallback(Token token) { OnStartProcessingCallback.remove(token); }
    Token AddOnEndProcessingCallback(Callback callback) { return OnEndProcessingCallback.add(std::move(callback)); }
    void RemoveOnEndProcessingCallback(Token token) { OnEndProcessingCallback.remove(token); }

    engine::handle<HealthComponent> healthSystem;
    engine::handle<engine::ui_image> damageImage;
    int startHealthPoint = 0;
    std::vector<HealthDamageCameraValue> healthRanges;
    engine::event_list<> onStartProcessingEvent;
    engine::event_list<> onEndProcessingEvent;
    bool startProcessingCallbackInvoked = false;

protected:
    engine::callback_list<> OnStartProcessingCallback;
    engine::callback_list<> OnEndProcessingCallback;

private:
    void ShowImage(bool on);
};

} // namespace TarvikFPSRuntime::UI
