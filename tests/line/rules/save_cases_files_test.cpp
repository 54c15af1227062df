// The table of save cases of the line's exchange files and of a cancellation received from the line
// (tests/support/save_cases.h). The reservation file, the held reservation of a board row and the
// side-slip diagnosis file are this workstation's files for the line, made whole: written again, each holds
// that write alone; refused, none of the earlier ones stays to stand for the job, and the clerk is told. A
// cancellation read from the line's folder while another workstation commits its change of the board row
// clears the reservation's marks alone.
#include "line/line_fixture.h"

#include "line/line_files.h"
#include "line/line_reserve.h"
#include "platform/registry/registry.h"
#include "print/marks.h"
#include "support/late_commit.h"
#include "support/pty_peer.h"
#include "support/save_cases.h"

namespace lm::test::line_files_save_cases_test
{
namespace
{

using namespace line;

const QString Car = QStringLiteral("品川　　 300 さ 1234");
const QString ReservedNo = QStringLiteral("3001234007");

class LineFilesSaveCasesTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(Car, 7);
    }
    void TearDown() override
    {
        link.transport().closeAll();
        LineTest::TearDown();
    }

    // ---- the diagnosis file ----
    QString diagnosisFile() const { return oa() + ReservedNo + QStringLiteral(".ini"); }
    bool writeDiagnosis(const QString& user)
    {
        LineDirs_Set(0);
        LineJob job = LineJob_Read(Car, true);
        LineJob_Model(job);
        job.customer.使用者 = user;
        AllDB_Close();
        return LineReserveIni_Write(link.ports().codeLists, job.index, job.customer, job.vehicle, job.model,
                                    QStringLiteral(".ini"), settings::mesIni(0));
    }
    void openDiagnosis()
    {
        prompter.asked.clear();
        QFile::remove(diagnosisFile());
        ASSERT_TRUE(writeDiagnosis(QStringLiteral("見本　花子")));
        ASSERT_TRUE(QFile::exists(diagnosisFile()));
    }
    QStringList diagnosisHolds(const QString& user)
    {
        const QString now =
            ini::GetPrivateProfileString(QStringLiteral("車両情報"), QStringLiteral("お客様名"),
                                         QStringLiteral("(absent)"), diagnosisFile());
        return now == user ? QStringList() : QStringList{QStringLiteral("お客様名=") + now};
    }
    // A refusal leaves no file and says so.
    QStringList goneAndTold(const QStringList& files, const QString& told)
    {
        QStringList out;
        for (const QString& f : files)
            if (QFile::exists(f))
                out << QFileInfo(f).fileName() + QStringLiteral(" of the earlier write stands");
        if (prompter.asked.isEmpty() || !prompter.last().text.contains(told))
            out << QStringLiteral("the refusal is not told with what became of the earlier file: ") +
                       (prompter.asked.isEmpty() ? QString() : prompter.last().text);
        return out;
    }

    // ---- the reservation files ----
    LineJob job()
    {
        LineJob j = LineJob_Read(Car, true);
        LineJob_Model(j);
        AllDB_Close();
        return j;
    }
    // The reservation of the job on line 1: every item, body class 0; `speedCode` the car model's
    // speed-detection code (5 has no measuring-order column: the frame is refused).
    bool transfer(int speedCode)
    {
        LineDirs_Set(0);
        LineJob j = job();
        j.model.・速度検出 = int16_t(speedCode);
        ReserveInput in;
        in.fromMenu = true;
        in.inspectionKind = 1;
        in.items = Reserve_AllItems();
        return Reserve_Transfer(link, 0, j, in, true);
    }
    QString heldFile() const { return oa() + QStringLiteral("R007.bin"); }
    // A serial line on a pseudo-terminal that acknowledges every frame, and the row's reservation held
    // earlier (the board row's previous vehicle's).
    PtyPeer peer;
    void openSent()
    {
        setLine(0, 0);
        ASSERT_TRUE(peer.isValid());
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice1"), peer.device());
        peer.setScript([](const QByteArray&) { return QList<QByteArray>{QByteArray("\x06\x00\x00", 3)}; });
        QString error;
        ASSERT_TRUE(link.transport().open(0, 1, true, &error)) << error.toStdString();
        writeFile(heldFile(), QByteArray(255, '\x01'));
    }
    QString reserveFile() const { return oa() + ReservedNo; }
    // The board row's marks of the earlier reservation, as its caller writes them once it is handed over.
    void markReserved()
    {
        Reserve_MarksWrite(Car,
                           [](IndexRec& rec) { Reserve_Marks(rec, print::prog1::CompReserved2, 0, true); });
    }
    // A refusal that took the earlier reservation's file away leaves no mark of it on the board row.
    QStringList marksGone()
    {
        const IndexRec now = indexOf(Car);
        if ((uint32_t(now.進捗状況1) & print::prog1::LineReservations) != 0 ||
            (uint32_t(now.進捗状況2) & print::prog2::SideSlipDiagnosis) != 0)
            return {QStringLiteral("the board row still shows the reservation whose file went")};
        return {};
    }
    void openHeld()
    {
        setLine(0, 0, 5);
        prompter.asked.clear();
        ASSERT_TRUE(transfer(0));
        ASSERT_EQ(readFile(heldFile()).size(), 255);
        markReserved();
    }
    void openNetworked()
    {
        setLine(1, 0);
        prompter.asked.clear();
        // The files of the job's earlier reservation: the three frames and the diagnosis file.
        ASSERT_TRUE(transfer(0));
        ASSERT_EQ(readFile(reserveFile()).size(), 765);
        ASSERT_TRUE(writeDiagnosis(QStringLiteral("見本　花子")));
        writeFile(reserveFile(), QByteArray(765, '\0'));
        markReserved();
    }
    QStringList reservationIsThisOne()
    {
        const QByteArray f = readFile(reserveFile());
        if (f.size() != 765 || uint8_t(f[3]) != 1 || uint8_t(f[255 + 3]) != 9 ||
            LineFrame(f.mid(510)).at(39) == 0)
            return {QStringLiteral("the reservation file is not this reservation's three frames, whole")};
        return {};
    }

    // ---- a cancellation received ----
    IndexRec other; // the board row as the second writer left it
    static QStringList words()
    {
        return {QStringLiteral("進捗状況1"), QStringLiteral("進捗状況2"), QStringLiteral("汎用フラグ1")};
    }
    void openCancel()
    {
        setLine(1, 0);
        ASSERT_TRUE(MeasReserve_Start(link, Car, true, true));
        ASSERT_NE(uint32_t(indexOf(Car).進捗状況1) & print::prog1::LineReservations, 0u);
        writeFile(fa() + QStringLiteral("CANCEL"), cancelListFrame(Car).bytes());
    }
    // The second writer's statement: every column of the board row but its keys changed, and a bit beside
    // the reservation's in each of the packed words.
    QString boardChange()
    {
        other = Row_Perturb(indexOf(Car), JobRow<IndexRec>::fields(), words());
        other.進捗状況1 = int32_t(uint32_t(other.進捗状況1) | print::prog1::BookVehicle);
        other.進捗状況2 = int32_t(uint32_t(other.進捗状況2) | 0x100000);
        other.汎用フラグ1 = int32_t(uint32_t(other.汎用フラグ1) | 0x1000);
        return Row_UpdateStatement(
            QStringLiteral("Fインデックス"), Row_ValuesOf(other, JobRow<IndexRec>::fields()),
            {QStringLiteral("車両ID"), QStringLiteral("レコード"), QStringLiteral("入庫回数")},
            QStringLiteral("レコード = 7"));
    }
    DbResult receiveWhileCommitted()
    {
        storeState().workspace.reset();
        dao::Workspace::setBusyTimeoutMs(10000);
        LateCommit late(dbFile(dbname::Index), boardChange());
        const int taken = Line_FileWatch(link);
        late.join();
        EXPECT_TRUE(late.committed());
        return taken == 1 ? DbOk : DbNotFound;
    }
    QStringList cancelLost()
    {
        const IndexRec now = indexOf(Car);
        QStringList lost = Row_Lost(other, now, JobRow<IndexRec>::fields(), words());
        const auto word = [&](const char* name, int32_t was, int32_t is, uint32_t cleared) {
            if (uint32_t(is) != (uint32_t(was) & ~cleared))
                lost << QString::fromUtf8(name) + QStringLiteral(": ") + QString::number(is, 16) +
                            QStringLiteral(" not the other's ") + QString::number(was, 16) +
                            QStringLiteral(" without the reservation");
        };
        word("進捗状況1", other.進捗状況1, now.進捗状況1, print::prog1::LineReservations);
        word("進捗状況2", other.進捗状況2, now.進捗状況2, print::prog2::OnLine2);
        word("汎用フラグ1", other.汎用フラグ1, now.汎用フラグ1, print::general1::Items);
        if (QFile::exists(reserveFile()))
            lost << QStringLiteral("the cancelled reservation's file stands");
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "LineReserveIni_Write",
             .screen = "line reservation: the side-slip diagnosis file written again for another user",
             .open = [this] { openDiagnosis(); },
             .meanwhile = [] {},
             .run = [this](bool) { return writeDiagnosis(QStringLiteral("山田　太郎")) ? DbOk : DbNotFound; },
             .check = [this](bool) { return diagnosisHolds(QStringLiteral("山田　太郎")); },
             .writes = "the vehicle's diagnosis file, whole"},
            {.save = "LineReserveIni_Write",
             .screen = "line reservation: a diagnosis file refused (a user's name CP932 lacks)",
             .open = [this] { openDiagnosis(); },
             .meanwhile = [] {},
             .run = [this](bool) { return writeDiagnosis(QStringLiteral("𠮷田　太郎")) ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     return goneAndTold({diagnosisFile()}, QStringLiteral("以前のﾌｧｲﾙ[") + ReservedNo +
                                                               QStringLiteral(".ini]は削除しました｡"));
                 },
             .writes = "nothing: the earlier diagnosis file of the vehicle goes"},
            {.save = "line/line_files.cpp:writeWhole",
             .screen = "line reservation: the reservation file over an earlier one of the job",
             .open = [this] { openNetworked(); },
             .meanwhile = [] {},
             .run = [this](bool) { return transfer(0) ? DbOk : DbNotFound; },
             .check = [this](bool) { return reservationIsThisOne(); },
             .writes = "the job's reservation file, whole"},
            {.save = "Reserve_Transfer",
             .screen =
                 "line reservation on a network: a frame refused (a speed-detection code without order)",
             .open = [this] { openNetworked(); },
             .meanwhile = [] {},
             .run = [this](bool) { return transfer(5) ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     return goneAndTold({reserveFile(), diagnosisFile()},
                                        QStringLiteral("以前の予約ﾌｧｲﾙは削除しました｡")) +
                            marksGone();
                 },
             .writes = "nothing: the job's earlier reservation and diagnosis files go, and its marks"},
            {.save = "Reserve_Transfer",
             .screen = "line reservation held for a serial line: a frame refused",
             .open = [this] { openHeld(); },
             .meanwhile = [] {},
             .run = [this](bool) { return transfer(5) ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     return goneAndTold({heldFile()}, QStringLiteral("以前の予約ﾌｧｲﾙは削除しました｡")) +
                            marksGone();
                 },
             .writes = "nothing: the board row's held reservation goes, and the job's marks"},
            {.save = "Reserve_Transfer",
             .screen = "line reservation sent over a serial line",
             .open = [this] { openSent(); },
             .meanwhile = [] {},
             .run = [this](bool) { return transfer(0) ? DbOk : DbNotFound; },
             .check =
                 [this](bool) {
                     QStringList out;
                     if (QFile::exists(heldFile()))
                         out << QStringLiteral(
                             "the row's earlier held reservation stands beside the one sent");
                     if (peer.frames().isEmpty())
                         out << QStringLiteral("nothing was sent");
                     return out;
                 },
             .writes = "the reservation sent; the row's earlier held reservation goes"},
            {.save = "LineCancel_Recv",
             .screen = "line link: a cancellation received while another workstation commits the board row",
             .open = [this] { openCancel(); },
             .meanwhile = [] {},
             .run = [this](bool) { return receiveWhileCommitted(); },
             .check = [this](bool) { return cancelLost(); },
             .received = true},
        };
    }
};

TEST_F(LineFilesSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::line_files_save_cases_test
