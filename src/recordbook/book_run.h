#pragma once
// Running the vehicle-data section of a record book: the check that refuses a run before any document
// opens, the section inside a guard that drops the document and reports when anything fails, and the
// proof print of a job on a layout (for aligning layouts on site), which writes nothing to the job.

#include "recordbook/record_book_context.h"

#include <QString>

namespace lm::recordbook
{

// Everything a section could fail on: a record-book kind without an item list, a missing or unreadable
// item list, more mark rows than a record book holds, a layout whose section is not built yet. Empty
// when the run may start; otherwise the text to show.
QString RecordBook_Check(const RecordBookContext& ctx);

// Prints the vehicle-data section on the open document with the loaded layout, then the completion part
// when its box (data selection 5) is ticked. On a failure the
// document is dropped (Print_AbortDoc) and the error shown; false then.
bool RecordBook_PrintSection(const RecordBookContext& ctx);

// The proof of a job on a layout: the check, a PDF document on the record book's paper, the layout
// loaded from the layout folder, the section, the end of the document. The PDF goes to `pdfPath` (the
// data folder's PDF folder when empty; the path used is returned there). No record and no step bit of
// the job changes. False with `error` set when the check refuses or the document fails.
bool RecordBook_Proof(const RecordBookContext& ctx, const QString& layoutName, QString& pdfPath,
                      QString& error);

} // namespace lm::recordbook
