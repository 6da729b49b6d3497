#pragma once
// A queue that the serializer can store: the live `queue`, and the stored list `values` from front to back.
// OnAfterLoad enqueues the stored items in order (the order survives) and drops the list; without a list the live
// queue stays. Peek and Dequeue on an empty queue log an error and answer the default value.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/app/log.h"
#include "framework/core/collections/serializable_queue_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class T>
class SerializableQueue : public SerializableQueueBase {
public:
    using const_iterator = typename std::deque<T>::const_iterator;

    SerializableQueue() = default;
    explicit SerializableQueue(const std::vector<T>& collection) : queue(collection.begin(), collection.end()) {}
    explicit SerializableQueue(int capacity) { (void)capacity; } // a deque needs no room made ahead

    int Count() const { return static_cast<int>(queue.size()); }
    void Clear() { queue.clear(); }
    bool Contains(const T& item) const { return std::find(queue.begin(), queue.end(), item) != queue.end(); }
    T Peek() const {
        if (queue.empty()) return Empty();
        return queue.front();
    }
    T Dequeue() {
        if (queue.empty()) return Empty();
        T item = std::move(queue.front());
        queue.pop_front();
        return item;
    }
    void Enqueue(const T& item) { queue.push_back(item); }
    std::vector<T> ToArray() const { return std::vector<T>(queue.begin(), queue.end()); }
    void CopyTo(std::vector<T>& array, int arrayIndex = 0) const {
        std::size_t i = arrayIndex > 0 ? static_cast<std::size_t>(arrayIndex) : 0;
        if (array.size() < i + queue.size()) array.resize(i + queue.size());
        for (const T& item : queue) array[i++] = item;
    }
    void TrimExcess() { queue.shrink_to_fit(); }

    const_iterator begin() const { return queue.begin(); }
    const_iterator end() const { return queue.end(); }

    void OnBeforeSave() override { values = ToArray(); }
    void OnAfterLoad() override {
        if (!values) return;
        queue = std::deque<T>(values->begin(), values->end());
        values.reset();
    }

    std::optional<std::vector<T>> values; // the stored form

protected:
    static T Empty() {
        engine::log::error("Queue empty.");
        return T{};
    }
    std::deque<T> queue;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
