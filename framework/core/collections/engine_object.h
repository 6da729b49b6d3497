#pragma once
// An engine asset used as a dictionary key (a surface: a terrain texture or a physic material), compared and hashed
// by identity. Any shared asset converts to it.
#include <memory>

namespace TarvikFPSRuntime::Serialization::Collections {

using EngineObject = std::shared_ptr<const void>;

} // namespace TarvikFPSRuntime::Serialization::Collections
