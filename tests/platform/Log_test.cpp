/*
 * Checks which repeated errors the log keeps, working on state that is shared by the whole process
 * and is therefore cleared and made quiet first and put back at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using Platform::Log;

TEST(Log, ErrorOnceWritesEachMessageOnceUntilTheMessagesAreCleared) {
    Log::SetQuiet(true);
    Log::ClearMessages();
    Log::ErrorOnce("strip \"Game/Strip\" has no items");
    Log::ErrorOnce("strip \"Game/Strip\" has no items");
    Log::ErrorOnce("strip \"Kitchen/Strip\" has no items");
    // Plain Error skips the repeat check, hence the third entry.
    Log::Error("strip \"Game/Strip\" has no items");
    EXPECT_EQ(Log::Messages(), (std::vector<std::string>{"strip \"Game/Strip\" has no items",
                                                         "strip \"Kitchen/Strip\" has no items",
                                                         "strip \"Game/Strip\" has no items"}));
    Log::ClearMessages();
    Log::ErrorOnce("strip \"Game/Strip\" has no items");
    EXPECT_EQ(Log::Messages().size(), 1u);
    Log::ClearMessages();
    Log::SetQuiet(false);
}
