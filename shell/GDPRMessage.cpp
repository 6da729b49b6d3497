#include "shell/GDPRMessage.h"

#include <string>
#include <utility>

#include "engine/app/log.h"
#include "engine/core/handle.h"
#include "services/consent_sdk.h"

void GDPRMessage::on_first_frame() {
    services::consent_request_parameters parameters;
    parameters.tag_for_under_age_of_consent = false;
    engine::handle<GDPRMessage> self(this);
    services::consent_sdk::current().request_consent_info_update(parameters,
                                                                 [self](std::optional<services::consent_error> error) {
                                                                     if (GDPRMessage* m = self.get())
                                                                         m->OnConsentInfoUpdated(std::move(error));
                                                                 });
}

void GDPRMessage::OnConsentInfoUpdated(std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPR1: " + error->message);
        return;
    }
    if (services::consent_sdk::current().is_consent_form_available()) LoadConsentForm();
}

void GDPRMessage::LoadConsentForm() { LoadForm(); }

void GDPRMessage::LoadForm() {
    engine::handle<GDPRMessage> self(this);
    services::consent_sdk::current().load_consent_form(
        [self](std::shared_ptr<services::consent_form> form, std::optional<services::consent_error> error) {
            if (GDPRMessage* m = self.get()) m->OnLoadConsentForm(std::move(form), std::move(error));
        });
}

void GDPRMessage::OnLoadConsentForm(std::shared_ptr<services::consent_form> form,
                                    std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPR2: " + error->message);
        return;
    }
    _consentForm = std::move(form);
    if (_consentForm && services::consent_sdk::current().status() == services::consent_status::required) {
        engine::handle<GDPRMessage> self(this);
        _consentForm->show([self](std::optional<services::consent_error> show_error) {
            if (GDPRMessage* m = self.get()) m->OnShowForm(std::move(show_error));
        });
    }
}

void GDPRMessage::OnShowForm(std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPr3: " + error->message);
        return;
    }
    // The form comes back for as long as consent is still required.
    LoadForm();
}

const engine::call_table* GDPRMessage::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("LoadConsentForm", &GDPRMessage::LoadConsentForm),
                                           engine::bind_call("LoadForm", &GDPRMessage::LoadForm)}};
    return &table;
}
