#include "line/line_builders.h"
#include "line/line_frame.h"
#include "line/line_transport.h"
#include "line/result_decode.h"

#include "line/line_fixture.h"

namespace lm::test
{
namespace
{

using namespace line;

int sum(const LineFrame& f, int last)
{
    int s = 0;
    for (int p = 1; p <= last; ++p)
        s += f.at(p);
    return s;
}

TEST(LineFrameTest, CheckByteMakesTheSumZero)
{
    LineFrame f = Line_FrameStart(3);
    f.setText(5, "ABC");
    Bcc_Set(1, f);
    EXPECT_EQ((sum(f, 251) + f.at(252)) % 256, 0);
    EXPECT_EQ(f.at(253), 0);
    // Received frames carry it in byte 253.
    QByteArray received = f.bytes();
    received[252] = received[251];
    received[251] = 0;
    EXPECT_TRUE(Bcc_Check(1, received));
    EXPECT_FALSE(Bcc_Check(1, f.bytes()));
}

struct PlateCase {
    const char* name;
    QString car;
    int row;
    bool alpha;
    QByteArray classField;
    QString carNo;
};

TEST(LineFrameTest, ClassFieldAndVehicleNumber)
{
    const PlateCase cases[] = {
        {"numeric class", QStringLiteral("品川　　 300 さ 1234"), 7, false, QByteArray("\x2C\x01", 2),
         QStringLiteral("3001234007")},
        {"short class and serial", QStringLiteral("品川　　 5   さ   12"), 21, false,
         QByteArray("\x05\x00", 2), QStringLiteral("0050012021")},
        {"letter class packed", QStringLiteral("品川　　 30A さ 1234"), 7, true, QByteArray("\x30\x0A", 2),
         QStringLiteral("30A1234007")},
        {"letter class as text", QStringLiteral("品川　　 30A さ 1234"), 7, false, QByteArray("30"),
         QStringLiteral("30A1234007")},
        {"used vehicle without plates", QStringLiteral("中古新規     さ 1234"), 3, false, QByteArray("A "),
         QStringLiteral("AAA1234003")},
    };
    for (const PlateCase& c : cases) {
        const auto field = ClassField(Plate_Split(c.car), c.alpha);
        ASSERT_TRUE(field) << c.name;
        EXPECT_EQ(*field, c.classField) << c.name;
        EXPECT_EQ(Line_VehicleNo(c.car, c.row), c.carNo) << c.name;
    }
    EXPECT_FALSE(ClassField(Plate_Split(QStringLiteral("品川　　 G30 さ 1234")), true));
}

// A stored ID whose serial reads as a huge number ("1e39") keeps its characters instead of being forced
// into 64 bits.
TEST(LineFrameTest, ASerialThatIsNoFourDigitNumberKeepsItsText)
{
    EXPECT_EQ(Line_VehicleNo(QStringLiteral("品川　　 500 さ 1e39"), 7), QStringLiteral("5001e39007"));
    EXPECT_EQ(Line_VehicleNo(QStringLiteral("品川　　 500 さ 1e10"), 7), QStringLiteral("5001e10007"));
    EXPECT_EQ(Line_VehicleNo(QStringLiteral("品川　　 500 さ 1e3"), 7), QStringLiteral("5001000007"));
}

TEST(LineFrameTest, VehicleNumberFieldBytes)
{
    LineFrame f;
    ASSERT_TRUE(VehicleNo_Put(QStringLiteral("品川　　 300 さ 1234"), f, 5, false));
    const QByteArray field = f.bytes().mid(4, 15);
    EXPECT_EQ(field.left(4), QByteArray("1234"));
    EXPECT_EQ(field.mid(4, 8), cp932::encode(QStringLiteral("品川　　")));
    EXPECT_EQ(field.mid(12, 2), QByteArray("\x2C\x01", 2));
    EXPECT_EQ(uint8_t(field[14]), 0xBB); // ｻ

    // A letter-coded class of a double-byte character and a letter: two bytes, never one and a half.
    EXPECT_EQ(ClassField(Plate_Split(QStringLiteral("品川　　 Ａ1  さ 1234")), false),
              cp932::encode(QStringLiteral("Ａ")));
    LineFrame untouched;
    EXPECT_FALSE(VehicleNo_Put(QStringLiteral("Mé川　　 300 さ 1234"), untouched, 5, false))
        << "an office CP932 lacks";
    EXPECT_EQ(untouched.bytes(), LineFrame().bytes()) << "nothing written";
}

// The stage byte indexes the records' verdicts: a frame of a stage other than 0 or 1 (seen by fuzzing)
// must change nothing rather than write past them.
TEST_F(LineTest, AResultOfAnUnknownStageDecodesNothing)
{
    for (const uint8_t stage : {uint8_t(2), uint8_t(255)}) {
        QByteArray bytes(kFrameSize, '\0');
        bytes[212] = char(stage);
        bytes[213] = 4; // a group code, as a result of the line carries
        LineFrame f(bytes);
        KensaRec k;
        SharyoRec vehicle;
        CarModelRec model;
        IndexRec index;
        index.進捗状況1 = 0x1;
        DecodeSettings ds;
        ds.mes = &settings::mesIni();
        const DecodeMarks mk = Result_Decode(f, k, vehicle, model, index, ds);
        EXPECT_FALSE(mk.anyGroup) << int(stage);
        EXPECT_EQ(index.進捗状況1, 0x1) << int(stage);
        EXPECT_EQ(f.bytes(), bytes) << int(stage);
    }
}

class LineBuilderTest : public LineTest
{
protected:
    ReserveInput input()
    {
        ReserveInput in;
        in.fromMenu = true;
        in.inspectionKind = 1;
        in.items = {QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"),  QStringLiteral("前輪ﾌﾞﾚｰｷ"), QStringLiteral("後輪ﾌﾞﾚｰｷ"),
                    QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"), QStringLiteral("排気ｶﾞｽ"),   QStringLiteral("ﾍｯﾄﾞﾗｲﾄ")};
        in.index.車両ID = QStringLiteral("品川　　 300 さ 1234");
        in.index.レコード = 7;
        in.vehicle.記録簿 = 1;
        in.model.前前軸重 = 700;
        in.model.後前軸重 = 500;
        in.model.車両重量 = 40000;
        in.model.・駐車位置 = 9;
        in.model.・分離 = 9;
        return in;
    }
};

TEST_F(LineBuilderTest, CriteriaFrameInPercent)
{
    writeMesIni(QStringLiteral("MESINIT.ini"),
                QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n主制動力総和(社)=55\n"));
    const auto& mes = settings::mesIni();
    const LineFrame f1 = Line_CriteriaFrame(mes, LineEnv{}, SharyoRec{}, CarModelRec{}, 1);
    const LineFrame f9 = Line_CriteriaFrame(mes, LineEnv{}, SharyoRec{}, CarModelRec{}, 9);
    EXPECT_EQ(f1.bytes().mid(13, 2), QByteArray("\xF4\x01", 2));
    EXPECT_EQ(f9.le16(14), 550);
    EXPECT_EQ(f1.le16(11), 80); // start point 8 %, statutory in both
    EXPECT_EQ(f9.le16(11), 80);
    EXPECT_EQ(f1.at(4), 1);
    EXPECT_EQ(f9.at(4), 9);
    EXPECT_EQ((sum(f1, 251) + f1.at(252)) % 256, 0);
    EXPECT_EQ(f1.bytes().right(4), QByteArray("\0\0\r\n", 4).replace(0, 1, QByteArray(1, char(f1.at(252)))));
}

TEST_F(LineBuilderTest, ReservationFrameFields)
{
    const auto built = Line_ReserveFrame(settings::mesIni(), LineEnv{}, input());
    ASSERT_TRUE(std::holds_alternative<LineFrame>(built));
    const LineFrame& f = std::get<LineFrame>(built);
    EXPECT_EQ(f.at(4), 3);
    EXPECT_EQ(f.bytes().mid(27, 2), QByteArray("\x77\x9C", 2)); // 40000 kg + 55
    EXPECT_EQ(f.le16(20), 755);
    EXPECT_EQ(f.at(37), 7);
    EXPECT_EQ(f.at(38), 1);
    // In the line's order: side slip, front brake, speedometer, rear brake, headlight, exhaust.
    EXPECT_EQ(f.bytes().mid(38, 15), QByteArray("\x02\x03\x0F\x05\x01\x10/////////", 15));
    EXPECT_EQ((sum(f, 251) + f.at(252)) % 256, 0);
}

TEST_F(LineBuilderTest, ReservationsThatDoNotFitAreRefused)
{
    ReserveInput in = input();
    in.index.車両ID = QStringLiteral("品川　　 G30 さ 1234");
    LineEnv alpha;
    alpha.ClassAlpha = true;
    const auto refused = Line_ReserveFrame(settings::mesIni(), alpha, in);
    ASSERT_TRUE(std::holds_alternative<ReserveRefusal>(refused));
    EXPECT_EQ(std::get<ReserveRefusal>(refused), ReserveRefusal::ClassLetter);

    // Every axle with parking and separate brakes on each, and the three inspections from the menu: 17
    // codes, more than the 15 places.
    writeMesIni(QStringLiteral("MESINIT.ini"),
                QStringLiteral("前輪駆動車6=ｻｽﾍﾟﾝｼｮﾝ\n前輪駆動車7=その他点検\n前輪駆動車8=ｱﾗｲﾒﾝﾄ\n"));
    in = input();
    in.items << QStringLiteral("駐車ﾌﾞﾚｰｷ") << QStringLiteral("離脱ﾌﾞﾚｰｷ");
    in.model.前後軸重 = 600;
    in.model.後後軸重 = 600;
    in.model.・駐車位置 = 18;
    in.model.・分離 = 18;
    LineEnv csv;
    csv.CsvOut = true;
    const auto tooMany = Line_ReserveFrame(settings::mesIni(), csv, in);
    ASSERT_TRUE(std::holds_alternative<ReserveRefusal>(tooMany));
    EXPECT_EQ(std::get<ReserveRefusal>(tooMany), ReserveRefusal::TooManyItems);
}

TEST(LineReceiverTest, AssemblyPerPort)
{
    LineReceiver r;
    r.expect = 3;
    EXPECT_EQ(r.feed(QByteArray("\x06", 1)).kind, LineReceiver::Result::None);
    const auto reply = r.feed(QByteArray("\x00\x00", 2));
    EXPECT_EQ(reply.kind, LineReceiver::Result::Reply);
    EXPECT_EQ(reply.byte1, ACK);
    EXPECT_EQ(r.expect, 255);
    // Three unrelated bytes while idle are dropped.
    EXPECT_EQ(r.feed(QByteArray("abc")).kind, LineReceiver::Result::None);
    EXPECT_FALSE(r.active);
    // A frame in two chunks, then an overflow.
    LineFrame f = Line_FrameStart(4);
    EXPECT_EQ(r.feed(f.bytes().left(100)).kind, LineReceiver::Result::None);
    EXPECT_EQ(r.feed(f.bytes().mid(100)).kind, LineReceiver::Result::Frame);
    EXPECT_EQ(r.feed(f.bytes() + "x").kind, LineReceiver::Result::Overflow);
}

TEST(LineReceiverTest, AnswersAndFileNames)
{
    LineFrame f = Line_FrameStart(4);
    f.set(212, 7);
    QByteArray rx = f.bytes();
    rx[251] = 0;
    LineFrame withBcc(rx);
    Bcc_Set(0, withBcc); // the line puts its BCC over bytes 1-252 into 253
    rx = withBcc.bytes();
    EXPECT_EQ(Frame_Check(rx), 0);
    QByteArray bad = rx;
    bad[252] = char(bad[252] + 1);
    EXPECT_EQ(Frame_Check(bad), 2);
    QByteArray header = rx;
    header[1] = 0;
    header[2] = 0;
    EXPECT_EQ(Frame_Check(header), 3);
    header[1] = char(0xFF);
    EXPECT_NE(Frame_Check(header), 3);
    EXPECT_EQ(LineRecv_Name(rx, 1), QStringLiteral("L007-1.bin"));
    LineFrame cancel = Line_FrameStart(7);
    EXPECT_EQ(LineRecv_Name(cancel.bytes(), 0), QStringLiteral("LCAN-0.bin"));
    // Beam code 5 stands with line kind 4, becomes 1 with kind 0.
    QByteArray beam = rx;
    beam[106] = 5;
    Frame_NormaliseBeam(beam, 4);
    EXPECT_EQ(beam[106], 5);
    Frame_NormaliseBeam(beam, 0);
    EXPECT_EQ(beam[106], 1);
}

} // namespace
} // namespace lm::test
