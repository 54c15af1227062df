#pragma once
// The paper of every printed document, once for printing and once for the preview: from PRTINIT.ini,
// from an in-house file made for the printer in use (社内<printer>.ini), or from the built-in defaults.

#include "settings/ini_reader.h"

#include <QString>
#include <array>

namespace lm::settings
{

inline constexpr int kPaperDocCount = 29;

struct PaperSizeRec {
    QString DocName;
    int Code = 0; // driver paper number, 0 = the printer's form of FormName
    QString FormName;
    int Orientation = 1; // 1 portrait, 2 landscape
    float Width = 0;     // mm
    float Height = 0;
    bool Hidden = false; // not printed under the current print conditions
};
using PaperSizeTable = std::array<PaperSizeRec, kPaperDocCount>;
PaperSizeTable& paperSizeTbl();
PaperSizeTable& paperSizeTblPv();

// Fills the printing table (or the preview table and section when `preview`): each entry from the
// settings file when useDefaults is 0 or an in-house file applies, else the built-in default. A
// malformed entry takes the default and is noted in `report`.
void PaperSize_Set(int useDefaults, bool preview, LoadReport& report);
void PaperSizeEntry_Set(int index, const QString& defaultEntry, bool hidden, int useDefaults, bool preview,
                        LoadReport& report);

// The paper of the diagnosis sheet by its format (0 current, 1 older Windows family, 2 MS-DOS) and of the
// direct mail, both by the direct mail's front layout, on an NT-family system or an older one.
QString SindanPaper_Entry(int format, const QString& dmFront, bool nt);
QString DmPaper_Entry(const QString& dmFront, bool nt);

// The built-in entry of a document under the current print conditions.
QString defaultPaperEntry(int index, bool preview);

// A record as its key's value: "code:form:orientation:width:height:", numbers as their shortest text.
QString PaperEntry_Text(const PaperSizeRec& r);

// Splits "code:form:orientation:width:height:" into a record; false when malformed.
bool parsePaperEntry(const QString& entry, PaperSizeRec& rec);

} // namespace lm::settings
