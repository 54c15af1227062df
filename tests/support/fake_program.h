#pragma once
// The stand-in outside program of the tests (tests/helpers/fake_program.cpp) and copies of it under
// the names the program looks for, so a test can start, find and stop "DbMend" for real.

#include <QString>

namespace lm::test
{

// Path of lm_fake_program: from LM_TEST_HELPER_DIR (set by CTest), else beside the test executable.
QString fakeProgramPath();

// Copies lm_fake_program into `folder` as `name` (executable) and returns the copy's path.
QString copyFakeProgram(const QString& folder, const QString& name);

} // namespace lm::test
