// The send to the serial handheld terminal through the register-and-send press, over a real
// pseudo-terminal: the preparation box, ENQ and the checked frame on the wire, the sent mark; without a
// linked line the question about the completion reservation on the terminal; a cancelled preparation
// sends nothing.
#include "jobs/equipment/equipment_fixture.h"
#include "jobs/equipment/soubi_register.h"
#include "line/hhc_link.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "platform/env/env.h"
#include "platform/registry/registry.h"
#include "print/marks.h"
#include "support/pty_peer.h"

namespace lm::test
{
namespace
{

using namespace soubi;
namespace p1 = print::prog1;

const QByteArray Ack("\x06\x00\x00", 3);
const QByteArray Enq("\x05\x00\x00", 3);
const QString kDevice = QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀ");
const QString kCompletionQuestion =
    QStringLiteral("検査ﾗｲﾝ未接続なのでﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀに対して検査予約します。");

class SoubiSend : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        ASSERT_TRUE(peer.isValid());
        registry::SetStoreFile(path(QStringLiteral("registry.ini")));
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComDevice2"), peer.device());
        settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
        line::lineState().reset();
        // Every look at the clock is a millisecond later: a wait that is answered ends at once.
        env::setElapsedSource([this] { return clock += 1; });
        QString error;
        ASSERT_TRUE(handheld.transport().open(1, 2, false, &error)) << error.toStdString();
        peer.setScript([](const QByteArray&) { return QList<QByteArray>{Ack}; });

        addJob(0, p1::Registered);
        addPattern(QStringLiteral("P車検"), 0, QString(82, u'ﾚ'), {QStringLiteral("E001")}, {});
        KokyakuRec k;
        k.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
        k.目視パターン = QStringLiteral("P車検");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
        reservations = 0;
        ports.Hhc_Send = [this](int hhcType, const line::HhcVehicle& v, QByteArray& frame) {
            return line::Hhc_Send(handheld, hhcType, v, frame);
        };
        ports.MeasReserve_Completion = [this](const QString& carId) {
            ++reservations;
            reservedCar = carId;
        };
    }
    void TearDown() override
    {
        handheld.transport().closeAll();
        line::lineState().reset();
        registry::SetStoreFile(QString());
        EquipmentTest::TearDown();
    }

    // The job opened for the serial terminal with a pattern chosen and every item visited.
    SoubiState ready(bool noLineLink)
    {
        SoubiState s = opened(1);
        EXPECT_EQ(s.patternCode(), QStringLiteral("P車検"));
        s.set.NoLineLink = noLineLink;
        confirmAll(s);
        s.num[NMileage] = 123;
        return s;
    }
    // The number of boxes shown with this text.
    int shown(const QString& text) const
    {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.text == text ? 1 : 0;
        return n;
    }
    const MessageRequest* preparationBox() const
    {
        for (const MessageRequest& r : prompter.asked)
            if (r.title == kDevice + QStringLiteral("送信準備手順") && r.text.startsWith(QStringLiteral("①")))
                return &r;
        return nullptr;
    }

    PtyPeer peer;
    qint64 clock = 0;
    int reservations = 0;
    QString reservedCar; // the vehicle the reservation was made for
    // The line link whose port 2 serves the terminal, and the send's links as the test plays them: the
    // download on that link, the handheld terminal's completion reservation counted.
    line::LineLink handheld;
    SoubiPorts ports;
};

TEST_F(SoubiSend, TheSendShowsThePreparationPutsTheFrameOnTheWireAndMarksTheJobSent)
{
    SoubiState s = ready(false);
    const PressOutcome o = Soubi_Press(s, 1, false, ports);
    EXPECT_EQ(o.sendResult, 1);
    EXPECT_EQ(o.outcome.end, ScreenEnd::Close);
    ASSERT_NE(preparationBox(), nullptr) << "the preparation steps come before the send";
    ASSERT_TRUE(peer.waitFrames(2));
    const QList<QByteArray> sent = peer.frames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], Enq);
    const QByteArray f = sent[1];
    ASSERT_EQ(f.size(), 255);
    EXPECT_EQ(f.mid(41, 6), QByteArray("000123"));
    int sum = 0;
    for (int i = 0; i < 253; ++i)
        sum += uint8_t(f[i]);
    EXPECT_EQ(sum % 256, 0) << "the check byte closes the sum";
    EXPECT_EQ(uint8_t(f[253]), line::ETX);
    EXPECT_EQ(uint8_t(f[254]), 0x0D);
    // The pattern's acceptance marks are carried from byte 56.
    EXPECT_EQ(f.mid(55, 3), cp932::encode(QStringLiteral("ﾚﾚﾚ")));
    EXPECT_EQ(flags1() & (p1::Equipment | p1::EquipmentSent), p1::Equipment | p1::EquipmentSent);
    EXPECT_EQ(shown(kCompletionQuestion), 0) << "a linked line takes the reservation itself";
    EXPECT_EQ(reservations, 0);
}

TEST_F(SoubiSend, WithoutALinkedLineTheCompletionReservationIsAskedAndRunOnlyOnYes)
{
    struct Case {
        int answer;
        int reservations;
    };
    for (const Case c : {Case{7, 0}, Case{6, 1}}) {
        SoubiState s = ready(true);
        prompter.asked.clear();
        prompter.onAsk = [&](const MessageRequest& r) {
            if (r.text == kCompletionQuestion)
                prompter.answer(c.answer);
        };
        reservations = 0;
        const PressOutcome o = Soubi_Press(s, 1, false, ports);
        EXPECT_EQ(o.sendResult, 1) << c.answer;
        ASSERT_EQ(shown(kCompletionQuestion), 1) << c.answer;
        const MessageRequest* q = nullptr;
        for (const MessageRequest& r : prompter.asked)
            if (r.text == kCompletionQuestion)
                q = &r;
        EXPECT_EQ(q->title, kDevice + QStringLiteral("送信準備手順"));
        EXPECT_EQ(reservations, c.reservations) << c.answer;
        if (c.reservations) {
            EXPECT_EQ(reservedCar, s.SbCarId) << "the screen's vehicle";
        }
        EXPECT_TRUE(flags1() & p1::EquipmentSent);
    }
    prompter.onAsk = {};
}

TEST_F(SoubiSend, ACancelledPreparationSendsNothingAndSetsNoSentMark)
{
    SoubiState s = ready(true);
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.text.startsWith(QStringLiteral("①")))
            prompter.answer(2); // キャンセル
    };
    const PressOutcome o = Soubi_Press(s, 1, false, ports);
    prompter.onAsk = {};
    EXPECT_EQ(o.sendResult, 0);
    EXPECT_EQ(o.outcome.end, ScreenEnd::Stay) << "in entry mode the screen stays open";
    ASSERT_NE(preparationBox(), nullptr);
    EXPECT_TRUE(peer.frames().isEmpty()) << "nothing went out on the wire";
    EXPECT_EQ(flags1() & (p1::Equipment | p1::EquipmentSent), p1::Equipment) << "saved, not marked sent";
    EXPECT_EQ(shown(kCompletionQuestion), 0);
    EXPECT_EQ(reservations, 0);
    EXPECT_EQ(o.focus, -1) << "the entry screen keeps its focus";

    // Started from 装備送信: the screen closes as a cancelled send, or stays for the pattern still
    // to be chosen.
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.text.startsWith(QStringLiteral("①")))
            prompter.answer(2);
    };
    s.FormMode = 1;
    const PressOutcome sendMode = Soubi_Press(s, 1, false, ports);
    EXPECT_EQ(sendMode.outcome.end, ScreenEnd::Close);
    EXPECT_EQ(sendMode.sendResult, 2);
    s.PatternMissing = true;
    const PressOutcome patternMissing = Soubi_Press(s, 1, false, ports);
    prompter.onAsk = {};
    EXPECT_EQ(patternMissing.outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(patternMissing.focus, 200) << "the register button";
    EXPECT_TRUE(peer.frames().isEmpty());
}

// The press decides by the job as it is stored now, not as the screen found it: the acceptance
// inspection done meanwhile by another workstation makes 登録 a plain save that keeps its marks.
TEST_F(SoubiSend, ThePressGoesByTheJobAsItStandsNow)
{
    SoubiState s = opened(2);
    confirmAll(s);
    s.num[NMileage] = 123;
    ASSERT_FALSE(s.patternCode().isEmpty());
    ASSERT_EQ(flags1() & p1::AcceptVisual, 0u);
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {int32_t(flags1() | p1::AcceptVisual)});
    const PressOutcome o = Soubi_Press(s, 0, false, ports);
    EXPECT_EQ(o.outcome.end, ScreenEnd::Close);
    EXPECT_EQ(flags1() & p1::AcceptVisual, p1::AcceptVisual);
    EXPECT_EQ(flags1() & p1::EquipmentSent, 0u) << "the type-2 acceptance step did not run again";
}

} // namespace
} // namespace lm::test
