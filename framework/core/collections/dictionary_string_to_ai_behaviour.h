/*
 * Binds text keys to shared behaviours; the base rebuilds the live map after loading.
 */
#pragma once
// Behaviour name -> behaviour.
#include <functional>
#include <memory>
#include <string>

#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/core/collections/string_hash.h"

namespace TarvikFPSRuntime::Serialization::Collections {

// The transparent std::equal_to<> lets Find take a text view without building a string. Copying
// the dictionary copies pointers, so both copies share each behaviour.
class DictionaryStringToAIBehaviour final
    : public SerializableDictionaryArrays<std::string, std::shared_ptr<TarvikFPSRuntime::AI::AIBehaviour>, StringHash,
                                          std::equal_to<>> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
