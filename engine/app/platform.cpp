/*
 * Gives each platform its lower-case name; a value outside the enum falls back to "android".
 */
#include "engine/app/platform.h"

namespace engine {

std::string_view to_string(platform p) {
    switch (p) {
    case platform::android:
        return "android";
    case platform::ios:
        return "ios";
    case platform::editor:
        return "editor";
    case platform::desktop:
        return "desktop";
    }
    return "android";
}

} // namespace engine
