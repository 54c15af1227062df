#include "store/share_folder.h"

#include "base/messages.h"
#include "platform/dao/share_mount.h"

#include <QDebug>

namespace lm
{

bool ShareFolders_Allowed(const QStringList& folders, const QString& title)
{
    // One reading of the mount table answers for every folder, refusal and notices alike.
    const auto [refusal, notice] = dao::ShareMount_Answer(folders);
    if (!refusal.isEmpty()) {
        // Logged as well as shown: a workstation that cannot start leaves its reason in the log too.
        qWarning().noquote() << title << ":" << refusal;
        Msg_Critical(refusal, title);
        return false;
    }
    // A mount of a type this program does not know is used, and the clerk is told so (under a title of its
    // own: what goes on is not refused).
    if (!notice.isEmpty())
        Msg_Exclamation(notice, QStringLiteral("共有フォルダーの接続"));
    return true;
}

} // namespace lm
