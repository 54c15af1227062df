#pragma once
// The stand-in outside program of the tests (tests/helpers/fake_program.cpp) and copies of it under
// the names the program looks for, so a test can start, find and stop "DbMend" for real.

#include <QString>
#include <QStringList>
#include <optional>

namespace lm::test
{

// Path of lm_fake_program: from LM_TEST_HELPER_DIR (set by CTest), else beside the test executable.
QString fakeProgramPath();

// Copies lm_fake_program into `folder` as `name` (executable) and returns the copy's path.
QString copyFakeProgram(const QString& folder, const QString& name);

// The arguments a copy started with anything but its own commands recorded beside itself, waiting for
// them at most `timeoutMs` (the program runs detached); nothing when it never wrote them.
std::optional<QStringList> recordedArguments(const QString& programPath, int timeoutMs = 20000);

} // namespace lm::test
