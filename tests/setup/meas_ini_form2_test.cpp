// 計測基準値 driven through its widgets: opened as the menu opens it, filled from the line's file and the
// code database, an in-house limit refused on leaving its field, the titles edited and registered, a
// headlight limit picked on its picture, and the criteria registered.
#include "setup_fixture.h"

#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "setup/ui/HeadlightPicture.h"
#include "setup/ui/MeasIniForm2.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using setup::MeasIniForm2;

class MeasIniForm2Test : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        codeDb();
        prompter.defaultAnswer = AnsOk;
    }
};

TEST_F(MeasIniForm2Test, AnInHouseLimitBelowTheStatutoryOneIsRefusedWithTheFocusBack)
{
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力前輪和=50\n"));
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    ASSERT_TRUE(f);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("設定を変更する場合の注意"));
    EXPECT_FALSE(f->snapshot().FormLoading);
    EXPECT_EQ(f->imText2[0]->text(), QStringLiteral("4ｻｲｸﾙ①"));
    EXPECT_EQ(f->ImNumber1[2]->Value().toDouble(), 50.0);
    // Each tab's fields take entries once their tab is shown.
    f->SSTab1->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(f->ImNumber1[8]->isEnabled());
    f->SSTab1->setCurrentIndex(0);
    settle();
    prompter.asked.clear();

    f->ImNumber1[12]->setFocus();
    settle();
    f->ImNumber1[12]->setText(QStringLiteral("40"));
    f->ImNumber1[13]->setFocus();
    settle();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("社内基準値 主制動力前輪和は\r\n保安基準値より大きい基準値を入力して下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("主制動力前輪和入力"));
    EXPECT_EQ(f->ImNumber1[12]->Value().toDouble(), 0.0);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[12]);
}

// The opening's notice comes over the criteria as the line's file holds them, their unit shown: behind it
// the boxes stood empty and the unit 「%」, and they filled under it after OK.
TEST_F(MeasIniForm2Test, TheOpeningNoticeComesOverTheFilledCriteria)
{
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力前輪和=50\n"));
    QString valueAtNotice;
    bool unitAtNotice = false;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.title != QStringLiteral("設定を変更する場合の注意"))
            return;
        const MeasIniForm2* shown = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (!shown)
                shown = qobject_cast<MeasIniForm2*>(w);
        ASSERT_NE(shown, nullptr);
        valueAtNotice = shown->ImNumber1[2]->text();
        unitAtNotice = !shown->LvChoice1->Value().isEmpty();
    };
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    ASSERT_TRUE(f);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("設定を変更する場合の注意"));
    EXPECT_EQ(valueAtNotice, f->ImNumber1[2]->text()) << "the box filled under the notice";
    EXPECT_FALSE(valueAtNotice.isEmpty());
    EXPECT_TRUE(unitAtNotice) << "no unit chosen behind the notice";
}

TEST_F(MeasIniForm2Test, TheSmokeTitlesAreEditedFromTheirHeadingAndRegisteredAtOnce)
{
    line(0, QString());
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    f->SSTab1->setCurrentIndex(2);
    settle();
    EXPECT_TRUE(f->imText2[6]->isReadOnly());
    QTest::mouseClick(f->Label3_0, Qt::LeftButton);
    settle();
    EXPECT_FALSE(f->imText2[6]->isReadOnly());
    EXPECT_FALSE(f->SSCommand1[0]->isEnabled());
    EXPECT_FALSE(f->imNumber2[12]->isEnabled());
    f->imText2[6]->setText(QStringLiteral("DPF規制"));
    f->SSCommand1[5]->click();
    settle();
    EXPECT_TRUE(f->imText2[6]->isReadOnly());
    EXPECT_TRUE(f->SSCommand1[0]->isEnabled());
    EXPECT_EQ(codeTitle(QStringLiteral("オパシメーター"), QStringLiteral("車種"), 0),
              QStringLiteral("DPF規制"));
    EXPECT_EQ(codeTitle(QStringLiteral("エンジン"), QStringLiteral("エンジン"), 3),
              QStringLiteral("DPF規制"));
}

TEST_F(MeasIniForm2Test, AHeadlightLimitIsPickedOnItsPictureAndRegistered)
{
    line(0, QString());
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    f->SSTab1->setCurrentIndex(3);
    settle();
    QTest::mouseClick(f->ImNumber3[6], Qt::LeftButton);
    settle();
    ASSERT_FALSE(f->SSFrame8[0]->isHidden());
    setup::HeadlightPicture* left = f->Picture8[0];
    const QPoint at(int(40 * left->width() / 101.0) + 1, 10); // x = 40 picture units
    QTest::mouseMove(left, at);
    QTest::mouseClick(left, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    EXPECT_EQ(f->ImNumber3[6]->Value().toDouble(), 10.0);
    EXPECT_TRUE(f->SSOption3[12]->isChecked()); // 左
    EXPECT_FALSE(left->shapes().isEmpty());

    QPointer<MeasIniForm2> alive(f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"), QStringLiteral("HIGH左灯右向き")),
              QStringLiteral("-10"));
    EXPECT_EQ(settings::mesIni().HeadlightStd[0][6], -10);
}

TEST_F(MeasIniForm2Test, CancelWritesNothing)
{
    line(0, QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\n合格基準値=5\n"));
    const QByteArray before = readFile(line1File());
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    f->ImNumber1[0]->setValue(4.0);
    QPointer<MeasIniForm2> alive(f);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(readFile(line1File()) == before);
}

class MeasIniForm2LeaveTest : public MeasIniForm2Test, public ::testing::WithParamInterface<LeaveCase>
{
};

// A criterion typed on the first tab, and the screen left with 中断 or its window's close box.
TEST_P(MeasIniForm2LeaveTest, ATypedCriterionIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    const QByteArray before = readFile(line1File());
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    ASSERT_TRUE(f);
    ImNumber* front = f->ImNumber1[2]; // 主制動力前輪和
    const bool stays = leaveAs(c, f, f->SSCommand1[1], [&] {
        front->setFocus();
        front->selectAll();
        QTest::keyClicks(front, QStringLiteral("45"));
    });
    if (stays) {
        EXPECT_TRUE(front->text().contains(QStringLiteral("45"))) << "what was typed is kept";
    }
    EXPECT_EQ(readFile(line1File()), before) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Leaves, MeasIniForm2LeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// 登録 stores what was typed and closes without the question.
TEST_F(MeasIniForm2Test, RegisteringClosesWithoutTheQuestion)
{
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    QPointer<MeasIniForm2> f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    ASSERT_TRUE(f);
    typeIntoFirstBox(f->SSTab1->currentWidget());
    prompter.asked.clear();
    prompter.defaultAnswer = AnsYes;
    QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
    settle();
    EXPECT_TRUE(f.isNull());
    EXPECT_FALSE(prompter.titledTexts().contains(leaveQuestion().first()));
}

// What 登録 writes is what the screen took as the clerk entered it: the front axles' braking limit is
// written although its box shows another value by then, put there behind the screen's back.
TEST_F(MeasIniForm2Test, RegisteringWritesTheEnteredValueNotTheBoxReadBack)
{
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力前輪和=50\n"));
    MeasIniForm2* f = open<MeasIniForm2>(QStringLiteral("MeasIniForm2"));
    ASSERT_TRUE(f);
    enterThenChangeBehind(f->ImNumber1[2], 55, 45);
    QPointer<MeasIniForm2> alive(f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("主制動力前輪和")),
              QStringLiteral("55"));
}

} // namespace
} // namespace lm::test
