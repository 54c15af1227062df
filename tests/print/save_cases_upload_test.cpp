// The table of save cases of the electronic certificates' upload (tests/support/save_cases.h): the
// requests waiting when the upload file is made are gathered into it, and each of their jobs gets the
// uploaded bit on its board row as stored now. Another workstation changes every column of a job's board
// row and leaves a new request in the waiting folder while the run takes the requests: the row keeps every
// change but the bit, and the new request, which the file does not carry, stays waiting for the next run.
#include "base/files.h"
#include "ocr_upload_fixture.h"
#include "print/ocr_upload.h"
#include "settings/ehoteki_settings.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "support/late_commit.h"
#include "support/save_cases.h"
#include "vehicle/vehicle_id.h"

#include <QDir>

namespace lm::test::upload_save_cases_test
{
namespace
{

using namespace print;

class UploadSaveCasesTest : public OcrUploadFixture
{
protected:
    static QString car(const QString& serial)
    {
        return CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), serial);
    }
    static IndexRec board(const QString& id)
    {
        IndexRec rec;
        rec.車両ID = id;
        int show = 0;
        EXPECT_EQ(Index_Access(0, rec, show), DbOk);
        AllDB_Close();
        return rec;
    }
    void request(const QString& id)
    {
        writeFile(wait(id + QStringLiteral(".csv")), cp932::encode(QStringLiteral("D00,") + id) + "\r\n");
    }

    const QString sent = car(QStringLiteral("1")), later = car(QStringLiteral("2"));
    IndexRec other, laterBefore;

    void open()
    {
        for (const QString& id : {sent, later}) {
            IndexRec rec;
            rec.車両ID = id;
            int show = 0;
            ASSERT_EQ(Index_Access(1, rec, show), DbOk);
        }
        AllDB_Close();
        request(sent);
        laterBefore = board(later);
    }
    // The run, while the other workstation holds the board's lock with its change of the sent job's row;
    // once the upload file is made, it leaves the later request and commits.
    DbResult run()
    {
        const IndexRec before = board(sent);
        other = Row_Perturb(before, JobRow<IndexRec>::fields());
        storeState().workspace.reset();
        dao::Workspace::setBusyTimeoutMs(10000);
        const QString up = settings::eHotekiIni().RequestDir;
        LateCommit late(
            storeState().DataBaseDir + u'/' + dbname::Index + QStringLiteral(".mdb"),
            Row_UpdateStatement(
                QStringLiteral("Fインデックス"), Row_ValuesOf(other, JobRow<IndexRec>::fields()),
                {QStringLiteral("車両ID"), QStringLiteral("レコード"), QStringLiteral("入庫回数")},
                QStringLiteral("レコード = ") + QString::number(before.レコード)),
            [up] { return !QDir(up).entryList({QStringLiteral("UP*.csv")}, QDir::Files).isEmpty(); },
            [this] { request(later); });
        const bool made = OcrUpload_MakeFiles();
        late.join();
        EXPECT_TRUE(late.committed());
        return made ? DbOk : DbNotFound;
    }
    QStringList lost()
    {
        QStringList out;
        const IndexRec now = board(sent);
        for (const QString& c :
             Row_Lost(other, now, JobRow<IndexRec>::fields(), {QStringLiteral("進捗状況2")}))
            out << QStringLiteral("the sent job's ") + c;
        if (now.進捗状況2 != (other.進捗状況2 | kRequestUploadedBit))
            out << QStringLiteral("the sent job's 進捗状況2 is not the other's with the uploaded bit: ") +
                       QString::number(now.進捗状況2, 16);
        if (board(later).進捗状況2 != laterBefore.進捗状況2)
            out << QStringLiteral("the later request's job is marked uploaded, its request not in the file");
        if (!QFile::exists(wait(later + QStringLiteral(".csv"))))
            out << QStringLiteral("the later request left the waiting folder without being uploaded");
        if (QFile::exists(wait(sent + QStringLiteral(".csv"))))
            out << QStringLiteral("the sent request still waits");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "takeRequest",
             .screen = "electronic certificates: the upload file made while another workstation works",
             .open = [this] { open(); },
             .meanwhile = [] {},
             .run = [this](bool) { return run(); },
             .check = [this](bool) { return lost(); },
             .received = true},
        };
    }
};

TEST_F(UploadSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

// Another workstation rewrites a request after the run read it and before its move (once the upload file
// is made, while the run waits for the board's lock to mark the job): the upload file carries the request
// as read, the aggregated folder keeps that one, and the rewritten request waits for the next file; the
// clerk is told which.
TEST_F(UploadSaveCasesTest, ARequestRewrittenAfterTheRunReadItWaitsForTheNextFile)
{
    open();
    const QString file = wait(sent + QStringLiteral(".csv"));
    const QByteArray asRead = readFile(file);
    const QByteArray rewritten =
        cp932::encode(QStringLiteral("D00,") + sent + QStringLiteral(",書き換え後")) + "\r\n";
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    const QString up = settings::eHotekiIni().RequestDir;
    LateCommit late(
        storeState().DataBaseDir + u'/' + dbname::Index + QStringLiteral(".mdb"),
        QStringLiteral("UPDATE Fインデックス SET 進捗状況1 = 進捗状況1"),
        [up] { return !QDir(up).entryList({QStringLiteral("UP*.csv")}, QDir::Files).isEmpty(); },
        [&] { ASSERT_TRUE(File_SaveExchange(file, rewritten)); });
    ASSERT_TRUE(OcrUpload_MakeFiles());
    late.join();
    ASSERT_TRUE(late.committed());

    const QStringList lines =
        cp932::decode(readFile(upload(QStringLiteral("UP20240603100000.csv")))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("D00,") + sent);
    EXPECT_EQ(readFile(aggregated(sent + QStringLiteral(".csv"))), asRead)
        << "the aggregated request is not the one the upload file carries";
    EXPECT_EQ(readFile(file), rewritten) << "the rewritten request does not wait for the next file";
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("要求ファイル『") + sent +
                                              QStringLiteral(".csv』は読み込んだ後に書き換えられた")))
        << prompter.last().text.toStdString();
}

} // namespace
} // namespace lm::test::upload_save_cases_test
