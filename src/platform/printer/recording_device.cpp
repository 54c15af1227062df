/*
 * Closes a recorded document by copying its pages, and answers queries about the pages still open.
 */
#include "platform/printer/recording_device.h"

namespace lm::printer
{

bool RecordingDevice::endDoc()
{
    // Replaces the document kept before, so a reader sees just the latest one.
    finished_ = pages_;
    ++ended_;
    return true;
}

QVector<PrintOp> RecordingDevice::texts() const
{
    QVector<PrintOp> out;
    for (const PrintPage& page : pages_)
        for (const PrintOp& op : page)
            if (op.kind == PrintOp::Text)
                out.append(op);
    return out;
}

QVector<PaperFault> RecordingDevice::faults() const
{
    return Document_Faults(pages_, paper().sizeMm());
}

} // namespace lm::printer
