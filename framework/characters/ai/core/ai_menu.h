#pragma once
// The designer's add menus: every behaviour and condition class with its editor metadata and a maker of a fresh
// instance (the conditions grouped by what they read). Find by menu path.
#include <memory>
#include <span>
#include <string_view>

#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/core/condition.h"
#include "framework/characters/ai/core/options_attributes.h"

namespace TarvikFPSRuntime::AI {

struct AIBehaviourMenuEntry {
    std::string_view className;
    AIBehaviourOptionsAttribute options;
    std::string_view needs; // components the character must carry, "" for none
    std::shared_ptr<AIBehaviour> (*make)();
};

struct ConditionMenuEntry {
    std::string_view className;
    ConditionOptionsAttribute options;
    std::string_view needs;
    std::shared_ptr<Condition> (*make)();
};

class AIMenu {
public:
    AIMenu() = delete;

    static std::span<const AIBehaviourMenuEntry> Behaviours();
    static std::span<const ConditionMenuEntry> Conditions();
    // A new behaviour or condition of the class at that menu path, or null.
    static std::shared_ptr<AIBehaviour> MakeBehaviour(std::string_view path);
    static std::shared_ptr<Condition> MakeCondition(std::string_view path);
};

} // namespace TarvikFPSRuntime::AI
