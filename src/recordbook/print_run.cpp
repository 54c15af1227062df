/*
 * Prints the ticked groups of the record book on the open document and ends it. Print_Run drives
 * runGroups, which writes a group's page offsets into the shared print state just before it calls
 * that group's sections, so that order must be kept. A caught exception drops the whole document,
 * including groups already drawn.
 */
#include "recordbook/print_run.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// A block spans ten entries, so kind 3 starts at 40 and kind 4 at 30. Kinds above 4 fall back to
// block 20 and negative ones to block 0, which keeps the highest index used, 47, within the
// table's 54 entries.
int OffsetBlock(int bookKind)
{
    // The offset table numbers the trailer's block before the two-wheeler's.
    switch (bookKind) {
    case 3:
        return 40;
    case 4:
        return 30;
    default:
        return 10 * qBound(0, bookKind, 2);
    }
}

namespace
{

void setOffsets(const RunInputs& in, int yEntry, int xEntry)
{
    print::printState().PrtOfsY = in.offsets[size_t(yEntry)];
    print::printState().PrtOfsX = in.offsets[size_t(xEntry)];
}

void call(const std::function<void()>& section)
{
    if (section)
        section();
}

void runGroups(const RunInputs& in, const BookSections& s)
{
    const int b = OffsetBlock(in.bookKind);
    const auto& box = in.boxes;
    if (box[0] || box[3] || box[4]) {
        if (in.inspectKind == 0 || in.inspectKind == 3) {
            if (in.firmStyleChosen)
                setOffsets(in, 50, 51);
            else
                setOffsets(in, b, b + 1);
        } else {
            // The fourth pair of the block, for example 26 and 27 for book kind 2; the firm style
            // has no say here.
            setOffsets(in, b + 6, b + 7);
        }
        call(s.vehicle);
    }
    if (box[2] || box[5]) {
        if (in.firmStyleChosen)
            setOffsets(in, 52, 53);
        else
            setOffsets(in, b + 2, b + 3);
        if (box[5])
            call(s.completion);
        if (box[2])
            call(s.certificateLine);
        // Follows either box, so it also runs when only the completion section was printed.
        if (in.numberFillOn)
            call(s.numberFill);
    }
    if (box[1]) {
        if (in.partsInBook || Book_IsRecordBook(in.inspectKind, in.kinds))
            setOffsets(in, b + 4, b + 5);
        else
            setOffsets(in, b + 6, b + 7);
        call(s.parts);
    }
}

} // namespace

RunResult Print_Run(const RunInputs& in, const BookSections& sections, QString* error)
{
    QString text;
    try {
        runGroups(in, sections);
        // A document that was not delivered raises no message here and leaves `error` untouched.
        return print::Print_EndDoc() ? RunResult::Printed : RunResult::NotDelivered;
    } catch (const RecordBookError& e) {
        text = e.text();
    } catch (const print::LayoutError& e) {
        text = QString::fromUtf8(e.what());
    } catch (const vb::VbError& e) {
        text = QStringLiteral("(") + QString::number(e.number()) + QStringLiteral(")");
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    print::Print_AbortDoc();
    const QString shown = QStringLiteral("記録簿の印字中にエラーが発生しました｡") + QStringLiteral("\r\n") +
                          text + QStringLiteral("\r\n") + QStringLiteral("印字を中止しました｡");
    Msg_Critical(shown, QStringLiteral("記録簿印字"));
    if (error)
        *error = text;
    return RunResult::Failed;
}

} // namespace lm::recordbook
