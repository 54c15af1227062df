// The database check program's premium-table update at a revision date: the revised table replaces the
// one in force only when it holds premiums, the revision date of the data folder's SYSINIT.ini moves only
// after the copy committed, and a refused update changes nothing, records "NG" and ends with its own code.
#include "job_db_fixture.h"

#include "platform/dao/dao_error.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace lm::test
{
namespace
{

const QString kRevisionKey = QStringLiteral("保険料改正日(次回)");

class DbMendPremium : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        // The program's registry section, as the check program finds it through its own settings file.
        registry::SetStoreFile(path(QStringLiteral("config/Lumesta/LMWIN.ini")));
        registry::ClearAll();
        dataDir = path(QStringLiteral("data"));
        QDir().mkpath(dataDir);
        ini::WritePrivateProfileString(QStringLiteral("自賠責関係"), kRevisionKey,
                                       QStringLiteral("2024/06/01"), sysinit());
        ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/K=4")}), 0);
        ASSERT_EQ(result(), QStringLiteral("OK"));
        execute(QStringLiteral("INSERT INTO M保険料 (車種, \"12ヶ月\", 優先度) VALUES ('普通', 100, 1)"));
    }
    void TearDown() override
    {
        registry::SetStoreFile(QString());
        JobDbTest::TearDown();
    }

    int dbMend(const QStringList& args)
    {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/DbMend/DbMend");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    int update(const QStringList& more = {})
    {
        return dbMend(QStringList{QStringLiteral("/保険料テーブル更新")} + more);
    }
    void execute(const QString& sql)
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/保険料.mdb"));
        db->execute(sql);
        db->close();
    }
    // The classes and 12-month premiums of the table in force, in name order.
    QStringList inForce()
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/保険料.mdb"), true);
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT 車種, \"12ヶ月\" FROM M保険料 ORDER BY 車種"));
        QStringList rows;
        for (; !rs.eof(); rs.moveNext())
            rows << rs.value(0).toString() + u'=' + rs.value(1).toString();
        rs.close();
        db->close();
        return rows;
    }
    QString sysinit() const { return dataDir + QStringLiteral("/SYSINIT.ini"); }
    QString revisionDate() const
    {
        return ini::GetPrivateProfileString(QStringLiteral("自賠責関係"), kRevisionKey,
                                            QStringLiteral("(none)"), sysinit());
    }
    static QString result()
    {
        return registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result"));
    }

    QString dataDir, output;
};

TEST_F(DbMendPremium, TheRevisedPremiumsReplaceTheTableInForceAndTheDateMoves)
{
    execute(QStringLiteral("INSERT INTO M保険料新 (車種, \"12ヶ月\", 優先度) VALUES ('普通', 120, 1)"));
    execute(QStringLiteral("INSERT INTO M保険料新 (車種, \"12ヶ月\", 優先度) VALUES ('軽', 90, 2)"));
    ASSERT_EQ(update({QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/i[%1]").arg(dataDir)}), 0)
        << output.toStdString();
    EXPECT_EQ(inForce(), (QStringList{QStringLiteral("普通=120"), QStringLiteral("軽=90")}));
    EXPECT_EQ(revisionDate(), QStringLiteral("0:00:00"));
    EXPECT_EQ(result(), QStringLiteral("OK"));
}

// A revised table that nobody filled, or one that cannot be read, and a data folder that is not known:
// the premiums in force stay, the date stays, "NG" is recorded and the exit code says so.
TEST_F(DbMendPremium, ARefusedUpdateChangesNothingAndRecordsNg)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QStringList args;
    };
    const QStringList folders{QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/i[%1]").arg(dataDir)};
    const QList<Case> cases{
        {"the revised table is empty", [] {}, folders},
        {"no data folder is known",
         [this] {
             execute(
                 QStringLiteral("INSERT INTO M保険料新 (車種, \"12ヶ月\", 優先度) VALUES ('普通', 120, 1)"));
         },
         {QStringLiteral("/r[%1]").arg(dbDir)}},
        {"the data folder does not exist",
         [] {},
         {QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/i[%1]").arg(path(QStringLiteral("無い")))}},
        {"the revised table is missing", [this] { execute(QStringLiteral("DROP TABLE M保険料新")); },
         folders},
    };
    for (const Case& c : cases) {
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result"),
                              QStringLiteral("OK"));
        c.prepare();
        EXPECT_EQ(update(c.args), 3) << c.what << " " << output.toStdString();
        EXPECT_EQ(inForce(), QStringList{QStringLiteral("普通=100")}) << c.what;
        EXPECT_EQ(revisionDate(), QStringLiteral("2024/06/01")) << c.what;
        EXPECT_EQ(result(), QStringLiteral("NG")) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("無い"))));
}

// Started by the program with its switch alone, the folders are the ones the program recorded.
TEST_F(DbMendPremium, WithTheSwitchAloneTheRecordedFoldersAreUsed)
{
    execute(QStringLiteral("INSERT INTO M保険料新 (車種, \"12ヶ月\", 優先度) VALUES ('普通', 120, 1)"));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"), dbDir);
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"), dataDir + u'/');
    ASSERT_EQ(update(), 0) << output.toStdString();
    EXPECT_EQ(inForce(), QStringList{QStringLiteral("普通=120")});
    EXPECT_EQ(revisionDate(), QStringLiteral("0:00:00"));
}

// A premium file made while a class name was unique across every island kind is given the key per island
// kind at the next check: its rows stay, and a class then takes a row in a second island kind.
TEST_F(DbMendPremium, TheCheckGivesAnOlderFileTheClassKeyPerIslandKind)
{
    execute(QStringLiteral("UPDATE M保険料 SET 離島識別 = 0"));
    execute(QStringLiteral("DROP INDEX \"M保険料_一意1\""));
    execute(QStringLiteral("CREATE UNIQUE INDEX \"M保険料_一意1\" ON M保険料 (車種 COLLATE NOCASE)"));
    const QString secondKind =
        QStringLiteral("INSERT INTO M保険料 (車種, \"12ヶ月\", 優先度, 離島識別) VALUES ('普通', 70, 1, 1)");
    EXPECT_THROW(execute(secondKind), dao::DaoError) << "the older key";
    ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/K=4")}), 0)
        << output.toStdString();
    EXPECT_EQ(inForce(), QStringList{QStringLiteral("普通=100")});
    execute(secondKind);
    QStringList both = inForce();
    both.sort();
    EXPECT_EQ(both, (QStringList{QStringLiteral("普通=100"), QStringLiteral("普通=70")}));
    EXPECT_THROW(execute(secondKind), dao::DaoError) << "still one row per class and island kind";
}

} // namespace
} // namespace lm::test
