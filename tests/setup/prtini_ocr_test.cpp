// 印字環境-継続検査関連: the workshop code as stored, the certificate-instruction codes a box keeps (typed or
// pasted), and the screen offscreen: the defaults of an empty file, the chassis rule, the request's
// offsets following the power of attorney's, the layout picker, and 登録 writing every key.
#include "setup_fixture.h"

#include "support/box_check.h"
#include "support/gui/box_paste.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/refusal_note.h"
#include "platform/printer/printer_papers.h"
#include "settings/prtinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/prtini_ocr.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/PrtIniForm1A.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lm::test::prtini_ocr_test
{
namespace
{

using namespace lm::setup;

TEST(WorkshopCode, PartsArePaddedToTheirLengths)
{
    EXPECT_EQ(WorkshopCode_Text(QStringLiteral("12"), QStringLiteral("345")), QStringLiteral("[12-345  ]"));
    EXPECT_EQ(WorkshopCode_Text(QString(), QString()), QStringLiteral("[  -     ]"));
}

TEST(CertCode, OnlyTheLegendsCodesAreKept)
{
    EXPECT_EQ(CertCode_Filter(CertCode_Legend(6), QStringLiteral("1234")), QStringLiteral("3"));
    EXPECT_EQ(CertCode_Filter(CertCode_Legend(0), QStringLiteral("4819")), QStringLiteral("819"));
    EXPECT_EQ(CertCode_Filter(CertCode_Legend(8), QStringLiteral("12")), QStringLiteral("12"));
}

class OcrScreen : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        printer::setFontQuery([this](const QString&) { return fonts; });
    }
    void TearDown() override
    {
        printer::setFontQuery({});
        SetupScreenTest::TearDown();
    }
    QStringList fonts; // the printer's fonts
    PrtIniForm1A* openWith(const QString& text)
    {
        return openOnPrtIni<PrtIniForm1A>(QStringLiteral("PrtIniForm1A"), text);
    }
    QString key(const char* section, const char* name)
    {
        return readKey(PrtIni_File(), QString::fromUtf8(section), QString::fromUtf8(name));
    }
};

TEST_F(OcrScreen, AnEmptyFileShowsTheDefaultsAndRegisteringWritesTheChangedKeys)
{
    fonts = {QStringLiteral("Arial"), QStringLiteral("ＭＳ 明朝"), QStringLiteral("@ＭＳ 明朝")};
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("印字環境-継続検査関連"));
    EXPECT_EQ(f->combo[0][1]->codeValue(), QStringLiteral("7"));
    EXPECT_EQ(f->combo[0][2]->codeValue(), QStringLiteral("2"));
    EXPECT_EQ(f->combo[0][6]->codeValue(), QStringLiteral("1"));
    EXPECT_FALSE(f->LvChoice4[3]->isEnabled());
    EXPECT_EQ(f->LvChoice4[3]->Value(), QStringLiteral("0"));
    EXPECT_EQ(f->LvChoice4[0]->Value(), QStringLiteral("1"));
    EXPECT_EQ(f->SSPanel13[0]->text(), QStringLiteral("委任状"));
    EXPECT_FALSE(f->SSPanel13[0]->isEnabled());
    f->workshop[0]->setText(QStringLiteral("12"));
    f->workshop[1]->setText(QStringLiteral("345"));
    // Pasted text keeps only the codes of the legend.
    f->imText1[6]->setText(QStringLiteral("1234"));
    EXPECT_EQ(f->imText1[6]->text(), QStringLiteral("3"));
    f->ImText4[0]->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(key("印字条件2", "整備工場コード"), QStringLiteral("[12-345  ]"));
    EXPECT_EQ(settings::prtIni().cond2.S[settings::prtinit::c2::kWorkshopCode], QStringLiteral("12-345  "));
    EXPECT_EQ(key("印字条件4", "OCR証明初期値(軽2)"), QStringLiteral("3"));
    EXPECT_EQ(key("印字条件4", "OCR会社名6"), QStringLiteral("7"));
    EXPECT_EQ(key("印字条件4", "OCR会社名7"), QStringLiteral("(missing)"));
    // The defaults shown and left alone stay out of the file, keeping their meaning.
    EXPECT_EQ(key("印字条件4", "軽OCR備考(1号2009)"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件4", "OCR車台番号桁数"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字位置", "委任状左右"), QStringLiteral("(missing)"));
    EXPECT_EQ(key("印字条件4", "OCRフォント軽以外"), QStringLiteral("(missing)"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Reopened, the boxes show the code without the padding, so it can be typed over.
    f = openWith(QStringLiteral("[印字条件2]\n整備工場コード=[1 -34   ]\n"));
    EXPECT_EQ(f->workshop[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->workshop[1]->text(), QStringLiteral("34"));
}

// The workshop code prints in the OCR sheets' digit boxes: a letter is refused and said (「x」 was kept and
// written to PRTINIT.ini).
TEST_F(OcrScreen, TheWorkshopCodeTakesDigitsOnly)
{
    PrtIniForm1A* f = openWith(QString());
    ASSERT_TRUE(f);
    for (QLineEdit* box : f->workshop) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(box, QStringLiteral("1x"));
        EXPECT_EQ(box->text(), QStringLiteral("1"));
        ASSERT_TRUE(RefusalNote_Of(box)) << "the letter was taken or refused without a word";
        EXPECT_EQ(RefusalNote_Of(box)->text(), QStringLiteral("この欄には数字だけが入ります｡"));
        QTest::keyClicks(box, QStringLiteral("2"));
        EXPECT_EQ(box->text(), QStringLiteral("12"));
    }
}

// The office of each sheet kind prints at the OCR sheets' addressee office (陸運支局名, 軽協名): a paste
// keeps the head that item holds, says the cut, and a key at the full box adds nothing.
TEST_F(OcrScreen, TheOfficeTakesWhatTheSheetsAddresseeOfficePrints)
{
    PrtIniForm1A* f = openWith(QString());
    ASSERT_TRUE(f);
    for (QLineEdit* box : f->office) {
        showTabOf(box);
        ASSERT_TRUE(box->isVisible() && box->isEnabled()) << box->objectName().toStdString();
        box->setFocus(Qt::TabFocusReason);
        box->clear();
        QApplication::clipboard()->setText(BoxOverlong());
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        const QString kept = box->text();
        EXPECT_FALSE(kept.isEmpty());
        EXPECT_TRUE(BoxHeldWithinItsItems(print::Box::OcrOfficeName, kept, "ImText5_0/ImText14_0"));
        EXPECT_EQ(kept, print::Box_Head(print::Box::OcrOfficeName, BoxOverlong()));
        EXPECT_TRUE(box->toolTip().contains(QStringLiteral("に入りきらないため切りました")))
            << "the cut was not said";
        QTest::keyClicks(box, QStringLiteral("X"));
        EXPECT_EQ(box->text(), kept);
    }
}

// The application's own sheet prints seven company lines, and the examinee's name and address two each:
// a paste of ten lines into each box keeps the lines it prints and says what it cut.
TEST_F(OcrScreen, EachBoxOfLinesTakesTheLinesTheApplicationPrints)
{
    PrtIniForm1A* f = openWith(QString());
    ASSERT_TRUE(f);
    const struct {
        QPlainTextEdit* box;
        int lines;
    } cases[] = {{f->ImText4[0], 7}, {f->ImText4[1], 2}, {f->ImText4[2], 2}};
    for (const auto& c : cases) {
        prompter.statuses.clear();
        EXPECT_TRUE(BoxLines_PasteKeeps(c.box, NumberedLines(10), NumberedLines(c.lines)));
        ASSERT_FALSE(prompter.statuses.isEmpty()) << c.box->objectName().toStdString();
        EXPECT_TRUE(
            prompter.statuses.last().text.contains(QStringLiteral("この欄(%1行まで印字)").arg(c.lines)))
            << prompter.statuses.last().text.toStdString();
    }
}

TEST_F(OcrScreen, ChassisRuleLinkedOffsetsAndThePicker)
{
    writeFile(path(QStringLiteral("data/委任状A.txt")), "x, 9, 10, 10\r\n");
    auto* f = openWith(QStringLiteral("[印字条件4]\n委任状=1\n依頼書=0\nOCR車台番号数字のみ=1\n"));
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(4); // only the shown tab's frames are enabled
    EXPECT_TRUE(f->SSPanel13[0]->isEnabled());
    EXPECT_FALSE(f->SSPanel13[1]->isEnabled());
    f->SSTab1->setCurrentIndex(1);
    f->chassis[0][0]->setValue(QStringLiteral("2"));
    EXPECT_EQ(f->chassis[0][1]->Value(), QStringLiteral("0"));
    EXPECT_FALSE(f->chassis[0][1]->isEnabled());
    f->chassis[0][0]->setValue(QStringLiteral("0"));
    EXPECT_TRUE(f->chassis[0][1]->isEnabled());
    EXPECT_EQ(f->chassis[0][1]->Value(), QStringLiteral("0"));
    f->SSTab1->setCurrentIndex(4);
    f->ImNumber13[1]->bar()->setValue(25);
    EXPECT_EQ(f->ImNumber13[3]->value(), 2.5);
    EXPECT_EQ(f->ImNumber13[3]->bar()->value(), 25);
    f->SSPanel13[0]->click();
    EXPECT_FALSE(f->picker->isHidden());
    EXPECT_FALSE(f->SSCommand1[0]->isEnabled());
    ASSERT_EQ(f->picker->File0->count(), 2); // 委任状.txt shipped, 委任状A.txt of the test
    f->picker->File0->setCurrentItem(
        f->picker->File0->findItems(QStringLiteral("委任状A"), Qt::MatchExactly).value(0));
    f->picker->SSCommand0[0]->click();
    EXPECT_TRUE(f->picker->isHidden());
    EXPECT_TRUE(f->SSCommand1[0]->isEnabled());
    EXPECT_EQ(f->SSPanel13[0]->text(), QStringLiteral("委任状A"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件4", "委任状POS名"), QStringLiteral("委任状A"));
    EXPECT_EQ(key("印字位置", "申請依頼書左右"), QStringLiteral("2.5"));
    // No Japanese font at the printer: the stored one (here the default, absent) is kept.
    EXPECT_EQ(key("印字条件4", "OCRフォント軽のみ(2009)"), QStringLiteral("(missing)"));
}

// What 登録 writes is what the screen took as the clerk typed it, in a line box and in a multi-line box
// alike: the workshop code and the company lines are written although the boxes show other texts by
// then, put there behind the screen's back.
TEST_F(OcrScreen, RegisteringWritesTheTypedValuesNotTheBoxesReadBack)
{
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    typeThenChangeBehind(f->workshop[0], QStringLiteral("12"), QStringLiteral("99"));
    typeThenChangeBehind(f->workshop[1], QStringLiteral("345"), QStringLiteral("999"));
    QPlainTextEdit* company = f->ImText4[0];
    company->setPlainText(QStringLiteral("甲\n乙"));
    {
        const QSignalBlocker quiet(company);
        company->setPlainText(QStringLiteral("丙"));
    }
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(settings::prtIni().cond2.S[settings::prtinit::c2::kWorkshopCode], QStringLiteral("12-345  "));
    EXPECT_EQ(key("印字条件4", "OCR会社名0"), QStringLiteral("甲"));
    EXPECT_EQ(key("印字条件4", "OCR会社名1"), QStringLiteral("乙"));
}

} // namespace
} // namespace lm::test::prtini_ocr_test
