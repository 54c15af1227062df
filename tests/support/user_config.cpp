/*
 * Points XDG_CONFIG_HOME at a temporary folder that is deleted with the object.
 */
#include "support/user_config.h"

#include <QtGlobal>

namespace lm::test
{

IsolatedUserConfig::IsolatedUserConfig()
{
    if (dir_.isValid())
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

} // namespace lm::test
