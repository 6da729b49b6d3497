#pragma once
// A scene object: name, tag, layer (0-31), its own active flag, one transform, ordered children and ordered
// components. Created, copied and destroyed through the world; never by hand.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_types.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class world;

class scene_object {
public:
    scene_object(const scene_object&) = delete;
    scene_object& operator=(const scene_object&) = delete;
    ~scene_object();

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer); // 0..31; other values are refused with a log line

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    // Runs the activation (and first creation) or deactivation steps of the whole subtree inside the call.
    void set_active(bool on);

    engine::transform& transform() { return transform_; }
    const engine::transform& transform() const { return transform_; }
    scene_object* parent() const;
    std::size_t child_count() const { return transform_.child_count(); }
    scene_object* child(std::size_t i) const;
    scene_object* find_child(std::string_view name_or_path) const;

    handle_id id() const { return id_; }
    bool destroyed() const { return dead_; }
    bool is_template() const { return template_; }
    bool kept_across_loads() const;

    // Adds a component; when the object is active its creation and activation steps run inside the call.
    template <class T, class... A>
    T& add_component(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned), handle_id{});
        on_added(ref);
        return ref;
    }

    // Look-ups by type ask the world's table of types instead of casting every component.
    template <class T>
    T* get_component() const {
        component* c = first_component(query_key<T>(), &detail::is_a<T>);
        return c == nullptr ? nullptr : detail::cast_to<T>(c);
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->dead_ && is_of(*c, query_key<T>(), &detail::is_a<T>)) out.push_back(detail::cast_to<T>(c.get()));
        return out;
    }
    // The same components visited in place, with no list made (for per-frame callers).
    template <class T, class Visit>
    void for_each_component(Visit&& visit) const {
        for (const auto& c : components_)
            if (!c->dead_ && is_of(*c, query_key<T>(), &detail::is_a<T>)) visit(*detail::cast_to<T>(c.get()));
    }
    // Self first, then up the parents; include_inactive: also objects not active in the hierarchy.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const {
        for (const scene_object* o = this; o != nullptr; o = o->parent())
            if (include_inactive || o->active_in_hierarchy())
                if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    // Self first, then children depth first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy() && !template_) return nullptr;
        if (T* t = get_component<T>()) return t;
        for (auto* c : transform_.children())
            if (T* t = c->object().get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children(out, include_inactive);
        return out;
    }
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy() && !template_) return;
        for (const auto& c : components_)
            if (!c->dead_ && is_of(*c, query_key<T>(), &detail::is_a<T>)) out.push_back(detail::cast_to<T>(c.get()));
        for (auto* ch : transform_.children()) ch->object().collect_in_children(out, include_inactive);
    }

    const std::vector<std::unique_ptr<component>>& components() const { return components_; }

private:
    friend class world;
    friend class component;
    friend class engine::transform;
    scene_object(world& w, std::string name, bool is_template);

    component* first_component(std::size_t query, bool (*test)(const component&)) const;
    bool is_of(const component& c, std::size_t query, bool (*test)(const component&)) const;
    void attach(std::unique_ptr<component> c, handle_id reserved);
    void on_added(component& c);
    void refresh_active(bool run_steps);
    void parent_changed();
    void mark_template();
    bool parent_active() const;

    world* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool template_ = false;
    bool kept_ = false; // kept across scene loads (set on roots)
    bool dead_ = false;
    bool gone_ = false;           // destruction steps ran; memory goes at the next compaction
    bool awaiting_build_ = false; // made during a scene build: no steps until the build ends
    engine::transform transform_;
    std::vector<std::unique_ptr<component>> components_;
    handle_id id_;
    std::uint64_t order_ = 0;
    std::uint32_t slot_ = UINT32_MAX;      // in the world's object list
    std::uint32_t name_slot_ = UINT32_MAX; // in the world's list of its name
    std::uint32_t tag_slot_ = UINT32_MAX;  // in the world's list of its tag
};

} // namespace engine
