#pragma once

namespace Zorvel {

// Authoring note on a configured field: read-only in the authoring tool. It changes nothing at run time.
struct ReadonlyAttribute {};

}  // namespace Zorvel
