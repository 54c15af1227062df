// One print run: the order of the section groups, the page offsets each group prints at, a failing
// section dropping the document, and the end of the document.

#include "print/print_fixture.h"
#include "recordbook/print_run.h"
#include "recordbook/record_book_context.h"
#include "support/qstring_printer.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

class PrintRunTest : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // Every entry holds its own index, so a logged "vehicle 0/1" reads directly as entry 0 for
        // Y and entry 1 for X.
        for (int i = 0; i < 54; ++i)
            in.offsets[size_t(i)] = float(i);
        openPreview();
    }
    // Sections that note their name and the offsets they were called at.
    BookSections logging()
    {
        // The returned function reads the print state when the section is called, not when the set
        // is built; otherwise the log would show the offsets from before the run.
        const auto note = [this](const char* name) {
            return [this, name] {
                log << QStringLiteral("%1 %2/%3")
                           .arg(QString::fromUtf8(name))
                           .arg(double(print::printState().PrtOfsY))
                           .arg(double(print::printState().PrtOfsX));
            };
        };
        return {note("vehicle"), note("completion"), note("number"), note("fill"), note("parts")};
    }
    RunInputs in;
    QStringList log;
};

TEST_F(PrintRunTest, GroupsInOrderAtTheirBlocksOffsets)
{
    // Box 1 is the parts list, yet it prints last: the run follows its own order of groups, not
    // the box numbers. The number group shares entries 2 and 3 with completion.
    in.boxes = {true, true, true, false, false, true};
    EXPECT_EQ(Print_Run(in, logging()), RunResult::Printed);
    EXPECT_EQ(log, (QStringList{QStringLiteral("vehicle 0/1"), QStringLiteral("completion 2/3"),
                                QStringLiteral("number 2/3"), QStringLiteral("parts 4/5")}));
    EXPECT_EQ(rec.endedCount(), 1);
}

TEST_F(PrintRunTest, BlocksOfTheBookKinds)
{
    struct Case {
        int kind, kensa;
        const char* vehicle;
        const char* parts;
    };
    // A block starts at ten times a number, with vehicle at +0 and parts at +4. Kinds 3 and 4 are
    // crossed: kind 3 reads from 40 and kind 4 from 30.
    const Case cases[] = {
        {1, 0, "vehicle 10/11", "parts 14/15"},
        {2, 3, "vehicle 20/21", "parts 24/25"},
        {3, 0, "vehicle 40/41", "parts 44/45"},
        {4, 0, "vehicle 30/31", "parts 34/35"},
        // A periodic inspection on the record book: vehicle data at the periodic entries, parts on the
        // book's.
        {0, 4, "vehicle 6/7", "parts 4/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.kensa);
        log.clear();
        in.boxes = {true, true, false, false, false, false};
        in.bookKind = c.kind;
        in.inspectKind = c.kensa;
        // The run before this one ended its document, so a new preview is needed here.
        openPreview();
        ASSERT_EQ(Print_Run(in, logging()), RunResult::Printed);
        EXPECT_EQ(log, (QStringList{QString::fromUtf8(c.vehicle), QString::fromUtf8(c.parts)}));
    }
    // On a periodic sheet the parts take the periodic entries too.
    log.clear();
    in.bookKind = 0;
    in.inspectKind = 4;
    // Sheet kind 7 turns inspection 4 from the record book to the periodic sheet, and parts move
    // from 4/5 to 6/7 with it.
    in.kinds.sheetKind = 7;
    openPreview();
    ASSERT_EQ(Print_Run(in, logging()), RunResult::Printed);
    EXPECT_EQ(log, (QStringList{QStringLiteral("vehicle 6/7"), QStringLiteral("parts 6/7")}));
}

TEST_F(PrintRunTest, FirmStyleMovesOnlyVehicleAndCompletion)
{
    in.boxes = {true, true, false, false, false, true};
    // The firm style has entries 50 to 53 for vehicle and completion. The fill follows completion
    // to 52/53, while parts stay at the book's 4/5.
    in.firmStyleChosen = true;
    in.numberFillOn = true;
    ASSERT_EQ(Print_Run(in, logging()), RunResult::Printed);
    EXPECT_EQ(log, (QStringList{QStringLiteral("vehicle 50/51"), QStringLiteral("completion 52/53"),
                                QStringLiteral("fill 52/53"), QStringLiteral("parts 4/5")}));
}

TEST_F(PrintRunTest, NothingTickedOnlyEndsTheDocument)
{
    // The fill is switched on but does not run by itself; in the test above it came along with a
    // ticked completion box.
    in.numberFillOn = true;
    ASSERT_EQ(Print_Run(in, logging()), RunResult::Printed);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(rec.endedCount(), 1);
}

TEST_F(PrintRunTest, FailingSectionDropsTheDocumentAndSaysSo)
{
    in.boxes = {true, true, false, false, false, true};
    BookSections s = logging();
    // The section throws after vehicle has printed and before parts, so the log shows that nothing
    // runs after a failure.
    s.completion = [] { throw RecordBookError(QStringLiteral("完成検査欄を印字できません｡")); };
    QString error;
    EXPECT_EQ(Print_Run(in, s, &error), RunResult::Failed);
    EXPECT_EQ(error, QStringLiteral("完成検査欄を印字できません｡"));
    EXPECT_EQ(log, QStringList{QStringLiteral("vehicle 0/1")});
    // A failed run must not end the document, or a half-filled page would go out as a finished
    // one.
    EXPECT_EQ(rec.endedCount(), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("完成検査欄を印字できません｡")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字"));
}

TEST_F(PrintRunTest, PaperThatTheWriterRefusesIsNotDelivered)
{
    // The PDF writer cannot write into a folder that is a file.
    test::writeFile(path(QStringLiteral("blocked")), "x");
    // The fixture opens a preview, which writes no file; delivery can fail only on a printer
    // target.
    print::usePrinterTarget();
    ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("A4"), 0, 0));
    print::appPrinter().setPdfPath(path(QStringLiteral("blocked/book.pdf")));
    in.boxes = {true, false, false, false, false, false};
    // The section itself prints without error, so this result is kept apart from Failed, which
    // stands for a section that threw.
    EXPECT_EQ(Print_Run(in, logging()), RunResult::NotDelivered);
}

} // namespace
} // namespace lm::recordbook
