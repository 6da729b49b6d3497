#include "shell/GDPRMessage.h"

#include <string>
#include <utility>

#include "engine/app/log.h"
#include "engine/core/handle.h"
#include "services/consent_sdk.h"

namespace {

// The consent loop lives in the SDK's callbacks, not in the component: the start-up scene that holds the component
// is gone once the menu shows, and the form must keep coming back while consent is still required. The component,
// while it exists, keeps the last loaded form.
void load_form(engine::handle<GDPRMessage> owner);

void on_show_form(engine::handle<GDPRMessage> owner, std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPr3: " + error->message);
        return;
    }
    // The form comes back for as long as consent is still required.
    load_form(owner);
}

void on_load_form(engine::handle<GDPRMessage> owner, std::shared_ptr<services::consent_form> form,
                  std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPR2: " + error->message);
        return;
    }
    if (GDPRMessage* m = owner.get()) m->_consentForm = form;
    if (form && services::consent_sdk::current().status() == services::consent_status::required)
        form->show(
            [owner](std::optional<services::consent_error> show_error) { on_show_form(owner, std::move(show_error)); });
}

void load_form(engine::handle<GDPRMessage> owner) {
    services::consent_sdk::current().load_consent_form(
        [owner](std::shared_ptr<services::consent_form> form, std::optional<services::consent_error> error) {
            on_load_form(owner, std::move(form), std::move(error));
        });
}

void on_info_updated(engine::handle<GDPRMessage> owner, std::optional<services::consent_error> error) {
    if (error) {
        engine::log::warning("GDPR1: " + error->message);
        return;
    }
    if (services::consent_sdk::current().is_consent_form_available()) load_form(owner);
}

} // namespace

void GDPRMessage::on_first_frame() {
    services::consent_request_parameters parameters;
    parameters.tag_for_under_age_of_consent = false;
    engine::handle<GDPRMessage> self(this);
    services::consent_sdk::current().request_consent_info_update(
        parameters, [self](std::optional<services::consent_error> error) { on_info_updated(self, std::move(error)); });
}

void GDPRMessage::OnConsentInfoUpdated(std::optional<services::consent_error> error) {
    on_info_updated(this, std::move(error));
}

void GDPRMessage::LoadConsentForm() { LoadForm(); }

void GDPRMessage::LoadForm() { load_form(this); }

void GDPRMessage::OnLoadConsentForm(std::shared_ptr<services::consent_form> form,
                                    std::optional<services::consent_error> error) {
    on_load_form(this, std::move(form), std::move(error));
}

void GDPRMessage::OnShowForm(std::optional<services::consent_error> error) { on_show_form(this, std::move(error)); }

const engine::call_table* GDPRMessage::calls() const {
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("LoadConsentForm", &GDPRMessage::LoadConsentForm),
                                           engine::bind_call("LoadForm", &GDPRMessage::LoadForm)}};
    return &table;
}
