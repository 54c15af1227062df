/*
 * Runs the DbMend program as a separate process on folders of its own and checks the exit code and
 * the database files it leaves. A test runs it once to create the files, changes something through
 * dao, and runs it again to see what is repaired and what is kept. The two sides share nothing but
 * the folder given in the /r[...] argument.
 */
#include "job_db_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace lm::test
{
namespace
{

class DbMendTest : public JobDbTest
{
protected:
    struct Run {
        int exitCode = -1;
        QString out;
    };
    // Finds the program relative to the folder of the test binary, so both have to stay in the
    // same build tree. The arguments go over as a list without a shell, which keeps a folder such
    // as "共有 DB" in one piece. A crash is returned as -1, apart from the program's own exit codes.
    static Run dbMend(const QStringList& args)
    {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/DbMend/DbMend");
        EXPECT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }
};

TEST_F(DbMendTest, CreatesWhatIsMissingAndKeepsData)
{
    const QString folder = path(QStringLiteral("共有 DB"));
    QDir().mkpath(folder);
    const Run first = dbMend({QStringLiteral("/r[%1]").arg(folder)});
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
    // Compares in both directions: an ordinary database has to exist, and one marked onRequest
    // must not.
    for (const auto& decl : schema::jobDatabases())
        EXPECT_EQ(!decl.onRequest, QFileInfo::exists(folder + u'/' + decl.name + QStringLiteral(".mdb")))
            << decl.name.toStdString();

    {
        auto db = dao::Database::open(folder + QStringLiteral("/インデックス.mdb"));
        db->execute(
            QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES ('1234品川500さ', 1)"));
    }
    // One file is missing while another holds a new row, so the second run has to create the first
    // without starting the second afresh.
    QFile::remove(folder + QStringLiteral("/作業データ.mdb"));
    const Run second = dbMend({QStringLiteral("/r[%1]").arg(folder)});
    ASSERT_EQ(second.exitCode, 0) << second.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/作業データ.mdb")));
    auto db = dao::Database::open(folder + QStringLiteral("/インデックス.mdb"), true);
    EXPECT_EQ(db->openRecordset(QStringLiteral("Fインデックス")).recordCount(), 1);
    db->close();

    // Run again: nothing changes, byte for byte.
    const QByteArray before = folderDigest(folder);
    ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(folder)}).exitCode, 0);
    EXPECT_EQ(folderDigest(folder), before);
}

TEST_F(DbMendTest, OlderFamilyDatabaseOnlyWithItsSwitch)
{
    const QString folder = path(QStringLiteral("db"));
    QDir().mkpath(folder);
    const QString older = folder + QStringLiteral("/LM7y0データ.mdb");
    ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(folder)}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(older));
    ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(folder), QStringLiteral("/7y0")}).exitCode, 0);
    auto db = dao::Database::open(older, true);
    EXPECT_TRUE(db->hasTable(QStringLiteral("Fサービス")));
    EXPECT_TRUE(db->hasTable(QStringLiteral("F後日整備")));
    db->close();
}

// The two failures have their own codes: 2 when no folder is given, 1 when the given folder does
// not exist.
TEST_F(DbMendTest, WithoutAUsableFolderItFails)
{
    EXPECT_EQ(dbMend({}).exitCode, 2);
    EXPECT_EQ(dbMend({QStringLiteral("/r[%1]").arg(path(QStringLiteral("無い")))}).exitCode, 1);
}

// A job database of an older version, whose key index compares as written, gets an index that compares
// without regard to case: the accessor then finds a key typed in another case, through the index.
TEST_F(DbMendTest, OlderKeyIndexesAreRebuiltWithoutRegardToCase)
{
    const QString folder = path(QStringLiteral("old"));
    QDir().mkpath(folder);
    ASSERT_EQ(dbMend({QStringLiteral("/r[%1]").arg(folder)}).exitCode, 0);
    const QString file = folder + QStringLiteral("/各種データ.mdb");
    {
        auto db = dao::Database::open(file);
        // Puts the older index back under the same name, so the program can notice it only by how
        // it compares. The row goes in before the run and has to survive the rebuild.
        db->execute(QStringLiteral("DROP INDEX \"F顧客_一意1\""));
        db->execute(QStringLiteral("CREATE UNIQUE INDEX \"F顧客_一意1\" ON F顧客 (車両ID COLLATE BINARY)"));
        db->execute(QStringLiteral("INSERT INTO F顧客 (車両ID, 使用者) VALUES ('1234品川500AB', '山田')"));
        db->close();
    }
    // Opens the file anew at each call, so it reads what the other process wrote. key = 1 leaves
    // out the extra rowid entry that SQLite lists for an index, and the first row is then 車両ID.
    auto collation = [&] {
        auto db = dao::Database::open(file, true);
        auto rs =
            db->openQuery(QStringLiteral("SELECT coll FROM pragma_index_xinfo('F顧客_一意1') WHERE key = 1"));
        const QString c = rs.eof() ? QString() : rs.value(0).toString();
        rs.close();
        db->close();
        return c;
    };
    // Confirms the starting state; without it, NOCASE after the run would not show that anything
    // was rebuilt.
    ASSERT_EQ(collation(), QStringLiteral("BINARY"));

    const Run run = dbMend({QStringLiteral("/r[%1]").arg(folder)});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(collation(), QStringLiteral("NOCASE"));
    auto db = dao::Database::open(file, true);
    auto rs = db->openRecordset(QStringLiteral("F顧客"));
    // Stored as 1234品川500AB and searched as 1234品川500ab, so an exact comparison would miss the
    // row.
    EXPECT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("1234品川500ab")));
    EXPECT_EQ(rs.value(QStringLiteral("使用者")).toString(), QStringLiteral("山田"));
    rs.close();
    db->close();
}

} // namespace
} // namespace lm::test
