#pragma once
// The trace's event sources among the world's services and the outside packages' stand-ins: each connects one
// observer that writes lines of its kind. Call after the host is made (the observers go with its world). A new
// kind of line is one more function in the table in trace_sources.cpp.
namespace runner {

class trace;

void connect_trace_sources(trace& tr);

} // namespace runner
