/*
 * Does nothing: on this platform a commit call takes no action.
 */
#include "platform/storage/DataCommit.h"

namespace Platform {

void CommitDataFolder() {}

}  // namespace Platform
