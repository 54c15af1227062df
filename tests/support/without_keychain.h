#pragma once
// A test body run where the system has no keychain: in a fresh process of the test program (GoogleTest
// re-executes it) whose session bus is gone, so the keychain answers "unavailable" there, and the missing
// bus and the keychain's one-time warning touch no other test of the same process. The test fails when a
// check of the body failed.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace lm::test
{

inline void runWithoutAKeychain(const std::function<void()>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The body's failures are printed on standard output: sent to the error output, which the death
            // test shows, they say what failed.
            ::dup2(2, 1);
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
            body();
            std::fflush(nullptr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace lm::test
