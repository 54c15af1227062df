/*
 * Draws one work-instruction sheet by sending texts, marks and circles to named items of the
 * loaded layout, and runs the print around that. Siji_SheetPrint picks offsets and scale, loads
 * the layout, opens the printer, lets Siji_Prt draw and ends the document. Siji_Prt calls the
 * block helpers in turn; they read the job, the inputs and one settings bundle, and hand some
 * blocks to the record book's own routines. Colour and the keep-blanks flag are shared print
 * state, so a block that changes either has to have it put back before the next one draws.
 * Siji_Instructions and Mark_Conv only build text, so they work without an open page.
 */
#include "reports/instruction/siji_print.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/model_values.h"
#include "recordbook/print_run.h"
#include "recordbook/vehicle_sections.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "vehicle/value_formats.h"

namespace lm::reports
{

namespace
{

using recordbook::clip;
using recordbook::right;

// Stands in for a value that does not apply, such as the use of a 2輪 vehicle, the capacity and
// engine model of body shape 1, or a known number that is not above 0.
const QString kNa = QStringLiteral("------");

// Clip with a width in millimetres.
void clipWidth(const QString& item, const QString& text, float width)
{
    // A width of 0 sets no limit of its own and leaves the text to the item's room; extraWidth and
    // partsList both rely on that.
    print::Print_ItemFitted(item, text, width);
}

// Clip with the blanks of the text kept.
void clipKeeping(const QString& item, const QString& text)
{
    // The flag lives in the shared print state and is set to false afterwards, not to its earlier
    // value. A call from inside a stretch that has the flag on would therefore end that stretch,
    // which is why the company lines in Siji_Prt set the flag themselves and use plain clip.
    print::PrintState& ps = print::printState();
    ps.PrtKeepBlanks = true;
    clip(item, text);
    ps.PrtKeepBlanks = false;
}

QString typeDesignation(const SharyoRec& v)
{
    return TypeDesignation_Text(v.型式指定);
}

QString typeAndClass(const SharyoRec& v)
{
    return typeDesignation(v) + QStringLiteral("-") + v.類別区分;
}

// A name and address over two lines each: a run of three blanks splits a text into a first line and the
// rest, else the first line takes `len` characters and the second the rest, the lines set smaller together
// before the rest is cut (and the cut named), never dropped unsaid.
void twoLines(const QString& item1, const QString& item2, const QString& text, int len)
{
    // The position counts from 1, and 0 or less means no run to split at. For a position of 3 in a
    // seven-character text "AB", three blanks, "CD", the first line takes left(2), "AB", and the
    // second takes right(3), the last blank with "CD".
    if (const int p = recordbook::tripleBlankAt(text); p > 0) {
        clip(item1, Text_SqueezeBlanks(text.left(p - 1)));
        clip(item2, Text_SqueezeBlanks(text.right(text.size() - p - 1)));
        return;
    }
    print::Print_ItemSlices({item1, item2}, Text_SqueezeBlanks(text), len);
}

void upperBlock(const SijiJob& job, const recordbook::BookSettings& b)
{
    // Any value but 0 puts the requester's name and address here. The items keep their 使用者 names
    // either way, so what they show depends on this setting, not on the item name.
    const bool requester = b.NameAddressUpper != 0;
    const QString name = requester ? job.customer.依頼者 : job.customer.使用者;
    const QString address = requester ? job.customer.依頼者住所 : job.customer.使用者住所;
    clip(QStringLiteral("使用者氏名"), Text_SqueezeBlanks(name));
    if (b.UpperAddressOneLine == 1)
        clip(QStringLiteral("使用者住所"), Text_SqueezeBlanks(address));
    else
        twoLines(QStringLiteral("使用者住所1"), QStringLiteral("使用者住所2"), address, 24);
}

void chassisNumber(const QString& c, const recordbook::BookSettings& b)
{
    // The layout has one item for the whole number and another pair for the split one; only the
    // chosen form is filled. The second line is sent only when the split at 12 leaves something
    // for it.
    if (b.ChassisOneLine == 1) {
        clip(QStringLiteral("車台番号"), c);
    } else {
        const recordbook::TwoLines l = recordbook::chassisLines(c, 12);
        clip(QStringLiteral("車台番号1"), l.first);
        if (!l.second.isEmpty())
            right(QStringLiteral("車台番号2"), l.second);
    }
}

// The width of an extra item's text by its row (1-based) and the form kind; 0 prints it whole.
float extraWidth(int row, int kind)
{
    // Form kinds 0 to 2 have fixed widths: 57 mm for rows 1 and 2, 63 mm for rows 3 to 5, then a
    // width by kind. Row 6 gives 65 for kind 0, 68 for kind 1 and 63 for kind 2.
    if (kind < 0 || kind > 2)
        return 0;
    if (row <= 2)
        return 57;
    if (row <= 5)
        return 63;
    return kind == 0 ? 65 : kind == 1 ? 68 : 63;
}

// Fills both ways a layout can hold a date, the era item and the separate date parts, from the
// same stem. Callers check that the date is valid first.
void datePrint(const recordbook::BookSettings& b, const QString& stem, const QDate& d)
{
    recordbook::printEraItem(b, stem, d);
    recordbook::Print_DateParts(b, stem, d);
}

void inspectionBlock(const SijiJob& job, const SijiInputs& in, const recordbook::BookSettings& b)
{
    // Bounded by the count and by the size of the list, so a count larger than the rows held
    // cannot read past the end.
    for (int r = 0; r < job.markCount && r < job.marks.size(); ++r) {
        const SijiMarkRow& row = job.marks[r];
        if (row.colour == QStringLiteral("B"))
            print::Print_SetColor();
        else
            print::Print_SetColor(print::kMagenta);
        // Print_Marks gets a local copy, so the job's row stays as it was loaded whatever happens
        // to the argument.
        QString mark = row.mark;
        print::Print_Marks(row.item, mark, false);
    }
    // The colour stays set until the next change. Without this reset the extra items would take
    // the colour of the last mark.
    print::Print_SetColor();
    for (int d = 0; d < kSijiExtraRows; ++d)
        clipWidth(job.extras[size_t(d)].item, job.extras[size_t(d)].text, extraWidth(d + 1, job.kind));
    // The inspection date is magenta when ColourSwap is 0 and in the default colour otherwise. The
    // block may end with magenta still set; Siji_Prt resets the colour right after the call.
    if (b.ColourSwap == 0)
        print::Print_SetColor(print::kMagenta);
    else
        print::Print_SetColor();
    if (in.inspection.isValid())
        datePrint(b, QStringLiteral("点検日"), in.inspection);
}

void kindUseAndBusiness(const SijiJob& job)
{
    // The position in this table is the stored 種別, and the text becomes part of the item name: 2
    // puts the circle at "種別(軽)". A value outside 0 to 3 gets no circle.
    static const char16_t* kKinds[4] = {u"普通", u"小型", u"軽", u"大特"};
    const int k = job.model.・種別;
    if (k >= 0 && k <= 3)
        clip(QStringLiteral("種別(") + QString::fromUtf16(kKinds[k]) + QStringLiteral(")"),
             QStringLiteral("○"));
    clip(QStringLiteral("用途"), job.useName == QStringLiteral("2輪") ? kNa : job.useName);
    if (job.vehicle.自事 == 0)
        clip(QStringLiteral("自/事(自)"), QStringLiteral("○"));
    else if (job.vehicle.自事 == 1)
        clip(QStringLiteral("自/事(事)"), QStringLiteral("○"));
}

// A pair of values at two items: the second in brackets first when 照合欄()位置 is 0; a member the master
// does not hold prints nothing.
void pair(const recordbook::BookSettings& b, const QString& stem, qint64 a, qint64 second, qint64 unknown)
{
    // The stem gives the item names, so 乗車定員 fills 乗車定員2_1 and 乗車定員2_2. These are separate from
    // 乗車定員1, which takes a single value.
    const QString first = recordbook::modelValueText(a, unknown, 3),
                  bracket = recordbook::modelValueText(second, unknown, 4);
    right(stem + QStringLiteral("2_1"), b.CheckColumnOrder == 0 ? bracket : first);
    right(stem + QStringLiteral("2_2"), b.CheckColumnOrder == 0 ? first : bracket);
}

// A single value: its number above 0, the not-applicable text otherwise, nothing when the master does not
// hold it.
QString positiveOrNa(qint64 v, qint64 unknown)
{
    if (!CarModel_ValueKnown(v, unknown))
        return QString();
    return v > 0 ? FormatPattern(3, double(v)) : kNa;
}

void capacitiesAndWeights(const SijiJob& job, const recordbook::BookSettings& b)
{
    const CarModelRec& m = job.model;
    const bool seconds = recordbook::hasSecondValues(m);
    // The order of the cases matters: body shape 1 wins over everything, then a capacity held as
    // text wins over the numbers, and only then do second values decide between a single number
    // and a pair.
    if (job.bodyShapeNo == 1)
        right(QStringLiteral("乗車定員1"), kNa);
    else if (!m.定員文字.isEmpty())
        right(QStringLiteral("乗車定員文字"), m.定員文字);
    else if (!seconds)
        right(QStringLiteral("乗車定員1"), positiveOrNa(m.定員1, kCapacityUnknown));
    else
        pair(b, QStringLiteral("乗車定員"), m.定員1, m.定員2, kCapacityUnknown);
    // The load is judged by its own second value, not by `seconds` as capacity and gross weight
    // are, so a 0 here prints the single form even for a model with second values elsewhere.
    if (recordbook::modelKnownValue(m.積載量2, kLoadUnknown) == 0)
        right(QStringLiteral("最大積載量1"), positiveOrNa(m.積載量1, kLoadUnknown));
    else
        pair(b, QStringLiteral("最大積載量"), m.積載量1, m.積載量2, kLoadUnknown);
    right(QStringLiteral("車両重量B"), recordbook::modelValueText(m.車両重量, kVehicleWeightUnknown, 3));
    if (!seconds)
        right(QStringLiteral("車両総重量1"), recordbook::modelValueText(m.総重量1, kGrossWeightUnknown, 3));
    else
        pair(b, QStringLiteral("車両総重量"), m.総重量1, m.総重量2, kGrossWeightUnknown);
}

void fuel(const SijiJob& job)
{
    const int f = job.model.・燃料種類;
    // A code without a name gives an empty text, and 該当なし is emptied as well, so neither is
    // printed as if it were a fuel name.
    QString n = CodeList_Name(QStringLiteral("燃料種類"), f).value_or(QString());
    if (n == QStringLiteral("該当なし"))
        n.clear();
    // Body shape 1 is tested before the fuel code, so the stored fuel is ignored and both 該当なし
    // items are filled with dashes.
    if (job.bodyShapeNo == 1) {
        clip(QStringLiteral("燃料(該当なし1)"), QString(13, u'-'));
        clip(QStringLiteral("燃料(該当なし2)"), QString(13, u'-'));
    } else if (f >= 0 && f <= 4) {
        // Codes 0 to 4 are circled at their own item, with 電気 added only when 排気量kw is 1. Codes 7
        // and 8 always get 電気 as well.
        clip(recordbook::Fuel_Item(n), QStringLiteral("○"));
        if (job.model.排気量kw == 1)
            clip(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else if (f == 7 || f == 8) {
        clip(recordbook::Fuel_Item(n, true), QStringLiteral("○"));
        clip(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else {
        // The remaining codes, for example 5 or 6, have no circle: the 該当なし items are dashed out
        // and the name itself is printed in wide characters.
        clip(QStringLiteral("燃料(該当なし1)"), QString(14, u'-'));
        clip(QStringLiteral("燃料(該当なし2)"), QString(14, u'-'));
        clip(recordbook::Fuel_Item(n), vb::StrConv(n, vb::vbWide));
    }
}

// The record book's print context for the blocks the sheet shares with it.
recordbook::RecordBookContext bookContext(const SijiJob& job, const SijiInputs& in,
                                          const recordbook::BookSettings& b)
{
    // Only the fields set here are filled and the others keep their defaults. A further
    // record-book block drawn from this context needs the fields it reads added here first. The
    // tank count and the two capacities sit at control indexes 2, 3 and 4.
    recordbook::RecordBookContext ctx;
    ctx.settings = b;
    ctx.carModel = job.model;
    ctx.BodyShapeClass = job.bodyShapeNo;
    recordbook::BookControls& c = ctx.controls;
    c.SSFrame1_19Enabled = in.tanksEnabled;
    c.ImNumber1[2].Value = in.tankCount;
    c.ImNumber1[3].Value = in.tankCap1;
    c.ImNumber1[4].Value = in.tankCap2;
    c.SSCheck1_12 = in.oneTank;
    c.SSFrame2Enabled = in.otherEnabled;
    c.imText2 = in.other;
    return ctx;
}

void firstRegistration(const SijiJob& job, const recordbook::BookSettings& b)
{
    const QDate r = job.vehicle.初度登録.date();
    // 1899-12-30 is day zero of the OLE date type, which stands for an empty date, so it counts as
    // no registration date.
    if (!r.isValid() || r == QDate(1899, 12, 30))
        return;
    // Text that is not a number converts to 0. The year is checked before anything is drawn, so no
    // era appears without its year.
    const int year = Wareki_Format(r, QStringLiteral("e")).toInt();
    if (year <= 0)
        return;
    recordbook::printEraItem(b, QStringLiteral("初度登録"), r);
    const QString f = recordbook::dateFamilySuffix(b, QStringLiteral("初度登録"));
    right(QStringLiteral("初度登録(年)") + f, FormatPattern(0, year));
    // For 種別 2, the 軽 kind, the month is left out when the record flags it as not valid; the year
    // is still printed.
    if (!(job.model.・種別 == 2 && job.vehicle.初度登録月無効 != 0))
        right(QStringLiteral("初度登録(月)") + f, FormatPattern(0, r.month()));
}

void requests(const SijiJob& job, const recordbook::BookSettings& b)
{
    int n = 0;
    // Only lines of class C belong here; Siji_Instructions takes the others. The item number rises
    // per printed line, so C lines at places 1 and 4 fill 依頼事項1 and 依頼事項2 without a gap.
    for (int i = 0; i < LineCount && n < 17; ++i)
        if (!job.work.指示名[size_t(i)].isEmpty() && job.work.区分[size_t(i)] == QStringLiteral("C"))
            clipWidth(QStringLiteral("依頼事項%1").arg(++n), job.work.指示名[size_t(i)], 50);
    // The preset lines are a fallback for a job with no request of its own. The range check also
    // guards the index into the five lists per form kind.
    if (n > 0 || job.kind < 0 || job.kind > 4)
        return;
    const QStringList& lines = b.RequestLines[size_t(job.kind)];
    // Here the item number follows the place in the list, so an empty second line leaves 依頼欄2
    // blank and the third still goes to 依頼欄3. A list shorter than 15 reads as empty lines.
    for (int i = 0; i < 15; ++i)
        if (!lines.value(i).isEmpty())
            clipKeeping(QStringLiteral("依頼欄%1").arg(i + 1), lines.value(i));
}

void userVariant(const SijiJob& job)
{
    print::Print_ItemClip(QStringLiteral("車庫名"), job.customer.受付店舗, 0, print::AlignRight, 0, 0, false,
                          -1);
    if (!job.customer.受付者.trimmed().isEmpty())
        clip(QStringLiteral("管理番号"), QStringLiteral("局番 ") + job.customer.受付者);
    // Form kinds 0 and 3 get the 24-month text, every other kind the 12-month one.
    clip(QStringLiteral("定期点検"),
         (job.kind == 0 || job.kind == 3 ? QStringLiteral("24ヶ月") : QStringLiteral("12ヶ月")) +
             QStringLiteral("定期点検"));
    clip(QStringLiteral("車検一式"), QStringLiteral("及び車検　　一式"));
}

void remarksColumn(const SijiJob& job, const recordbook::BookSettings& b, bool chukoShinki,
                   bool expiryInRemarks)
{
    if (!chukoShinki) {
        clip(QStringLiteral("車両登録番号TITLE"), QStringLiteral("登録番号"));
        clip(QStringLiteral("車両登録番号(備考欄)"), job.carId);
    }
    clip(QStringLiteral("車台番号TITLE"), QStringLiteral("車台番号"));
    clip(QStringLiteral("車台番号(備考欄)"), job.vehicle.車台番号);
    // A type designation starting with 9 is not printed, here or at the 型式類別 item in Siji_Prt; the
    // two tests have to stay alike.
    if (!typeDesignation(job.vehicle).startsWith(u'9')) {
        clip(QStringLiteral("型式類別TITLE"), QStringLiteral("型式・類別"));
        clip(QStringLiteral("型式類別(備考欄)"), typeAndClass(job.vehicle));
    }
    if (job.kind >= 0 && job.kind <= 4)
        recordbook::Print_RemarkLines(b.RemarkLines[size_t(job.kind)], expiryInRemarks);
}

// The expiry line; true when it printed in the remarks column.
bool expiry(const SijiJob& job, const SijiInputs& in, const recordbook::BookSettings& b, bool chukoShinki)
{
    // Nothing is drawn in these cases, and false tells Print_RemarkLines that the remarks column
    // holds no expiry line.
    if (chukoShinki || b.ExpiryMode == 3)
        return false;
    const QString item =
        b.ExpiryPlace == 0 ? QStringLiteral("有効期間満了日") : QStringLiteral("有効期間満了日(備考)");
    // Without a date the title is printed with gaps before 年, 月 and 日. This still takes up the
    // line, so the result depends on the place just as with a date.
    if (!in.expiry.isValid()) {
        clip(item, job.expiryTitle + QString(8, u' ') + QStringLiteral("年") + QString(7, u' ') +
                       QStringLiteral("月") + QString(7, u' ') + QStringLiteral("日"));
        return b.ExpiryPlace != 0;
    }
    QString line = job.expiryTitle + u' ';
    // With EraPrint 1 the era goes both to its own item and into the text of the line.
    if (b.EraPrint == 1) {
        recordbook::printEraItem(b, QStringLiteral("有効年月日"), in.expiry);
        line += eraPrintText(in.expiry, b.EraPrintMode);
    }
    clip(item, line + ImDate_Format(QVariant(in.expiry), QStringLiteral("e年m月d日")));
    recordbook::Print_DateParts(b, QStringLiteral("有効年月日"), in.expiry);
    return b.ExpiryPlace != 0;
}

void partsList(const SijiJob& job, const recordbook::BookSettings& b)
{
    int index = 0;
    // Asks whether the layout has any parts row at all; the found index is not needed.
    if (!print::Layout_FindItem(QStringLiteral("部品名(*"), index))
        return;
    float width = 53;
    // For KirokuboKind 0, 3 and 8 the width follows the form kind: 50 up to kind 2, 35 for kind 4,
    // and 0 for kind 3, which leaves it to the item's room. KirokuboKind 2 takes 36 and the others
    // keep 53.
    if (b.KirokuboKind == 0 || b.KirokuboKind == 3 || b.KirokuboKind == 8)
        width = job.kind <= 2 ? 50 : job.kind == 4 ? 35 : 0;
    else if (b.KirokuboKind == 2)
        width = 36;
    for (int i = 0; i < job.partsList.size(); ++i) {
        const QString item = QStringLiteral("部品名(%1)").arg(i + 1);
        int at = 0;
        // A row the layout lacks is passed over rather than ending the loop, so later rows are
        // still tried.
        if (!print::Layout_FindItem(item, at))
            continue;
        // Kept to the column's width (none: the item's room), set smaller before it is cut and named.
        print::Print_ItemFitted(item, job.partsList[i].text, width);
        // The overflow note takes the place of a part, so it gets no quantity and closes the list.
        if (job.partsList[i].text == kSijiPartsOverflow)
            break;
        // Val reads the leading number, so "2個" counts as 2 and is printed as typed, while an
        // empty or zero quantity prints nothing.
        if (vb::Val(job.partsList[i].quantity) > 0)
            right(QStringLiteral("部品数量(%1)").arg(i + 1), job.partsList[i].quantity);
    }
}

// The extra rows from `first` to `last` (1-based) whose text is not blank and whose mark asks for work.
void extrasToList(const SijiJob& job, int markMode, int first, int last, QStringList& out)
{
    // Compared with the converted character, not with the stored code, so both mark tables have to
    // be covered here. An empty or unknown code converts to blanks, which are not in this list, so
    // such a row is listed when it has text.
    static const QStringList kNoWork = {QStringLiteral("レ"), QStringLiteral("／"), QStringLiteral("Ｐ"),
                                        QStringLiteral("良"), QStringLiteral("省")};
    for (int d = first; d <= last && d <= kSijiExtraRows; ++d) {
        const SijiExtraRow& row = job.extras[size_t(d - 1)];
        const QString mark = Mark_Conv(row.code, markMode);
        if (!row.text.trimmed().isEmpty() && !kNoWork.contains(mark))
            out << mark + u' ' + row.text;
    }
}

} // namespace

SijiPrintSettings SijiPrintSettings::current()
{
    SijiPrintSettings s;
    s.book = recordbook::BookSettings_FromLoaded();
    s.sijiMarkPrint = settings::prtIni().cond1.I[settings::prtinit::c1::kSijiMarkPrint];
    const settings::SysIniSettings& sys = settings::sysIni();
    s.otherToSiji = sys.key.I[settings::sysinit::kOtherToSiji];
    s.specialToSiji = sys.key.I[settings::sysinit::kSpecialToSiji];
    return s;
}

QString Mark_Conv(const QString& code, int markMode)
{
    const QString table = markMode == 0 ? print::MarkCodeTable() : print::MarkWordTable();
    // The table holds each code directly before its printed character, and the character after the
    // match is taken. An empty code is caught first because indexOf finds an empty text at 0,
    // which would yield the table's second character.
    const qsizetype at = code.isEmpty() ? -1 : table.indexOf(code);
    if (at >= 0 && at + 1 < table.size())
        return table.mid(at + 1, 1);
    return markMode == 0 ? QStringLiteral("　") : QStringLiteral("　　");
}

QStringList Siji_Instructions(const SijiJob& job, const SijiPrintSettings& s)
{
    const int k = job.kind;
    // MarkMode has one entry per form kind; a kind outside 0 to 4 falls back to marks instead of
    // indexing past the array.
    const int markMode = k >= 0 && k <= 4 ? s.book.MarkMode[size_t(k)] : 0;
    QStringList out;
    for (int i = 0; i < LineCount; ++i)
        if (!job.work.指示名[size_t(i)].isEmpty() && job.work.区分[size_t(i)] != QStringLiteral("C"))
            out << Mark_Conv(job.work.処置[size_t(i)], markMode) + u' ' + job.work.指示名[size_t(i)];
    const int version = s.book.KirokuboVersion;
    // These counts split the extra rows. Kind 1 with version 4 has special rows 1 to 3 and other
    // rows 4 to 8; kind 4 with version 2 or later has 1 to 2 and 3 to 9; the rest have 1 to 2 and
    // 3 to 7. A wrong count would put rows under the wrong switch.
    const int special = k == 1 && version == 4 ? 3 : 2;
    const int other = k == 4 && version >= 2 ? 7 : 5;
    // The other items follow the special-structure ones in the item table.
    if (s.otherToSiji == 1)
        extrasToList(job, markMode, special + 1, special + other, out);
    if (s.specialToSiji == 1)
        extrasToList(job, markMode, 1, special, out);
    // The cut falls on the end of the list, so with more than 60 entries the special-structure
    // items are the first to go.
    return out.mid(0, 60);
}

void Siji_Prt(const SijiJob& job, const SijiInputs& in, const SijiPrintSettings& s, bool chukoShinki)
{
    const recordbook::BookSettings& b = s.book;
    const SharyoRec& v = job.vehicle;
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (b.ShopNameMargin == 1)
        clip(QStringLiteral("受付店舗"), QStringLiteral("受付店舗 : ") + job.index.受付店舗);
    if (!typeDesignation(v).startsWith(u'9'))
        clip(QStringLiteral("型式類別"), typeAndClass(v));
    // An order number that is empty or all zeros, such as "0000", counts as none. The zeros are
    // removed from a copy, as remove changes the text in place.
    if (!QString(job.index.受注番号).remove(u'0').isEmpty())
        clip(QStringLiteral("オーダーNO"), job.index.受注番号);
    if (!chukoShinki || b.UsedNewPrint == 1)
        upperBlock(job, b);
    // With chukoShinki set the plate number is never printed; the item gets a row of dashes or
    // stays empty, by UsedNewPlateLine.
    if (!chukoShinki)
        clip(QStringLiteral("車両登録番号"), job.carId);
    else if (b.UsedNewPlateLine != 0)
        clip(QStringLiteral("車両登録番号"), QString(21, u'-'));
    chassisNumber(v.車台番号, b);
    if (job.kind == 1 && b.LargeSpecialInterim == 1) {
        clip(QStringLiteral("メターリング・バルブの状態(＝)"), QStringLiteral("＝"));
        clip(QStringLiteral("ブローバイ・ガス還元装置の配管の損傷(＝)"), QStringLiteral("＝"));
    }
    if (s.sijiMarkPrint == 0)
        inspectionBlock(job, in, b);
    print::Print_SetColor();
    print::PrintState& ps = print::printState();
    // The flag covers just the company lines and must be off again before the mileage and the
    // blocks after it.
    ps.PrtKeepBlanks = b.CompanyBlanks == 1;
    for (int i = 0; i < 5; ++i)
        clip(QStringLiteral("会社名%1").arg(i + 1), b.KirokuboCompany.value(i));
    ps.PrtKeepBlanks = false;
    if (s.sijiMarkPrint == 0 && in.mileage > 0)
        right(QStringLiteral("走行距離"), FormatPattern(5, in.mileage));
    const QStringList instructions = Siji_Instructions(job, s);
    // The blanks are kept so that an entry with a blank mark does not lose the space in front of
    // its text.
    for (int n = 0; n < instructions.size(); ++n)
        clipKeeping(QStringLiteral("指示項目%1").arg(n + 1), instructions[n]);
    kindUseAndBusiness(job);
    recordbook::printTwoLines(job.bodyShapeName, 10, QStringLiteral("車体形状1"),
                              QStringLiteral("車体形状2_1"), QStringLiteral("車体形状2_2"));
    recordbook::printTwoLines(job.carName, 8, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                              QStringLiteral("車名2_2"));
    if (b.ModelOneLine == 1)
        clip(QStringLiteral("型式"), job.model.型式);
    else
        recordbook::printModelLines(job.model.型式, 8);
    capacitiesAndWeights(job, b);
    if (job.bodyShapeNo == 1)
        clip(QStringLiteral("原動機型式1"), kNa);
    else
        recordbook::printTwoLines(job.model.原動機型式, 9, QStringLiteral("原動機型式1"),
                                  QStringLiteral("原動機型式2_1"), QStringLiteral("原動機型式2_2"));
    const recordbook::RecordBookContext ctx = bookContext(job, in, b);
    recordbook::printDimensions(ctx);
    recordbook::printDisplacement(ctx);
    fuel(job);
    recordbook::Nuke1_FuelTanksOrOther(ctx);
    if (in.reception.isValid())
        datePrint(b, QStringLiteral("受付"), in.reception);
    firstRegistration(job, b);
    const bool requester = b.NameAddressLower != 0;
    twoLines(QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2"),
             requester ? job.customer.依頼者 : job.customer.使用者, 28);
    twoLines(QStringLiteral("依頼者住所1"), QStringLiteral("依頼者住所2"),
             requester ? job.customer.依頼者住所 : job.customer.使用者住所, 28);
    requests(job, b);
    if (b.UserVariantA)
        userVariant(job);
    // expiry is evaluated as an argument, so its line is drawn before the remarks column, which
    // needs the result to take account of it.
    remarksColumn(job, b, chukoShinki, expiry(job, in, b, chukoShinki));
    if (s.sijiMarkPrint == 0)
        partsList(job, b);
}

service::SheetPrinted Siji_SheetPrint(const SijiJob& job, const SijiInputs& in, const SijiPrintSettings& s,
                                      bool chukoShinki)
{
    const int k = job.kind;
    // The scale pairs (vertical, horizontal) of the instruction sheets by form kind; the offsets follow the
    // record book's blocks.
    static const int kScale[5][2] = {{2, 3}, {6, 7}, {10, 11}, {18, 19}, {14, 15}};
    const settings::PrtIniSettings& p = settings::prtIni();
    print::PrintState& ps = print::printState();
    const bool preview = ps.PrtPreview != 0;
    // A form kind outside 0 to 4 uses the offsets and scale of kind 0, which keeps the table index
    // in range.
    const int kind = k >= 0 && k <= 4 ? k : 0;
    const auto& pos = preview ? p.KirokuboPosPv : p.KirokuboPos;
    const auto& scale = preview ? p.PrtScalePv : p.PrtScale;
    const int block = recordbook::OffsetBlock(kind);
    // Within the block the vertical offset comes first, at 8, and the horizontal one at 9.
    const float ofsX = pos[size_t(block + 9)], ofsY = pos[size_t(block + 8)];
    print::LoadedLayout& l = print::loadedLayout();
    // The settings are percentages, so 100 gives a scale of 1. Both scales must be set before
    // Layout_Load, which loads the layout with them.
    l.LayoutScaleY = scale[size_t(kScale[kind][0])] / 100;
    l.LayoutScale = scale[size_t(kScale[kind][1])] / 100;
    print::Layout_Load(job.layout, true);
    // On failure nothing has been drawn, so the run leaves without Print_EndDoc. Once this
    // succeeds, Print_EndDoc must follow, and its result decides between Printed and NotDelivered.
    if (!print::Printer_Select(2, job.paper, ofsX, ofsY))
        return service::SheetPrinted::NoPrinter;
    Siji_Prt(job, in, s, chukoShinki);
    return print::Print_EndDoc() ? service::SheetPrinted::Printed : service::SheetPrinted::NotDelivered;
}

} // namespace lm::reports
