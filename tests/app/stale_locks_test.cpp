// Lock files of the database folders removed at start and at exit: a lock file that a program holds
// stays, also while its slot is taken but its name not yet written.
#include "app/flows/startup.h"

#include "platform/dao/lock_file.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace lm::test
{
namespace
{

class StaleLocks : public TestEnv
{
protected:
    static QString holderProgram()
    {
        const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
        return (helpers.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                                  : helpers) +
               QStringLiteral("/lm_store_stress");
    }
    // Another program holding slot 0 of a lock file, with or without its name written; returned once it
    // holds it.
    std::unique_ptr<QProcess> holdSlot(const QString& lockPath, bool named)
    {
        auto p = std::make_unique<QProcess>();
        p->start(holderProgram(),
                 {QStringLiteral("hold-slot"), path(QStringLiteral("db")), QStringLiteral("PC07"), lockPath,
                  named ? QStringLiteral("1") : QStringLiteral("0")});
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("held") && !deadline.hasExpired() && p->state() != QProcess::NotRunning) {
            p->waitForReadyRead(100);
            out += p->readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("held")) << p->readAllStandardError().toStdString();
        return p;
    }
    static void release(QProcess& p)
    {
        p.write("\n");
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
    }
};

TEST_F(StaleLocks, OnlyLockFilesNoProgramHoldsAreRemoved)
{
    const QString db = path(QStringLiteral("db"));
    QDir().mkpath(db + QStringLiteral("/車種"));
    QDir().mkpath(db + QStringLiteral("/住所"));
    // A computer that crashed left its entry behind; nobody holds it.
    QByteArray stale(dao::kLockEntrySize, '\0');
    stale.replace(0, 4, "PC09");
    writeFile(db + QStringLiteral("/作業データ.ldb"), stale);
    writeFile(db + QStringLiteral("/住所/東京都.ldb"), stale);
    // Programs holding a slot: one with its name written, one that has not written it yet.
    auto named = holdSlot(db + QStringLiteral("/部品データ.ldb"), true);
    auto unnamed = holdSlot(db + QStringLiteral("/車種/トヨタ.ldb"), false);

    const QStringList deleted = app::LockFiles_DeleteStale(db);
    EXPECT_EQ(deleted.size(), 2) << deleted.join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("/作業データ.ldb")));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("/住所/東京都.ldb")));
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("/部品データ.ldb")));
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("/車種/トヨタ.ldb")));

    // Once the programs have let go, the next clean-up removes them too.
    release(*named);
    release(*unnamed);
    EXPECT_EQ(app::LockFiles_DeleteStale(db).size(), 2);
    EXPECT_TRUE(QDir(db).entryList({QStringLiteral("*.ldb")}, QDir::Files).isEmpty());
}

} // namespace
} // namespace lm::test
