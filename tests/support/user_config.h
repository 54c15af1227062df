#pragma once
// The user's configuration folder (where the registry section lives when a test names no file of its own)
// moved to a temporary folder for a whole test run: no test reads or writes the user's own settings, and
// programs a test starts inherit the same folder.

#include <QTemporaryDir>

namespace lm::test
{

class IsolatedUserConfig
{
public:
    IsolatedUserConfig();

private:
    QTemporaryDir dir_;
};

} // namespace lm::test
