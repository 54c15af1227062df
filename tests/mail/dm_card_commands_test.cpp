// The direct-mail screen's postcard and label commands driven through its buttons: the message side of
// later maintenance printed to a PDF file after its question and its parts marked as mailed (a preview
// and a cancelled print mark nothing), a missing layout said by name, and the labels from the chosen
// start label.

#include "dm_print_fixture.h"
#include "dm_screen_fixture.h"

#include "controls/Preview.h"
#include "mail/dm_labels.h"
#include "mail/ui/DMPrtForm.h"
#include "platform/printer/printer_output.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"
#include "support/pdf_text.h"

#include "platform/dao/lock_file.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>

namespace lm::test
{
namespace
{

using mail::DMPrtForm;

class DmCardCommands : public DmScreenTest<DmPrintTest>
{
protected:
    void SetUp() override
    {
        DmScreenTest::SetUp();
        usePdfPrinter();
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmFrontLayout] = QStringLiteral("DM表面(縦1列)");
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmBackLayout] = QStringLiteral("DM裏面(縦1列)");
        settings::prtIni().cond4.I[settings::prtinit::c4::kDmHonorificPrint] = 1;
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmHonorific] = QStringLiteral("様");
        // The preview buttons need their layouts' pictures.
        settings::paths().BmpDir = path(QStringLiteral("bmp"));
        for (const char* name : {"DM表面(縦1列).gif", "DM裏面(縦1列).gif"})
            writeFile(settings::paths().BmpDir + u'/' + QString::fromUtf8(name), QByteArray("GIF89a"));
        print::usePrinterTarget();
    }
    void TearDown() override
    {
        print::usePrinterTarget();
        settings::prtIni().reset();
        DmScreenTest::TearDown();
    }
    // A later-maintenance vehicle: its customer, its inspection in June 2024 and part 1 planned then.
    QString later(const QString& serial) { return laterVehicle(serial, 0); }
    QStringList pdfs(const QString& paper) const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
            .entryList({paper + QStringLiteral("_*.pdf")}, QDir::Files, QDir::Name);
    }
    void click(QAbstractButton* b)
    {
        b->click();
        settle();
    }
};

TEST_F(DmCardCommands, MessageSidePreviewedThenPrintedMarksThePartsOnlyOnPaper)
{
    const QString a = later(QStringLiteral("1234"));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 1);
    ASSERT_TRUE(f->SSCommand1[3]->isEnabled());
    ASSERT_TRUE(f->SSCommand1[4]->isEnabled()) << "the layout's picture is there";

    // The preview asks nothing, shows the vehicle's planned part and records nothing.
    const qsizetype asked = prompter.asked.size();
    click(f->SSCommand1[4]);
    EXPECT_EQ(prompter.asked.size(), asked);
    ASSERT_TRUE(f->preview);
    QStringList shown;
    for (const printer::PrintOp& op : f->preview->shownPages().value(0))
        if (op.kind == printer::PrintOp::Text)
            shown << op.text;
    EXPECT_TRUE(shown.join(u'|').contains(QStringLiteral("･2024年06月")));
    EXPECT_EQ(issued(a), 0);
    click(f->preview->button(2));
    EXPECT_EQ(print::printState().PrtPreview, 0) << "closing the preview gives the printer back";

    // Cancelled: nothing printed, nothing marked, and the clerk is told so.
    prompter.answer(AnsCancel);
    click(f->SSCommand1[3]);
    ASSERT_GE(prompter.asked.size(), 2);
    const MessageRequest& question = prompter.asked[prompter.asked.size() - 2];
    EXPECT_EQ(question.title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"));
    EXPECT_EQ(question.text,
              QStringLiteral("ご案内（裏面）を印刷します。\r\nﾌﾟﾘﾝﾀに葉書をｾｯﾄし印字可状態にして下さい。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("印刷を中止しました｡何も印刷していません｡"));
    EXPECT_TRUE(pdfs(QStringLiteral("DM裏面(縦1列)")).isEmpty());
    EXPECT_EQ(issued(a), 0);

    click(f->SSCommand1[3]);
    ASSERT_EQ(pdfs(QStringLiteral("DM裏面(縦1列)")).size(), 1);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") +
                             pdfs(QStringLiteral("DM裏面(縦1列)"))[0],
                         words));
    QStringList text;
    for (const PdfWord& w : words)
        text << w.text;
    EXPECT_TRUE(text.join(u' ').contains(QStringLiteral("2024年06月"))) << text.join(u' ').toStdString();
    EXPECT_EQ(issued(a), 1) << "the postcard's bit, after the print";
}

// Another workstation writing サクレム(D).mdb from the print question on: its entry in the lock file and the
// file's write lock (readers still read).
TEST_F(DmCardCommands, PostcardsPrintedWhileTheServiceDataIsHeldWaitThenNameWhatWasNotRecorded)
{
    const QString a = later(QStringLiteral("1234")), b = later(QStringLiteral("5678"));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 2);
    const QString file = dbFile(dbname::Service);
    std::unique_ptr<WriteLock> writing;
    std::unique_ptr<dao::LockFileEntry> entry;
    const auto hold = [&](const MessageRequest& r) {
        if (r.title != QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"))
            return false;
        entry = dao::LockFileEntry::acquire(dao::LockFile_PathFor(file), QStringLiteral("PC02"));
        writing = std::make_unique<WriteLock>(file);
        return true;
    };
    const auto release = [&] {
        writing.reset();
        entry.reset();
    };
    const QString waitTitle = QStringLiteral("データベース書き込み待機");
    // The clerk gives up each wait.
    int waits = 0;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (hold(r) || r.title != waitTitle)
            return;
        ++waits;
        prompter.answer(2); // 中止
    };
    click(f->SSCommand1[3]);
    ASSERT_TRUE(writing);
    ASSERT_EQ(pdfs(QStringLiteral("DM裏面(縦1列)")).size(), 1) << "the postcards printed";
    EXPECT_EQ(waits, 2) << "each vehicle's record waits for the other workstation";
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("次の車両のはがきは印刷しましたが、DM発行の記録が出来ませんでした。\r\n") +
                  a.trimmed() + QStringLiteral("\r\n") + b.trimmed());
    for (const MessageRequest& r : prompter.asked)
        EXPECT_FALSE(r.text.contains(QStringLiteral("作業を中断します"))) << r.text.toStdString();
    release();
    EXPECT_EQ(issued(a), 0);

    // Printed again while held: the other workstation finishes while the clerk waits, and both are
    // recorded.
    prompter.onAsk = [&](const MessageRequest& r) {
        if (!hold(r) && r.title == waitTitle)
            release();
    };
    const qsizetype before = prompter.asked.size();
    click(f->SSCommand1[3]);
    EXPECT_EQ(issued(a), 1);
    EXPECT_EQ(issued(b), 1);
    EXPECT_NE(prompter.last().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ")) << prompter.last().text.toStdString();
    EXPECT_GT(prompter.asked.size(), before);
}

TEST_F(DmCardCommands, AMissingLayoutIsSaidByNameAndNothingPrints)
{
    later(QStringLiteral("1234"));
    QFile::remove(print::layoutFilePath(QStringLiteral("DM表面(縦1列)")));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    click(f->SSCommand1[1]);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("DM表面(縦1列).txt")))
        << qPrintable(prompter.last().text);
    EXPECT_TRUE(pdfs(QStringLiteral("DM表面(縦1列)")).isEmpty());
}

TEST_F(DmCardCommands, LabelPanelStartsAtTheChosenLabel)
{
    later(QStringLiteral("1234"));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    click(f->SSCommand1[7]);
    ASSERT_TRUE(f->Picture1->isVisible());
    click(f->SSRibbon1[5]);
    EXPECT_EQ(f->dm.DmLabelStart, 5);

    // Cancelled at the question: the panel closes, the commands come back, nothing prints.
    prompter.answer(AnsCancel);
    click(f->SSCommand2[0]);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾀｯｸｼｰﾙ印字確認"));
    EXPECT_FALSE(f->Picture1->isVisible());
    EXPECT_TRUE(f->SSCommand1[0]->isEnabled());
    EXPECT_TRUE(pdfs(QStringLiteral("タックシール")).isEmpty());

    click(f->SSCommand1[7]);
    click(f->SSRibbon1[5]);
    click(f->SSCommand2[0]);
    ASSERT_EQ(pdfs(QStringLiteral("タックシール")).size(), 1);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") +
                             pdfs(QStringLiteral("タックシール"))[0],
                         words));
    print::Layout_Load(QStringLiteral("タックシール"), false);
    const QPointF at = itemAt(QStringLiteral("宛名1")) + mail::DmLabel_Sheet().at(5);
    bool found = false;
    for (const PdfWord& w : words)
        found = found || (w.text.startsWith(QStringLiteral("見本1234")) &&
                          qAbs(ptToMm(w.xMin) - at.x()) < 2 && qAbs(ptToMm(w.yMin) - at.y()) < 2);
    EXPECT_TRUE(found) << "the name on label 5";
}

// An address that does not fit its lines even after they are cut again is named to the clerk before
// anything prints: a cancel prints nothing, an OK prints it whole (its last line set smaller).
TEST_F(DmCardCommands, AnAddressThatDoesNotFitIsNamedBeforeThePrint)
{
    // The longest its column holds: 50 full-width characters (beyond a label's two lines, within a
    // postcard's five), 100 half-width ones (beyond both).
    const QString wide = QStringLiteral("東京都 ") + QString(46, QChar(0x4E01));
    const QString narrow = QStringLiteral("Tokyo ") + QString(94, u'X');
    laterVehicle(QStringLiteral("1111"), 0, [&](KokyakuRec& k, SharyoRec&) { k.依頼者住所 = wide; });
    laterVehicle(QStringLiteral("2222"), 0, [&](KokyakuRec& k, SharyoRec&) { k.依頼者住所 = narrow; });
    laterVehicle(QStringLiteral("3333"), 0);
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 3);
    struct Case {
        bool labels;
        QString paper;
        QStringList named, notNamed;
        QChar whole; // a character of the address printed whole (as the PDF's text gives it)
        int count;
    };
    const Case cases[] = {
        {true,
         QStringLiteral("タックシール"),
         {QStringLiteral("見本1111"), QStringLiteral("見本2222")},
         {QStringLiteral("見本3333")},
         QChar(0x4E01),
         46},
        {false,
         QStringLiteral("DM表面(縦1列)"),
         {QStringLiteral("見本2222")},
         {QStringLiteral("見本1111"), QStringLiteral("見本3333")},
         QChar(u'X'),
         94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.toStdString());
        const auto start = [&] {
            if (!c.labels) {
                click(f->SSCommand1[1]);
                return;
            }
            click(f->SSCommand1[7]);
            click(f->SSCommand2[0]);
        };
        prompter.answer(AnsOk);     // the print's own question
        prompter.answer(AnsCancel); // the vehicles named
        start();
        EXPECT_EQ(prompter.last().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"));
        for (const QString& n : c.named)
            EXPECT_TRUE(prompter.last().text.contains(n)) << qPrintable(prompter.last().text);
        for (const QString& n : c.notNamed)
            EXPECT_FALSE(prompter.last().text.contains(n)) << qPrintable(prompter.last().text);
        EXPECT_TRUE(pdfs(c.paper).isEmpty());
        prompter.answer(AnsOk);
        prompter.answer(AnsOk);
        start();
        ASSERT_EQ(pdfs(c.paper).size(), 1);
        QVector<PdfWord> words;
        ASSERT_TRUE(pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") + pdfs(c.paper)[0], words));
        QString all;
        for (const PdfWord& w : words)
            all += w.text;
        EXPECT_EQ(all.count(c.whole), c.count) << "every character of the address: " << all.toStdString();
    }
}

} // namespace
} // namespace lm::test
