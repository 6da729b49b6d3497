/*
 * Passes each log line to the installed sinks, which sit in one process-wide list behind a mutex.
 * With an empty list, warnings and errors are printed and info lines are dropped. log_capture is
 * itself such a sink, installed for as long as the object lives.
 */
#include "engine/app/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct sink_entry {
    std::uint32_t token;
    log::sink fn;
};

// Lines can come from a worker thread (the analytics dependency check), so the sink list is locked.
std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}
// Built on first use, so logging during static initialisation finds a ready list. Hold
// sink_mutex() while using it.
std::vector<sink_entry>& sinks() {
    static std::vector<sink_entry> s;
    return s;
}
std::uint32_t next_token = 1;

} // namespace

const char* to_string(log_level level) {
    switch (level) {
    case log_level::info:
        return "info";
    case log_level::warning:
        return "warning";
    case log_level::error:
        return "error";
    }
    return "info";
}

void log::write(log_level level, std::string_view text) {
    // The sinks are called from a copy after the lock is released, because one that logs or
    // changes the list would otherwise lock the same mutex again. List changes count from the next
    // line on.
    std::vector<sink_entry> snapshot;
    {
        std::lock_guard lock(sink_mutex());
        snapshot = sinks();
    }
    if (snapshot.empty()) {
        if (level != log_level::info)
            std::fprintf(stderr, "%s: %.*s\n", to_string(level), static_cast<int>(text.size()), text.data());
        return;
    }
    for (auto& s : snapshot) s.fn(level, text);
}

std::uint32_t log::add_sink(sink s) {
    std::lock_guard lock(sink_mutex());
    const std::uint32_t token = next_token++;
    sinks().push_back({token, std::move(s)});
    return token;
}

void log::remove_sink(std::uint32_t token) {
    std::lock_guard lock(sink_mutex());
    auto& s = sinks();
    std::erase_if(s, [token](const sink_entry& e) { return e.token == token; });
}

log_capture::log_capture() {
    // The sink holds this, so the object must stay at its address until the destructor removes the
    // sink; copying is deleted for that reason too.
    token_ = log::add_sink([this](log_level level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

log_capture::~log_capture() { log::remove_sink(token_); }

bool log_capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

bool log_capture::contains(log_level level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int log_capture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace engine
