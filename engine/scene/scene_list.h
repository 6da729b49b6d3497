#pragma once
// The build list: every scene the app can load, under its name and build index, with the builder that creates
// its objects.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class world;
using scene_builder = std::function<void(world&)>;

class scene_list {
public:
    struct entry {
        std::string name;
        int build_index;
        scene_builder build;
    };

    // A second scene under a name or index already listed is refused with a log line.
    bool add(std::string name, int build_index, scene_builder build);
    const entry* by_name(std::string_view name) const;
    const entry* by_index(int build_index) const;
    const std::vector<entry>& entries() const { return entries_; }

private:
    std::vector<entry> entries_;
};

} // namespace engine
