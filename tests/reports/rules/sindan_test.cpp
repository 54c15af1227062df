// The car diagnosis sheet's data and print without its screen: the annual average distance and its
// refusals, the mechanics' separators, the brake values of the shown set, and the sheet at the shipped
// layout's items (side slip, axle weight, exhaust of an electric model, headlamps, the header alone for
// a body shape of its own, the fitted header of the older family's stationery).
#include "measure/brake_standards.h"
#include "reports/diagnosis/sindan_load.h"
#include "reports/diagnosis/sindan_print.h"
#include "reports/reports_fixture.h"

namespace lm::test
{
namespace
{

using namespace reports;

// Slot 0 of a job's dates and distances is this visit and slot 1 the previous one.
// Sindan_AverageDistance spreads the distance driven over the months between and scales it to a
// year, or refuses with a reason. A first visit counts from the first registration: 40000 km over
// the 48 months since June 2020 is 40000 / 48 * 12 = 10000.
TEST(SindanAverage, FromTheFirstRegistrationOrThePreviousVisit)
{
    // Qt turns a null QTime beside a valid date into midnight, so the cases differ by day alone.
    const auto date = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime()); };
    struct Case {
        const char* name;
        int visit;
        QDateTime first, previous, last;
        int32_t previousKm, totalKm;
        std::optional<int32_t> km;
        // Empty where an average is expected. A refusal has no km and carries its whole message,
        // with the previous date or distance filled in.
        const char* reason;
    };
    // On a first visit a span inside one month counts as one month, so 800 km gives 800 * 12 =
    // 9600, while a later visit in the same month is refused. January to September is 8 months,
    // and 1 km over them gives 12 / 8 = 1.5, rounded to 2. A visit on 2 June after one on 10 June
    // must get the message for an earlier date, so that check has to win over the one-month check.
    const Case cases[] = {
        {"first visit, same month", 1, date(2024, 6, 1), {}, date(2024, 6, 20), 0, 800, 9600, ""},
        {"first visit, 48 months", 1, date(2020, 6, 1), {}, date(2024, 6, 1), 0, 40000, 10000, ""},
        {"halves to even", 2, {}, date(2024, 1, 10), date(2024, 9, 1), 1000, 1001, 2, ""},
        {"second visit", 2, {}, date(2023, 6, 1), date(2024, 6, 1), 30000, 40000, 10000, ""},
        {"same month as the previous",
         2,
         {},
         date(2024, 6, 1),
         date(2024, 6, 28),
         30000,
         40000,
         std::nullopt,
         "受付日が前回入庫日(2024/06/01)から1ヶ月経っていません"},
        {"before the previous",
         2,
         {},
         date(2024, 6, 10),
         date(2024, 6, 2),
         30000,
         40000,
         std::nullopt,
         "受付日が前回入庫日(2024/06/10)よりも前になっています"},
        {"no previous date",
         2,
         {},
         {},
         date(2024, 6, 2),
         30000,
         40000,
         std::nullopt,
         "前回入庫日がありません"},
        {"less than before",
         2,
         {},
         date(2023, 6, 1),
         date(2024, 6, 1),
         30000,
         20000,
         std::nullopt,
         "入庫時走行距離が前回入庫時走行距離(30000km)を下回っています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SindanJob job;
        job.index.入庫回数 = uint8_t(c.visit);
        // The later visits give no first registration, so they also show that the average does not
        // need one once there is a previous visit.
        job.vehicle.初度登録 = c.first.isValid() ? c.first : dao::zeroDate();
        job.customer.受付日[0] = c.last;
        // Left alone, slot 1 keeps the record's own default, and the case without a previous date
        // relies on that for its refusal.
        if (c.previous.isValid())
            job.customer.受付日[1] = c.previous;
        job.vehicle.走行距離[0] = c.totalKm;
        job.vehicle.走行距離[1] = c.previousKm;
        const SindanAverage a = Sindan_AverageDistance(job);
        // Both sides are optionals, so a computed 0 does not pass for a refusal.
        EXPECT_EQ(a.km, c.km);
        EXPECT_EQ(a.reason, QString::fromUtf8(c.reason));
    }
}

// Tag i stands after name i and is set when that name and a later one are both present. With the
// middle name missing, the first and third still share a single separator. The last tag stays
// empty in every case, as no name follows it.
TEST(SindanMechanics, SeparatorsStandBetweenEveryTwoNames)
{
    const QString a = QStringLiteral("甲"), b = QStringLiteral("乙"), c = QStringLiteral("丙"),
                  d = QStringLiteral("・");
    const QString n;
    using Names = std::array<QString, 3>;
    const std::pair<Names, Names> cases[] = {
        {{a, b, c}, {d, d, n}}, {{a, b, n}, {d, n, n}}, {{a, n, c}, {d, n, n}},
        {{n, b, c}, {n, d, n}}, {{n, b, n}, {n, n, n}}, {{n, n, n}, {n, n, n}},
    };
    for (const auto& [names, tags] : cases)
        EXPECT_EQ(Sindan_MechanicTags(names), tags);
}

// In the arrays, slot 1 is the set under test and the inner index picks the axle: 0 feeds the
// front values and 3 the rear. With the unit field at 1 a reading of 240 comes out as 2400. The
// third argument of Sindan_Values picks the set, and the fourth picks the stored difference (0) or
// the one worked out from the wheels (1).
TEST(SindanValues, BrakesOfTheShownSetInTheirUnitWithTheDriversWeight)
{
    KensaRec k;
    k.ブレーキ単位 = 1;
    k.BT左[1][0] = 240;
    k.BT右[1][0] = 250;
    k.BT差[1][0] = 7;
    k.BT左[1][3] = 150;
    k.BT右[1][3] = 160;
    k.BT駐車[1] = 350;
    // The value is built unsigned because bit 31 is the sign bit of an int32_t. The low bit is set
    // as well, to show that judgeTopBits drops it and keeps the top two.
    k.判定[1] = int32_t(0xC0000000u | 0x1);
    CarModelRec m;
    m.前前軸重 = 800;
    m.後後軸重 = 600;
    m.車両重量 = 1400;
    // The stored 7 disagrees with the wheels on purpose: it gives 70, while 240 and 250 are 100
    // apart after scaling, so the two modes cannot be mistaken for each other.
    const SindanValues stored = Sindan_Values(k, m, 1, 0);
    EXPECT_FLOAT_EQ(stored.btFrontL, 2400);
    EXPECT_FLOAT_EQ(stored.btFrontDiff, 70) << "the stored difference, in the printed unit";
    const SindanValues shown = Sindan_Values(k, m, 1, 1);
    EXPECT_FLOAT_EQ(shown.btFrontDiff, 100) << "the difference of the two wheels";
    EXPECT_FLOAT_EQ(shown.btRearDiff, 100);
    EXPECT_EQ(shown.judgeTopBits, 0xC0000000u);
    // The ratio takes the sum of both wheels, 2400 + 2500 = 4900, over the axle weight of 800 plus
    // 55 for the driver. The hand brake's 3500 is set against the whole vehicle, 1400 + 55 = 1455.
    EXPECT_FLOAT_EQ(shown.btFrontAxlePct, measure::BrakeRatio_Down(4900, 855, 1));
    EXPECT_FLOAT_EQ(shown.btRearAxlePct, measure::BrakeRatio_Down(3100, 600, 1))
        << "no driver on the rear axle";
    EXPECT_FLOAT_EQ(shown.btHandPct, measure::BrakeRatio_Down(3500, 1455, 1));
    // Slot 0 was not filled above, so asking for that set must give 0 and not fall back on the
    // filled one.
    EXPECT_FLOAT_EQ(Sindan_Values(k, m, 0, 1).btFrontL, 0) << "the pre-inspection set is empty";
}

// job() builds a measured job, sheet() wraps it and print() records the result. print() reads the
// job again through s.job, so a test keeps the job in a local while its sheet is in use, and
// builds a new sheet after changing the job.
class SindanPrintTest : public ReportsTest
{
protected:
    SindanJob job()
    {
        SindanJob j;
        j.carId = CarA;
        j.stage = 1;
        j.customer.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        j.customer.依頼者 = QStringLiteral("見本　太郎");
        j.customer.依頼者住所 = QStringLiteral("東京都品川区大井一丁目2-3");
        j.vehicle.記録簿 = 2;
        j.vehicle.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        j.model.前前軸重 = 800;
        j.model.後後軸重 = 600;
        j.model.車両重量 = 1400;
        KensaRec& k = j.kensa;
        // Side slip, brake and headlamps measured in the completion set.
        k.判定[1] = int32_t(0x1 | 0x4 | 0x1000);
        // The sign holds the direction: -2.3 prints as the word OUT, with 2.3 in the item for the
        // figure.
        k.SST[1][0] = -2.3f;
        k.BT左[1][0] = 240;
        k.BT右[1][0] = 250;
        // Slot 1 is the right main lamp and slot 2 the left one, where -4.5 prints as 下. The
        // intensity on the next line is held in hundreds, so 180 prints as 18000.
        k.HLT上下[1] = {0, 0, -4.5f, 0};
        k.HLT光度[1] = {0, 180, 175, 0};
        j.work.JudgeText = {QStringLiteral("合格"), QString(), QString(), QString(), QString(), QString()};
        // This has to follow the model and the readings above, since both go into the result. A
        // test that changes either and needs new values must call Sindan_Values again.
        j.values = Sindan_Values(k, j.model, 1, 1);
        j.layout = QStringLiteral("愛車診断");
        return j;
    }
    SindanSheet sheet(const SindanJob& j)
    {
        SindanSheet s = SindanSheet::current(j);
        s.plate = CarA;
        s.carName = QStringLiteral("ルメスタ自動車");
        s.model = QStringLiteral("DBA-XYZ1");
        s.totalKm = QStringLiteral("40000");
        return s;
    }
    // startDoc() comes first so that textAt() finds just what this call printed; a test that
    // prints several times needs that to see an item blank again. With a bodyNo other than 0 the
    // body is left out and the header stands alone.
    void print(const SindanSheet& s)
    {
        rec.startDoc();
        Header_Prt(s);
        if (s.job->bodyNo == 0)
            Sindan_Prt(s);
    }
};

// The layout is loaded before anything prints, because the checks look texts up by its items.
// job() sets no brake unit, so the right front wheel prints its stored 250 unscaled. The front
// axle shows 800 + 55 = 855, the driver included.
TEST_F(SindanPrintTest, ResultsPrintAtTheirItemsAsTheLineMeasuredThem)
{
    shippedLayout(QStringLiteral("愛車診断"));
    print::Layout_Load(QStringLiteral("愛車診断"), false);
    openRecorder();
    SindanJob j = job();
    print(sheet(j));
    EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(文字)")), QStringLiteral("OUT"));
    EXPECT_EQ(textAt(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)")), QStringLiteral("2.3"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QStringLiteral("855"));
    EXPECT_EQ(textAt(QStringLiteral("後々軸重")), QStringLiteral("600"));
    EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(右)")), QStringLiteral("250"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(右－上下)")), QStringLiteral("0.0"));
    EXPECT_EQ(textAt(QStringLiteral("光軸(右－上下)(文字)")), QString()) << "no direction for 0";
    EXPECT_EQ(textAt(QStringLiteral("光軸(左－上下)(文字)")), QStringLiteral("下"));
    EXPECT_EQ(textAt(QStringLiteral("光度(右－主灯)")), QStringLiteral("18000"));
    EXPECT_EQ(textAt(QStringLiteral("Ｈ測定方法")), QStringLiteral("走行灯"));
    EXPECT_EQ(textAt(QStringLiteral("速度計の誤差")), QString()) << "not measured";
    EXPECT_EQ(textAt(QStringLiteral("ＢＴ判定")), QStringLiteral("合格"));
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), CarA);
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名")), QStringLiteral("見本　太郎"));
    EXPECT_EQ(textAt(QStringLiteral("ＣＯ")), QString()) << "exhaust gas not measured";

    // An electric model: no CO and HC; a body shape of its own: the header alone.
    j.model.排気量kw = 1;
    print(sheet(j));
    // Dashes set an electric model apart from exhaust gas that was not measured, which was blank
    // in the first print. j.values is the same as before, so the dashes come from the model.
    EXPECT_EQ(textAt(QStringLiteral("ＣＯ")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("ＨＣ")), QStringLiteral("------"));
    j.bodyNo = 1;
    print(sheet(j));
    EXPECT_EQ(textAt(QStringLiteral("ＢＴ判定")), QString());
    // The header is still there: 2024 is year 6 of the Reiwa era.
    EXPECT_EQ(textAt(QStringLiteral("受付日(年)")), QStringLiteral("6"));
}

// With vintraMode at 1, Header_Prt prints the older header. The long name moves to 車名1 and 車名2 and
// leaves 車名 blank, so it is not printed twice.
TEST_F(SindanPrintTest, TheOlderFamilysHeaderFitsLongNamesOverTheNumberedItems)
{
    shippedLayout(QStringLiteral("愛車診断"));
    print::Layout_Load(QStringLiteral("愛車診断"), false);
    openRecorder();
    const SindanJob j = job();
    SindanSheet s = sheet(j);
    s.vintraMode = 1;
    s.carName = QStringLiteral("ルメスタ自動車ハイブリッドスーパーデラックスワゴン");
    Header_Prt(s);
    const QString first = textAt(QStringLiteral("車名1")), second = textAt(QStringLiteral("車名2"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_EQ(textAt(QStringLiteral("車名")), QString());
    // Checked as a prefix because the end of a very long name may be cut, while no character may
    // be lost or doubled at the break between the two items.
    EXPECT_TRUE(s.carName.startsWith(first + second)) << (first + u'|' + second).toStdString();
    EXPECT_EQ(textAt(QStringLiteral("型式")), QStringLiteral("DBA-XYZ1")) << "a model that fits stays whole";
    EXPECT_EQ(textAt(QStringLiteral("車台番号")), QString()) << "the older family's header has none";
}

// The boxes left as they showed at opening write nothing: another station's phone, mail and tyre wear,
// stored after this screen opened, stay; what the clerk typed is written.
TEST_F(ReportsTest, DiagnosisBoxesLeftAsShownKeepWhatAnotherStationStoredMeanwhile)
{
    // typed plays the clerk's edits on the boxes; the other values are what the rows must hold
    // after the save.
    struct Case {
        const char* what;
        std::function<void(SindanInputs&)> typed;
        QString phone, mail;
        float frontLeftTyre, firstPad;
    };
    // wear[4] ends up in パッド残り[0]. The tyre depth lies in the same record and must keep the other
    // station's 6.5, so the save has to decide field by field and not write the record back whole.
    const QVector<Case> cases{
        {"printed without touching a box", [](SindanInputs&) {}, QStringLiteral("090-7777-0000"),
         QStringLiteral("new@example.jp"), 6.5f, 0.0f},
        {"only the first pad typed", [](SindanInputs& in) { in.wear[4] = 4.0; },
         QStringLiteral("090-7777-0000"), QStringLiteral("new@example.jp"), 6.5f, 4.0f},
        {"only the phone typed", [](SindanInputs& in) { in.phone = QStringLiteral("03-1111-2222"); },
         QStringLiteral("03-1111-2222"), QStringLiteral("new@example.jp"), 6.5f, 0.0f},
    };
    addJob(sampleJob(0));
    settings::sysIni().NoLineLink = true;
    for (const Case& c : cases) {
        {
            // The rows as the screen reads them.
            Job sample = sampleJob(0);
            // The sample rows go back in every round; otherwise the 4.0 of the second case would
            // still be stored when the third expects 0.
            write([&](int& m) { return Kokyaku_Access(ModeWrite, sample.customer, m); });
            write([&](int& m) { return Kensa_Access(ModeWrite, sample.kensa, m); });
            AllDB_Close();
        }
        SindanJob job;
        job.carId = CarA;
        ASSERT_EQ(Sindan_Load(job).end, ScreenEnd::Stay) << messages().join(u'\n').toStdString();
        // The boxes as the screen fills them from what it read.
        SindanInputs in{Sindan_Wear(job.kensa), job.customer.依頼者電話, job.customer.MailAdrs};
        // The edits fall on the boxes as first shown, before the other station's write below, so
        // the boxes never hold its values.
        c.typed(in);
        {
            KokyakuRec customer = stored(keyed<KokyakuRec>(), Kokyaku_Access);
            customer.依頼者電話 = QStringLiteral("090-7777-0000");
            customer.MailAdrs = QStringLiteral("new@example.jp");
            write([&](int& m) { return Kokyaku_Access(ModeWrite, customer, m); });
            KensaRec k = storedKensa();
            k.タイヤ溝[0] = 6.5f;
            write([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
            AllDB_Close();
        }
        // job still holds the rows as they were first read, and an untouched box equals them.
        // Judged against the rows stored by now, such a box would look edited, and the save would
        // put the old phone back.
        ASSERT_EQ(Sindan_Save(job, in), DbOk) << c.what;
        const KokyakuRec customer = stored(keyed<KokyakuRec>(), Kokyaku_Access);
        EXPECT_EQ(customer.依頼者電話, c.phone) << c.what;
        EXPECT_EQ(customer.MailAdrs, c.mail) << c.what;
        const KensaRec k = storedKensa();
        EXPECT_FLOAT_EQ(k.タイヤ溝[0], c.frontLeftTyre) << c.what;
        EXPECT_FLOAT_EQ(k.パッド残り[0], c.firstPad) << c.what;
    }
}

} // namespace
} // namespace lm::test
