#pragma once
// 印字環境-用紙ｻｲｽﾞ設定 without widgets: the rows the two grids list from the paper tables, a paper chosen
// for a row (its size from the paper's name), the keys of both paper sections, and the checks shown at
// opening and after the reset to the defaults.

#include "platform/ini/ini_file.h"
#include "platform/printer/printer_papers.h"
#include "settings/paper_sizes.h"

#include <QList>
#include <QString>
#include <functional>

namespace lm::setup
{

// One listed document: its place in the paper table and its record's values.
struct PaperRow {
    int index = 0;
    QString DocName;
    int Code = 0;
    int Orientation = 1;
    double Width = 0, Height = 0;
};

// The documents offered (hidden ones left out); entries of code 0 (or every entry with `resolveAll`) take
// the printer's own paper name and number, in the table itself.
QList<PaperRow> PaperRows_Fill(settings::PaperSizeTable& table, const QList<printer::PrinterPaper>& papers,
                               bool resolveAll);

// A paper chosen for a record: its name and number, and for a paper other than the user-defined one (256)
// the size its name says (A3, A4, A5, B4, B5), across for a name with "横".
void PaperChoice_Apply(settings::PaperSizeRec& r, const printer::PrinterPaper& paper);

// The width and length a printer can take, in millimetres (the columns show up to 999.9): a typed size
// outside is refused with its message (empty when the size is taken).
inline constexpr double kPaperMinMm = 10.0, kPaperMaxMm = 999.9;
QString PaperSize_Refusal(const QString& typed);

// [用紙サイズ] and [用紙サイズ(プレビュー用)]: the printer's name, then every document's entry.
QList<ini::ProfileKey> Paper_Keys(const QString& printerName);

// The messages of the opening (sizes set for another printer) and of the reset (a PR201 printer may not
// take A3); empty when there is nothing to say.
QString PaperPrinter_Mismatch(const QString& printerName, const QString& paperPrinter);
QString PaperPrinter_A3Warning(const QString& paperPrinter);

inline const QString kPaperTitle = QStringLiteral("用紙ｻｲｽﾞ設定");
inline const QString kPaperResetTitle = QStringLiteral("用紙サイズ初期化");

// The paper-size screen's state: the printer's papers, the rows of the print table as shown, the printer
// the sizes are for, and whether the sizes were edited (or set back) since they were shown or registered.
struct PaperScreenState {
    QList<printer::PrinterPaper> papers;
    QList<PaperRow> rows;
    QString printerName;
    bool tabShown = false;
    bool sizesEdited = false;
};

// The opening: sizes registered for another printer are said.
void PaperFlow_Opened(const QString& printerName, const QString& paperPrinter);
// A width (column 4) or length (5) typed into the row of `r`: taken, or refused and said (the size stays).
// True when taken.
bool PaperFlow_SizeTyped(settings::PaperSizeRec& r, int column, const QString& typed);
// 初期値: asked first, then both tables set to the printer's defaults in memory and shown (`show`), and a
// PR201 printer's A3 warning said. False when the clerk said no.
bool PaperFlow_Reset(const std::function<void()>& show);

} // namespace lm::setup
