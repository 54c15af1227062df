// The table of save cases of the dealer host's instructions (tests/support/save_cases.h), fetched over TCP
// from a host on 127.0.0.1. A second writer changes every column of the job's rows and a work line's mark
// and treatment before the fetch, and the board row's words while the host answers: the instructions go
// onto the lines as stored when the store writes them (a line of the host's code keeps the mark and the
// treatment stored for it, a line past the host's stays), the board row takes the instructions' bit alone,
// and every other column keeps the second writer's value.
#include "links/ai21_answers.h"
#include "links/ai21_session.h"

#include "host_peer.h"
#include "links_fixture.h"
#include "print/marks.h"
#include "store/sagyo_buhin_table.h"
#include "support/save_cases.h"

namespace lm::test::ai21_save_cases_test
{
namespace
{

using namespace links;

const QString kCar = QStringLiteral("品川　　 500 さ 1234");

class Ai21SaveCasesTest : public LinksTest
{
protected:
    void SetUp() override
    {
        LinksTest::SetUp();
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("HostName"),
                              QStringLiteral("127.0.0.1"));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("PortNo"),
                              QString::number(peer.port()));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("TimeOut"), QStringLiteral("2"));
        settings::sysIni().key.I[settings::sysinit::kLinkCpu] = 0;
        settings::sysIni().key.S[settings::sysinit::kLinkSystemName] = QStringLiteral("ai21");
        peer.reply = [this](const QByteArray& r, int) { return answerTo(r); };
    }
    QList<QByteArray> answerTo(const QByteArray& request)
    {
        const QString command = QString::fromLatin1(request.mid(108, 6));
        ++seq;
        if (command == kCmdVehicle) {
            // The order's vehicle: the host's check before its list.
            QList<QByteArray> out{Ai21Answer_TcpRecord(QStringLiteral("0"), seq,
                                                       Ai21Answer_Header(command, QStringLiteral("1")))};
            const auto blocks = Ai21Answer_VehicleBlocks(Ai21VehicleAnswer{});
            for (int i = 0; i < 4; ++i)
                out << Ai21Answer_TcpRecord(i == 3 ? QStringLiteral("1") : QStringLiteral("0"), seq,
                                            blocks[size_t(i)]);
            return out;
        }
        if (command != kCmdInstr)
            return {Ai21Answer_TcpRecord(QStringLiteral("1"), seq,
                                         Ai21Answer_Header(command, QStringLiteral("1")))};
        // While the host answers, another workstation changes the board row's words (a bit beside the
        // instructions').
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 65536, 進捗状況2 = 進捗状況2 | 4"));
        const std::vector<std::pair<QString, QString>> items{
            {QStringLiteral("W0"), QStringLiteral("ｵｲﾙ交換")},
            {QStringLiteral("W1"), QStringLiteral("ﾌﾞﾚｰｷ点検")}};
        QList<QByteArray> out{Ai21Answer_TcpRecord(
            QStringLiteral("0"), seq, Ai21Answer_Header(command, QStringLiteral("1"), int(items.size())))};
        const auto frames = Ai21Answer_InstructionFrames(items);
        for (size_t i = 0; i < frames.size(); ++i)
            out << Ai21Answer_TcpRecord(i + 1 == frames.size() ? QStringLiteral("1") : QStringLiteral("0"),
                                        seq, frames[i]);
        return out;
    }
    HostPeer peer;
    int seq = 6;
    JobRows other;

    static SagyoRec lines()
    {
        AllDB_Close();
        int msg = 0;
        SagyoRec s;
        s.車両ID = kCar;
        s.入庫回数 = 1;
        EXPECT_EQ(Sagyo_Access(0, s, msg), DbOk);
        AllDB_Close();
        return s;
    }
    static void writeLines(SagyoRec s)
    {
        AllDB_Close();
        int msg = 0;
        ASSERT_EQ(Sagyo_Access(1, s, msg), DbOk);
        AllDB_Close();
    }
    bool added = false;
    void open()
    {
        if (!added)
            addJob(kCar, 2, 0x1);
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 受注番号 = '12345678', 進捗状況1 = 1, 進捗状況2 = 0"));
        // The visit's lines as the registration left them: the host's first code, not yet treated.
        SagyoRec s;
        if (added) {
            // The row the first case left: its lines cleared.
            s = lines();
            for (size_t n = 0; n < s.コード.size(); ++n)
                s.コード[n] = s.区分[n] = s.処置[n] = s.指示名[n] = QString();
        }
        s.車両ID = kCar;
        s.入庫回数 = 1;
        s.コード[0] = QStringLiteral("W0").leftJustified(15, u' ');
        s.区分[0] = QStringLiteral("A");
        s.指示名[0] = QStringLiteral("点検");
        writeLines(s);
        added = true;
    }
    void meanwhile()
    {
        // The order number keys the request: the other leaves it, and the words it changes while the host
        // answers.
        other = JobRows_ChangeEverything(kCar, 1,
                                         {QStringLiteral("Fインデックス.受注番号"),
                                          QStringLiteral("Fインデックス.進捗状況1"),
                                          QStringLiteral("Fインデックス.進捗状況2")});
        other.index.進捗状況1 = int32_t(uint32_t(other.index.進捗状況1) | 0x10000);
        other.index.進捗状況2 = int32_t(uint32_t(other.index.進捗状況2) | 0x4);
        SagyoRec s = lines();
        s.区分[0] = QStringLiteral("B");
        s.処置[0] = QStringLiteral("○");
        s.コード[60] = QStringLiteral("X60").leftJustified(15, u' ');
        s.区分[60] = QStringLiteral("A");
        s.指示名[60] = QStringLiteral("追加作業");
        writeLines(s);
    }
    DbResult fetch()
    {
        return Ai21_Session(Ai21ModeInstructions, QString(), kCar).result == -1 ? DbOk : DbNotFound;
    }
    QStringList boardLost()
    {
        QStringList out = JobRows_Lost(other, kCar, 1, {QStringLiteral("Fインデックス.進捗状況1")});
        const IndexRec now = JobRows_Stored(kCar).index;
        if (uint32_t(now.進捗状況1) != (uint32_t(other.index.進捗状況1) | print::prog1::Instructions))
            out << QStringLiteral("Fインデックス.進捗状況1 is not the other's with the instructions' bit: ") +
                       QString::number(now.進捗状況1, 16);
        return out;
    }
    QStringList linesLost()
    {
        QStringList out = boardLost();
        const SagyoRec s = lines();
        if (s.コード[0].trimmed() != QStringLiteral("W0") || s.指示名[0] != QStringLiteral("オイル交換") ||
            s.コード[1].trimmed() != QStringLiteral("W1"))
            out << QStringLiteral("the host's instructions are not on the first lines");
        if (s.区分[0] != QStringLiteral("B") || s.処置[0] != QStringLiteral("○"))
            out << QStringLiteral("the mark and treatment the other stored for the host's code: ") +
                       s.区分[0] + u' ' + s.処置[0];
        if (s.指示名[60] != QStringLiteral("追加作業"))
            out << QStringLiteral("the line the other added past the host's");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "setJobBit",
             .screen = "record sheet: the dealer host's instructions fetched (the board row)",
             .open = [this] { open(); },
             .meanwhile = [this] { meanwhile(); },
             .run = [this](bool) { return fetch(); },
             .check = [this](bool) { return boardLost(); },
             .received = true},
            {.save = "storeUnlessEnteredMeanwhile",
             .screen = "record sheet: the dealer host's instructions fetched (the work lines)",
             .open = [this] { open(); },
             .meanwhile = [this] { meanwhile(); },
             .run = [this](bool) { return fetch(); },
             .check = [this](bool) { return linesLost(); },
             .received = true},
        };
    }
};

TEST_F(Ai21SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::ai21_save_cases_test
