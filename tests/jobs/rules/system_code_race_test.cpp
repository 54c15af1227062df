// Two workstations registering new vehicles without a model designation at the same moment: both loads
// propose the same next system code, and the registrations still end with distinct codes.

#include "jobs/intake/intake_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace lm::test
{
namespace
{

// Each workstation is a helper process of its own, so the two share the database folder and the
// barrier folder on disk but no memory. The barrier folder carries their ready files and the
// test's go file.
class SystemCodeRaceTest : public IntakeTest
{
protected:
    static QString program()
    {
        // An unset or empty LM_TEST_HELPER_DIR falls back to the helpers folder beside the test
        // executable.
        const QByteArray dir = qgetenv("LM_TEST_HELPER_DIR");
        const QString base = dir.isEmpty()
                                 ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                                 : QString::fromLocal8Bit(dir);
        return base + QStringLiteral("/lm_intake_register");
    }
    std::unique_ptr<QProcess> start(const QString& serial)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each process gets its own temporary folder, such as tmp-1111, so files of the same name
        // there cannot collide.
        const QString tmp = path(QStringLiteral("tmp-") + serial);
        QDir().mkpath(tmp);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        p->setProcessEnvironment(env);
        p->start(program(), {dbDir, serial, barrier});
        // ASSERT_TRUE cannot stand here because it returns void from a function that returns a
        // value. A helper that does not start is recorded as a failure and the test goes on.
        EXPECT_TRUE(p->waitForStarted(30000)) << program().toStdString();
        return p;
    }
    QString barrier;
};

TEST_F(SystemCodeRaceTest, TwoWorkstationsGetDistinctCodes)
{
    AllDB_Close();
    storeState().reset();
    barrier = path(QStringLiteral("barrier"));
    QDir().mkpath(barrier);
    auto a = start(QStringLiteral("1111"));
    auto b = start(QStringLiteral("2222"));
    // Both have loaded (and so proposed a code) before either registers.
    QDeadlineTimer deadline(60000);
    // The state checks end the wait once a helper exits while a ready file is still missing,
    // instead of sitting out the 60 seconds.
    while (!(QFile::exists(barrier + QStringLiteral("/1111.ready")) &&
             QFile::exists(barrier + QStringLiteral("/2222.ready")))) {
        ASSERT_FALSE(deadline.hasExpired());
        ASSERT_NE(a->state(), QProcess::NotRunning) << a->readAllStandardError().toStdString();
        ASSERT_NE(b->state(), QProcess::NotRunning) << b->readAllStandardError().toStdString();
        QThread::msleep(10);
    }
    QFile go(barrier + QStringLiteral("/go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    const QString codeA = QString::fromUtf8(a->readAllStandardOutput()).trimmed();
    const QString codeB = QString::fromUtf8(b->readAllStandardOutput()).trimmed();
    EXPECT_NE(codeA, codeB);
    QStringList codes{codeA, codeB};
    // Either process may win 90000-1000, so the codes are sorted before the comparison.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("90000-1000"), QStringLiteral("90000-1001")}));
}

} // namespace
} // namespace lm::test
