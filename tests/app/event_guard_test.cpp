// The guard of the event loop: errors thrown by a click handler and by a timer handler of the program's
// application are shown in the standard error box and logged, and the program goes on. The program runs
// as a process of its own (one application object per process), on the offscreen platform.
#include "app/event_guard.h"

#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/write_check.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <stdexcept>

namespace lm::test
{
namespace
{

QString probeProgram()
{
    const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    return (helpers.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                              : helpers) +
           QStringLiteral("/lm_event_guard_probe");
}

TEST(EventGuard, ErrorsLeavingHandlersAreShownAndLoggedAndTheProgramGoesOn)
{
    QProcess p;
    p.start(probeProgram(), {});
    ASSERT_TRUE(p.waitForFinished(60000)) << probeProgram().toStdString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString log = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(
        out.split(u'\n', Qt::SkipEmptyParts),
        (QStringList{QStringLiteral("box 16|ｴﾗｰﾒｯｾｰｼﾞ|ﾃｰﾌﾞﾙ[F車両]が開けません｡"),
                     QStringLiteral("box 16|ｴﾗｰﾒｯｾｰｼﾞ|timer handler failed"), QStringLiteral("went on")}))
        << out.toStdString() << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("QPushButton SSCommand1")) &&
                log.contains(QStringLiteral("ﾃｰﾌﾞﾙ[F車両]が開けません｡")))
        << log.toStdString();
}

TEST(EventGuard, TextOfEachKindOfError)
{
    auto text = [](auto error) { return app::EscapedError_Text(std::make_exception_ptr(error)); };
    EXPECT_EQ(text(DbError::fromResult(DbLocked, QStringLiteral("インデックス"), QStringLiteral("F検査"))),
              QStringLiteral("他の処理で[F検査]が使用されているため開けません｡"));
    EXPECT_EQ(text(dao::DaoError(3024, QStringLiteral("ファイル 'x.mdb' が見つかりません。"))),
              QStringLiteral("ファイル 'x.mdb' が見つかりません。"));
    EXPECT_EQ(text(vb::VbError(6)), QStringLiteral("実行時エラー '6': オーバーフローしました｡"));
    // A refused write that left its handler names the table, not an unexpected error.
    storeState().AccTblName = QStringLiteral("F検査");
    EXPECT_EQ(text(WriteFailed{DbLocked}),
              QStringLiteral("他の処理で[F検査]が使用されているため開けません｡"));
    EXPECT_EQ(text(std::runtime_error("disk full")), QStringLiteral("disk full"));
    EXPECT_EQ(text(42), QStringLiteral("予期しないエラーが発生しました｡"));
}

} // namespace
} // namespace lm::test
