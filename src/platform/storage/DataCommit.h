#pragma once

namespace Platform {

// Says that files in the data folder were written, renamed or removed. On the desktop they are on the
// disk already. A browser keeps the folder in memory: this copies it to the browser's storage
// (IndexedDB), after the frame, in one transaction, so a reload finds either the old or the new files.
void CommitDataFolder();

}  // namespace Platform
