#include "store/db_wait.h"

#include "base/messages.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/lock_wait.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "store/job_db.h"

#include <QFileInfo>

namespace lm
{

QString ComputerName_Get()
{
    return env::computerName();
}

QString Db_CompletePath(const QString& path)
{
    QString full = path;
    if (!full.endsWith(QLatin1String(".mdb")))
        full += QStringLiteral(".mdb");
    const QString dir = storeState().DataBaseDir;
    if (!full.contains(dir))
        full = dir + QLatin1Char('/') + full;
    return full;
}

int Db_WaitUnlocked(const QString& path)
{
    const QString full = Db_CompletePath(path);
    // Only the extension changes: a folder whose name holds ".mdb" stays as it is.
    const QString lockPath = full.left(full.size() - 4) + QStringLiteral(".ldb");
    const QString fileName = QFileInfo(full).fileName();
    for (;;) {
        const QString holders = LockHolders_Text(lockPath);
        if (holders.isEmpty())
            return -1;
        const QString text = QStringLiteral("データベース『") + fileName + QStringLiteral("』は") +
                             QStringLiteral("下記の端末が処理中のため開けません｡") + QStringLiteral("\r\n") +
                             holders + QStringLiteral("\r\n") +
                             QStringLiteral("このメッセージは処理を続行できる状態になれば自動的に消えます｡") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("しばらく待っても消えない場合は中止をクリックして下さい｡");
        const int answer = Msg_Custom(text, QStringLiteral("データベース書き込み待機"), IconInformation, 1,
                                      std::nullopt, true, QStringLiteral("再試行:中止:"), lockPath);
        if (answer == 2)
            return 0;
        if (!QFileInfo::exists(lockPath))
            return -1;
    }
}

void Db_LockWaitInstall()
{
    dao::LockWait_Install([](const QString& held, const std::function<bool()>& free) {
        const QString text =
            QStringLiteral("下記のデータベースを他の端末が使用中のため書き込みを待っています｡") +
            QStringLiteral("\r\n") + held + QStringLiteral("\r\n") +
            QStringLiteral("このメッセージは書き込みができる状態になれば自動的に消えます｡") +
            QStringLiteral("\r\n") +
            QStringLiteral("しばらく待っても消えない場合は中止をクリックして下さい｡");
        return Msg_CustomUntil(text, QStringLiteral("データベース書き込み待機"), IconInformation, 1,
                               QStringLiteral("再試行:中止:"), free) != 2;
    });
}

} // namespace lm
