/*
 * Gives each kind of comparison an explicit number that does not depend on listing order.
 */
#pragma once

namespace Zorvel {

enum class ComparisonType : int { Match = 0, Contain = 1, StartsWith = 2, EndsWith = 3, NotEqual = 4 };

}  // namespace Zorvel
