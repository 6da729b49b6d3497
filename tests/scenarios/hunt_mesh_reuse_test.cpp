// A hunting level played again in the same run takes the navigation mesh built at its first load, and that mesh
// answers every path of the level (between the camp, every animal's home and every point of every loop) exactly as
// a mesh built afresh from the level's ground does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/gameplay_scene.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "fp_play_fixture.h"
#include "missions/EnemyScript.h"

namespace {

using content::beast_mode;
using content::jungle_mode;
using engine::vec3;

class hunt_mesh_reuse : public fp_play::fixture {
protected:
    // The camp, every ground animal's position and every point of its loop.
    std::vector<vec3> level_points(int mode, int level) {
        std::vector<vec3> points{game().PlayerTransform->position()};
        for (EnemyScript* e : level_object(mode, level)->get_components_in_children<EnemyScript>()) {
            points.push_back(e->transform().position());
            for (const auto& w : e->waypoints)
                if (const engine::transform* t = w.get()) points.push_back(t->position());
        }
        return points;
    }
};

void expect_same_paths(const engine::nav_mesh_data& kept, const engine::nav_mesh_data& fresh,
                       const std::vector<vec3>& points) {
    engine::nav_path a, b;
    int found = 0;
    for (const vec3& from : points)
        for (const vec3& to : points) {
            const bool ka = kept.calculate_path(from, to, engine::nav_mesh::all_areas, a);
            const bool kb = fresh.calculate_path(from, to, engine::nav_mesh::all_areas, b);
            ASSERT_EQ(ka, kb);
            found += ka ? 1 : 0;
            EXPECT_EQ(a.status, b.status);
            ASSERT_EQ(a.corners.size(), b.corners.size());
            for (std::size_t i = 0; i < a.corners.size(); ++i) {
                EXPECT_EQ(a.corners[i].x, b.corners[i].x);
                EXPECT_EQ(a.corners[i].y, b.corners[i].y);
                EXPECT_EQ(a.corners[i].z, b.corners[i].z);
            }
        }
    EXPECT_GT(found, static_cast<int>(points.size())) << "the level's points lie on its mesh";
    for (const vec3& p : points) {
        float ha = 0, hb = 0;
        ASSERT_EQ(kept.surface_height(p, engine::nav_mesh::all_areas, ha),
                  fresh.surface_height(p, engine::nav_mesh::all_areas, hb));
        EXPECT_EQ(ha, hb);
    }
}

TEST_F(hunt_mesh_reuse, a_restarted_level_keeps_its_mesh_and_it_answers_every_path_as_a_fresh_one) {
    for (int mode : {beast_mode, jungle_mode}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        play(mode, 2);
        const engine::nav_mesh_data* first = engine::nav_mesh::current();
        ASSERT_NE(first, nullptr);
        play(mode, 2);
        const engine::nav_mesh_data* kept = engine::nav_mesh::current();
        EXPECT_EQ(kept, first) << "the restart builds no mesh";
        ASSERT_NE(kept, nullptr);
        const engine::nav_build_settings& settings = kept->settings();
        const auto fresh = engine::nav_mesh_data::build(
            engine::nav_geometry::from_world(host.world(), settings.walkable_layers), settings);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(kept->polygon_count(), fresh->polygon_count());
        expect_same_paths(*kept, *fresh, level_points(mode, 2));
    }
}

} // namespace
