// Holding the stop signals: a hold inside another (a file noted while its
// making holds them) neither releases them early nor leaves them held.
#include <gtest/gtest.h>

#include <pthread.h>

#include "records/made_files.h"

namespace dorvane {
namespace {

bool stop_signals_blocked() {
    sigset_t now;
    pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return sigismember(&now, SIGINT) == 1 && sigismember(&now, SIGTERM) == 1 && sigismember(&now, SIGHUP) == 1;
}

TEST(StopSignalsHeld, HeldUntilTheOutermostHoldEnds) {
    ASSERT_FALSE(stop_signals_blocked());
    {
        StopSignalsHeld outer;
        {
            StopSignalsHeld inner;
            EXPECT_TRUE(stop_signals_blocked());
        }
        EXPECT_TRUE(stop_signals_blocked());
    }
    EXPECT_FALSE(stop_signals_blocked());
    {
        StopSignalsHeld again;
        EXPECT_TRUE(stop_signals_blocked());
    }
    EXPECT_FALSE(stop_signals_blocked());
}

}  // namespace
}  // namespace dorvane
