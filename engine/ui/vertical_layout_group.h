#pragma once
// Children stacked top to bottom (record; see layout_group.h). Spacing in canvas units.
#include "engine/ui/layout_group.h"

namespace engine {

class vertical_layout_group : public component_of<vertical_layout_group, layout_group> {
public:
    struct axes {
        bool width = false;
        bool height = false;
    };

    float spacing() const { return spacing_; }
    void set_spacing(float s) { spacing_ = s; }
    // Whether the group sets its children's sizes, takes their scale into account, and stretches them.
    axes child_control_size() const { return control_; }
    void set_child_control_size(axes a) { control_ = a; }
    axes child_scale() const { return scale_; }
    void set_child_scale(axes a) { scale_ = a; }
    axes child_force_expand() const { return expand_; }
    void set_child_force_expand(axes a) { expand_ = a; }

private:
    float spacing_ = 0;
    axes control_{true, true};
    axes scale_;
    axes expand_{true, true};
};

} // namespace engine
