#pragma once
// Items a non-player character carries and drops when it dies: at creation each item's rigid body is made
// kinematic (it rides along); at the death of the character's health every item is thrown, in order, then
// OnThrowAllItemsCallback is raised. A throw switches the item's object on, detaches it in place (so it stays in
// the world when the character goes), hands it to physics and, with a throwForce above 0, pushes it along
// throwDirection (world axes). An item without its object or rigid body is skipped (a warning at creation).
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/vec3.h"
#include "engine/physics/rigid_body.h"

namespace TarvikFPSRuntime::AI {

class AIItemDropper : public engine::component_of<AIItemDropper> {
public:
    class Item {
    public:
        Item() = default;
        Item(engine::scene_object* itemObject_, float throwForce_, engine::vec3 throwDirection_)
            : itemObject(itemObject_), throwForce(throwForce_), throwDirection(throwDirection_) {}

        // Takes the rigid body of the object and makes it kinematic; false without one.
        bool Initialize();
        void Throw();

        engine::scene_object* GetItemObject() const { return itemObject.get(); }
        void SetItemObject(engine::scene_object* value) { itemObject = value; }
        float GetThrowForce() const { return throwForce; }
        void SetThrowForce(float value) { throwForce = value; }
        engine::vec3 GetThrowDirection() const { return throwDirection; }
        void SetThrowDirection(engine::vec3 value) { throwDirection = value; }
        engine::rigid_body* GetItemRigidbody() const { return itemRigidbody.get(); }

        // Designer data.
        engine::handle<engine::scene_object> itemObject;
        float throwForce = 0;
        engine::vec3 throwDirection;

    private:
        engine::handle<engine::rigid_body> itemRigidbody;
    };
    using Callback = engine::callback_list<>;

    void on_create() override;
    virtual void InitializeAllItems();
    virtual void ThrowAllItems();
    void ThowItem(int index);

    // A copy; an empty item outside the list.
    Item GetItem(int index) const;
    void SetItem(int index, Item value);
    const std::vector<Item>& GetItems() const { return items; }
    void SetItems(std::vector<Item> value) { items = std::move(value); }

    Callback::token AddOnThrowAllItemsCallback(Callback::function f) { return OnThrowAllItemsCallback.add(f); }
    void RemoveOnThrowAllItemsCallback(Callback::token t) { OnThrowAllItemsCallback.remove(t); }

    // Designer data.
    std::vector<Item> items;

private:
    Callback OnThrowAllItemsCallback;
};

} // namespace TarvikFPSRuntime::AI
