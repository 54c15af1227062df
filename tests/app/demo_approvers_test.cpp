// The demo installation's sample approvers of the electronic certificate: installed on a desktop without
// a keychain service, the sample filler names the missing keychain and leaves the note that the
// certificate screen reads.
#include "app_fixture.h"
#include "settings/ehoteki_samples.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace lm::test
{
namespace
{

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

ToolRun runTool(const QString& tool, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(buildDir() + QStringLiteral("/tools/") + tool + u'/' + tool, args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(DemoApprovers, WithoutAKeychainTheInstallationSaysSoAndLeavesTheNote)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString db = tmp.filePath(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(db));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    const QStringList folder{QStringLiteral("/r[%1]").arg(db)};
    ASSERT_EQ(runTool(QStringLiteral("DbMend"), folder + QStringList{QStringLiteral("/K=1")}, env).exitCode,
              0);

    // No session bus, so no keychain service.
    QProcessEnvironment noBus = env;
    noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 QStringLiteral("unix:path=") + tmp.filePath(QStringLiteral("no-bus")));
    const ToolRun without = runTool(QStringLiteral("MasterSample"), folder, noBus);
    EXPECT_EQ(without.exitCode, 0) << without.errors.toStdString();
    EXPECT_TRUE(without.errors.contains(QStringLiteral("no keychain"))) << without.errors.toStdString();
    EXPECT_TRUE(settings::EHotekiSamples_Missing(db));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("/eHoteki/eHoteki.ini")))
        << "no approvers without passwords";
}

} // namespace
} // namespace lm::test
