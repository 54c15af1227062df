// The measuring-key screen's number fields offscreen: the formats and ranges the settings give them and
// the stored values they show, the black-smoke result averaged from the three readings with its verdict
// and what 登録 stores of it, smoke fields the line fills, the limits shown as tool tips, and the
// completion marks placed on the record book's picture.
#include "controls/ImNumber.h"
#include "print/screen_picture.h"
#include "sokkey_form_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

// The screen takes its formats, limits and stored values when it opens. Tests that run through a
// table therefore delete form_, change the settings or rows and open again; changing them under an
// open form would not test the opening.
class SokkeyFieldsTest : public SokkeyFormTest
{
protected:
    // A diesel whose keys were registered before: horn A, smoke by numbers, speed lamp by numbers.
    void registeredDiesel()
    {
        addJob(p1::Registered | p1::AcceptVisual | p1::MeasureKeys, QString(23, u'ﾚ'), QString(23, u'ﾚ'),
               1); // a goods vehicle: its record book has the speed lamp
        changeModel([](ShashuRec& m) { m.・エンジン = 3; });
        changeKensa([](KensaRec& k) {
            // Each choice is a two-bit code at its item's place: 128 is code 2 of item 3, 2048
            // code 2 of item 5 and 8192 code 2 of item 6. The other five items have code 1.
            k.測定キー = MeasureKey_Pack({1, 4, 16, 128, 256, 2048, 8192, 16384});
            k.警音器 = 95;
            k.黒煙濃度 = 31;
            k.黒煙1回目 = 30;
            k.黒煙2回目 = 31.5f;
            k.黒煙3回目 = 32;
            k.SMT表示灯[1] = 38.5f;
            // Opacity is kept as text and black smoke as numbers. The job carries both sets, so
            // one set of rows serves all the cases and オパシ計測 alone decides which set is shown.
            k.オパシ1回目[1] = QStringLiteral("0.512");
            k.オパシ平均[1] = QStringLiteral("0.51");
        });
    }
    // Tab takes the focus out of the field, which finishes the entry. Without it the judgement and
    // the average would not yet have seen the typed text.
    static void type(ImNumber* field, const QString& text)
    {
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

TEST_F(SokkeyFieldsTest, NumberFieldsTakeTheirFormatsFromTheSettings)
{
    // The first three members go into the settings, the next two into the job's rows, and the rest
    // is what the fields must then show.
    struct Case {
        int soundFormat, averageDisplay, smokeUnit;
        bool relative, opacity;
        const char* noise; // fields 3 and 4
        const char* exhaust;
        const char* result; // field 5
        const char* reading;
        // Each maximum is the largest number its format has room for: 999 for ##0, 999.9 for
        // ##0.0, 9.99 for 0.00 and 9.999 for #.###.
        double noiseMax, resultMax, readingMax;
        const char* hornText; // the stored 95 dB as shown
        const char* firstReading;
    };
    const Case cases[] = {
        {0, 1, 0, false, false, "##0", "##0", "##0", "##0", 999, 999, 999, "95", "30"},
        {1, 0, 1, false, false, "##0.0", "##0.0", "##0.0", "##0.0", 999.9, 999.9, 999.9, "95.0", "30.0"},
        {1, 1, 0, true, false, "##0.0", "##0", "##0", "##0", 999.9, 999, 999, "95.0", "30"},
        {0, 1, 0, false, true, "##0", "##0", "0.00", "#.###", 999, 9.99, 9.999, "95", "0.512"},
    };
    registeredDiesel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundFormat << " relative " << c.relative
                                        << " opacity " << c.opacity << " average " << c.averageDisplay);
        // On the first pass there is no form yet, and deleting a null pointer does nothing.
        delete form_;
        settings::mesIni(0).SoundFormat = c.soundFormat;
        settings::mesIni(0).SmokeAverageDisplay = c.averageDisplay;
        settings::mesIni(0).SmokeUnit = c.smokeUnit;
        // Both branches write the column, so the relative regulation of the third case does not
        // remain for the fourth.
        changeModel(
            [&](ShashuRec& m) { m.騒音規制年度 = c.relative ? QStringLiteral("相対値規制") : QString(); });
        changeKensa([&](KensaRec& k) { k.オパシ計測 = c.opacity ? 1 : 0; });
        SokkeyForm* form = open();
        for (int f : {3, 4}) {
            EXPECT_EQ(form->ImNumber1(f)->DisplayFormat(), QString::fromUtf8(c.noise)) << f;
            EXPECT_DOUBLE_EQ(form->ImNumber1(f)->MaxValue(), c.noiseMax) << f;
        }
        // The exhaust field follows the sound format except under the relative regulation: in the
        // third case the noise fields have a decimal while this one stays whole.
        EXPECT_EQ(form->ImNumber1(2)->DisplayFormat(), QString::fromUtf8(c.exhaust));
        EXPECT_EQ(form->ImNumber1(3)->text(), QString::fromUtf8(c.hornText));
        EXPECT_EQ(form->ImNumber1(5)->DisplayFormat(), QString::fromUtf8(c.result));
        EXPECT_DOUBLE_EQ(form->ImNumber1(5)->MaxValue(), c.resultMax);
        // Fields 23 to 25 are the three readings whose result is field 5. Their unit changes with
        // the meter, m-1 for opacity and percent for black smoke.
        for (int f : {23, 24, 25}) {
            // A stored opacity reading shows its three decimals; the readings not taken their format.
            EXPECT_EQ(form->ImNumber1(f)->DisplayFormat(),
                      c.opacity && f == 23 ? QStringLiteral("0.000") : QString::fromUtf8(c.reading))
                << f;
            EXPECT_DOUBLE_EQ(form->ImNumber1(f)->MaxValue(), c.readingMax) << f;
            EXPECT_EQ(form->ImNumber1(f)->Caption(),
                      c.opacity ? QStringLiteral("m-1") : QStringLiteral("％"));
        }
        EXPECT_EQ(form->SSFrame1(7)->title(),
                  c.opacity ? QStringLiteral("【 粒子状物質 】") : QStringLiteral("【 黒煙 】"));
        // An opacity reading keeps its three decimals; black smoke shows the reading by its format.
        EXPECT_EQ(form->ImNumber1(23)->text(), QString::fromUtf8(c.firstReading));
        // The speed-lamp error is 40 less the stored speed, to a tenth.
        EXPECT_EQ(form->ImNumber1(6)->text(), QStringLiteral("1.5"));
    }
}

TEST_F(SokkeyFieldsTest, AHornValueIsJudgedAsTheFieldShowsIt)
{
    addJob(p1::Registered | p1::AcceptVisual);
    struct Case {
        int soundFormat;
        const char* typed;
        const char* shown;
        // The horn is item 3, so its pair is bits 6 and 7 (mask 0xC0): 0x40 is a pass and 0x80 a
        // failure. With the A weighting 112.0 still passes and 112.5 does not.
        uint32_t verdict; // the horn's pair of 合否
    };
    // Averaged decibels end in .0 or .5; whole decibels take no point: "112.1" cannot be typed as such and
    // 1121 is beyond the field.
    const Case cases[] = {{1, "112.5", "112.5", 0x80},
                          {1, "112.0", "112.0", 0x40},
                          {0, "112.1", "0", 0x80},
                          {0, "112", "112", 0x40}};
    for (const Case& c : cases) {
        delete form_;
        settings::mesIni(0).SoundFormat = c.soundFormat;
        SokkeyForm* form = open();
        showActive(form);
        click(form->LvChoice1(3), 1); // 128 A weighting
        // For the whole-decibel case "112.1" the point is not taken, and the digits 1121 exceed
        // the maximum of 999. The field ends at 0, and it is this 0 that is judged and fails.
        type(form->ImNumber1(3), QString::fromUtf8(c.typed));
        EXPECT_EQ(form->ImNumber1(3)->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, c.verdict) << c.typed;
        // The colour has to agree with the verdict word: red with white text for a failure, cyan
        // for a pass.
        EXPECT_TRUE(form->ImNumber1(3)->styleSheet().contains(
            c.verdict == 0x80 ? QStringLiteral("background-color: #ff0000; color: #ffffff")
                              : QStringLiteral("background-color: #00ffff")))
            << c.typed;
    }
}

TEST_F(SokkeyFieldsTest, TheSpeedometerErrorShowsItsSign)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::MeasureKeys);
    struct Case {
        float speed;
        const char* shown;
    };
    for (const Case c : {Case{38, "+2.0"}, Case{41.5f, "-1.5"}}) {
        delete form_;
        changeKensa([&](KensaRec& k) {
            // The error is 40 less the stored speed: 38 gives +2.0 and 41.5 gives -1.5. The plus
            // sign is shown as well, since the direction of the error matters.
            k.SMT走行テスト識別[1] = 1;
            k.SMT[1] = c.speed;
            k.判定[1] = 0x100; // the speedometer was judged
        });
        SokkeyForm* form = open();
        EXPECT_EQ(form->ImNumber4(0)->text(), QString::fromUtf8(c.shown)) << c.speed;
    }
}

// Lamp heights of a headlamp that could not be measured: the car model's "unknown" height (999.8) shows
// empty and registers as it was; a known height shows and registers as typed.
TEST_F(SokkeyFieldsTest, AnUnknownLampHeightShowsEmptyAndRegistersUnchanged)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) {
        k.H測定不可 = 1;
        k.左灯高さ = 72;
        k.右灯高さ = 999.8f;
    });
    SokkeyForm* form = open();
    showActive(form);
    EXPECT_EQ(form->ImNumber4(1)->Value().toDouble(), 72);
    EXPECT_TRUE(form->ImNumber4(2)->text().isEmpty()) << form->ImNumber4(2)->text().toStdString();
    // The empty field must give a null value and not 0. Otherwise a registration with nothing
    // typed would replace the stored height by 0.
    EXPECT_TRUE(form->ImNumber4(2)->Value().isNull());
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.左灯高さ, 72);
    // The untouched field leaves the 999.8 in the row. The comparison is made in single precision,
    // as the value is held in a float.
    EXPECT_FLOAT_EQ(k.右灯高さ, 999.8f);
}

TEST_F(SokkeyFieldsTest, BlackSmokeIsTheAverageOfItsReadingsJudgedAndStored)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; }); // limits of the first smoke row: 50 %
    // The shop's limit of 30 is stricter than the safety limit of 50, so a reading between the two
    // can pass one and fail the other. It is set before the opening, like the other settings.
    settings::mesIni(0).SmokeStd[1][0] = 30;             // in-house
    SokkeyForm* form = open();
    showActive(form);
    ASSERT_TRUE(form->SSFrame1(7)->isEnabled());
    click(form->LvChoice1(5), 1); // 2048 数値入力
    ASSERT_FALSE(form->ImNumber1(23)->isHidden());
    EXPECT_TRUE(form->ImNumber1(23)->isEnabled());

    // Whole numbers, cut off: 48, 52, 55 average 51.67 → 51, above the safety limit.
    type(form->ImNumber1(23), QStringLiteral("48"));
    type(form->ImNumber1(24), QStringLiteral("52"));
    type(form->ImNumber1(25), QStringLiteral("55"));
    // (48 + 52 + 55) / 3 is 51.67 and the decimals are dropped, not rounded. 51 is still over the
    // limit of 50, so the result fails.
    EXPECT_EQ(form->ImNumber1(5)->text(), QStringLiteral("51"));
    // Smoke is item 5, so its pair is bits 10 and 11: 0x400 is a pass and 0x800 a failure.
    EXPECT_EQ(form->state().SmokeVerdict, 0x800);
    EXPECT_TRUE(form->ImNumber1(5)->styleSheet().contains(QStringLiteral("background-color: #ff0000")));
    // There are three colours for two limits: 48 lies between 30 and 50 and is yellow, while 52 is
    // above both and is red.
    EXPECT_TRUE(form->ImNumber1(23)->styleSheet().contains(QStringLiteral("background-color: #ffff00")))
        << "48 passes the safety limit but not the shop's";
    EXPECT_TRUE(form->ImNumber1(24)->styleSheet().contains(QStringLiteral("background-color: #ff0000")));
    EXPECT_TRUE(form->ImNumber1(5)->styleSheet().contains(
        QStringLiteral("QToolTip { background-color: #ffffdc; color: #000000; }")))
        << "the limits' tip is not shown in the verdict's colours";

    // 20, 25, 29 average 24.67 → 24: passes both.
    type(form->ImNumber1(23), QStringLiteral("20"));
    type(form->ImNumber1(24), QStringLiteral("25"));
    type(form->ImNumber1(25), QStringLiteral("29"));
    EXPECT_EQ(form->ImNumber1(5)->text(), QStringLiteral("24"));
    EXPECT_EQ(form->state().SmokeVerdict, 0x400);
    // The shop's verdict uses the same pair sixteen bits higher, so that both verdicts fit into
    // one word without overlapping. 24 is below 30 and therefore passes here too.
    EXPECT_EQ(form->state().SmokeOwnVerdict, 0x400 * 65536);
    EXPECT_TRUE(form->ImNumber1(5)->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    // The verdict is in the state's record as soon as the last reading is entered, before 登録 is
    // pressed.
    EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC00u, 0x400u);

    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.黒煙濃度, 24);
    EXPECT_FLOAT_EQ(k.黒煙1回目, 20);
    EXPECT_FLOAT_EQ(k.黒煙2回目, 25);
    EXPECT_FLOAT_EQ(k.黒煙3回目, 29);
    // The choice comes back at its place in the word, 2048, and not as the bare code 2.
    EXPECT_EQ(MeasureKey_Choice(k.測定キー, 5), 2048);
    EXPECT_EQ(uint32_t(k.合否) & 0xC00u, 0x400u);
}

TEST_F(SokkeyFieldsTest, GoingBackToAnOpacityReadingStartsTheSequenceAgain)
{
    addJob(p1::Registered | p1::AcceptVisual);
    // The meter has to be chosen before the opening: the formats and the order of the readings
    // depend on it.
    withOpacityMeter();
    SokkeyForm* form = open();
    showActive(form);
    click(form->LvChoice1(5), 1);
    ImNumber* first = form->ImNumber1(23);
    ImNumber* second = form->ImNumber1(24);
    first->setFocus();
    EXPECT_TRUE(first->styleSheet().contains(QStringLiteral("background-color: #00ffff")))
        << "the field in hand is highlighted";
    // 1.00 is above the threshold of 0.64, so one reading cannot settle the result. The verdict
    // stays 0, meaning undecided, and the second field is opened.
    type(first, QStringLiteral("1.00")); // above the threshold: a second reading is needed
    EXPECT_EQ(form->state().SmokeVerdict, 0);
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(first->styleSheet().contains(QStringLiteral("#00ffff"))) << "its colour is back";
    type(second, QStringLiteral("0.5"));
    EXPECT_EQ(form->state().SmokeVerdict, 0x400);
    // The result is the deciding second reading, 0.50, and not the average of the two, which would
    // be 0.75. As 0.5 is below the threshold, the third field closes.
    EXPECT_EQ(form->ImNumber1(5)->text(), QStringLiteral("0.50"));
    EXPECT_FALSE(form->ImNumber1(25)->isEnabled()) << "no third reading is needed";

    // Back to the first reading: the later ones are open and empty again, the result waits.
    first->setFocus();
    EXPECT_TRUE(second->isEnabled());
    // The later readings belonged to the old first one. If they stayed, a new first value would be
    // judged together with readings from another sequence.
    EXPECT_TRUE(second->text().isEmpty());
    EXPECT_TRUE(form->ImNumber1(25)->isEnabled());
    EXPECT_EQ(form->ImNumber1(5)->text(), QStringLiteral("0.00"));
    // The first field keeps its value and its three fixed decimals. The emptied second field
    // returns to the format of a reading not yet taken.
    EXPECT_EQ(first->DisplayFormat(), QStringLiteral("0.000"));
    EXPECT_EQ(second->DisplayFormat(), QStringLiteral("#.###"));
}

TEST_F(SokkeyFieldsTest, SmokeMeasuredOnTheLineClosesTheFields)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::CompPassed);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    changeKensa([](KensaRec& k) {
        k.黒煙値[1] = 22;
        // The readings 21, 22 and 23 average to the line's result of 22, so the result field and
        // the second reading show the same number.
        k.DS[1] = {21, 22, 23};
        k.判定[1] = 0x400;
    });
    settings::mesIni(0).SmokeTester = 1;
    settings::mesIni(0).SmokeAllVehicles = 0;
    // The answer is queued before the opening, because the question comes up while the screen
    // opens.
    prompter.answer(AnsYes); // 処理続行
    SokkeyForm* form = open();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("黒煙計測結果の入力確認"));
    EXPECT_EQ(form->LvChoice1(5)->Value(), QStringLiteral("2048")) << "the line's numbers";
    EXPECT_EQ(form->ImNumber1(5)->text(), QStringLiteral("22"));
    EXPECT_EQ(form->ImNumber1(24)->text(), QStringLiteral("22"));
    // The values come from the line, so the result and its three readings are all closed to
    // typing.
    for (int f : {5, 23, 24, 25})
        EXPECT_FALSE(form->ImNumber1(f)->isEnabled()) << f;
}

TEST_F(SokkeyFieldsTest, TipsShowTheLimitsOfTheChosenWayAndClass)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    // Without a class there is no noise limit to show, and the screen opens on the tab where the
    // class is chosen, the one with index 2.
    withoutClass();
    SokkeyForm* form = open();
    form->show();
    ASSERT_EQ(form->SSTab1()->currentIndex(), 2);
    EXPECT_EQ(form->ImNumber1(0)->toolTip(), QStringLiteral(" 10000cd以下 "));
    EXPECT_EQ(form->ImNumber1(1)->toolTip(), QStringLiteral(" ±3㎞/h以下 "));
    EXPECT_EQ(form->ImNumber1(6)->toolTip(), QStringLiteral(" -4.4～+5.2㎞/h "));
    EXPECT_EQ(form->ImNumber1(5)->toolTip(),
              QStringLiteral(" 保安基準 ： 50％以下   \r\n社内基準 ： 50％以下 "));
    EXPECT_TRUE(form->ImNumber1(4)->toolTip().isEmpty()) << "no class yet";

    // Class 3 of the first period, left for the measured items: the running-noise limit appears.
    form->SSCheck3(2)->click();
    form->SSTab1()->setCurrentIndex(0);
    ASSERT_EQ(form->SSTab1()->currentIndex(), 0);
    // The last index 2 is the third class, the box ticked above. Its entries are the running limit
    // at 0, the proximity limit at 1 and the exhaust limit at 2.
    const auto& limits = mes().NoiseLimit[size_t(form->state().NoiseYearTab)][2];
    EXPECT_EQ(form->ImNumber1(4)->toolTip(), QStringLiteral(" %1dB以下 ").arg(limits[0]));
    click(form->LvChoice1(2), 2); // 48 近接騒音
    // Field 2 serves two ways of measuring, so its tip must change with the choice: 48 takes
    // limits[1] and 32 takes limits[2]. The order of the list is not the order of the table.
    EXPECT_EQ(form->ImNumber1(2)->toolTip(), QStringLiteral(" %1dB以下 ").arg(limits[1]));
    click(form->LvChoice1(2), 1); // 32 排気騒音
    EXPECT_EQ(form->ImNumber1(2)->toolTip(), QStringLiteral(" %1dB以下 ").arg(limits[2]));
    click(form->LvChoice1(3), 2); // 192 C weighting
    // The limit has two ends and depends on the weighting, so the tip is replaced when the choice
    // changes and removed when the horn is judged by ear.
    EXPECT_EQ(form->ImNumber1(3)->toolTip(), QStringLiteral(" 90dB以上かつ115dB以下 "));
    click(form->LvChoice1(3), 0);
    EXPECT_TRUE(form->ImNumber1(3)->toolTip().isEmpty()) << "by ear: no limit";

    // The smoke choice carries the result's limits while the numbers can be entered.
    EXPECT_TRUE(form->LvChoice1(5)->toolTip().isEmpty());
    click(form->LvChoice1(5), 1);
    EXPECT_EQ(form->LvChoice1(5)->toolTip(), form->ImNumber1(5)->toolTip());
    click(form->LvChoice1(5), 0);
    EXPECT_TRUE(form->LvChoice1(5)->toolTip().isEmpty());
}

TEST_F(SokkeyFieldsTest, OpacityTipsNameTheScreeningValueAndTheThreshold)
{
    addJob(p1::Registered | p1::AcceptVisual);
    withOpacityMeter();
    SokkeyForm* form = open();
    // The result is held against the screening value of 0.80 and the single readings against the
    // lower threshold of 0.64, so the two kinds of field carry different tips.
    EXPECT_EQ(form->ImNumber1(5)->toolTip(),
              QStringLiteral(
                  " 保安基準スクリーニング値 ： 0.80m-1以下   \r\n社内基準スクリーニング値 ： 0.80m-1以下 "));
    const QString threshold =
        QStringLiteral(" 保安基準閾値 ： 0.64m-1以下   \r\n社内基準閾値 ： 0.64m-1以下 ");
    for (int f : {23, 24, 25})
        EXPECT_EQ(form->ImNumber1(f)->toolTip(), threshold) << f;
    click(form->LvChoice1(5), 1);
    // Choosing entry by numbers puts both texts on the choice, first the result's and then the
    // readings', with nothing between them.
    EXPECT_EQ(form->LvChoice1(5)->toolTip(), form->ImNumber1(5)->toolTip() + threshold);
}

TEST_F(SokkeyFieldsTest, MarksStandOnTheRecordBooksPictureWhereTheTableSays)
{
    // The same table gives the picture and the expected places of the labels, so the two cannot
    // drift apart within the test.
    QFile table(QStringLiteral(":/screens/SokkeyForm.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QVector<print::ScreenPlace> places = print::ScreenPlaces_Parse(table.readAll());
    struct Case {
        int version;
        QChar area;
        const char* picture;
        int marks;
    };
    addJob(p1::Registered | p1::AcceptVisual);
    for (const Case& c : {Case{2, u'N', "完検目視(2004).gif", 23}, Case{0, u'O', "完検目視.gif", 20}}) {
        SCOPED_TRACE(c.picture);
        delete form_;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = c.version;
        // The picture as the build draws it from the same table.
        const QImage drawn = print::ScreenPicture_Draw(places, c.area, 8850, 4800);
        // The picture has to be in the directory before the form opens, under the file name that
        // belongs to this version of the record book.
        ASSERT_TRUE(drawn.save(settings::paths().BmpDir + u'/' + QString::fromUtf8(c.picture), "PNG"));
        SokkeyForm* form = open();
        QLabel* picture = form->Picture1(1);
        ASSERT_FALSE(picture->pixmap().isNull()) << "the picture of this record book is shown";
        EXPECT_EQ(picture->pixmap().size(), drawn.size());
        int placed = 0;
        for (const print::ScreenPlace& p : places) {
            if (p.area != c.area || p.control != QStringLiteral("Label2"))
                continue;
            QLabel* l = form->Label2(p.index);
            EXPECT_EQ(l->parentWidget(), picture) << p.index;
            // The table is in twips, and at 96 dots to the inch a pixel is 15 of them. The places
            // count from the picture's corner, which is why the labels must be its children.
            EXPECT_EQ(l->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15)) << p.index;
            // Labels 0 to 22 are the mark cells and 23 to 45 the names of the same items, so label
            // 25 belongs to item 2.
            const int item = p.index < 23 ? p.index : p.index - 23;
            // The older book has 20 items. The marks and names of items 20 to 22 must be hidden
            // there, or they would lie on a picture without a place for them.
            EXPECT_EQ(l->isHidden(), item >= c.marks) << p.index;
            placed += item < c.marks ? 1 : 0;
        }
        // This guards against a table with missing rows, which the loop alone would not notice: 46
        // labels are expected for 23 items and 40 for 20.
        EXPECT_EQ(placed, 2 * c.marks) << "every item has its name and its mark on the picture";
        // A mark cell stands right of its item's name, in the same row.
        EXPECT_EQ(form->Label2(0)->y(), form->Label2(23)->y());
        EXPECT_GT(form->Label2(0)->x(), form->Label2(23)->x());
    }
}

} // namespace
} // namespace lm::test
