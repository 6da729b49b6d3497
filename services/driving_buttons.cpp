/*
 * Re-reads the stored controls choice at each activation, defaulting to 0.
 */
#include "services/driving_buttons.h"

namespace services {

void driving_buttons::on_activate() { layout_ = store_->get_int(controls_key, 0); }

} // namespace services
