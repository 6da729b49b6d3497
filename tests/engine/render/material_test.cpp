/*
 * Checks materials and the mesh renderer that holds them. The first tests use bare materials for
 * keywords and texture properties, then two renderers that point at one material asset. The rest
 * share a fixture with one renderer in a world and follow its list through two states. Shared
 * materials are the assets themselves, while the first instance read puts private copies in their
 * place, which later shared reads also return. Order therefore matters: an instance read is a
 * change of state, and setting the shared list undoes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace {

using engine::colour;
using engine::material;
using engine::mesh_renderer;
using mat = std::shared_ptr<material>;

TEST(material, keywords_are_kept_once_and_can_be_disabled) {
    material m("paint");
    m.enable_keyword("_EMISSION");
    m.enable_keyword("_EMISSION");
    m.enable_keyword("_NORMALMAP");
    // Two, not three: enabling "_EMISSION" a second time adds nothing.
    EXPECT_EQ(m.keywords().size(), 2u);
    m.disable_keyword("_EMISSION");
    EXPECT_FALSE(m.is_keyword_enabled("_EMISSION"));
    EXPECT_TRUE(m.is_keyword_enabled("_NORMALMAP"));
    // Disabling a keyword that was not enabled must leave the rest alone, so the count stays at 1.
    m.disable_keyword("_NEVER");
    EXPECT_EQ(m.keywords().size(), 1u);
}

TEST(material, texture_properties_default_and_keep_offsets_by_name) {
    material m("ground");
    EXPECT_EQ(m.main_texture(), nullptr);
    EXPECT_EQ(m.texture_offset("_MainTex"), (engine::vec2{0, 0}));
    EXPECT_EQ(m.texture_scale("_MainTex"), (engine::vec2{1, 1}));
    auto tex = std::make_shared<engine::texture>("grass", 4, 4);
    m.set_main_texture(tex);
    // Written through the constant and read back below through the literal "_MainTex": both must
    // name the same property.
    m.set_texture_offset(material::main_texture_property, {0.2f, 0.4f});
    EXPECT_EQ(m.texture_property("_MainTex"), tex);
    EXPECT_EQ(m.texture_offset("_MainTex"), (engine::vec2{0.2f, 0.4f}));
    EXPECT_EQ(m.texture_offset("_BumpMap"), (engine::vec2{0, 0}));
}

TEST(material, copying_properties_changes_the_asset_for_every_user_and_keeps_the_name) {
    engine::world w;
    auto car = std::make_shared<material>("car");
    auto red = std::make_shared<material>("red");
    red->set_main_colour(colour::red());
    red->enable_keyword("_EMISSION");
    auto& a = w.create_object("a").add_component<mesh_renderer>();
    auto& b = w.create_object("b").add_component<mesh_renderer>();
    a.set_shared_material(car);
    b.set_shared_material(car);
    // The values are written into the car object itself, so both renderers see them through the
    // pointers they already hold.
    car->copy_properties_from(*red);
    EXPECT_EQ(b.shared_material()->main_colour(), colour::red());
    EXPECT_TRUE(a.shared_material()->is_keyword_enabled("_EMISSION"));
    EXPECT_EQ(car->name(), "car");
}

struct renderers : ::testing::Test {
    engine::world w;
    // Members are built in declaration order, so the world must stay above the object and the
    // renderer that refer into it.
    engine::scene_object& o = w.create_object("obstacle");
    mesh_renderer& r = o.add_component<mesh_renderer>();
    mat body = std::make_shared<material>("body");
    mat glass = std::make_shared<material>("glass");
};

TEST_F(renderers, instance_materials_are_private_copies_made_once) {
    r.set_shared_materials({body, glass});
    const auto first = r.material_instances();
    ASSERT_EQ(first.size(), 2u);
    // Shared pointers compare by address, so this and the list comparisons below test identity,
    // not equal contents.
    EXPECT_NE(first[0], body);
    EXPECT_EQ(first[0]->name(), "body (Instance)");
    EXPECT_EQ(r.material_instances(), first) << "copies are made once";
    EXPECT_EQ(r.shared_materials(), first) << "the shared reads return the instances from then on";
    first[0]->set_main_colour(colour::black());
    EXPECT_EQ(body->main_colour(), colour::white()) << "the asset is untouched";
}

TEST_F(renderers, setting_lists_chooses_between_shared_and_own_materials) {
    r.set_shared_materials({body});
    // Called only for its effect: it puts the renderer on its own copies, which the next call must
    // drop again.
    r.material_instance();
    r.set_shared_materials({glass, body});
    EXPECT_FALSE(r.instanced());
    EXPECT_EQ(r.shared_material(), glass);

    r.set_material_instances({body, glass});
    EXPECT_EQ(r.material_instances()[0], body) << "given materials are used as they are";
    EXPECT_EQ(r.material_instance(), body);
}

TEST_F(renderers, a_shared_material_on_an_empty_list_fills_the_first_slot) {
    EXPECT_EQ(r.shared_material(), nullptr);
    EXPECT_EQ(r.material_instance(), nullptr);
    r.set_shared_material(body);
    EXPECT_EQ(r.shared_materials().size(), 1u);
    EXPECT_EQ(r.shared_material(), body);
}

TEST_F(renderers, a_copy_shares_the_list_and_makes_its_own_instances) {
    r.set_shared_materials({body});
    // Cloned before r has instances; the clone's instance read below must not switch r away from
    // body.
    auto& copy = w.instantiate(r);
    EXPECT_EQ(copy.shared_material(), body);
    EXPECT_NE(copy.material_instance(), body);
    EXPECT_EQ(r.shared_material(), body);
    EXPECT_NE(o.get_component<engine::renderer>(), nullptr) << "a mesh renderer is a renderer";
}

} // namespace
