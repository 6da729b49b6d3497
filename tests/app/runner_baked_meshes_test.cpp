// The runner hands the levels' navigation meshes baked at build time to the engine at its start: a hunt's or the AI
// range's first load reads its mesh instead of building it, without a word in the trace.
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "session_on.h"

namespace {

TEST(runner_baked_meshes, a_levels_first_load_in_a_run_reads_its_baked_mesh) {
    for (const char* scene : {"GamePlay", "AIRange"}) {
        SCOPED_TRACE(scene);
        support::session_on run(scene, 0);
        run.frames(3);
        const engine::nav_mesh_data* mesh = engine::nav_mesh::current();
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->baked());
        EXPECT_EQ(run.lines("navigation mesh"), 0);
    }
}

} // namespace
