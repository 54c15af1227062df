#pragma once
// The print set-up the document tests share: the papers of both paper tables (printing and preview) and
// the PDF writer as the printer.

#include "platform/printer/printer_output.h"
#include "settings/paper_sizes.h"
#include "settings/sysinit_settings.h"
#include "support/paper_tables.h"

#include <initializer_list>

namespace lm::test
{

// The same paper in both tables, for the given rows or, with none given, for every row.
inline void PaperTables_Set(const settings::PaperSizeRec& paper, std::initializer_list<int> rows = {})
{
    for (settings::PaperSizeTable* t : {&settings::paperSizeTbl(), &settings::paperSizeTblPv()}) {
        if (rows.size() == 0)
            t->fill(paper);
        for (int row : rows)
            (*t)[size_t(row)] = paper;
    }
}

// Which built-in entry the preview table takes: its own, or the printing table's.
enum class PreviewPaper { OwnDefault, AsPrinted };

// The built-in entries of the given rows under the print settings in memory.
inline void PaperTables_Defaults(std::initializer_list<int> rows,
                                 PreviewPaper preview = PreviewPaper::OwnDefault)
{
    for (int row : rows) {
        settings::parsePaperEntry(settings::defaultPaperEntry(row, false),
                                  settings::paperSizeTbl()[size_t(row)]);
        settings::parsePaperEntry(settings::defaultPaperEntry(row, preview == PreviewPaper::OwnDefault),
                                  settings::paperSizeTblPv()[size_t(row)]);
    }
}

// The paper of every document, on paper and in the preview, as a fresh installation has it.
inline void PaperTables_Defaults()
{
    for (int row = 0; row < settings::kPaperDocCount; ++row)
        PaperTables_Defaults({row});
}

// Documents printed to the PDF writer (into the data folder's PDF folder) in the print font the tests use.
inline void Print_ToPdfWriter()
{
    settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
    settings::sysIni().PrinterName = printer::pdfWriterName();
}

} // namespace lm::test
