// The result review screen offscreen: the stage it shows, the vehicle-number boxes, a missing picture,
// and (with the debug mode of development builds) a correction and the registration.
#include "measure/ui/ResultForm.h"
#include "print/screen_picture.h"

#include "controls/ImNumber.h"
#include "result_form_fixture.h"
#include "store/index_table.h"
#include "support/gui/screen_code_lists.h"
#include "support/late_commit.h"
#include "support/lists/scripted_code_lists.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace measure;

class ResultFormTest : public ResultFormFixture
{
};

// The screen's opening reads and shows the job with no job database left open after it; a job that
// cannot be read is told under the screen's name and the screen does not open.
TEST_F(ResultFormTest, TheOpeningLeavesNoJobDatabaseOpenAndTellsAFailedRead)
{
    addJob(0x50000000u);
    measure::ResultState s;
    ASSERT_EQ(measure::Result_Open(s, Car, mes()), std::nullopt);
    EXPECT_EQ(s.index.車両ID, Car);
    EXPECT_EQ(storeState().IndexDbOpen + storeState().KakushuDbOpen, 0);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(storeState().IndexDbOpen + storeState().KakushuDbOpen, 0) << "the screen opened";
    delete form;
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();

    QFile::remove(JobDb_Path(dbname::Index));
    measure::ResultState failed;
    EXPECT_EQ(measure::Result_Open(failed, Car, mes()), ScreenOutcome<>::close());
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査結果"));
}

TEST_F(ResultFormTest, CompletionStageOnTheFourWheelSheet)
{
    addJob(0x50000000u); // a pre-inspection and a completion bit: the completion inspection
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->SSPanel1(0)->text(), QStringLiteral("完成検査"));
    EXPECT_EQ(form->Label1(2)->text(), QStringLiteral("855"));
    EXPECT_EQ(form->Label1(41)->text(), QStringLiteral("2.0"));
    EXPECT_TRUE(form->Label1(41)->styleSheet().contains(QStringLiteral("color:#008000")));
    // 410 over 600 kg passes; the total 900 over 1455 kg too.
    EXPECT_EQ(form->Label1(19)->text(), QStringLiteral("68.3"));
    // The front axle's 490 over 855 kg passes and shows beside its forces, with its unit.
    EXPECT_EQ(form->Label1(65)->text(), QStringLiteral("57.3"));
    EXPECT_FALSE(form->Label1(65)->isHidden());
    EXPECT_FALSE(form->Label3(2)->isHidden());
    // Hovering a value shows its limits; the picture brings the hint back.
    form->Label1_MouseMove(22);
    EXPECT_TRUE(form->imText2()->toPlainText().startsWith(QStringLiteral("主ブレーキ (総和)\n保安基準 ： ")));
    form->Picture_MouseMove();
    EXPECT_EQ(form->imText2()->toPlainText(),
              QStringLiteral("計測値にマウスのカーソルを合わせると合否基準が表示されます｡"));
    delete form;
}

// Results in N: each ratio's unit 「N/㎏」 stands whole beside its value and ends before the next box of the
// sheet, which begins 240 twips after the value's box (the front axle's ratio box ends at 5660 twips).
TEST_F(ResultFormTest, TheNkgUnitStaysWithinItsBoxBeforeTheNextCaption)
{
    brakeUnit = 1;
    addJob(0x50000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    const int nextBoxLeft = (5660 + 240) / 15;
    QLabel* unit = form->Label3(2);
    QLabel* value = form->Label1(65);
    ASSERT_FALSE(unit->isHidden());
    EXPECT_EQ(unit->text(), QStringLiteral("N/㎏"));
    EXPECT_LT(unit->geometry().right(), nextBoxLeft);
    EXPECT_LE(unit->fontMetrics().horizontalAdvance(unit->text()), unit->width());
    EXPECT_GT(unit->x(), value->geometry().right()) << "the unit follows its value";
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->width());
    // Every shown value stands in its own box: none reaches left into the caption the sheet writes before
    // its place (a ratio's 「****」 beside its N/㎏ used to cover the 率 of 左右差率).
    const QVector<print::ScreenPlace> places =
        print::ScreenPlaces_Load(QStringLiteral(":/screens/ResultForm.tsv"));
    for (int j = 0; j < 91; ++j) {
        const print::ScreenPlace* p = print::ScreenPlaces_Find(places, QStringLiteral("Label1"), j);
        QLabel* shown = form->Label1(j);
        if (!p || p->area != u'4' || p->label.isEmpty() || shown->isHidden())
            continue;
        EXPECT_GE(shown->x(), p->left / 15)
            << "value " << j << " over its caption " << p->label.toStdString();
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width()) << "value " << j;
    }
    // The ratios and their units are drawn in a type that reads (the values in 左右差率, 和率 and 総和率
    // used to shrink to a few pixels to make room for N/㎏), each unit within the gap after its value's box.
    const int readable = 9;
    for (int j : {4, 9, 15, 21, 65, 66, 13, 19, 25}) {
        QLabel* shown = form->Label1(j);
        if (shown->isHidden())
            continue;
        EXPECT_GE(QFontInfo(shown->font()).pixelSize(), readable)
            << "value " << j << " 「" << shown->text().toStdString() << "」";
    }
    for (int i = 0; i < 26; ++i) {
        QLabel* u = form->Label3(i);
        if (u->isHidden())
            continue;
        EXPECT_GE(QFontInfo(u->font()).pixelSize(), readable) << "unit " << i;
        EXPECT_LE(u->fontMetrics().horizontalAdvance(u->text()), u->width()) << "unit " << i;
    }
    // Every shown unit keeps clear of the other values.
    for (int i = 0; i < 26; ++i) {
        for (int j = 0; j < 91; ++j) {
            const bool together = form->Label1(j)->parentWidget() == form->Label3(i)->parentWidget();
            if (together && !form->Label3(i)->isHidden() && !form->Label1(j)->isHidden()) {
                EXPECT_FALSE(form->Label3(i)->geometry().intersects(form->Label1(j)->geometry()))
                    << "unit " << i << " over value " << j;
            }
        }
    }
    delete form;
}

// Every unit stands beside its value's frame on the sheet, between that frame and the next one of its
// row, never over a frame (kg and % used to straddle the frame's right edge, N/㎏ ran past it); every
// value is drawn in a type whose height its box holds, in % and in N.
TEST_F(ResultFormTest, EveryUnitStandsBesideItsFrameAndEveryValueFitsItsBoxHeight)
{
    const QVector<print::ScreenPlace> places =
        print::ScreenPlaces_Load(QStringLiteral(":/screens/ResultForm.tsv"));
    for (int unitKind : {0, 1}) {
        SCOPED_TRACE(unitKind == 0 ? "percent" : "N/kg");
        brakeUnit = unitKind;
        addJob(0x50000000u);
        QPointer<ResultForm> form = open();
        ASSERT_TRUE(form);
        QVector<QRect> frames;
        for (const print::ScreenPlace& p : places)
            if (p.area == u'4' && !p.label.isEmpty() && !p.hidden)
                frames.append(print::ScreenPicture_Cell(places, p));
        QWidget* picture = form->Label1(0)->parentWidget();
        const QRect sheet = picture->rect();
        for (int i = 0; i < 26; ++i) {
            QLabel* u = form->Label3(i);
            if (u->isHidden() || u->parentWidget() != picture)
                continue;
            const QRect r = u->geometry();
            EXPECT_TRUE(sheet.contains(r)) << "unit " << i;
            EXPECT_LE(u->fontMetrics().horizontalAdvance(u->text()), r.width()) << "unit " << i;
            for (const QRect& f : frames)
                EXPECT_FALSE(r.intersects(f))
                    << "unit " << i << " 「" << u->text().toStdString() << "」 at " << r.x() << "-"
                    << r.right() << " over the frame " << f.x() << "-" << f.right();
        }
        for (int j = 0; j < 91; ++j) {
            QLabel* w = form->Label1(j);
            if (w->isHidden() || w->text().isEmpty())
                continue;
            const QFontMetrics fm(w->font());
            EXPECT_LE(fm.height(), w->height()) << "value " << j;
            EXPECT_GE(QFontInfo(w->font()).pixelSize(), QFontInfo(picture->font()).pixelSize())
                << "value " << j << " 「" << w->text().toStdString()
                << "」 drawn smaller than the sheet's type";
        }
        delete form;
    }
}

TEST_F(ResultFormTest, FiveDigitValuesShowWholeAndAnUnknownRearWeightIsNotJudged)
{
    addJob(0x50000000u);
    // Forces in N (11,400 N in total) and a rear axle whose weight the master does not hold.
    KensaRec k = storedKensa();
    k.ブレーキ単位 = 1;
    k.BT右[1][0] = k.BT左[1][0] = 570;
    k.BT右[1][3] = k.BT左[1][3] = 0;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    ShashuRec s;
    s.車両ID = Car;
    ASSERT_EQ(Shashu_Access(ModeRead, s, msg), DbOk);
    s.後後軸重 = 32767;
    s.前前軸重 = 32767; // the driver's 55 kg is not added to an unknown front weight
    ASSERT_EQ(Shashu_Access(ModeWrite, s, msg), DbOk);
    AllDB_Close();
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    struct Shown {
        int label;
        const char* text;
    };
    // The unknown weights show empty, as the intake shows them.
    for (const Shown& c : {Shown{22, "11400"}, Shown{18, ""}, Shown{2, ""}}) {
        const QLabel* l = form->Label1(c.label);
        EXPECT_EQ(l->text(), QString::fromUtf8(c.text)) << c.label;
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << c.label;
    }
    // No ratio is taken over an unknown weight.
    for (const int ratio : {4, 19})
        EXPECT_TRUE(form->Label1(ratio)->text().isEmpty()) << form->Label1(ratio)->text().toStdString();
    EXPECT_FALSE(form->Label1(24)->text().isEmpty());
    EXPECT_FALSE(form->Label1(25)->text().isEmpty());
    delete form;
    // A vehicle weight the master does not hold (99999) shows empty too, and the total takes no ratio.
    ASSERT_EQ(Shashu_Access(ModeRead, s, msg), DbOk);
    s.車両重量 = 99999;
    ASSERT_EQ(Shashu_Access(ModeWrite, s, msg), DbOk);
    AllDB_Close();
    form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Label1(22)->text(), QStringLiteral("11400"));
    EXPECT_TRUE(form->Label1(24)->text().isEmpty()) << form->Label1(24)->text().toStdString();
    EXPECT_TRUE(form->Label1(25)->text().isEmpty()) << form->Label1(25)->text().toStdString();
    delete form;
}

TEST_F(ResultFormTest, ClassFirstVehicleIdMovesTheBoxes)
{
    addJob(0x40000000u);
    board.plateShown = [] { return QStringLiteral("330 足立　　 た 5678"); };
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->imText1(1)->x(), 300 / 15);
    EXPECT_EQ(form->imText1(0)->x(), 1020 / 15);
    EXPECT_EQ(form->imText1(1)->text(), QStringLiteral("330"));
    EXPECT_EQ(form->imText1(3)->text(), QStringLiteral("5678"));
    delete form;
}

TEST_F(ResultFormTest, MissingLayoutPictureClosesTheScreen)
{
    addJob(0x40000000u);
    QFile::remove(settings::paths().BmpDir + QStringLiteral("/計測結果4輪.gif"));
    QPointer<ResultForm> form = open();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("処理に必要な次の画像ファイルが見つかりません｡\r\nファイル名 = ") +
                  settings::paths().BmpDir + QStringLiteral("/計測結果4輪.gif"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!form || !form->isVisible());
    delete form;
}

TEST_F(ResultFormTest, NormalBuildOffersNoCorrection)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->SSCommand1(0)->isVisibleTo(form));
    form->Label1_DblClick(0, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form->ImNumber1()->isVisibleTo(form));
    EXPECT_EQ(form->Label1(0)->text(), QStringLiteral("250"));
    delete form;
}

class ResultFormDebugTest : public ResultFormTest
{
protected:
    void SetUp() override
    {
        ResultFormTest::SetUp();
        runState().ProductMode = false;
    }
    // The completion stage's screen with the clerk's correction of a rear brake to 10 entered.
    QPointer<ResultForm> openWithARearBrakeCorrected()
    {
        addJob(0x40000000u);
        QPointer<ResultForm> form = open();
        if (!form)
            return form;
        form->Label1_DblClick(16, Qt::ControlModifier | Qt::ShiftModifier);
        form->ImNumber1()->setValue(10);
        enter(*form);
        return form;
    }
};

// The correction's box takes the focus; a double-click on a value that takes no correction while it is open
// leaves the box on its own value: Enter writes there and nowhere else.
TEST_F(ResultFormDebugTest, TheCorrectionBoxTakesTheFocusAndStaysWithItsValue)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->Label1_DblClick(0, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->ImNumber1()->isVisibleTo(form));
    EXPECT_EQ(form->focusWidget(), form->ImNumber1());
    const QString untouched = form->Label1(50)->text();
    form->Label1_DblClick(50, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form->ImNumber1()->isVisibleTo(form));
    form->ImNumber1()->setValue(300);
    enter(*form);
    EXPECT_EQ(form->Label1(0)->text(), QStringLiteral("300"));
    EXPECT_EQ(form->Label1(50)->text(), untouched);
    EXPECT_FALSE(form->ImNumber1()->isVisibleTo(form));
    delete form;
}

TEST_F(ResultFormDebugTest, BrakeForceBeyondTheColumnIsCorrectedAndRegistered)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->SSCommand1(0)->isVisibleTo(form));
    form->Label1_DblClick(0, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->ImNumber1()->isVisibleTo(form));
    EXPECT_DOUBLE_EQ(form->ImNumber1()->MaxValue(), 99999);
    form->ImNumber1()->setValue(40000);
    enter(*form);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("このデータは処理できる範囲内にありません｡\r\n"
                                                   "現在の値 40000 を 32767 へ変更します｡"));
    EXPECT_EQ(form->Label1(0)->text(), QStringLiteral("32767"));
    EXPECT_FALSE(form->ImNumber1()->isVisibleTo(form));
    // A failing rear axle (20 over 600 kg): registering sets the completion fail bit and clears the other
    // three.
    for (int wheel : {16, 17}) {
        form->Label1_DblClick(wheel, Qt::ControlModifier | Qt::ShiftModifier);
        form->ImNumber1()->setValue(10);
        enter(*form);
    }
    form->SSCommand1(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.BT右[1][0], 32767);
    EXPECT_EQ(k.BT右[1][3], 10);
    EXPECT_EQ(uint32_t(k.判定[1]) & 0xC, 0x8u);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & 0xF0000000u, 0x80000000u);
    delete form;
}

// Registered without a failure but with the parking brake, which the car has, still unmeasured: the
// vehicle has not passed, the completion is not judged (both bits) and its gap mark is set.
TEST_F(ResultFormDebugTest, ARegistrationWithoutAFailureButWithAGapIsNotJudged)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    form->SSCommand1(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const KensaRec k = storedKensa();
    EXPECT_EQ(uint32_t(k.判定[1]) & 0xC, 0x4u);  // the main brake passed
    EXPECT_EQ(uint32_t(k.判定[1]) & 0x30, 0x0u); // the parking brake has no verdict
    const IndexRec job = storedIndex();
    EXPECT_EQ(uint32_t(job.進捗状況1) & 0xF0000000u, 0xC0000000u);
    EXPECT_EQ(uint32_t(job.進捗状況2) & 0x40000u, 0x40000u);
    delete form;
}

// A sign is chosen from its code list, opened with the item's title, its entries and the current code;
// the speedometer is judged again with the new sign. A cancelled list changes nothing.
TEST_F(ResultFormDebugTest, SignChosenFromTheCodeListJudgesTheSpeedometerAgain)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    ScriptedCodeLists lists;
    Screen_HandCodeLists(*form, lists.ports());
    form->Label1_DblClick(41, Qt::ControlModifier | Qt::ShiftModifier);
    form->ImNumber1()->setValue(5);
    enter(*form);
    ASSERT_EQ(form->Label1(41)->text(), QStringLiteral("5.0"));
    ASSERT_EQ(form->Label1(40)->text(), QStringLiteral("＋"));
    EXPECT_TRUE(form->Label1(41)->styleSheet().contains(QStringLiteral("color:#008000")));

    lists.cancel(QStringLiteral("＋－"));
    form->Label1_DblClick(40, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Label1(40)->text(), QStringLiteral("＋"));

    lists.choose(QStringLiteral("＋－"), QStringLiteral("－"));
    form->Label1_DblClick(40, Qt::ControlModifier | Qt::ShiftModifier);
    lists.expectAllUsed();
    ASSERT_EQ(lists.opened.size(), 2);
    const CodeListOpening& list = lists.opened.last();
    EXPECT_EQ(list.caption, QStringLiteral("速度計の誤差"));
    QStringList names;
    for (const CodeEntry& e : list.entries)
        names << e.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("＋"), QStringLiteral("－")}));
    EXPECT_EQ(form->Label1(40)->text(), QStringLiteral("－"));
    // -5.0 km/h is beyond the -4.4 the safety standard allows: white on red.
    EXPECT_TRUE(form->Label1(41)->styleSheet().contains(QStringLiteral("color:#ffffff")));
    delete form;
}

TEST_F(ResultFormDebugTest, RegisterKeepsWhatAnotherStationStoredInTheVisitMeanwhile)
{
    QPointer<ResultForm> form = openWithARearBrakeCorrected();
    ASSERT_TRUE(form);
    // Meanwhile another workstation issues the certificate and stores the acceptance marks.
    exec(dbname::Index, QStringLiteral("F検査"),
         QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242, 入検目視 = 'ﾚﾚx'"));
    form->SSCommand1(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_EQ(k.入検目視, QStringLiteral("ﾚﾚx"));
    EXPECT_EQ(k.BT右[1][3], 10) << "the corrected value";
    EXPECT_EQ(k.BT右[1][0], 250);
    delete form;
}

// The side slip shows to one decimal; left alone, it keeps the result the line stored while the screen
// was open, and the clerk's correction of a brake is stored.
TEST_F(ResultFormDebugTest, AValueShownRoundedAndLeftAloneKeepsTheLinesResultStoredMeanwhile)
{
    addJob(0x40000000u);
    // The side slip measured and passed (its verdict code 1 beside the job's others).
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 完_SST1 = 2.35, 完_判定 = ?"),
         {0x4 | 0x100 | 0x40000 | 0x1000000 | 0x1});
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Label1(47)->text().size(), 3)
        << "shown to one decimal: " << form->Label1(47)->text().toStdString();
    form->Label1_DblClick(16, Qt::ControlModifier | Qt::ShiftModifier);
    form->ImNumber1()->setValue(10);
    enter(*form);
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 完_SST1 = 3.12"));
    form->SSCommand1(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.SST[1][0], 3.12f);
    EXPECT_EQ(k.BT右[1][3], 10) << "the corrected value";
    delete form;
}

// Another workstation's save of the visit in flight while the clerk registers a correction (its connection
// holds the job database past the wait, then commits): the register fails as a locked record and says so,
// and the screen stays with the corrected value; the row holds the other's change and not the correction.
TEST_F(ResultFormDebugTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    QPointer<ResultForm> form = openWithARearBrakeCorrected();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Label1(16)->text(), QStringLiteral("10"));
    ASSERT_TRUE(Save_WhileAnotherCommits(
        dbFile(dbname::Index), QStringLiteral("UPDATE F検査 SET 適合証交付番号 = 4242"), [&] {
            prompter.asked.clear();
            form->SSCommand1(0)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
    ASSERT_TRUE(form) << "the screen closes with the clerk's entries";
    EXPECT_EQ(form->Label1(16)->text(), QStringLiteral("10"));
    EXPECT_FALSE(prompter.asked.isEmpty()) << "the failure is not told";
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_NE(k.BT右[1][3], 10) << "the correction was stored";
    delete form;
}

TEST_F(ResultFormDebugTest, LockedTableKeepsTheScreenAndEveryTable)
{
    addJob(0x40000000u);
    QPointer<ResultForm> form = open();
    ASSERT_TRUE(form);
    for (int wheel : {16, 17}) {
        form->Label1_DblClick(wheel, Qt::ControlModifier | Qt::ShiftModifier);
        form->ImNumber1()->setValue(10);
        enter(*form);
    }
    AllDB_Close();
    const QByteArray before = folderDigest(dbDir);
    {
        WriteLock lock(dbFile(dbname::Index));
        form->SSCommand1(0)->click();
        form->SSCommand1(0)->click(); // a refused save repeated
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_EQ(folderDigest(dbDir), before);
    // Once the lock is gone, the same save stores what one save stores.
    form->SSCommand1(0)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.BT右[1][3], 10);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & 0xF0000000u, 0x80000000u);
    delete form;
}

} // namespace
} // namespace lm::test
