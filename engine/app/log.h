#pragma once
// The engine log: plain lines with a level. Sinks (the runner's trace, a test's capture) receive every line;
// with no sink installed, warnings and errors go to standard error so nothing is lost silently.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class log_level : std::uint8_t { info, warning, error };

class log {
public:
    using sink = std::function<void(log_level, std::string_view)>;

    static void info(std::string_view text) { write(log_level::info, text); }
    static void warning(std::string_view text) { write(log_level::warning, text); }
    static void error(std::string_view text) { write(log_level::error, text); }
    static void write(log_level level, std::string_view text);

    // Returns a token for remove_sink; 0 is never a valid token.
    static std::uint32_t add_sink(sink s);
    static void remove_sink(std::uint32_t token);
};

struct log_line {
    log_level level;
    std::string text;
};

// Records every line written while it lives; for tests.
class log_capture {
public:
    log_capture();
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    const std::vector<log_line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(log_level level, std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<log_line> lines_;
    std::uint32_t token_ = 0;
};

const char* to_string(log_level level);

} // namespace engine
