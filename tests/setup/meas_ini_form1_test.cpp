// 計測環境 driven through its widgets: opened by name as the menu opens it, filled from the line's file,
// a list built with the buttons, a row picked, registered or cancelled.
#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "setup/ui/MeasIniForm1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace lm::test
{
namespace
{

using setup::MeasIniForm1;

class MeasIniForm1Test : public SetupScreenTest
{
protected:
    // A row chosen in a list as the user chooses it.
    static void choose(CSComboBox* combo, const QString& code)
    {
        const int i = combo->findCode(code);
        ASSERT_GE(i, 0) << code.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
};

TEST_F(MeasIniForm1Test, FilledFromTheFileAndRegisteredAsEdited)
{
    settings::sysIni().LineCpuActive = 1;
    line(0, QStringLiteral("[計測順序]\n前輪駆動車0=ﾍｯﾄﾞﾗｲﾄ\n[ﾌﾞﾚｰｷ]\n計測単位=0\n最大制動力計測開始点=8\n"));
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->imText1[0]->text(), QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"));
    EXPECT_EQ(f->CSComboBox1[5]->currentText(), QStringLiteral("ｷﾛｸﾞﾗﾑ"));
    EXPECT_FALSE(f->SSCommand2[0]->isEnabled());
    EXPECT_TRUE(f->SSFrame2->isHidden()); // normal operation hides the station strip

    f->SSCommand2[10]->click();
    f->SSCommand2[5]->click();
    f->SSCommand2[0]->click();
    EXPECT_EQ(f->imText1[0]->text(), QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"));
    EXPECT_EQ(f->imText1[1]->text(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
    EXPECT_FALSE(f->SSCommand2[5]->isEnabled());
    choose(f->CSComboBox1[5], QStringLiteral("1"));
    EXPECT_EQ(f->ImNumber1[0]->Value().toDouble(), 0.78);
    EXPECT_EQ(f->Label2[1]->text(), QStringLiteral("N/kg以上"));
    EXPECT_TRUE(f->CSComboBox1[10]->isEnabled());

    QPointer<MeasIniForm1> alive(f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(alive.isNull()); // registered and closed
    const QString order = QStringLiteral("計測順序");
    EXPECT_EQ(value(line1File(), order, QStringLiteral("前輪駆動車1")), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
    EXPECT_EQ(value(line1File(), order, QStringLiteral("前輪駆動車2")), QString());
    EXPECT_EQ(value(line1File(), order, QStringLiteral("後輪駆動車0")), QString());
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("最大制動力計測開始点")),
              QStringLiteral("7.8"));
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("主制動力総和")),
              QStringLiteral("4.9"));
    EXPECT_EQ(settings::mesIni().BrakeUnit, 1);
}

TEST_F(MeasIniForm1Test, CancelWritesNothingAndLeavesMemoryAsItWas)
{
    settings::sysIni().LineCpuActive = 1;
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=1\n"));
    const QByteArray before = readFile(line1File());
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    choose(f->CSComboBox1[10], QStringLiteral("1"));
    EXPECT_EQ(f->ImNumber1[0]->DisplayFormat(), QStringLiteral("0.000"));
    QPointer<MeasIniForm1> alive(f);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(readFile(line1File()), before);
    EXPECT_EQ(settings::mesIni().BrakeUnitFormat[1], QStringLiteral("0.00"));
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeUnitMax[1], 9.99f);
}

// The side-slip diagnosis switched on and registered through the screen starts the alignment program on
// the desktop the screen was handed when it was registered.
TEST_F(MeasIniForm1Test, TheDiagnosisSwitchedOnStartsTheAlignmentProgramOnTheDesktopItWasHanded)
{
    installAlignment();
    line(0, QString());
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    ASSERT_TRUE(f);
    QCheckBox* diagnosis = f->SSCheck1[setup::ChSstDiagnosis];
    ASSERT_TRUE(diagnosis->isEnabled());
    ASSERT_FALSE(diagnosis->isChecked());
    diagnosis->click();
    QPointer<MeasIniForm1> alive(f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(alive.isNull()); // registered and closed
    EXPECT_EQ(startedPrograms, QStringList{QStringLiteral("SlipDiagReport")});
    EXPECT_EQ(lm::linkProgState().SstDiagLine1, 1);
}

TEST_F(MeasIniForm1Test, TheHiddenFrameShowsOnlyWithShiftAndCtrl)
{
    line(0, QString());
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    ASSERT_TRUE(f->SSFrame1[26]->isHidden());
    QTest::mouseClick(f->SSFrame1[0], Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_TRUE(f->SSFrame1[26]->isHidden());
    QTest::mouseClick(f->SSFrame1[0], Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
    EXPECT_FALSE(f->SSFrame1[26]->isHidden());
    QTest::mouseClick(f->SSFrame1[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(f->SSFrame1[26]->isHidden());
}

// What 登録 writes is what the screen took as the clerk entered it: the brake's measuring start is written
// although its box shows another value by then, put there behind the screen's back.
TEST_F(MeasIniForm1Test, RegisteringWritesTheEnteredValueNotTheBoxReadBack)
{
    settings::sysIni().LineCpuActive = 1;
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n最大制動力計測開始点=8\n"));
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    ASSERT_TRUE(f);
    enterThenChangeBehind(f->ImNumber1[0], 6, 9);
    QPointer<MeasIniForm1> alive(f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("最大制動力計測開始点")),
              QStringLiteral("6"));
}

// Choosing the brake ratio's decimals again and again refills the difference's list with the decimals'
// texts and keeps its choice each time (a wheel over the list chooses as a click does).
TEST_F(MeasIniForm1Test, TheDifferencesChoiceStaysAsTheDecimalsAreChosenAgain)
{
    MeasIniForm1* f = open<MeasIniForm1>(QStringLiteral("MeasIniForm1"));
    ASSERT_TRUE(f);
    CSComboBox* decimals = f->CSComboBox1[setup::CbNDecimals];
    CSComboBox* difference = f->CSComboBox1[setup::CbNDiffTruncate];
    const QString loaded = difference->codeValue();
    ASSERT_FALSE(loaded.isEmpty());
    for (const char* code : {"1", "0", "1", "0"}) {
        choose(decimals, QString::fromLatin1(code));
        EXPECT_EQ(difference->codeValue(), loaded) << "decimals " << code;
    }
    choose(difference, QStringLiteral("1"));
    for (const char* code : {"1", "0"}) {
        choose(decimals, QString::fromLatin1(code));
        EXPECT_EQ(difference->codeValue(), QStringLiteral("1")) << "decimals " << code;
    }
    EXPECT_TRUE(difference->currentText().contains(QStringLiteral("3位を切り捨て")));
}

} // namespace
} // namespace lm::test
