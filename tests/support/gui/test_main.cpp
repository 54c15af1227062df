// Test entry point of the screen, control and print tests: a QApplication on the offscreen platform,
// so widgets, fonts and printing work in every test.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/user_config.h"

namespace
{

// A test that ends the program (closing the main window asks the application to exit) leaves that exit
// pending, as no application loop runs in a test: every later modal dialog and nested wait of the same
// process would return at once. After each test the application's loop runs for a moment and ends, as
// a real run's end does, which clears it; what the test left to delete later goes with it.
class PendingExitCleared : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const lm::test::IsolatedUserConfig userConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingExitCleared);
    return RUN_ALL_TESTS();
}
