/*
 * Turns the active camera objects of the UI manager's controls into a bit mask and writes a line
 * when that mask differs from the remembered one. gather() adopts the manager and takes the first
 * mask, which check() then compares against. Both use shown() for the mask and report() for the
 * text.
 */
#include "app/control_watch.h"

#include <string>

#include "engine/core/scene_object.h"
#include "shell/UiManager.h"

namespace runner {

std::uint64_t control_watch::shown() const {
    const UiManager* ui = manager_.get();
    if (ui == nullptr) return 0;
    std::uint64_t rows = 0;
    // The mask has no bit for row 64, and shifting that far is undefined.
    for (std::size_t i = 0; i < ui->Controls.size() && i < 64; ++i) {
        const engine::scene_object* camera = ui->Controls[i].CameraObject.get();
        if (camera != nullptr && camera->active_in_hierarchy()) rows |= std::uint64_t{1} << i;
    }
    return rows;
}

void control_watch::report(std::uint64_t rows) const {
    const UiManager* ui = manager_.get();
    if (ui == nullptr) return;
    std::string names;
    // A mask of 5 (binary 101) joins the names of rows 0 and 2.
    for (std::size_t i = 0; i < ui->Controls.size() && i < 64; ++i)
        if ((rows >> i) & 1) names += (names.empty() ? "" : "+") + ui->Controls[i].name;
    lines_(names.empty() ? std::string("none") : names);
}

void control_watch::gather(const engine::world& /*w*/, const content::scene_entry* /*scene*/) {
    UiManager* ui = UiManager::instance.get();
    if (ui == manager_.get()) return;
    manager_ = ui;
    last_ = shown();
    // A new manager that shows nothing is adopted without a line.
    if (last_ != 0) report(last_);
}

void control_watch::check() {
    const std::uint64_t rows = shown();
    if (rows == last_) return;
    last_ = rows;
    report(rows);
}

std::size_t control_watch::watched() const { return manager_.empty() ? 0 : 1; }

} // namespace runner
