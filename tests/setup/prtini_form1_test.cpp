// 印字環境-基本設定 driven through its widgets offscreen: the edition boxes and the lists they govern, the
// version chain, the preview-setting switch, 登録 writing PRTINIT.ini and closing, 中断 writing nothing,
// and the record-book kind panel.
#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "print/box_limits.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/ui/PrtIniForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

class PrtIniForm1Test : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("[動作条件]\nHHC種別=0\n"));
        settings::SysIni_Read();
    }
    setup::PrtIniForm1* openWith(const QString& prtinit)
    {
        return openOnPrtIni<setup::PrtIniForm1>(QStringLiteral("PrtIniForm1"), prtinit);
    }
    QByteArray fileBytes() const
    {
        QFile f(setup::PrtIni_File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PrtIniForm1Test, EditionThreeWithoutHandheldAndTheVersionChain)
{
    auto* f = openWith(QStringLiteral(
        "[印字条件1]\n記録簿バージョン=3\n記録簿の種類=14\n別表5大型特殊暫定措置(2015/07/01施行)=1\n"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("印字環境-基本設定"));
    EXPECT_EQ(f->LvChoice1[7]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->LvChoice1[8]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->LvChoice1[39]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->LvChoice1[42]->Value(), QStringLiteral("0"));
    EXPECT_TRUE(f->LvChoice1[42]->isEnabled());
    for (int i = 4; i <= 9; ++i)
        EXPECT_FALSE(f->CSComboBox1[size_t(i)]->isEnabled()) << i;
    EXPECT_EQ(f->CSComboBox1[11]->codeValue(), QStringLiteral("0"));
    EXPECT_EQ(f->CSComboBox1[10]->entry(1), QStringLiteral("1;手書き記入"));
    EXPECT_EQ(f->LvChoice1[13]->Value(), QStringLiteral("1"));
    EXPECT_TRUE(f->LvChoice1[14]->isEnabled()); // edition 14
    // Clearing (7) clears and locks the rest of the chain.
    f->LvChoice1[7]->button(0)->click();
    for (int i : {8, 39, 42, 13}) {
        EXPECT_EQ(f->LvChoice1[size_t(i)]->Value(), QStringLiteral("0")) << i;
        EXPECT_FALSE(f->LvChoice1[size_t(i)]->isEnabled()) << i;
    }
    EXPECT_TRUE(f->LvChoice4->isHidden());
    EXPECT_EQ(setup::PrtBasic_ScreenEdition(f->snapshot()), 0);
    // Ticking (7) and (8) again gives (13) its stored value back.
    f->LvChoice1[7]->button(0)->click();
    f->LvChoice1[8]->button(0)->click();
    EXPECT_EQ(f->LvChoice1[13]->Value(), QStringLiteral("1"));
    EXPECT_FALSE(f->LvChoice4->isHidden());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The running-test box: from the 8th line the text is shown at 10 pt, and an Enter past the 7th line
// warns that the record book prints 7 lines; the line is entered all the same.
TEST_F(PrtIniForm1Test, TheRunningTestBoxWarnsPastItsSeventhLine)
{
    auto* f = openWith(
        QStringLiteral("[印字条件1]\nSMT走行テスト=1vbNewLine2vbNewLine3vbNewLine4vbNewLine5vbNewLine6\n"));
    ASSERT_TRUE(f);
    QPlainTextEdit* box = f->runningTestText;
    EXPECT_EQ(box->font().pointSize(), 11);
    f->SSTab1->setCurrentIndex(2);
    box->setFocus(Qt::TabFocusReason);
    box->moveCursor(QTextCursor::End);
    prompter.asked.clear();
    QTest::keyClick(box, Qt::Key_Return); // the 7th line: no warning
    EXPECT_TRUE(prompter.asked.isEmpty());
    QTest::keyClicks(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行テスト行数オーバー！"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("7行を超えると指定整備記録簿の走行テスト欄に収まりません！\r\n"
                             "8行目以降も入力できますが、印字できるのは7行目までです。"));
    EXPECT_EQ(box->toPlainText().count(u'\n'), 7) << "the new line is entered";
    // The size follows the lines once the edit is through.
    EXPECT_TRUE(QTest::qWaitFor([box] { return box->font().pointSize() == 10; }, 5000))
        << box->font().pointSize();
}

// The company, remark and request lines print a line an item on the record books and the instruction
// sheet: a paste of more lines, or of longer lines, than those items hold keeps the head that they hold.
TEST_F(PrtIniForm1Test, TheCompanyRemarkAndRequestLinesTakeWhatTheirItemsHold)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=3\n記録簿の種類=1\n"));
    ASSERT_TRUE(f);
    const std::pair<QPlainTextEdit*, print::Box> boxes[] = {{f->companyText, print::Box::BookCompany},
                                                            {f->ImText3[0], print::Box::BookRemarkLines},
                                                            {f->ImText3[1], print::Box::BookRequestLines}};
    for (const auto& [box, printed] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const print::BoxLimit limit = print::Box_Limit(printed);
        ASSERT_GT(limit.lines, 0);
        box->setEnabled(true);
        for (int t = 0; t < f->SSTab1->count(); ++t)
            if (f->SSTab1->widget(t)->isAncestorOf(box))
                f->SSTab1->setCurrentIndex(t);
        ASSERT_TRUE(box->isVisible());
        // Twenty lines each as long as the box takes a line, then longer: the lines the items hold are kept,
        // each line's head.
        for (const bool longer : {false, true}) {
            box->setPlainText(QString());
            box->setFocus(Qt::TabFocusReason);
            QApplication::clipboard()->setText(
                QStringList(20, QString(limit.chars + (longer ? 9 : 0), QChar(0x3042))).join(u'\n'));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !box->toPlainText().isEmpty() &&
                           print::Box_HoldsLines(printed, box->toPlainText());
                },
                5000))
                << box->toPlainText().split(u'\n').size() << " lines, the first of "
                << box->toPlainText().section(u'\n', 0, 0).size();
            QStringList kept = box->toPlainText().split(u'\n');
            while (kept.size() > 1 && kept.last().isEmpty())
                kept.removeLast(); // the line break after the last line the paste kept
            // The lines the items hold, each its head.
            EXPECT_EQ(kept, QStringList(limit.lines, QString(limit.chars, QChar(0x3042))))
                << "longer " << longer;
            // Typed at the end of a full line: refused there, the line below as it was.
            QTextCursor end(box->document());
            end.movePosition(QTextCursor::EndOfBlock);
            box->setTextCursor(end);
            const QString full = box->toPlainText();
            QTest::keyClicks(box, QStringLiteral("XY"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == full; }, 5000))
                << box->toPlainText().section(u'\n', 0, 1).toStdString();
        }
    }
}

// The word of a diesel's smoke seen prints in the record books' GSM item: a longer paste keeps the head
// that item holds, and typing past it adds nothing.
TEST_F(PrtIniForm1Test, TheDieselSmokeWordTakesWhatItsPrintedItemHolds)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=3\n記録簿の種類=1\n"));
    ASSERT_TRUE(f);
    QLineEdit* box = f->imText1[6];
    const int chars = print::Box_Limit(print::Box::DieselVisualText).chars;
    ASSERT_GT(chars, 0);
    box->setEnabled(true);
    for (int t = 0; t < f->SSTab1->count(); ++t)
        if (f->SSTab1->widget(t)->isAncestorOf(box))
            f->SSTab1->setCurrentIndex(t);
    ASSERT_TRUE(box->isVisible());
    box->clear();
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("異常なし良好です"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("異常なし良好です").left(chars));
    QTest::keyClicks(box, QStringLiteral("X"));
    EXPECT_EQ(box->text(), QStringLiteral("異常なし良好です").left(chars));
}

// With the expiry in the remarks column the remarks frame says that the remarks start on its second
// line and that the tenth does not print; in the margin it says nothing.
TEST_F(PrtIniForm1Test, TheRemarksFrameSaysWhatTheExpiryInTheColumnLeavesOfIt)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n検査証有効期間印字位置=1\n"));
    ASSERT_TRUE(f);
    auto* note = f->findChild<QLabel*>(QStringLiteral("RemarksNote"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(),
              QStringLiteral("有効期間満了日を備考欄の1行目へ印字する様式では､備考欄は2行目から印字し､"
                             "10行目は印字しません｡"));
    EXPECT_FALSE(note->isHidden());
    f->CSComboBox1[3]->setCodeValue(QStringLiteral("0"));
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(note->text().isEmpty());
    f->CSComboBox1[3]->setCodeValue(QStringLiteral("1"));
    EXPECT_FALSE(note->isHidden());
}

TEST_F(PrtIniForm1Test, ThePreviewSwitchTwiceRestoresEveryBoxAndCaption)
{
    auto* f = openWith(
        QStringLiteral("[印字位置]\n自家用乗用入検上下=1.5\n[印字位置(プレビュー用)]\n自家用乗用入検上下=-2\n"
                       "[伸縮率(プレビュー用)]\n記録簿(自家用乗用)縦=102.5\n"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->offset2[0]->value(), 1.5);
    EXPECT_EQ(f->offset2[0]->bar()->value(), -15); // a vertical bar runs against the offset
    const QString caption = f->SSFrame2[0]->title();
    f->SSTab1->setCurrentIndex(1);
    f->SSTab1_DblClick(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f->offset2[0]->value(), -2.0);
    EXPECT_EQ(f->scale2[0]->Value().toDouble(), 2.5);
    EXPECT_TRUE(f->SSFrame2[0]->title().contains(QStringLiteral("記録簿プレビュー")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("設定モード切替"));
    EXPECT_FALSE(f->SSCommand2->isHidden());
    f->SSCommand2->click();
    EXPECT_EQ(f->offset2[0]->value(), 1.5);
    EXPECT_EQ(f->scale2[0]->Value().toDouble(), 0.0);
    EXPECT_EQ(f->SSFrame2[0]->title(), caption);
    EXPECT_EQ(f->snapshot().num2[0].tag, -2.0);
    EXPECT_TRUE(f->SSCommand2->isHidden());
}

TEST_F(PrtIniForm1Test, RegisterWritesAndClosesCancelWritesNothing)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    ASSERT_TRUE(f);
    const QByteArray before = fileBytes();
    f->SSCommand1[1]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(fileBytes(), before);
    f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    f->offset2[1]->number()->setValue(3.5);
    EXPECT_EQ(f->offset2[1]->bar()->value(), 35);
    f->LvChoice1[20]->button(0)->click();
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(readKey(setup::PrtIni_File(), QStringLiteral("印字位置"), QStringLiteral("自家用乗用入検左右")),
              QStringLiteral("3.5"));
    EXPECT_EQ(settings::prtIni().cond1.I[22], 1);
    EXPECT_EQ(settings::prtIni().KirokuboPos[1], 3.5f);
}

TEST_F(PrtIniForm1Test, TheKindPanelRegistersTheNewEditionOrPutsTheListsBack)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n記録簿の種類=0\n"));
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(0);
    f->SSTab1_DblClick(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(f->SSFrame0->isHidden());
    EXPECT_FALSE(f->SSTab1->isEnabled());
    EXPECT_FALSE(f->SSCommand0[0]->isEnabled());
    f->CSComboBox0[0]->setCodeValue(QStringLiteral("8"));
    EXPECT_TRUE(f->SSCommand0[0]->isEnabled());
    prompter.answer(AnsNo);
    f->SSCommand0[0]->click();
    EXPECT_EQ(f->CSComboBox0[0]->codeValue(), QStringLiteral("0"));
    EXPECT_FALSE(f->SSCommand0[0]->isEnabled());
    EXPECT_FALSE(f->SSFrame0->isHidden());
    EXPECT_EQ(settings::prtIni().KirokuboKind(), 0);
    f->CSComboBox0[0]->setCodeValue(QStringLiteral("8"));
    prompter.answer(AnsYes);
    f->SSCommand0[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(readKey(setup::PrtIni_File(), QStringLiteral("印字条件1"), QStringLiteral("記録簿の種類")),
              QStringLiteral("8"));
    EXPECT_EQ(settings::prtIni().ProcessListKind, 1);
}

// A kind panel registration that cannot write PRTINIT.ini leaves the kind in memory as the file has it
// (it used to keep 8 in memory while the file said 0), and the message that nothing changed is true.
TEST_F(PrtIniForm1Test, AFailedKindPanelRegistrationLeavesMemoryAsTheFile)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n記録簿の種類=0\n"));
    ASSERT_TRUE(f);
    const QByteArray before = fileBytes();
    f->SSTab1->setCurrentIndex(0);
    f->SSTab1_DblClick(Qt::ControlModifier | Qt::ShiftModifier);
    f->CSComboBox0[0]->setCodeValue(QStringLiteral("8"));
    QFile::setPermissions(setup::PrtIni_File(), QFileDevice::ReadOwner);
    prompter.answer(AnsYes);
    f->SSCommand0[0]->click();
    settle();
    QFile::setPermissions(setup::PrtIni_File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[PRTINIT.ini]に書き込めません｡\r\n設定は変更されていません｡"));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(settings::prtIni().KirokuboKind(), 0);
    EXPECT_EQ(settings::prtIni().ProcessListKind, 0);
    EXPECT_FALSE(area->subWindowList().isEmpty()) << "the screen stays for another try";
}

class PrtIniForm1LeaveTest : public PrtIniForm1Test, public ::testing::WithParamInterface<LeaveCase>
{
};

// A print condition chosen on the first tab, and the screen left with 中断 or its window's close box.
TEST_P(PrtIniForm1LeaveTest, ATypedSettingIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    ASSERT_TRUE(f);
    const QByteArray before = fileBytes();
    const QString shown = f->LvChoice1[20]->Value();
    QAbstractButton* other = nullptr;
    for (QAbstractButton* b : f->LvChoice1[20]->findChildren<QAbstractButton*>())
        if (!b->isChecked())
            other = b;
    ASSERT_TRUE(other);
    const bool stays = leaveAs(c, f, f->SSCommand1[1], [&] { QTest::mouseClick(other, Qt::LeftButton); });
    if (stays) {
        EXPECT_NE(f->LvChoice1[20]->Value(), shown) << "what was chosen is kept";
    }
    EXPECT_EQ(fileBytes(), before) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Leaves, PrtIniForm1LeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// An offset moved with its bar's arrow is an entry as well; scrolling the page is none; 登録 closes without
// the question.
TEST_F(PrtIniForm1Test, AnOffsetMovedByItsBarAsksAndRegisteringDoesNot)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(1);
    settle();
    for (QScrollArea* page : f->findChildren<QScrollArea*>())
        page->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    prompter.asked.clear();
    prompter.answer(AnsNo);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(prompter.titledTexts(), QStringList{}) << "scrolling is no entry";
    ASSERT_TRUE(area->subWindowList().isEmpty());

    f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    f->SSTab1->setCurrentIndex(1);
    settle();
    f->offset2[1]->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    prompter.asked.clear();
    prompter.answer(AnsNo);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    ASSERT_EQ(area->subWindowList().size(), 1) << "no keeps the screen";
    prompter.asked.clear();
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_FALSE(prompter.titledTexts().contains(leaveQuestion().first()));
}

// What 登録 writes is what the screen took as the clerk typed it: the stock text for a vehicle without
// headlight measuring is written although its box shows another text by then, put there behind the
// screen's back.
TEST_F(PrtIniForm1Test, RegisteringWritesTheTypedValueNotTheBoxReadBack)
{
    auto* f = openWith(QStringLiteral("[印字条件1]\n記録簿バージョン=3\n記録簿の種類=14\n"));
    ASSERT_TRUE(f);
    // Within the 10 columns the headlight's value cells print.
    const QString typed = QStringLiteral("NO HL TEST");
    typeThenChangeBehind(f->imText1[9], typed, QStringLiteral("別の文"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    const settings::PrtIniSettings& p = settings::prtIni();
    EXPECT_EQ(readKey(setup::PrtIni_File(), settings::prtinit::kCond1, p.PrtIniKey1[131]), typed);
}

} // namespace
} // namespace lm::test
