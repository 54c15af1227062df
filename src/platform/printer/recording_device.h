#pragma once
// A target that only keeps what was drawn: the tests read the recorded calls, and the preview shows them.

#include "platform/printer/page_check.h"
#include "platform/printer/print_device.h"

namespace lm::printer
{

class RecordingDevice : public PrintDevice
{
public:
    // Keeps the finished document; always reaches its "destination".
    bool endDoc() override;
    // The pages of the last finished document.
    const QVector<PrintPage>& finished() const { return finished_; }
    int endedCount() const { return ended_; }

    // Every text op of the open document (all pages), in drawing order.
    QVector<PrintOp> texts() const;
    // Where the open document's pages (or the last one drawn, once ended) have a text covering another, a
    // rule or a circle through a text, or a text off the paper (page_check.h).
    QVector<PaperFault> faults() const;

private:
    QVector<PrintPage> finished_;
    int ended_ = 0;
};

} // namespace lm::printer
