// The run state of the base layer starts every test afresh, with this computer named PC01 (the tests of
// the platform layer have no run state and do not link this).
#include "base/messages.h"
#include "base/run_state.h"
#include "support/test_env.h"

namespace lm::test
{
namespace
{

const bool registered = [] {
    TestEnv::addSetUp([] {
        runState().reset();
        runState().TerminalName = QStringLiteral("PC01");
        Msg_ForgetAnswers();
    });
    TestEnv::addTearDown([] { runState().reset(); });
    return true;
}();

} // namespace
} // namespace lm::test
