// Test entry point of the tests below the screens: a QCoreApplication, so timers, event loops and
// processes work without any window system.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/user_config.h"

int main(int argc, char** argv)
{
    const lm::test::IsolatedUserConfig userConfig;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
