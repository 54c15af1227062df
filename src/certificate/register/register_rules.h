#pragma once
// The issue register's rules as plain values: which layout the settings choose and how it is scaled, the
// register parameters the layout carries, the default range and start row, the checks of the entered
// range, the sheets a range needs, the vehicle-class slots of the per-sheet counts, the class mark of
// register layout 7 and the subtotal rows of a sheet.

#include "store/hoken_table.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::print
{
struct LoadedLayout;
}

namespace lm::certificate
{

// The register layouts the print tells apart.
enum class RegisterKind { Standard, Form1, Form2, Form3, Form4, Form5, Form6, Form7, Other };

struct RegisterLayoutChoice {
    RegisterKind kind = RegisterKind::Standard;
    QString fileName; // the layout file loaded, without ".txt"
    float scaleX = 1.0f, scaleY = 1.0f;
    bool scaling = false;
    bool framePrint = false; // register layout 1 draws its own frame on blank paper
    bool shortRow = true;    // the short row format (F-610, the standard form, layout 6)
};
// The layout named by PRTINIT [印字条件2] 台帳POS名, or the standard one while 標準様式 is 1.
RegisterLayoutChoice RegisterLayout_Choose(const QString& posName, int standardForm);

// The parameters of the loaded register layout (items 支庁情報1 to 支庁情報3, as loaded).
struct RegisterParams {
    int RowsPerPage = 0;
    float RowPitch = 0;        // mm between rows
    int RegNoSplit = 0;        // characters of the registration number on its first line
    int NameSingleLine = 0;    // 1: requester name and address each on their single item
    int NameLineLen = 0;       // characters per line of requester name and address
    int ChassisAlways = 0;     // non-zero: the chassis number prints in every full-format row
    int ChassisSplit = 10;     // characters of the chassis number on its first line
    float SheetLeftAdjust = 0; // mm taken off the horizontal print offset
    int ModelCodeLen = 12;     // characters of 型式 printed
    bool oldFormat = true;     // 支庁情報1 or 支庁情報2 missing: printing is refused
};
RegisterParams RegisterParams_Read(const print::LoadedLayout& layout);

// "#00000" in the 北海道 edition, "######" elsewhere.
QString Register_NoFormat(bool hokkaido);

// The range and start row the screen opens with.
struct RegisterDefaults {
    int32_t startNo = 0;
    int32_t endNo = 0;
    int startRow = 1;
};
// savedLastNo and savedRow: 前回印字終了番号 and 前回印字行; fromCertificate: opened from the certificate
// screen (the newest certificate only).
RegisterDefaults Register_Defaults(int32_t savedLastNo, int savedRow, int32_t firstNo, int32_t lastNo,
                                   int rowsPerPage, bool fromCertificate);

// The check of the entered range before a print or a deletion: -1 when it passes, else the code of the
// box at fault (0 start number, 1 end number, 2 start row), the later test winning.
int Register_InputCheck(std::optional<int32_t> startNo, std::optional<int32_t> endNo, bool endEnabled,
                        std::optional<int> startRow);
// The message of a code, as the check and the number boxes' range event show it.
QString Register_InputMessage(int code);

// Sheets needed for numbers startNo to endNo from startRow on, rowsPerPage rows a sheet.
int Register_SheetCount(int32_t startNo, int32_t endNo, int startRow, int rowsPerPage);
// The range as the questions name it: "101だけ" or "101から136まで".
QString Register_RangeText(int32_t startNo, int32_t endNo);

// The slot of the per-sheet counts of a vehicle class (F保険 車種); -1 for a class without one.
int Register_ClassSlot(int vehicleClass);

// The certificates of one sheet by class slot (slot 7 is never filled), with and without sticker.
struct SheetCounts {
    std::array<int, 11> certificates{};
    std::array<int, 11> stickers{};
    int stickerTotal = 0;
    int unclassed = 0;
    void add(int vehicleClass, int sticker);
    void clear() { *this = SheetCounts{}; }
};

// The vehicle-class mark number of register layout 7 (0 普大 … 8 大特, -1 none).
int Daicho_ClassMark(const HokenRec& hoken);

// One text of a register row or sheet at a layout item: left-aligned at the item (cut to no width) or,
// with align 1, ending at the item's X; dx shifts it right.
struct RowText {
    QString item;
    QString text;
    int align = 0;
    float dx = 0;
    bool operator==(const RowText&) const = default;
};
using RowTexts = QVector<RowText>;

// The subtotal rows of a finished sheet: the unclassified line (with 事業所名 1), the class subtotals of
// the layout and the sticker total.
RowTexts Register_SubtotalTexts(RegisterKind kind, const SheetCounts& counts, bool officeName);
// The office-name block: 事業所名1 to 5 with the five company lines, 指定番号 with the certification number.
RowTexts Register_OfficeTexts(const QStringList& companyLines, const QString& certificationNo);

// Prints texts on the open document, every one shifted down by dy mm; empty texts print nothing.
void RowTexts_Print(const RowTexts& texts, float dy);

} // namespace lm::certificate
