// The table of save cases of what the handheld terminal and a serial line hand over a pseudo-terminal, and
// of the handheld's send file (tests/support/save_cases.h). A received upload is the vehicle's file, whole:
// stored over the vehicle's earlier one it holds what came alone. A frame of the line is its row's file: a
// file of another row beside it and every column of the job's rows (changed by a second writer just
// before) keep what they held; one that cannot be stored, or whose row's earlier frame the poll has not
// taken yet, is answered NAK (the line repeats it) and told. The send file made again holds that send alone;
// refused, no earlier one of the vehicle stays, and the clerk is told.
#include "line/hhc_link.h"

#include "line/line_fixture.h"
#include "line/line_transport.h"
#include "platform/env/env.h"
#include "support/pty_peer.h"
#include "support/save_cases.h"

namespace lm::test::line_port_save_cases_test
{
namespace
{

using namespace line;

const QByteArray PortAck("\x06\x00\x00", 3);
const QByteArray Nak3("\x15\x03\x00", 3);

HhcVehicle sentVehicle(int32_t mileage)
{
    HhcVehicle v;
    v.carIdDisp = CarA;
    v.kensa = 1;
    v.chassis = QStringLiteral("ABC-1234567");
    v.mileage = mileage;
    v.engine = 8;
    return v;
}

class PortSaveCasesTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        ASSERT_TRUE(peer.isValid());
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice2"), peer.device());
        settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
        env::setElapsedSource([this] { return ++clock; });
        addJob(CarA, 7);
    }
    void TearDown() override
    {
        hhc.transport().closeAll();
        serial.transport().closeAll();
        LineTest::TearDown();
    }
    static LinePorts counting(int& uploads, int& frames)
    {
        LinePorts p;
        p.uploadStored = [&uploads] { ++uploads; };
        p.frameStored = [&frames] { ++frames; };
        return p;
    }
    int uploads = 0, frames = 0;
    LineLink hhc{counting(uploads, frames)};
    LineLink serial{counting(uploads, frames)};
    PtyPeer peer;
    qint64 clock = 0;
    JobRows other;

    // What the second writer left, and the rows as the command leaves them.
    QStringList rowsLost() { return JobRows_Lost(other, CarA, 1); }
    void told(QStringList& out, const QString& text)
    {
        if (!pumpUntil([&] { return !prompter.asked.isEmpty(); }, 5000) ||
            !prompter.last().text.contains(text))
            out << QStringLiteral("not told: ") + text;
    }

    // ---- the handheld's upload ----
    QString uploadFile() const { return settings::paths().HhcTempDir + QStringLiteral("/H") + CarA + ".bin"; }
    static QByteArray block(uint8_t end, int32_t mileage)
    {
        QByteArray b = *Hhc_FillFrame(Hhc_FrameInit(), sentVehicle(mileage));
        b[253] = char(end);
        b[252] = char(Hhc_Bcc(b));
        return b;
    }
    void openUpload()
    {
        QString error;
        ASSERT_TRUE(hhc.transport().open(1, 2, false, &error)) << error.toStdString();
        // An earlier upload of the vehicle, not yet imported, and another vehicle's beside it.
        QDir().mkpath(settings::paths().HhcTempDir);
        writeFile(uploadFile(), block(ETB, 111) + block(ETX, 111));
        writeFile(settings::paths().HhcTempDir + QStringLiteral("/Hother.bin"), "another vehicle's");
    }
    DbResult upload()
    {
        const qsizetype before = peer.replies().size();
        peer.write(QByteArray("\x05\x00\x00", 3));
        if (!pumpUntil([&] { return peer.replies().size() == before + 1; }))
            return DbNotFound;
        peer.write(block(ETB, 222));
        if (!pumpUntil([&] { return peer.replies().size() == before + 2; }))
            return DbNotFound;
        const int stored = uploads;
        peer.write(block(ETX, 222));
        if (!pumpUntil([&] { return peer.replies().size() == before + 3 && uploads == stored + 1; }))
            return DbNotFound;
        return peer.replies().back() == PortAck ? DbOk : DbNotFound;
    }
    QStringList uploadLost()
    {
        QStringList out = rowsLost();
        if (readFile(uploadFile()) != block(ETB, 222) + block(ETX, 222))
            out << QStringLiteral("the vehicle's file is not the upload received, whole");
        if (readFile(settings::paths().HhcTempDir + QStringLiteral("/Hother.bin")) != "another vehicle's")
            out << QStringLiteral("another vehicle's upload changed");
        return out;
    }

    // ---- a frame of the serial line ----
    QString frameFile(int row) const
    {
        return fa() + QStringLiteral("L%1-1.bin").arg(row, 3, 10, QChar(u'0'));
    }
    static QByteArray lineFrame(int row, int mark)
    {
        LineFrame f = Line_FrameStart(4);
        f.set(212, uint8_t(row));
        f.set(213, 1);
        f.setNum(11, mark * 100); // a brake force: the two frames differ
        f.set(107, 2);            // a beam byte the reception keeps as it came
        f.set(252, 0);
        Bcc_Set(0, f);
        return f.bytes();
    }
    void openSerial()
    {
        hhc.transport().closeAll();
        serial.transport().closeAll();
        lineState().LineRecvFlags = 0;
        prompter.asked.clear();
        setLine(0, 1);
        QString error;
        ASSERT_TRUE(serial.transport().open(1, 2, true, &error)) << error.toStdString();
        // A frame of another row, not yet taken by the poll.
        QFile::remove(frameFile(7));
        writeFile(frameFile(8), lineFrame(8, 1));
    }
    void openWaiting()
    {
        openSerial();
        // The row's earlier frame (its pre-inspection, say), not yet taken by the poll either.
        writeFile(frameFile(7), lineFrame(7, 1));
    }
    qsizetype repliesBefore = 0;
    DbResult receiveFrame()
    {
        repliesBefore = peer.replies().size();
        peer.write(lineFrame(7, 2));
        if (!pumpUntil([&] { return peer.replies().size() == repliesBefore + 1; }))
            return DbNotFound;
        return peer.replies().back() == PortAck ? DbOk : DbNotFound;
    }
    QStringList frameLost()
    {
        QStringList out = rowsLost();
        if (readFile(frameFile(7)) != lineFrame(7, 2))
            out << QStringLiteral("the row's file is not the frame received, whole");
        if (readFile(frameFile(8)) != lineFrame(8, 1))
            out << QStringLiteral("another row's frame changed");
        return out;
    }
    QStringList waitingKept()
    {
        QStringList out = rowsLost();
        if (readFile(frameFile(7)) != lineFrame(7, 1))
            out << QStringLiteral("the row's frame still waiting for the poll is replaced");
        if (peer.replies().size() != repliesBefore + 1 || peer.replies().back() != Nak3)
            out << QStringLiteral("the line is not told to repeat the frame");
        told(out, QStringLiteral("前に受信したﾃﾞｰﾀがまだ取り込まれていません｡"));
        return out;
    }
    void openUnreachable()
    {
        openSerial();
        QDir(fa()).removeRecursively();
        writeFile(path(QStringLiteral("Line1/FA2OA")), "x"); // the folder is a file: nothing is stored
    }
    QStringList refusedFrame()
    {
        QStringList out = rowsLost();
        if (peer.replies().size() != repliesBefore + 1 || peer.replies().back() != Nak3)
            out << QStringLiteral("the line is not told to repeat the frame");
        if (lineState().LineRecvFlags != 0)
            out << QStringLiteral("a frame is flagged received");
        told(out, QStringLiteral("検査ラインから受信したﾃﾞｰﾀを保存できません｡"));
        return out;
    }

    // ---- the handheld's send file ----
    QString sendFile() const { return settings::paths().HhcTempDir + u'/' + HhcSendFile_Name(CarA); }
    QByteArray sent;
    void openSend()
    {
        QByteArray frame = Hhc_FrameInit();
        ASSERT_TRUE(Hhc_Send(link, 3, sentVehicle(123), frame));
        ASSERT_EQ(readFile(sendFile()).mid(41, 6), QByteArray("000123"));
        prompter.asked.clear();
    }
    DbResult send(int32_t mileage)
    {
        QByteArray frame = Hhc_FrameInit();
        return Hhc_Send(link, 3, sentVehicle(mileage), frame) ? DbOk : DbNotFound;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "storeUpload",
             .screen = "handheld: an upload received over the vehicle's earlier one",
             .open = [this] { openUpload(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool) { return upload(); },
             .check = [this](bool) { return uploadLost(); },
             .received = true},
            {.save = "LineFrame_Store",
             .screen = "serial line: a frame received beside another row's",
             .open = [this] { openSerial(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool) { return receiveFrame(); },
             .check = [this](bool) { return frameLost(); },
             .received = true},
            {.save = "LineFrame_Store",
             .screen = "serial line: a frame of a row whose earlier frame the poll has not taken yet",
             .open = [this] { openWaiting(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             // Refused, as it must be: answered DbOk, the check says what the line was told.
             .run = [this](bool) { return receiveFrame() == DbOk ? DbNotFound : DbOk; },
             .check = [this](bool) { return waitingKept(); },
             .received = true},
            {.save = "LineFrame_Store",
             .screen = "serial line: a frame that cannot be stored",
             .open = [this] { openUnreachable(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             // Refused, as it must be: answered DbOk, the check says what the line was told.
             .run = [this](bool) { return receiveFrame() == DbOk ? DbNotFound : DbOk; },
             .check = [this](bool) { return refusedFrame(); },
             .received = true},
            {.save = "Hhc_Send",
             .screen = "equipment: the vehicle sent to the handheld again with another mileage",
             .open = [this] { openSend(); },
             .meanwhile = [] {},
             .run = [this](bool) { return send(23456); },
             .check =
                 [this](bool) {
                     const QByteArray f = readFile(sendFile());
                     return f.size() == 255 && f.mid(41, 6) == "023456"
                                ? QStringList()
                                : QStringList{QStringLiteral("the send file is not this send's, whole")};
                 },
             .writes = "the vehicle's send file, whole"},
            {.save = "Hhc_Send",
             .screen = "equipment: a send refused (a mileage of seven digits)",
             .open = [this] { openSend(); },
             .meanwhile = [] {},
             .run = [this](bool) { return send(1234567) == DbOk ? DbNotFound : DbOk; },
             .check =
                 [this](bool) {
                     QStringList out;
                     if (QFile::exists(sendFile()))
                         out << QStringLiteral("the earlier send's file stands for the refused one");
                     told(out, QStringLiteral("以前の送信ﾌｧｲﾙは削除しました｡"));
                     return out;
                 },
             .writes = "nothing: the earlier send file of the vehicle goes"},
        };
    }
};

TEST_F(PortSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::line_port_save_cases_test
