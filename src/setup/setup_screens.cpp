/*
 * Registers the three settings forms under their string names, each with a factory that creates a
 * new form whenever it is called.
 */
#include "setup/setup_screens.h"

#include "setup/CodeDefForm.h"
#include "setup/MeasIniForm1.h"
#include "setup/MeasIniForm2.h"

namespace lm::setup
{

void registerScreens()
{
    Screen_Register(QStringLiteral("MeasIniForm1"), [] { return new MeasIniForm1; });
    Screen_Register(QStringLiteral("MeasIniForm2"), [] { return new MeasIniForm2; });
    Screen_Register(QStringLiteral("CodeDefForm"), [] { return new CodeDefForm; });
}

} // namespace lm::setup
