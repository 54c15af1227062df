#pragma once
// Shared pieces of the message-box tests: waiting for a box to come on screen, and a fixture that sends
// every message request to the real widgets.

#include "controls/widget_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace lm::test
{

// Runs `step` on the first visible top-level window of type Box once it is on screen and active, so keys
// sent to its focused control reach it (checked every 20 ms; a box that is shown but not made active within
// five seconds gets the step all the same, so a slow machine fails the test rather than leaving it waiting).
template <typename Box> void whenBoxShows(std::function<void(Box*)> step, int waited = 0)
{
    QTimer::singleShot(20, [step, waited] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<Box*>(w);
                box && box->isVisible() && (box->isActiveWindow() || waited >= 250)) {
                step(box);
                return;
            }
        }
        whenBoxShows<Box>(step, waited + 1);
    });
}

// TestEnv whose message requests go to a WidgetPrompter for the length of each test.
class WidgetPrompterEnv : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&widgets);
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    WidgetPrompter widgets;
};

} // namespace lm::test
