// Test entry point of the screen, control and print tests: a QApplication on the offscreen platform,
// so widgets, fonts and printing work in every test.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/user_config.h"

int main(int argc, char** argv)
{
    const lm::test::IsolatedUserConfig userConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
