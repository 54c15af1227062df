#include "store/share_folder.h"

#include "base/messages.h"
#include "platform/dao/share_mount.h"

namespace lm
{

bool ShareFolders_Allowed(const QStringList& folders, const QString& title)
{
    const QString refusal = dao::ShareMount_FirstRefusal(folders);
    if (refusal.isEmpty())
        return true;
    Msg_Critical(refusal, title);
    return false;
}

} // namespace lm
