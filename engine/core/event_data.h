#pragma once
// The data an event hands its handlers along with its sender. This one carries nothing; an event with more to say
// hands a type derived from it.
namespace engine {

struct event_data {};

} // namespace engine
