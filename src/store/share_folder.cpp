#include "store/share_folder.h"

#include "base/messages.h"
#include "platform/dao/share_mount.h"

namespace lm
{

bool ShareFolders_Allowed(const QStringList& folders, const QString& title)
{
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString refusal = dao::ShareMount_Refusal(folder);
        if (!refusal.isEmpty()) {
            Msg_Critical(refusal, title);
            return false;
        }
    }
    return true;
}

} // namespace lm
