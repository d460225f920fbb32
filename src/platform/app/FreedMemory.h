#pragma once

namespace Platform {

// Hands memory that the program has freed back to the system where the allocator keeps it for reuse
// (pixels of pictures drawn and uploaded while a scene was prepared): called once such work has ended.
void ReturnFreedMemory();

}  // namespace Platform
