// 印字環境-用紙ｻｲｽﾞ設定: the paper chosen for a document and its size, the rows resolved against the
// printer's papers, and the screen driven offscreen with a printer of our own papers: a choice registered
// in both sections, 中断 reloading the file, 初期値 resetting both tables and warning of a PR201 printer.
#include "setup_fixture.h"

#include "controls/CSComboBox.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/printer_papers.h"
#include "settings/prtinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/prtini_paper.h"
#include "setup/ui/PrtIniForm2.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace lm::test::prtini_paper_test
{
namespace
{

using namespace lm::setup;

// The order and numbers matter to the tests: index 2 is the A4 横 entry, "A3" resolves to 8, and A4
// stands first so that a wrong fallback to the first paper would show up as 9.
const QList<printer::PrinterPaper> kPapers = {
    {9, QStringLiteral("A4")}, {8, QStringLiteral("A3")}, {77, QStringLiteral("A4 横")}};

// One record, seeded with 228.6 x 143.9, is put through each kind of paper name, so the expected
// size tells whether it came from the name or from what the record already held.
TEST(PaperChoice, TheNameGivesTheSize)
{
    struct Case {
        printer::PrinterPaper paper;
        float w, h;
    };
    // A known name replaces the seeded size, and a trailing 横 exchanges the sides: A4 gives 210 x
    // 297, A4 横 gives 297 x 210. The user-defined paper leaves the seed as it was. Letter 横 is
    // expected to give the seed with its sides exchanged, 143.9 x 228.6, not a Letter size.
    const Case cases[] = {{{77, QStringLiteral("A4 横")}, 297, 210},
                          {{9, QStringLiteral("A4")}, 210, 297},
                          {{8, QStringLiteral("A3")}, 297, 420},
                          {{13, QStringLiteral("B5 (JIS)")}, 182, 257},
                          {{12, QStringLiteral("B4 (JIS) 横")}, 364, 257},
                          {{256, QStringLiteral("ﾕｰｻﾞｰ定義ｻｲｽﾞ")}, 228.6f, 143.9f},
                          {{20, QStringLiteral("Letter 横")}, 143.9f, 228.6f}};
    for (const Case& c : cases) {
        settings::PaperSizeRec r;
        r.Orientation = 1;
        r.Width = 228.6f;
        r.Height = 143.9f;
        PaperChoice_Apply(r, c.paper);
        EXPECT_EQ(r.Width, c.w) << c.paper.name.toStdString();
        EXPECT_EQ(r.Height, c.h) << c.paper.name.toStdString();
        EXPECT_EQ(r.Code, c.paper.number);
    }
    // A fresh record checks the stored form of an entry: number, name, orientation, width and
    // length, each closed by a colon, the last one too. Whole sizes are written without decimals.
    settings::PaperSizeRec r;
    PaperChoice_Apply(r, kPapers[2]);
    EXPECT_EQ(settings::PaperEntry_Text(r), QStringLiteral("77:A4 横:1:297:210:"));
}

TEST(PaperRows, AnEmptyFormNameIsNotTakenForTheFirstPaper)
{
    // Three rows differ from the blank rest: a name the printer has, an empty name and a hidden
    // row. Only the hidden one drops out of the result, hence the count less one. The fill also
    // writes the resolved number back into the table, so A3 becomes 8 while the empty name keeps
    // 0.
    settings::PaperSizeTable table{};
    table[0].FormName = QStringLiteral("A3");
    table[1].FormName = QString();
    table[2].Hidden = true;
    const QList<PaperRow> rows = PaperRows_Fill(table, kPapers, false);
    EXPECT_EQ(rows.size(), settings::kPaperDocCount - 1);
    EXPECT_EQ(table[0].Code, 8);
    EXPECT_EQ(table[1].Code, 0);
    EXPECT_EQ(table[1].FormName, QString());
}

class PaperScreen : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        // The query ignores the printer's name, so each printer asked about offers kPapers.
        printer::setPaperQuery(
            [](const QString&) -> std::optional<QList<printer::PrinterPaper>> { return kPapers; });
        printer::setFontQuery({});
        // The current printer is written before SysIni_Read loads it. Tests that store this same
        // name in PRTINIT.ini open without the message about another printer's sizes; a different
        // name brings that message up.
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")),
                 QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=") + printer::pdfWriterName() + u'\n');
        settings::SysIni_Read();
    }
    void TearDown() override
    {
        // The query is set outside the fixture object, so it would stay in force for later tests
        // if it were not cleared here.
        printer::setPaperQuery({});
        SetupScreenTest::TearDown();
    }
    PrtIniForm2* openWith(const QString& text)
    {
        return openOnPrtIni<PrtIniForm2>(QStringLiteral("PrtIniForm2"), text);
    }
    QString paper(const char* section, const char* key)
    {
        return readKey(PrtIni_File(), QString::fromUtf8(section), QString::fromUtf8(key));
    }
    static CSComboBox* paperList(PrtIniForm2* f, int row)
    {
        // The paper list sits in column 1 as a cell widget. The cast gives null for a cell without
        // such a list, and the callers use the result unchecked.
        return qobject_cast<CSComboBox*>(f->TDBGrid1->cellWidget(row, 1));
    }
};

TEST_F(PaperScreen, AChosenPaperIsRegisteredAndCancelReloads)
{
    // The stored entry has number 0 and the name A3, so the 8 shown on opening can only come from
    // matching the name with the printer's papers.
    const QString name = printer::pdfWriterName();
    auto* f = openWith(QStringLiteral("[用紙サイズ]\nプリンター名=") + name +
                       QStringLiteral("\n指定整備記録簿=0:A3:1:297:420:\n"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("印字環境-用紙ｻｲｽﾞ設定"));
    EXPECT_EQ(f->TDBGrid1->item(0, 0)->text(), QStringLiteral("指定整備記録簿"));
    EXPECT_EQ(paperList(f, 0)->codeValue(), QStringLiteral("8"));
    paperList(f, 0)->setCodeValue(QStringLiteral("77"));
    EXPECT_EQ(f->TDBGrid1->item(0, 4)->text(), QStringLiteral("297.0"));
    f->SSCommand1[1]->click(); // 中断: the file's values again
    settle();
    // Number 0 proves that the table was read again from the file: keeping the choice would leave
    // 77, and keeping the resolved row would leave 8.
    EXPECT_EQ(settings::paperSizeTbl()[0].Code, 0);
    EXPECT_EQ(settings::paperSizeTbl()[0].FormName, QStringLiteral("A3"));
    f = openWith(QStringLiteral("[用紙サイズ]\nプリンター名=") + name +
                 QStringLiteral("\n指定整備記録簿=0:A3:1:297:420:\n"));
    paperList(f, 0)->setCodeValue(QStringLiteral("77"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(paper("用紙サイズ", "指定整備記録簿"), QStringLiteral("77:A4 横:1:297:210:"));
    // Registering also fills the preview section, which the opened file did not have.
    EXPECT_EQ(paper("用紙サイズ(プレビュー用)", "プリンター名"), name);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
}

// A width or length no printer takes is refused where it is typed; the cell keeps its size.
TEST_F(PaperScreen, ASizeOutsideWhatAPrinterTakesIsRefused)
{
    const QString name = printer::pdfWriterName();
    auto* f = openWith(QStringLiteral("[用紙サイズ]\nプリンター名=") + name +
                       QStringLiteral("\n指定整備記録簿=256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:228.6:143.9:\n"));
    ASSERT_TRUE(f);
    prompter.asked.clear();
    // The inputs cover a negative, zero, a number too large, one in exponent form and plain text.
    // All of them get the same range message, and both the record and the cell must still hold
    // 228.6 before the next one is typed.
    for (const char* typed : {"-5", "0", "99999", "1e9", "abc"}) {
        f->TDBGrid1->item(0, 4)->setText(QString::fromUtf8(typed));
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("用紙の幅と長さは10.0～999.9㎜の範囲で入力して下さい｡"))
            << typed;
        EXPECT_FLOAT_EQ(settings::paperSizeTbl()[0].Width, 228.6f) << typed;
        EXPECT_EQ(f->TDBGrid1->item(0, 4)->text(), QStringLiteral("228.6")) << typed;
    }
    // A value within the range is taken into the table at once, but reaches the file only by
    // registering. The number, name and length of the entry stay as they were.
    f->TDBGrid1->item(0, 4)->setText(QStringLiteral("182.5"));
    EXPECT_FLOAT_EQ(settings::paperSizeTbl()[0].Width, 182.5f);
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(paper("用紙サイズ", "指定整備記録簿"), QStringLiteral("256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:182.5:143.9:"));
}

TEST_F(PaperScreen, TheDefaultsComeBackAndAPr201PrinterIsWarned)
{
    // The file names a printer other than the current one, which accounts for the single message
    // on opening.
    auto* f = openWith(
        QStringLiteral("[用紙サイズ]\nプリンター名=NEC PR201H\n指定整備記録簿=77:A4 横:1:297:210:\n"));
    ASSERT_TRUE(f);
    ASSERT_EQ(prompter.asked.size(), 1); // sizes of another printer
    EXPECT_EQ(prompter.last().title, kPaperTitle);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    prompter.answer(AnsYes);
    f->SSCommand1[2]->click();
    // The last message is the warning that follows the confirmed question, under the same title.
    EXPECT_EQ(prompter.last().title, kPaperResetTitle);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("NEC PR201H はA3サイズ帳票")));
    // The reset replaces A4 横 with the default A3 and resolves it against kPapers to number 8.
    EXPECT_EQ(settings::paperSizeTbl()[0].FormName, QStringLiteral("A3"));
    EXPECT_EQ(settings::paperSizeTbl()[0].Code, 8);
    EXPECT_FALSE(area->subWindowList().isEmpty());
}

// The paper commands without the screen: a size typed is taken or refused and said, the opening says sizes
// set for another printer, 初期値 asks first and shows the defaults before its warning.
TEST_F(PaperScreen, PaperFlowsSayWhatTheScreenSaid)
{
    writeIni(dataFile(QStringLiteral("PRTINIT.ini")), QStringLiteral("[用紙サイズ]\n"));
    settings::PrtIni_Read();
    settings::PaperSizeRec r;
    r.Width = 210;
    // Column 4 is the width, as in the grid, and blanks around the number are accepted.
    EXPECT_TRUE(PaperFlow_SizeTyped(r, 4, QStringLiteral(" 297 ")));
    EXPECT_EQ(r.Width, 297.0f);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(PaperFlow_SizeTyped(r, 5, QStringLiteral("0")));
    EXPECT_EQ(prompter.last().title, kPaperTitle);
    EXPECT_EQ(r.Width, 297.0f);

    prompter.asked.clear();
    // Equal printer names stay silent; differing ones give exactly one message.
    PaperFlow_Opened(QStringLiteral("A"), QStringLiteral("A"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    PaperFlow_Opened(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{kPaperTitle + u'|' + PaperPrinter_Mismatch(QStringLiteral("A"), QStringLiteral("B"))});

    // The counter shows whether the callback ran: not at all after No, once after Yes. The return
    // value tells the caller the same.
    int shown = 0;
    prompter.asked.clear();
    prompter.answer(AnsNo);
    EXPECT_FALSE(PaperFlow_Reset([&] { ++shown; }));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(prompter.last().title, kPaperResetTitle);
    prompter.answer(AnsYes);
    EXPECT_TRUE(PaperFlow_Reset([&] { ++shown; }));
    EXPECT_EQ(shown, 1);
}

class PaperLeaveTest : public PaperScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// A paper chosen for a document in the grid, and the screen left with 中断 or its window's close box.
TEST_P(PaperLeaveTest, AChosenPaperIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    auto* f = openWith(QStringLiteral("[用紙サイズ]\nプリンター名=") + printer::pdfWriterName() +
                       QStringLiteral("\n指定整備記録簿=0:A3:1:297:420:\n"));
    ASSERT_TRUE(f);
    // The bytes are taken after opening, so the comparison at the end covers only what choosing
    // and leaving do.
    const QByteArray before = readFile(PrtIni_File());
    const bool stays = leaveAs(c, f, f->SSCommand1[1], [&] {
        CSComboBox* list = paperList(f, 0);
        list->setFocus();
        list->setCodeValue(QStringLiteral("77"));
    });
    // The screen is looked at only if it stayed open, since f may no longer be valid after it
    // closes.
    if (stays) {
        EXPECT_EQ(f->TDBGrid1->item(0, 4)->text(), QStringLiteral("297.0")) << "what was chosen is kept";
    }
    EXPECT_EQ(readFile(PrtIni_File()), before) << "nothing was written";
}

// Each way of leaving runs as its own named test, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Leaves, PaperLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

// 初期値 sets the tables back in memory only: leaving then asks as well.
TEST_F(PaperScreen, TheDefaultsSetButNotRegisteredAsk)
{
    auto* f = openWith(QStringLiteral("[用紙サイズ]\nプリンター名=") + printer::pdfWriterName() +
                       QStringLiteral("\n指定整備記録簿=0:A3:1:297:420:\n"));
    ASSERT_TRUE(f);
    prompter.answer(AnsYes);
    f->SSCommand1[2]->click();
    // The reset's question and any unused answer are cleared, so that No goes to the leave
    // question and that question alone is compared below. No keeps the one window open.
    prompter.asked.clear();
    prompter.answers.clear();
    prompter.answer(AnsNo);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    EXPECT_EQ(area->subWindowList().size(), 1);
}

} // namespace
} // namespace lm::test::prtini_paper_test
