/*
 * Holds the rules of the register print: which layout to use, which issue numbers and rows to
 * offer and accept, how many sheets they take, and how vehicles are counted by class. The kind
 * that RegisterLayout_Choose settles on later decides which items Register_SubtotalTexts fills,
 * and the rows per page that RegisterParams_Read takes from the layout are of the sort
 * Register_Defaults and Register_SheetCount work with. SheetCounts::add and the subtotals share
 * one slot numbering, so a change to it must be made in both. Texts are built as plain lists;
 * RowTexts_Print alone touches the printer state.
 */
#include "certificate/register/register_rules.h"

#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

#include <algorithm>

namespace lm::certificate
{

namespace
{

const QString kForm = QStringLiteral("台帳(様式%1)");

// A layout value taken as an Integer: rounded as the runtime rounds, 0 when it does not fit.
int toInteger(double v)
{
    // A value out of range must not stop the reading of the layout, so the conversion error ends
    // here.
    try {
        return vb::CInt(v);
    } catch (const vb::VbError&) {
        return 0;
    }
}

// A count as a two-character field: blank for 0.
QString twoChars(int n)
{
    // The format gives an empty text for 0, which the padding turns into two blanks; 7 becomes "
    // 7". Padding never cuts, so 100 keeps its three digits.
    return vb::Format(double(n), QStringLiteral("##")).rightJustified(2, u' ');
}

} // namespace

// The standard form wins over the position name and keeps the defaults of the choice; otherwise
// the name itself becomes the file name.
RegisterLayoutChoice RegisterLayout_Choose(const QString& posName, int standardForm)
{
    RegisterLayoutChoice c;
    if (posName == QStringLiteral("F-610") || standardForm == 1) {
        c.fileName = QStringLiteral("台帳(標準)");
        return c;
    }
    c.fileName = posName;
    c.shortRow = false;
    static const RegisterKind forms[] = {RegisterKind::Form1, RegisterKind::Form2, RegisterKind::Form3,
                                         RegisterKind::Form4, RegisterKind::Form5, RegisterKind::Form6,
                                         RegisterKind::Form7};
    c.kind = RegisterKind::Other;
    // Only an exact match counts: 台帳(様式3) gives forms[2], Form3. A name that matches none stays
    // Other, unscaled and with the full row.
    for (int n = 1; n <= 7; ++n)
        if (posName == kForm.arg(n))
            c.kind = forms[n - 1];
    if (c.kind == RegisterKind::Form1 || c.kind == RegisterKind::Form2) {
        c.scaleX = 1.13f;
        c.scaleY = 1.15f;
        c.scaling = true;
        c.framePrint = c.kind == RegisterKind::Form1;
    }
    c.shortRow = c.kind == RegisterKind::Form6;
    return c;
}

// Three items of the layout carry settings in their size and coordinates instead of a place to
// print. The layout's arrays count from 1. The first item of each name is taken, and a missing one
// leaves its defaults.
RegisterParams RegisterParams_Read(const print::LoadedLayout& l)
{
    RegisterParams p;
    bool found[3] = {};
    for (int i = 1; i <= l.LayoutCount && !(found[0] && found[1] && found[2]); ++i) {
        const QString name = l.LayoutName[i].trimmed();
        for (int n = 0; n < 3; ++n) {
            if (found[n] || name != QStringLiteral("支庁情報%1").arg(n + 1))
                continue;
            found[n] = true;
            const double size = l.LayoutSize[i], x = l.LayoutX[i], y = l.LayoutY[i];
            if (n == 0) {
                p.RowsPerPage = toInteger(size);
                p.RowPitch = float(x);
                p.RegNoSplit = toInteger(y);
            } else if (n == 1) {
                p.NameSingleLine = toInteger(size);
                p.NameLineLen = toInteger(x);
                p.ChassisAlways = toInteger(y);
            } else {
                // Zero, a negative size or one that does not fit keeps the default split.
                if (toInteger(size) > 0)
                    p.ChassisSplit = toInteger(size);
                p.SheetLeftAdjust = float(x);
            }
        }
    }
    // The third item is optional and does not decide the format.
    p.oldFormat = !(found[0] && found[1]);
    const QString first = l.LayoutCount > 0 ? l.LayoutName[1] : QString();
    if ((first.contains(QStringLiteral("旭川")) || first.contains(QStringLiteral("函館"))) &&
        !first.contains(QStringLiteral("釧路")))
        p.ModelCodeLen = 8;
    return p;
}

QString Register_NoFormat(bool hokkaido)
{
    return hokkaido ? QStringLiteral("#00000") : QStringLiteral("######");
}

// With numbers 1 to 150 and 120 saved, 121 to 150 is offered. With nothing saved, or the saved
// number already at the last one, the start falls back to the first number.
RegisterDefaults Register_Defaults(int32_t savedLastNo, int savedRow, int32_t firstNo, int32_t lastNo,
                                   int rowsPerPage, bool fromCertificate)
{
    RegisterDefaults d;
    const int32_t last = savedLastNo == 0 ? lastNo : savedLastNo;
    if (last < lastNo)
        d.startNo = lastNo == firstNo ? firstNo : last + 1;
    else
        d.startNo = firstNo;
    // Numbers deleted below the saved one: the register now starts higher.
    d.startNo = qMax(d.startNo, firstNo);
    // Overrides the saved progress, so that just the newest number is offered.
    if (fromCertificate)
        d.startNo = lastNo;
    d.endNo = lastNo;
    // The row after the saved one; with 25 rows a page, 24 gives 25, while 25 starts again at 1.
    d.startRow = savedRow < 1 || savedRow > rowsPerPage - 1 ? 1 : savedRow + 1;
    return d;
}

// Gives -1 when the input is usable, otherwise the code for Register_InputMessage. An empty field
// counts as 0. Later checks overwrite earlier ones, so the order sets which message appears: start
// 5 with an empty end first gives 0 (5 > 0), then 1.
int Register_InputCheck(std::optional<int32_t> startNo, std::optional<int32_t> endNo, bool endEnabled,
                        std::optional<int> startRow)
{
    int code = -1;
    const int32_t start = startNo.value_or(0), end = endNo.value_or(0);
    if (start == 0)
        code = 0;
    if (endEnabled) {
        if (start > end)
            code = 0;
        if (end == 0)
            code = 1;
    }
    if (startRow.value_or(0) == 0)
        code = 2;
    return code;
}

QString Register_InputMessage(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("開始交付番号の指定が間違っています。");
    case 1:
        return QStringLiteral("終了交付番号の指定が間違っています。");
    // Takes every other code, -1 included, so test for -1 before asking for a message.
    default:
        return QStringLiteral("印字開始行の指定が間違っています。");
    }
}

int Register_SheetCount(int32_t startNo, int32_t endNo, int startRow, int rowsPerPage)
{
    if (rowsPerPage <= 0)
        return 0;
    // Rows above the start row count as used: 101 to 130 from row 5 gives 34, which at 25 a page
    // is 2 sheets. The subtraction is done in 64 bits so that it cannot overflow.
    const int64_t rows = int64_t(endNo) - startNo + startRow;
    return int(rows / rowsPerPage + (rows % rowsPerPage != 0 ? 1 : 0));
}

QString Register_RangeText(int32_t startNo, int32_t endNo)
{
    if (startNo == endNo)
        return QString::number(startNo) + QStringLiteral("だけ");
    return QString::number(startNo) + QStringLiteral("から") + QString::number(endNo) +
           QStringLiteral("まで");
}

// Classes 7 to 9 change places and no class leads to slot 7, which therefore stays 0. -1 means the
// class has no slot.
int Register_ClassSlot(int vehicleClass)
{
    switch (vehicleClass) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return vehicleClass;
    case 9:
        return 8;
    case 7:
        return 9;
    case 8:
        return 10;
    default:
        return -1;
    }
}

void SheetCounts::add(int vehicleClass, int sticker)
{
    const int slot = Register_ClassSlot(vehicleClass);
    if (slot < 0)
        ++unclassed;
    else
        ++certificates[size_t(slot)];
    // A sticker of an unknown class still enters the total, so the total can exceed the sum of the
    // slots.
    if (sticker != 1)
        return;
    ++stickerTotal;
    if (slot >= 0)
        ++stickers[size_t(slot)];
}

// Some values of 車種 settle the mark alone; 0, 1, 3 and 10 go on to 用途, the capacities and the
// weights. -1 means no mark.
int Daicho_ClassMark(const HokenRec& h)
{
    switch (h.車種) {
    case 2:
        return 3;
    case 4:
    case 5:
    case 6:
    case 11:
        return 4;
    case 7:
        return 8;
    case 8:
        return 7;
    case 9:
        return 6;
    case 0:
    case 1:
    case 3:
    case 10:
        break;
    default:
        return -1;
    }
    if (h.用途 == 0)
        return 3;
    if (h.用途 == 2 || h.用途 == 4) {
        if (h.定員1 >= 30 || h.定員2 >= 30)
            return 0;
        return h.定員1 >= 11 && h.定員2 >= 29 ? 1 : -1;
    }
    // All six values must be below their limits: a 積載量1 of 4990 can still give 1, exactly 5000
    // gives 0.
    const bool small = h.総重量1 < 8000 && h.総重量2 < 8000 && h.積載量1 < 5000 && h.積載量2 < 5000 &&
                       h.定員1 < 30 && h.定員2 < 30;
    return small ? 1 : 0;
}

RowTexts Register_SubtotalTexts(RegisterKind kind, const SheetCounts& c, bool officeName)
{
    RowTexts out;
    if (officeName && c.unclassed > 0) {
        out.append({QStringLiteral("車種不明表題"), QStringLiteral("車種不明")});
        out.append({QStringLiteral("車種不明台数"), QStringLiteral("計%1台").arg(c.unclassed), 1});
    }
    auto plain = [&out](const QString& item, int n) { out.append({item, QString::number(n), 1}); };
    switch (kind) {
    case RegisterKind::Standard:
        for (int i = 0; i < 11; ++i) {
            // All eleven slots print at the same item, each moved 5 further along: slot 0 at 0,
            // slot 10 at 50.
            out.append({QStringLiteral("適合証小計"), twoChars(c.certificates[size_t(i)]), 1, 5.0f * i});
            out.append({QStringLiteral("適合標章小計"), twoChars(c.stickers[size_t(i)]), 1, 5.0f * i});
        }
        break;
    case RegisterKind::Form3: {
        // Pairs each item name with its slot, since the names do not follow the slot order.
        const std::pair<const char16_t*, int> slots[] = {{u"普貨", 0}, {u"普乗", 2}, {u"普特", 3},
                                                         {u"小貨", 4}, {u"小乗", 5}, {u"小特", 6},
                                                         {u"小二", 8}, {u"軽", 10},  {u"その他", 9}};
        for (const QString& stem : {QStringLiteral("適合証小計("), QStringLiteral("適合標章小計(")})
            for (const auto& [name, slot] : slots)
                plain(stem + QString::fromUtf16(name) + u')', stem.startsWith(QStringLiteral("適合証"))
                                                                  ? c.certificates[size_t(slot)]
                                                                  : c.stickers[size_t(slot)]);
        break;
    }
    case RegisterKind::Form4:
    case RegisterKind::Form5: {
        const std::pair<const char16_t*, int> slots[] = {{u"普貨", 0}, {u"普乗合", 1}, {u"普乗用", 2},
                                                         {u"普特", 3}, {u"小貨", 4},   {u"小乗", 5},
                                                         {u"大特", 9}, {u"軽", 10}};
        for (const auto& [name, slot] : slots)
            plain(QStringLiteral("適合証小計(") + QString::fromUtf16(name) + u')',
                  c.certificates[size_t(slot)]);
        // Slots 6 and 8 share one item here: 2 and 3 print as 5.
        plain(QStringLiteral("適合証小計(小特三二)"), c.certificates[6] + c.certificates[8]);
        break;
    }
    default:
        break;
    }
    // Added for every kind, also those without subtotals by class.
    out.append({QStringLiteral("適合標章計"), twoChars(c.stickerTotal), 1});
    return out;
}

RowTexts Register_OfficeTexts(const QStringList& companyLines, const QString& certificationNo)
{
    RowTexts out;
    // Lines beyond the end of the list come out empty, so there are five items however short the
    // list is.
    for (int n = 0; n < 5; ++n)
        out.append({QStringLiteral("事業所名%1").arg(n + 1), companyLines.value(n)});
    out.append({QStringLiteral("指定番号"), certificationNo});
    return out;
}

void RowTexts_Print(const RowTexts& texts, float dy)
{
    // The register's columns rely on their blanks: a number right-aligned in five characters, a model
    // year and month in two each.
    print::PrintState& state = print::printState();
    // The print state is shared, so the former setting is put back for whatever prints next.
    const bool keep = state.PrtKeepBlanks;
    state.PrtKeepBlanks = true;
    for (const RowText& t : texts) {
        if (std::all_of(t.text.cbegin(), t.text.cend(), [](QChar c) { return c.isSpace(); }))
            continue; // blanks alone, as a trimmed text is empty: without a copy of the text
        // Only right alignment is told apart; any other value prints from the left through the
        // clipping call.
        if (t.align == print::AlignRight)
            print::Print_ItemText(t.item, t.text, print::AlignRight, t.dx, dy, false);
        else
            print::Print_ItemClip(t.item, t.text, 0, print::AlignLeft, t.dx, dy, false);
    }
    state.PrtKeepBlanks = keep;
}

} // namespace lm::certificate
