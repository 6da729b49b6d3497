#pragma once
// Asks the consent SDK whether consent is required and keeps showing the consent form while it is. Each error
// ends that attempt with a log line ("GDPR1: " update, "GDPR2: " form load, "GDPr3: " form show); nothing
// retries after an error. The loop runs in the SDK's callbacks, so it goes on after the start-up scene (and this
// component) is gone: the form keeps coming back while consent is still required.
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
