#include "app/startup.h"

#include <QDir>

#include "base/run_state.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "settings/settings_load.h"
#include "store/job_db.h"

namespace lm::app
{

std::optional<int> StartUp_Prepare(const QStringList& arguments, const QString& programDir)
{
    runState().StartingUp = true;
    print::installLayoutHooks();

    // Without its database and data folders the program cannot start; Path_Set has said why.
    if (settings::Path_Set(settings::PathSetInput{arguments, programDir}) != settings::PathSetResult::Ok) {
        runState().StartingUp = false;
        return 1;
    }
    // The data store sits above the settings layer: hand it the folder and the tally switch.
    storeState().DataBaseDir = QDir::cleanPath(settings::paths().DataBaseDir);
    storeState().JuryoTallyOn = settings::paths().JuryoTallyOn;
    settings::loadSettingsBeforeDatabaseCheck();
    settings::loadSettingsAfterDatabaseCheck();
    runState().StartingUp = false;
    return std::nullopt;
}

} // namespace lm::app
