#pragma once
// Asks the consent SDK whether consent is required and keeps showing the consent form while it is. Each error
// ends that attempt with a log line ("GDPR1: " update, "GDPR2: " form load, "GDPr3: " form show); nothing
// retries after an error. The SDK's callbacks reach this component through a handle, so a callback that arrives
// after the start-up scene is gone does nothing.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "services/consent_form.h"
#include "services/consent_types.h"

class GDPRMessage : public engine::component_of<GDPRMessage> {
public:
    std::shared_ptr<services::consent_form> _consentForm;

    void on_first_frame() override;

    void OnConsentInfoUpdated(std::optional<services::consent_error> error);
    void LoadConsentForm();
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<services::consent_form> form, std::optional<services::consent_error> error);
    void OnShowForm(std::optional<services::consent_error> error);

    const engine::call_table* calls() const override;
};
