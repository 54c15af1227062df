#include "store/share_folder.h"

#include "base/messages.h"
#include "platform/dao/share_mount.h"

#include <QDebug>

namespace lm
{

bool ShareFolders_Allowed(const QStringList& folders, const QString& title)
{
    const QString refusal = dao::ShareMount_FirstRefusal(folders);
    if (refusal.isEmpty())
        return true;
    // Logged as well as shown: a workstation that cannot start leaves its reason in the log too.
    qWarning().noquote() << title << ":" << refusal;
    Msg_Critical(refusal, title);
    return false;
}

} // namespace lm
