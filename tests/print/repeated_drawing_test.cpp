// A block every document of a print draws alike: laid out once, drawn again from its calls.
#include "print/print_target.h"
#include "print/print_text.h"
#include "print/repeated_drawing.h"
#include "print_fixture.h"
#include "support/page_ops.h"

namespace lm::test
{
namespace
{

using namespace print;

class RepeatedDrawingTest : public PrintFixture
{
protected:
    // A block that leaves the target other than it found it: a colour, a pen, a size, the offsets.
    bool block()
    {
        ++laidOut;
        Print_SetColor(kBlue);
        Print_TextAt(12, 10, 20, QStringLiteral("保安基準"), true, AlignLeft);
        Print_Circle(50, 60, 5, 1, 3, true);
        Print_DrawStyle(2);
        Print_Line(0, 0, 10, 10, true);
        printState().PrtOfsX += 4;
        printState().PrtKeepBlanks = true;
        return true;
    }
    // The target's state a later drawing starts from.
    QString state() const
    {
        const PrintState& s = printState();
        return QStringLiteral("%1 %2 %3 %4 | ")
                   .arg(s.PrtOfsX)
                   .arg(s.PrtOfsY)
                   .arg(s.PrtColor)
                   .arg(s.PrtKeepBlanks) +
               PageOps_Described({printer::PrintOp{printer::PrintOp::Text, 0, 0, 0, 0, {}, rec.style(), {}}})
                   .join(u' ');
    }
    // A document opened as a print opens each of its own (the block's blanks rule stays the target's until
    // a print sets its own).
    void start(float x, float y)
    {
        openPreview(x, y);
        printState().PrtKeepBlanks = false;
    }
    int laidOut = 0;
};

TEST_F(RepeatedDrawingTest, LaterDocumentsGetTheFirstDrawingAndTheStateItLeft)
{
    RepeatedDrawing drawing;
    start(1, 2);
    Print_TextAt(10, 0, 0, QStringLiteral("前"), false, AlignLeft);
    const QString started = state();
    ASSERT_TRUE(drawing.draw([&] { return block(); }));
    const QString left = state();
    Print_TextAt(10, 5, 5, QStringLiteral("後"), false, AlignLeft);
    const QStringList first = PageOps_Described(rec.pages().last());
    ASSERT_EQ(first.size(), 5);

    for (int document = 0; document < 2; ++document) {
        Print_EndDoc();
        start(1, 2);
        Print_TextAt(10, 0, 0, QStringLiteral("前"), false, AlignLeft);
        EXPECT_EQ(state(), started);
        ASSERT_TRUE(drawing.draw([&] { return block(); }));
        EXPECT_EQ(state(), left);
        Print_TextAt(10, 5, 5, QStringLiteral("後"), false, AlignLeft);
        EXPECT_EQ(PageOps_Described(rec.pages().last()), first) << document;
    }
    EXPECT_EQ(laidOut, 1);
}

TEST_F(RepeatedDrawingTest, AnotherStartAFailedBlockOrANewPageLaysTheBlockOutAnew)
{
    RepeatedDrawing drawing;
    start(1, 2);
    drawing.draw([&] { return block(); });
    Print_EndDoc();

    // Other offsets: drawn where they put it.
    start(3, 2);
    drawing.draw([&] { return block(); });
    EXPECT_EQ(laidOut, 2);
    const QStringList moved = PageOps_Described(rec.pages().last());
    Print_EndDoc();
    start(3, 2);
    drawing.draw([&] { return block(); });
    EXPECT_EQ(laidOut, 2) << "the new start is kept";
    EXPECT_EQ(PageOps_Described(rec.pages().last()), moved);
    Print_EndDoc();

    // Another font size at the start.
    start(3, 2);
    rec.setFontSize(7);
    drawing.draw([&] { return block(); });
    EXPECT_EQ(laidOut, 3);
    Print_EndDoc();

    // A block that failed is not kept; nor is one that opened a page.
    start(3, 2);
    EXPECT_FALSE(drawing.draw([&] {
        block();
        return false;
    }));
    drawing.draw([&] { return block(); });
    EXPECT_EQ(laidOut, 5);
    Print_EndDoc();
    RepeatedDrawing paging;
    start(3, 2);
    const auto newPage = [&] {
        Print_NewPage();
        return block();
    };
    paging.draw(newPage);
    paging.draw(newPage);
    EXPECT_EQ(laidOut, 7);
    EXPECT_EQ(rec.pages().size(), 3);
}

} // namespace
} // namespace lm::test
