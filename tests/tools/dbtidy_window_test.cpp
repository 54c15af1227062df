// The optimisation at exit in its window: each database shows as it is handled while the bar counts the
// steps up to their number, a run that handled every database closes its window, and one that could not
// handle a database keeps the window open with the report naming it until the clerk closes it.
#include "platform/codepage/codepage.h"
#include "support/test_env.h"
#include "tidy_window.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

class DbTidyWindowTest : public TestEnv
{
protected:
    // A real SQLite database with one table of rows, at `name` in the database folder.
    void addDatabase(const QString& name)
    {
        const QString connection = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(dbDir() + u'/' + name);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES ('a')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    QString dbDir() const { return path(QStringLiteral("db")); }
    dbtidy::Plan plan() const
    {
        QDir().mkpath(dbDir());
        return dbtidy::Plan_FromArgs({QStringLiteral("/shell"), QStringLiteral("/all")}, dbDir(),
                                     path(QStringLiteral("data")));
    }
    // What the window shows at each step: the bar's value and the step's line.
    struct Seen {
        int value;
        QString line;
        bool visible;
    };
    void watch(dbtidy::TidyWindow& w)
    {
        seen.clear();
        QObject::connect(w.progressBar(), &QProgressBar::valueChanged, w.progressBar(), [this, &w](int v) {
            seen.push_back({v, w.stepLabel()->text(), w.isVisible()});
        });
    }
    QVector<Seen> seen;
};

TEST_F(DbTidyWindowTest, EachDatabaseShowsWhileTheBarCountsAndAWholeRunClosesTheWindow)
{
    QDir().mkpath(dbDir());
    addDatabase(QStringLiteral("LMデータ.mdb"));
    addDatabase(QStringLiteral("各種マスター.mdb"));
    dbtidy::TidyWindow w(plan());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("データベース最適化"));
    EXPECT_EQ(w.progressBar()->maximum(), 2);
    watch(w);
    dbtidy::Report report;
    EXPECT_TRUE(w.run(report));
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0].value, 1);
    EXPECT_TRUE(seen[0].visible) << "the window is up while the work runs";
    EXPECT_EQ(seen[0].line, QStringLiteral("最適化しています｡  LMデータ.mdb"));
    EXPECT_EQ(seen[1].value, 2);
    EXPECT_EQ(seen[1].line, QStringLiteral("最適化しています｡  各種マスター.mdb"));
    EXPECT_EQ(report.done.size(), 2);
    EXPECT_FALSE(w.isVisible()) << "a run that handled everything closes its window";
}

TEST_F(DbTidyWindowTest, ADatabaseThatCouldNotBeHandledKeepsTheWindowWithTheReport)
{
    QDir().mkpath(dbDir());
    addDatabase(QStringLiteral("LMデータ.mdb"));
    writeFile(dbDir() + QStringLiteral("/壊れた.mdb"), QByteArray(4096, 'x'));
    // A backup folder adds a step per database.
    writeFile(
        path(QStringLiteral("data/BACKUP.LOG")),
        cp932::encode(QStringLiteral("[ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ]\r\nBackPath=%1\r\n").arg(path(QStringLiteral("back")))));
    const dbtidy::Plan p = plan();
    EXPECT_EQ(dbtidy::Plan_Steps(p), 4);
    dbtidy::TidyWindow w(p);
    watch(w);
    dbtidy::Report report;
    EXPECT_FALSE(w.run(report));
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[2].line.startsWith(QStringLiteral("バックアップしています｡")))
        << seen[2].line.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.progressBar()->value(), 4);
    EXPECT_TRUE(w.reportView()->isVisible());
    // The database left out heads the report.
    EXPECT_TRUE(
        w.reportView()->toPlainText().startsWith(QStringLiteral("DbTidy: 処理できませんでした: 壊れた.mdb")))
        << w.reportView()->toPlainText().toStdString();
    ASSERT_TRUE(w.closeButton()->isEnabled());
    w.closeButton()->click();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace lm::test
