// Test entry point of the rule tests beneath the screens: a QGuiApplication on the offscreen platform, so
// fonts and printing work while no widget library is linked (a widget header does not even compile here).
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/user_config.h"

int main(int argc, char** argv)
{
    const lm::test::IsolatedUserConfig userConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
