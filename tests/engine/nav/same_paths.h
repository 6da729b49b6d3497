#pragma once
// Two navigation meshes that must answer alike: every path between the points (found or not, its status and
// every corner exactly) and the surface's height under every point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/vec3.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"

namespace nav_test {

inline void expect_same_paths(const engine::nav_mesh_data& kept, const engine::nav_mesh_data& fresh,
                              const std::vector<engine::vec3>& points) {
    engine::nav_path a, b;
    int found = 0;
    for (const engine::vec3& from : points)
        for (const engine::vec3& to : points) {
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
    EXPECT_GT(found, static_cast<int>(points.size())) << "the points lie on the mesh";
    for (const engine::vec3& p : points) {
        float ha = 0, hb = 0;
        ASSERT_EQ(kept.surface_height(p, engine::nav_mesh::all_areas, ha),
                  fresh.surface_height(p, engine::nav_mesh::all_areas, hb));
        EXPECT_EQ(ha, hb);
    }
}

} // namespace nav_test
