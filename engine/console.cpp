/*
 * Turns the current call stack into text, with C++ names demangled where a frame carries one.
 */
#include "engine/console.h"

#include <cstdlib>
#include <iterator>
#include <memory>

#include <cxxabi.h>
#include <execinfo.h>

namespace engine {
namespace {

using Freed = std::unique_ptr<char*, decltype(&std::free)>;

// "file(name+0x1f) [0x...]" with the name readable, when the frame has one.
std::string readable(std::string frame) {
    const std::size_t open = frame.find('('), plus = frame.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
    int status = 0;
    // The demangler allocates the name with malloc, hence free. On failure the frame is returned
    // unchanged.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(frame.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? frame.replace(open + 1, plus - open - 1, name.get()) : frame;
}

}  // namespace

std::string call_trace() {
    void* frames[64];
    const int count = backtrace(frames, static_cast<int>(std::size(frames)));
    // All the strings lie in one allocation with their pointers, so a single free releases them.
    const Freed names(backtrace_symbols(frames, count), &std::free);
    std::string trace = "stack traceback:";
    // Starts at 1 to leave out call_trace itself.
    for (int i = 1; i < count; ++i) trace += "\n\t" + (names ? readable(names.get()[i]) : std::string("?"));
    return trace;
}

}  // namespace engine
