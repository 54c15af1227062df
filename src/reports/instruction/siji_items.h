#pragma once
// What the work-instruction sheet screen prepares for the print at its first activation: the name of the
// sheet's layout by form kind and edition (with the document name for the printer selection), the
// items every sheet layout must hold (added to an older layout file that lacks them), and the tables
// of marks and of special-structure, other and advice items (SijiItem_Set).

#include "reports/instruction/siji_job.h"

#include <stdexcept>

namespace lm::reports
{

// The layout and paper names of a sheet, and whether the one-row-by-two-columns layout was asked for
// but is not installed (the caller tells the user; the standard layout is taken).
struct SijiLayoutChoice {
    QString layout, paper;
    bool missingTwoColumn = false;
};
SijiLayoutChoice SijiLayout_Choose(int kind, int kirokuboVersion, int kirokuboKind, int itemLayout,
                                   const QString& posDir, const QString& bmpDir);
// The message shown for a missing one-row-by-two-columns layout (title "指示書印字").
QString SijiLayout_TwoColumnMessage();
// Tells that message (the load's notice as the screen runs it).
void SijiLayout_TellTwoColumns();

// Adds the default item groups (print::instructionDefaultGroups) that the loaded layout `layout` lacks to
// its file (the layout stays loaded, reloaded with scaling when a group was added). Throws
// print::LayoutError when the file cannot be rewritten.
void SijiDefault_Add(const QString& layout, int kind, int kirokuboVersion, int kirokuboKind,
                     bool userVariantA, int beppyo5Special);

// An item list that cannot be read, a kind without one, or one longer than the mark table.
class SijiItemError : public std::runtime_error
{
public:
    explicit SijiItemError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The settings the tables follow.
struct SijiItemSettings {
    int kirokuboVersion = 2;
    int kirokuboKind = 0;
    int markMode = 0;   // of the job's form kind: 0 marks, other words
    int colourSwap = 0; // 目視欄赤黒印字反転
    QString dataDir;
    static SijiItemSettings current(int kind);
};

// The mark string of the job as the sheet prints it: the maintenance results once recorded, else the
// acceptance marks; on the 2021 books with an OBD item the OBD mark (a blank when none) stands after
// the main items.
QString SijiItem_MarkString(const SijiJob& job, const SijiItemSettings& s);
// Fills the mark and item tables of the job (marks converted to what prints). Throws SijiItemError.
void SijiItem_Set(SijiJob& job, const SijiItemSettings& s);

} // namespace lm::reports
