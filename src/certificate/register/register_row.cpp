/*
 * Turns one issue number into the texts of a register row. Reading comes first: the register row
 * and insurance row, then the vehicle's other rows, which supply the car model, mileage and
 * registration number. Daicho_RowTexts then builds a list of item names and texts, in a short or a
 * full format, and Daicho_PrintRow prints that list at the row's offset. RegisterReads fetches a
 * whole range of numbers in batches and serves the same two reading steps from memory, going back
 * to single reads for whatever a batch did not take.
 */
#include "certificate/register/register_row.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "jobs/intake/intake_common.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "settings/prtinit_settings.h"
#include "store/car_model_master.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/shashu_table.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

#include <algorithm>
#include <array>

namespace lm::certificate
{

namespace
{

const QString kMark = QStringLiteral("○");

[[noreturn]] void raise(DbResult r)
{
    // The error carries the database and table recorded last in the store state, so it has to be
    // thrown before another access.
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

bool isDate(const QDateTime& d)
{
    // The data engine's zero date stands for an empty date field, so it is treated like an invalid
    // one; the time of day plays no part.
    static const QDate zero = dao::zeroDate().date();
    return d.isValid() && d.date() != zero;
}

// A month, a day or an era year as two digits at least; those below 100 are shared texts made once.
QString twoDigits(int n)
{
    static const std::array<QString, 100> kTwoDigits = [] {
        std::array<QString, 100> out;
        for (int i = 0; i < 100; ++i) {
            const QChar digits[2] = {QChar(u'0' + i / 10), QChar(u'0' + i % 10)};
            out[size_t(i)] = QString(digits, 2);
        }
        return out;
    }();
    if (n >= 0 && n <= 99)
        return kTwoDigits[size_t(n)];
    // Numbers outside the shared texts are never shortened: 100 stays three characters long.
    return QString::number(n).rightJustified(2, u'0');
}

// The dates a row prints, each at the items stem(年), stem(月) and stem(日).
enum class RowDate { Issued, Completed, Sticker, LastApplication, Expiry, InsuredFrom, InsuredTo };
struct DateItems {
    QString year, month, day;
};
const DateItems& itemsOf(RowDate date)
{
    // The enum value is the index into this table, so the stems must keep the order of RowDate.
    static const std::array<DateItems, 7> items = [] {
        std::array<DateItems, 7> out;
        const char16_t* stems[] = {u"適合証交付日", u"完成検査日",   u"標章発行日",  u"最終検査申請日",
                                   u"車検満了日",   u"保険期間(自)", u"保険期間(至)"};
        for (size_t i = 0; i < out.size(); ++i) {
            const QString stem = QString::fromUtf16(stems[i]);
            out[i] = {stem + QStringLiteral("(年)"), stem + QStringLiteral("(月)"),
                      stem + QStringLiteral("(日)")};
        }
        return out;
    }();
    return items[size_t(date)];
}

// A text builder over one row's list.
class Texts
{
public:
    // Only a reference to the format is kept, so the format must outlive the builder.
    explicit Texts(const RowFormat& f) : f_(f) { out_.reserve(kRoomForRow); }
    void left(const QString& item, const QString& text, float dx = 0) { out_.append({item, text, 0, dx}); }
    void right(const QString& item, const QString& text) { out_.append({item, text, 1}); }
    void mark(const QString& item, float dx = 0) { left(item, kMark, dx); }
    // The date at its items, right-aligned (the era year as two digits); without the year item when asked.
    void date(RowDate which, const QDateTime& d, bool withYear = true)
    {
        // An empty date adds no item at all, which leaves its place on the sheet blank.
        if (!isDate(d))
            return;
        const DateItems& items = itemsOf(which);
        const QDate day = d.date();
        if (withYear)
            right(items.year, twoDigits(vb::eraYear(day)));
        right(items.month, twoDigits(day.month()));
        right(items.day, twoDigits(day.day()));
    }
    bool has(const QString& item) const
    {
        // A format may bring its own test for items; without one, the layout loaded at the moment
        // is searched. The name and chassis functions choose between one line and two by this
        // answer.
        if (f_.hasItem)
            return f_.hasItem(item);
        int index = 0;
        return print::Layout_FindItem(item, index);
    }
    // Moves the list out, so this has to be the last call on the builder.
    RowTexts take() { return std::move(out_); }

private:
    static constexpr qsizetype kRoomForRow = 64; // more than the texts of the fullest row
    const RowFormat& f_;
    RowTexts out_;
};

// Characters from..to (1-based, inclusive) of a text; empty where the text is shorter.
QStringView charsOf(const QString& s, int from, int to)
{
    if (from < 1)
        from = 1;
    // Positions past the end are harmless: 6 to 15 of an eight-character text gives its last three
    // characters. The view points into the caller's text and is valid only as long as that text.
    return to < from || from > s.size() ? QStringView() : QStringView(s).mid(from - 1).left(to - from + 1);
}
QString chars(const QString& s, int from, int to)
{
    return charsOf(s, from, to).toString();
}
// Two such pieces, one after the other.
QString chars(const QString& s, int from1, int to1, int from2, int to2)
{
    const QStringView a = charsOf(s, from1, to1), b = charsOf(s, from2, to2);
    QString out;
    out.reserve(a.size() + b.size());
    return out.append(a).append(b);
}

// The position (1-based) of the first run of three half-width blanks in the half-width form of a text.
// Only a blank (half or full width) becomes a half-width blank, and every other character stays other
// than blank: a text without three blanks in a row has no such run, and is not converted to look.
int threeBlanks(const QString& text)
{
    // The count starts again at each character that is not a blank, so only neighbouring blanks
    // add up to three.
    int run = 0;
    const bool hasRun = std::any_of(text.cbegin(), text.cend(), [&run](QChar c) {
        run = c == u' ' || c == QChar(0x3000) ? run + 1 : 0;
        return run >= 3;
    });
    if (!hasRun)
        return 0;
    // The added 1 makes the position one-based, which leaves 0 free to mean that there is no run.
    return int(vb::StrConv(text, vb::vbNarrow).indexOf(QStringLiteral("   "))) + 1;
}

// A name or address split at its run of three blanks: the part before it and the part after.
void splitAtBlanks(Texts& t, const QString& text, int p, const QString& line1, const QString& line2)
{
    // For "AB   CD" the run starts at position 3: the first line takes "AB", and the second is
    // taken from the third blank onward before its blanks are squeezed. A text that begins with
    // the run leaves the first line empty.
    t.left(line1, Text_SqueezeBlanks(chars(text, 1, p - 1)));
    t.left(line2, Text_SqueezeBlanks(text.mid(p + 1)));
}

void shortName(Texts& t, const QString& name)
{
    const QString s = Text_SqueezeBlanks(name);
    // A layout without the two-line items gets the whole name in its single item, whatever its
    // length.
    if (!t.has(QStringLiteral("依頼者氏名1"))) {
        t.left(QStringLiteral("依頼者氏名"), s);
        return;
    }
    // The run is searched for in the name as stored, not in the squeezed copy. Such a run decides
    // the split before the length is looked at.
    if (const int p = threeBlanks(name); p > 0) {
        splitAtBlanks(t, name, p, QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2"));
        return;
    }
    if (s.size() <= 13) {
        t.left(QStringLiteral("依頼者氏名"), s);
        return;
    }
    // A name of 14 characters puts 13 on the first line and one on the second; the second line is
    // not cut here.
    t.left(QStringLiteral("依頼者氏名1"), s.left(13));
    t.left(QStringLiteral("依頼者氏名2"), s.mid(13));
}

// The items of the requester's name or address in the full format: the stem, stem1 and stem2.
struct NameItems {
    QString stem, line1, line2;
};
const NameItems& requesterName()
{
    static const NameItems items{QStringLiteral("依頼者氏名"), QStringLiteral("依頼者氏名1"),
                                 QStringLiteral("依頼者氏名2")};
    return items;
}
const NameItems& requesterAddress()
{
    static const NameItems items{QStringLiteral("依頼者住所"), QStringLiteral("依頼者住所1"),
                                 QStringLiteral("依頼者住所2")};
    return items;
}

// The requester's name or address in the full format, at its items.
void fullName(Texts& t, const QString& text, const NameItems& items, const RegisterParams& p)
{
    const QString s = Text_SqueezeBlanks(text);
    // A negative length would make left() return the whole text, so it is raised to 0.
    const int len = qMax(0, p.NameLineLen);
    const QString &stem = items.stem, &line1 = items.line1, &line2 = items.line2;
    // In a single line the text is cut to the line length, and a run of blanks does not split it.
    if (!t.has(line1) || p.NameSingleLine == 1) {
        t.left(stem, s.left(len));
        return;
    }
    if (const int pos = threeBlanks(text); pos > 0) {
        splitAtBlanks(t, text, pos, line1, line2);
        return;
    }
    if (s.size() > len) {
        // Both lines hold len characters at most: with a length of 20, a text of 45 fills two
        // lines and its last five characters are dropped.
        t.left(line1, s.left(len));
        t.left(line2, s.mid(len, len));
        return;
    }
    t.left(stem, s);
}

void chassis(Texts& t, const RegisterRow& row, const RowFormat& f)
{
    // The one-line item is used only if the layout has it. The lines that stay unused are still
    // added, as empty texts.
    const ChassisLines c =
        Register_ChassisLines(row.hoken.車台番号, f.params.ChassisSplit, t.has(QStringLiteral("車台番号")));
    t.left(QStringLiteral("車台番号"), c.oneLine);
    t.left(QStringLiteral("車台番号1"), c.line1);
    t.left(QStringLiteral("車台番号2"), c.line2);
}

// The model year: era year and month, each right-aligned in two characters.
QString modelYear(const HokenRec& h)
{
    const QDate d = h.初度登録.date();
    // Going through a number drops a leading zero: year 05 and month 4 give " 5 年  4 月", with
    // blanks keeping the columns aligned.
    const QString y = QString::number(Wareki_Format(d, QStringLiteral("ee")).toInt()).rightJustified(2);
    // The month is left out only when it is marked invalid and the vehicle's 種別 is 2.
    if (h.初度登録月無効 == 1 && h.種別 == 2)
        return y + QStringLiteral(" 年");
    return y + QStringLiteral(" 年 ") + QString::number(d.month()).rightJustified(2) + QStringLiteral(" 月");
}

// The requester's name without its first company designation, half width, without blanks.
QString shortRequester(const QString& name)
{
    QString t = name;
    // The order of this list decides, not the position in the name: a name with both 有限会社 and 株式会社
    // loses the latter. Blanks take the place of the word found, and Compact then removes them.
    for (const QString& d : {QStringLiteral("株式会社"), QStringLiteral("（株）"), QStringLiteral("(株)"),
                             QStringLiteral("㈱"), QStringLiteral("有限会社"), QStringLiteral("（有）"),
                             QStringLiteral("(有)"), QStringLiteral("㈲")}) {
        const qsizetype at = t.indexOf(d);
        if (at >= 0) {
            t.replace(at, d.size(), QString(d.size(), u' '));
            break;
        }
    }
    return Compact(vb::StrConv(t, vb::vbNarrow));
}

QString kindMarkItem(RegisterKind kind, int appKind)
{
    // Layout 7 has marks for kinds 0 and 5 only; for the other kinds the empty name tells the
    // caller to print no mark.
    if (kind == RegisterKind::Form7)
        return appKind == 0   ? QStringLiteral("適合証マーク(適)")
               : appKind == 5 ? QStringLiteral("適合証マーク(限)")
                              : QString();
    switch (appKind) {
    case 0:
        return QStringLiteral("継マーク");
    case 1:
    case 2:
        return QStringLiteral("中マーク");
    case 3:
    case 4:
        return QStringLiteral("予マーク");
    case 5:
        return QStringLiteral("限マーク");
    default:
        return QString();
    }
}

// The letter of layouts 4 and 5 at 継中構限文字.
QString kindLetter(int appKind)
{
    // Kinds 3 and 4 share the letter of 1 and 2 here, although they have a mark of their own in
    // layouts 1 to 3. Kind 6 has a letter but no such mark.
    switch (appKind) {
    case 0:
        return QStringLiteral("継");
    case 1:
    case 2:
    case 3:
    case 4:
        return QStringLiteral("中");
    case 5:
        return QStringLiteral("限");
    case 6:
        return QStringLiteral("構");
    default:
        return QString();
    }
}

// The item of a class word's mark, "車種マーク(" word ")"; empty for no word.
QString classMarkItemOf(const char16_t* word)
{
    // An empty word marks a class for which the layout has no item; the pointer itself must not be
    // null.
    return *word ? QStringLiteral("車種マーク(") + QString::fromUtf16(word) + u')' : QString();
}

// The item of the full format's class mark by layout, empty for none. The items are made once.
const QString& classMarkItem(RegisterKind kind, int vehicleClass, int classMark)
{
    static const QString none;
    // This layout goes by the row's class mark instead of 車種, and a mark of -1 gives no item.
    if (kind == RegisterKind::Form7) {
        static const char16_t* marks[] = {u"普大", u"普中", u"普小", u"普乗", u"小四",
                                          u"小三", u"小二", u"軽",   u"大特"};
        static const std::array<QString, 9> items = [] {
            std::array<QString, 9> out;
            for (size_t i = 0; i < out.size(); ++i)
                out[i] = classMarkItemOf(marks[i]);
            return out;
        }();
        // The result refers to a static text here and on the other paths, so the caller may hold
        // it by reference.
        return classMark >= 0 && classMark <= 8 ? items[size_t(classMark)] : none;
    }
    // Columns: layout 1, layout 2, layout 3, layouts 4 and 5; rows by 車種 0-9, then any other.
    static const char16_t* words[11][4] = {
        {u"普貨", u"普貨", u"普貨", u"普貨"},
        {u"", u"普乗合", u"その他", u"普乗合"},
        {u"普乗用", u"普乗", u"普乗", u"普乗用"},
        {u"", u"普特", u"普特", u"普特"},
        {u"小貨", u"小貨", u"小貨", u"小貨"},
        {u"小乗", u"小乗", u"小乗", u"小乗"},
        {u"", u"小特", u"小特", u"小特三二"},
        {u"大特", u"大特", u"その他", u"大特"},
        {u"軽", u"軽", u"軽", u"軽"},
        {u"二", u"小二", u"小二", u"小特三二"},
        {u"", u"", u"その他", u""},
    };
    // Class 7 shows how the columns differ: layout 3 gives 車種マーク(その他), layouts 1, 2, 4 and 5 give
    // 車種マーク(大特).
    static const std::array<std::array<QString, 4>, 11> items = [] {
        std::array<std::array<QString, 4>, 11> out;
        for (size_t r = 0; r < out.size(); ++r)
            for (size_t c = 0; c < out[r].size(); ++c)
                out[r][c] = classMarkItemOf(words[r][c]);
        return out;
    }();
    int column = -1;
    switch (kind) {
    case RegisterKind::Form1:
        column = 0;
        break;
    case RegisterKind::Form2:
        column = 1;
        break;
    case RegisterKind::Form3:
        column = 2;
        break;
    case RegisterKind::Form4:
    case RegisterKind::Form5:
        column = 3;
        break;
    default:
        // Layouts without a column, such as layout 6, get no class mark from this table.
        return none;
    }
    // Classes outside 0-9 share the last table row, where only layout 3 has an item.
    const int r = vehicleClass >= 0 && vehicleClass <= 9 ? vehicleClass : 10;
    return items[size_t(r)][size_t(column)];
}

QString rowNumberText(const RegisterRow& row, const RowFormat& f)
{
    return vb::Format(double(row.number), f.noFormat);
}

void shortRow(Texts& t, const RegisterRow& row, const RowFormat& f, bool chukoShinki)
{
    const HokenRec& h = row.hoken;
    // For this setting and the two like it, 0 means print; another value leaves the date out.
    if (f.issueDatePrint == 0)
        t.date(RowDate::Issued, row.daicho.適合証交付日, false);
    // Kind 5 gets no mark in this group. Layout 6 marks it in a second group below, where kind 0
    // receives a second mark.
    if (h.継中構区分 == 0)
        t.mark(QStringLiteral("継マーク"));
    else if (h.継中構区分 >= 1 && h.継中構区分 <= 4)
        t.mark(QStringLiteral("中マーク"));
    else if (h.継中構区分 == 6)
        t.mark(QStringLiteral("構マーク"));
    t.date(RowDate::Completed, h.完成検査日, false);
    if (f.kind == RegisterKind::Form6) {
        if (h.継中構区分 == 0)
            t.mark(QStringLiteral("保マーク"));
        else if (h.継中構区分 == 5)
            t.mark(QStringLiteral("限マーク"));
    }
    // Vehicles whose ID begins with 中古新規 show their chassis number where the others show the
    // registration number.
    if (chukoShinki) {
        chassis(t, row, f);
    } else if (row.regNo == row.carId) {
        // An unchanged number is split after four characters, a rearranged one after eight.
        t.left(QStringLiteral("車両登録番号1"), row.regNo.left(4));
        t.left(QStringLiteral("車両登録番号2"), row.regNo.mid(4));
    } else {
        t.left(QStringLiteral("車両登録番号1"), row.regNo.left(8));
        t.left(QStringLiteral("車両登録番号2"), row.regNo.mid(8));
    }
    if (h.車種 >= 0 && h.車種 <= 9) {
        // One mark item serves all classes and is shifted to its column: class 3 moves by 15 and
        // class 6 by 30. Classes 7, 8 and 9 do not continue that order; they move by 45, 50 and
        // 40.
        const float dx = h.車種 <= 6 ? 5.0f * h.車種 : h.車種 == 7 ? 45.0f : h.車種 == 8 ? 50.0f : 40.0f;
        t.mark(QStringLiteral("車種マーク"), dx);
    }
    shortName(t, h.整備依頼者名);
    t.mark(h.標章 == 1 ? QStringLiteral("標章交付有") : QStringLiteral("標章交付無"));
    if (f.stickerDatePrint == 0 && h.標章 != 0)
        t.date(RowDate::Sticker, h.標章発行日, false);
    if (h.残日数 != 0)
        t.date(RowDate::LastApplication, h.最終申請日);
    if (f.expiryPrint == 0)
        t.date(RowDate::Expiry, h.車検満了日);
    // Set by the load only when both ends of the period are dates, so a half-filled period prints
    // nothing.
    if (row.insurancePeriodSet) {
        t.date(RowDate::InsuredFrom, h.保険期間自);
        t.date(RowDate::InsuredTo, h.保険期間至);
    }
}

void regNoLines(Texts& t, const RegisterRow& row, int split)
{
    const QString& r = row.regNo;
    // The undivided number and both parts are all added, so layouts with either arrangement find
    // their items.
    t.left(QStringLiteral("車両登録番号"), r);
    QString first;
    // From a split of 5 on, one character is left out of the first line: the fifth of an unchanged
    // number, the fourth of a rearranged one. With a split of 8, "ABCDEFGHIJ" becomes "ABCDFGH" or
    // "ABCEFGH", and "IJ" goes to the second line either way.
    if (split < 5)
        first = r.left(qMax(0, split));
    else if (r == row.carId)
        first = chars(r, 1, 4, 6, split);
    else
        first = chars(r, 1, 3, 5, split);
    t.left(QStringLiteral("車両登録番号1"), first);
    // Starts right after the split and ends at the fifteenth character; a later one is not printed
    // in this item.
    t.left(QStringLiteral("車両登録番号2"), chars(r, split + 1, 15));
}

void fullRow(Texts& t, const RegisterRow& row, const RowFormat& f, bool chukoShinki)
{
    const HokenRec& h = row.hoken;
    t.date(RowDate::Completed, h.完成検査日);
    // The mileage belongs to layout 3 alone, and a mileage of 0 prints nothing.
    if (f.kind == RegisterKind::Form3 && h.検査時走行距離 != 0)
        t.right(QStringLiteral("検査時走行距離"), QString::number(h.検査時走行距離));
    if (f.issueDatePrint == 0)
        t.date(RowDate::Issued, row.daicho.適合証交付日);
    if (f.stickerDatePrint == 0 && h.標章 != 0)
        t.date(RowDate::Sticker, h.標章発行日);
    if (!chukoShinki)
        regNoLines(t, row, f.params.RegNoSplit);
    // A vehicle without a registration number here must still be identifiable, so its chassis
    // number prints even when the setting is off.
    if (f.params.ChassisAlways != 0 || chukoShinki)
        chassis(t, row, f);
    if (isDate(h.初度登録))
        t.left(QStringLiteral("年式"), modelYear(h));
    // The whole name, fitted to its column (set smaller, cut only at the smallest size and named): a
    // name of the car name master's 14 characters is never cut to the column's 8 without a word.
    t.left(QStringLiteral("車名"), h.車名);
    t.left(QStringLiteral("型式"), h.型式.left(f.params.ModelCodeLen));
    fullName(t, h.整備依頼者名, requesterName(), f.params);
    fullName(t, h.整備依頼者住所, requesterAddress(), f.params);
    if (h.残日数 != 0)
        t.date(RowDate::LastApplication, h.最終申請日);
    if (row.insurancePeriodSet) {
        t.date(RowDate::InsuredFrom, h.保険期間自);
        t.date(RowDate::InsuredTo, h.保険期間至);
    }
    // Layouts 4 and 5 write the application kind as a letter in one item; the other full layouts
    // put a circle at the item of the kind.
    switch (f.kind) {
    case RegisterKind::Form1:
    case RegisterKind::Form2:
    case RegisterKind::Form3:
    case RegisterKind::Form7:
        if (const QString item = kindMarkItem(f.kind, h.継中構区分); !item.isEmpty())
            t.mark(item);
        break;
    case RegisterKind::Form4:
    case RegisterKind::Form5:
        t.left(QStringLiteral("継中構限文字"), kindLetter(h.継中構区分));
        break;
    default:
        break;
    }
    if (const QString& item = classMarkItem(f.kind, h.車種, row.classMark); !item.isEmpty())
        t.mark(item);
    t.mark(h.標章 == 1 ? QStringLiteral("標章交付有") : QStringLiteral("標章交付無"));
    if (f.expiryPrint == 0)
        t.date(RowDate::Expiry, h.車検満了日);
    const QString remark = shortRequester(h.整備依頼者名);
    // Up to six characters stay on one line. A remark of 14 is split into six and six, and its
    // last two characters are dropped.
    if (remark.size() >= 7) {
        t.left(QStringLiteral("備考1"), remark.left(6));
        t.left(QStringLiteral("備考2"), remark.mid(6, 6));
    } else {
        t.left(QStringLiteral("備考"), remark);
    }
}

} // namespace

RowFormat RowFormat_FromSettings(const RegisterLayoutChoice& choice, const RegisterParams& params,
                                 bool hokkaido)
{
    const settings::SectionValues& v = settings::prtIni().cond2;
    RowFormat f;
    f.kind = choice.kind;
    f.shortRow = choice.shortRow;
    f.params = params;
    f.noFormat = Register_NoFormat(hokkaido);
    using namespace settings::prtinit;
    // These three defaults of 1 keep the dates off the sheet when a key is missing, because the
    // rows print them only on 0.
    f.issueDatePrint = v.I.value(c2::kIssueDatePrint, 1);
    f.stickerDatePrint = v.I.value(c2::kStickerDatePrint, 1);
    f.expiryPrint = v.I.value(c2::kExpiryPrint, 1);
    return f;
}

ChassisLines Register_ChassisLines(const QString& chassisNo, int split, bool layoutHasOneLine)
{
    // Padding and cutting to exactly 20 characters keeps the positions below valid for short and
    // long numbers alike.
    const QString c = (chassisNo.left(20) + QString(20, u' ')).left(20);
    const int p = int(c.indexOf(u'-')) + 1;
    ChassisLines out;
    // The hyphen moves to the second line: "ABC12-3456789" with a split of 8 has it at position 6
    // and becomes "ABC12" and "-3456789". Without a hyphen in the first `split` characters the
    // number is cut at the split itself.
    if (p >= 1 && p <= split) {
        out.line1 = chars(c, 1, p - 1).trimmed();
        out.line2 = chars(c, p, 20).trimmed();
    } else {
        out.line1 = chars(c, 1, split).trimmed();
        out.line2 = chars(c, split + 1, 20).trimmed();
    }
    // The length is tested after trimming: "AB-1234" has seven characters, fits a split of 8 and
    // is joined again on one line.
    if (layoutHasOneLine && (out.line1 + out.line2).size() <= split) {
        out.oneLine = out.line1 + out.line2;
        out.line1.clear();
        out.line2.clear();
    }
    return out;
}

DbResult Daicho_ReadRow(int32_t number, RegisterRow& row, SheetCounts& counts)
{
    // Clears what an earlier number left in the row, so that a failed read cannot print old data.
    row = RegisterRow{};
    row.number = number;
    try {
        int quiet = 0;
        row.daicho.交付番号 = number;
        DbResult r = Daicho_Access(ModeRead, row.daicho, quiet, QString(), 0);
        // The car ID stays empty on this path, and Daicho_LoadRow takes that as nothing to read.
        if (r == DbNotFound)
            return row.readResult = DbNotFound;
        if (r != DbOk)
            raise(r);
        row.carId = RegNo_Convert(row.daicho.車両ID, 0);
        row.hoken.車両ID = row.carId;
        r = Hoken_Access(ModeRead, row.hoken, quiet, QString(), 0);
        // Without insurance data the row also counts as not found: it prints its number alone and
        // is not added to the sheet's counts.
        if (r == DbNotFound)
            return row.readResult = DbNotFound;
        if (r != DbOk)
            raise(r);
        counts.add(row.hoken.車種, row.hoken.標章);
        return row.readResult = DbOk;
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("台帳印字"));
        // Turns the error number back into a result code, so callers get the failure as a value
        // after it has been reported.
        return row.readResult = e.number() - ErrBase;
    }
}

// What the load reads of a row's vehicle before its car model; a sheet's reads keep it for each row.
struct VehicleRows {
    int visit = 0;
    bool sharyoFound = false; // row.sharyo holds the vehicle's row (else it is cleared)
    bool shashuFound = false; // `shashu` holds the vehicle's own car model
    ShashuRec shashu;
};

namespace
{

// The visit whose inspection mileage a row without one takes: the board row's, else the customer's last
// reception, else none.
int visitOf(bool onBoard, uint8_t boardVisit, bool customerFound, const KokyakuRec& customer)
{
    // The board's visit has priority even when it is 0; the customer's receptions are counted only
    // for a vehicle that is not on the board.
    return onBoard ? boardVisit : customerFound ? CountFilled5(intake::ReceptionSerials(customer.受付日)) : 0;
}

// The vehicle's rows read one at a time: its board row, customer, vehicle and car model. A failure is
// raised.
void readVehicleRows(RegisterRow& row, VehicleRows& v)
{
    int quiet = 0;
    // A missing row is a normal answer and gives false; another failure is thrown and ends the
    // load.
    auto accept = [](DbResult r) {
        if (r != DbOk && r != DbNotFound)
            raise(r);
        return r == DbOk;
    };
    IndexRec index;
    index.車両ID = row.carId;
    const bool onBoard = accept(Index_Access(ModeExists, index, quiet));
    KokyakuRec customer;
    customer.車両ID = row.carId;
    const bool customerFound = accept(Kokyaku_Access(ModeRead, customer, quiet, QString(), 0));
    v.visit = visitOf(onBoard, index.入庫回数, customerFound, customer);
    row.sharyo.車両ID = row.carId;
    v.sharyoFound = accept(Sharyo_Access(ModeRead, row.sharyo, quiet, QString(), 0));
    v.shashu.車両ID = row.carId;
    v.shashuFound = accept(Shashu_Access(ModeRead, v.shashu, quiet, QString(), 0));
}

// Daicho_LoadRow with the vehicle's rows read by `reads`.
DbResult loadRowWith(RegisterRow& row, const std::function<void(RegisterRow&, VehicleRows&)>& reads)
{
    // Reset on each load, so a class mark must be set after loading; layout 7 prints no class mark
    // without it.
    row.classMark = -1;
    DbResult result = DbOk;
    VehicleRows v;
    if (row.carId.isEmpty())
        result = DbNotFound; // no register row: nothing to read
    else
        try {
            reads(row, v);
            CarModelRec model;
            bool haveModel = false;
            // The vehicle's own car model comes first. The master is asked only when that is
            // missing, with the codes from the vehicle row. With neither row the result stays DbOk
            // and the insurance data keep the values they had.
            if (v.shashuFound) {
                ShashuRec_Sync(model, v.shashu);
                haveModel = true;
            } else if (v.sharyoFound) {
                int quiet = 0;
                CarModelRec lookup;
                lookup.車種コード = row.sharyo.車種コード;
                lookup.型式指定 = row.sharyo.型式指定;
                lookup.類別区分 = row.sharyo.類別区分;
                const DbResult m = CarModel_Lookup(CarModelRead, lookup, quiet, row.sharyo.車種DB, 0);
                // A model missing from the master is returned as not found, yet the steps after
                // the try block still complete the row.
                if (m == DbNotFound)
                    result = DbNotFound;
                else if (m != DbOk)
                    raise(m);
                else {
                    CarModelRec_Copy(model, lookup);
                    haveModel = true;
                }
            }
            if (haveModel) {
                HokenRec& h = row.hoken;
                h.初度登録月無効 = row.sharyo.初度登録月無効;
                // 255 marks the use as unknown when the vehicle has no row of its own.
                h.用途 = v.sharyoFound ? row.sharyo.用途 : 255;
                h.定員1 = model.定員1;
                h.定員2 = model.定員2;
                h.積載量1 = model.積載量1;
                h.積載量2 = model.積載量2;
                h.車両重量 = model.車両重量;
                h.総重量1 = model.総重量1;
                h.総重量2 = model.総重量2;
                h.定員文字 = model.定員文字;
                h.種別 = model.・種別;
            }
        } catch (const DbError& e) {
            e.raise();
            // After the report the function goes on, so a row with a failed load still gets its
            // registration number.
            DbError_Report(QStringLiteral("台帳印字(車種データ読込)"));
            result = e.number() - ErrBase;
        }
    HokenRec& h = row.hoken;
    // The inspection mileage of the visit when the certificate data have none.
    if (h.検査時走行距離 == 0 && v.visit >= 1 && v.visit <= 5) {
        const size_t n = size_t(v.visit);
        // The visit's inspection mileage is preferred, and its ordinary mileage fills in when that
        // is 0.
        h.検査時走行距離 =
            row.sharyo.検査時走行距離[n] != 0 ? row.sharyo.検査時走行距離[n] : row.sharyo.走行距離[n];
    }
    row.insurancePeriodSet = isDate(h.保険期間自) && isDate(h.保険期間至);
    // Rearranging makes regNo differ from carId, and the row builders compare the two to choose
    // where to split the number.
    row.regNo = row.sharyo.旧ナンバープレート != 0 ? FixedField_Rearrange(row.carId, false) : row.carId;
    return result;
}

// The database a one-row read of a table with a board copy takes for a vehicle of this probe.
QString passDbName(const IndexProbe& probe)
{
    // The board database is named only when it is in use and the probe found the vehicle there.
    const bool board = storeState().UseIndexDB == -1 && probe.result == DbOk;
    return board ? dbname::Index : dbname::Kakushu;
}

void setLastAccess(const QString& db, const QString& table)
{
    // Rows served from memory make no access of their own, so the names an error message would use
    // are set by hand.
    storeState().AccDbName = db;
    storeState().AccTblName = table;
}

} // namespace

DbResult Daicho_LoadRow(RegisterRow& row)
{
    return loadRowWith(row, readVehicleRows);
}

// What the batch learned about one number. A part left Unread was not taken, which differs from
// NotFound: the first leads to a single read, the second is already the answer.
struct RegisterReads::Entry {
    EachRead daicho = EachRead::Unread;
    DaichoRec register_;
    QString carId;
    std::optional<IndexProbe> probe;
    EachRead hoken = EachRead::Unread;
    HokenRec hoken_;
    bool vehicleTaken = false; // customer, vehicle and car-model rows read
    VehicleRows vehicle;
    SharyoRec sharyo;
};

RegisterReads::RegisterReads() = default;
RegisterReads::~RegisterReads() = default;

void RegisterReads::clear()
{
    entries_.clear();
    first_ = 0;
}

bool RegisterReads::covers(int32_t number) const
{
    // The difference is taken in 64 bits, because two distant 32-bit numbers could overflow it.
    return !entries_.empty() && number >= first_ && int64_t(number) - first_ < int64_t(entries_.size());
}

const RegisterReads::Entry* RegisterReads::entry(int32_t number) const
{
    // The pointer leads into the stored entries and is invalid after the next read or clear.
    return covers(number) ? &entries_[size_t(number - first_)] : nullptr;
}

void RegisterReads::read(int32_t first, int32_t last)
{
    // Clearing first means that an early return, or an exception further down, leaves nothing
    // covered, and each row is then read singly.
    clear();
    if (last < first || !JobDb_Handle(JobDb::Kakushu) || !JobDb_Handle(JobDb::Index))
        return;
    std::vector<int32_t> numbers;
    for (int64_t n = first; n <= last; ++n)
        numbers.push_back(int32_t(n));
    std::vector<DaichoRec> registers;
    // Both results run parallel to `numbers`, so index i is the same issue number in all three.
    const std::vector<EachRead> found = Daicho_ReadEach(numbers, registers);
    std::vector<Entry> entries(numbers.size());
    // The vehicles of the rows found, in the order of their numbers.
    std::vector<size_t> of;
    QStringList ids;
    for (size_t i = 0; i < numbers.size(); ++i) {
        Entry& e = entries[i];
        e.daicho = found[i];
        e.register_ = registers[i];
        if (e.daicho != EachRead::Found)
            continue;
        e.carId = RegNo_Convert(e.register_.車両ID, 0);
        // The insurance part stays Unread here, so tookRow answers false and the number goes to
        // the single read.
        if (e.carId.isEmpty())
            continue; // read alone
        of.push_back(i);
        ids << e.carId;
    }
    // One probe of the board serves the four table reads below, all in the order of `ids`.
    const EachVehicles vehicles = Index_ProbeEach(ids);
    std::vector<HokenRec> hoken(of.size());
    std::vector<KokyakuRec> customers(of.size());
    std::vector<SharyoRec> sharyo(of.size());
    std::vector<ShashuRec> shashu(of.size());
    // The batch reads find their rows by this key, so it must be set in each record beforehand.
    for (size_t k = 0; k < of.size(); ++k)
        hoken[k].車両ID = customers[k].車両ID = sharyo[k].車両ID = shashu[k].車両ID = ids[qsizetype(k)];
    const std::vector<EachRead> hokenRead = Hoken_ReadEach(hoken, vehicles);
    const std::vector<EachRead> customerRead = Kokyaku_ReadEach(customers, vehicles);
    const std::vector<EachRead> sharyoRead = Sharyo_ReadEach(sharyo, vehicles);
    const std::vector<EachRead> shashuRead = Shashu_ReadEach(shashu, vehicles);
    for (size_t k = 0; k < of.size(); ++k) {
        Entry& e = entries[of[k]];
        e.probe = vehicles.probes[k];
        e.hoken = hokenRead[k];
        e.hoken_ = std::move(hoken[k]);
        // All or nothing: if the probe or one of the three reads is missing, loadRow reads the
        // vehicle's rows singly.
        e.vehicleTaken = e.probe && customerRead[k] != EachRead::Unread &&
                         sharyoRead[k] != EachRead::Unread && shashuRead[k] != EachRead::Unread;
        if (!e.vehicleTaken)
            continue;
        e.vehicle.visit = visitOf(e.probe->result == DbOk, e.probe->visit, customerRead[k] == EachRead::Found,
                                  customers[k]);
        e.vehicle.sharyoFound = sharyoRead[k] == EachRead::Found;
        e.sharyo = std::move(sharyo[k]);
        e.vehicle.shashuFound = shashuRead[k] == EachRead::Found;
        e.vehicle.shashu = std::move(shashu[k]);
    }
    // Stored only once complete, with the first number that entry 0 stands for.
    first_ = first;
    entries_ = std::move(entries);
}

bool RegisterReads::tookRow(int32_t number) const
{
    const Entry* e = entry(number);
    // A missing register row is a full answer by itself; a found one also needs a result for its
    // insurance row.
    return e && e->daicho != EachRead::Unread &&
           (e->daicho == EachRead::NotFound || e->hoken != EachRead::Unread);
}

bool RegisterReads::tookVehicle(int32_t number) const
{
    const Entry* e = entry(number);
    return e && e->vehicleTaken;
}

DbResult RegisterReads::readRow(int32_t number, RegisterRow& row, SheetCounts& counts) const
{
    if (!tookRow(number))
        return Daicho_ReadRow(number, row, counts);
    const Entry& e = *entry(number);
    row = RegisterRow{};
    row.number = number;
    if (e.daicho == EachRead::NotFound) {
        // Leaves the same names behind as a single read that ended at the register table.
        setLastAccess(dbname::Kakushu, QStringLiteral("F台帳"));
        return row.readResult = DbNotFound;
    }
    row.daicho = e.register_;
    row.carId = e.carId;
    row.hoken = e.hoken_;
    setLastAccess(storeState().UseIndexDB == -1 ? passDbName(*e.probe) : dbname::Kakushu,
                  QStringLiteral("F保険"));
    if (e.hoken == EachRead::NotFound)
        return row.readResult = DbNotFound;
    // Counted here as in Daicho_ReadRow, after both rows were found, so the sheet totals do not
    // depend on which way a row was read.
    counts.add(row.hoken.車種, row.hoken.標章);
    return row.readResult = DbOk;
}

DbResult RegisterReads::loadRow(RegisterRow& row) const
{
    const Entry* e = entry(row.number);
    // The stored vehicle is used only if it still belongs to the row's car ID; a row filled from
    // elsewhere or changed since then is read singly.
    if (row.carId.isEmpty() || !e || !e->vehicleTaken || e->carId != row.carId)
        return Daicho_LoadRow(row);
    return loadRowWith(row, [e](RegisterRow& r, VehicleRows& v) {
        // Copied rather than moved, so the same number can be loaded again.
        v = e->vehicle;
        r.sharyo = e->sharyo;
        // F車種 is the table the single reads finish with, so later messages name the same place.
        setLastAccess(passDbName(*e->probe), QStringLiteral("F車種"));
    });
}

RowTexts Daicho_RowTexts(const RegisterRow& row, const RowFormat& f)
{
    Texts t(f);
    const QString number = rowNumberText(row, f);
    if (f.shortRow)
        t.right(QStringLiteral("交付番号"), number);
    else // five characters, right-aligned; a longer number whole, never cut to look like another
        t.left(QStringLiteral("交付番号"), number.rightJustified(5, u' '));
    // A number without data still takes its line on the sheet, showing nothing but the number.
    if (row.readResult == DbNotFound)
        return t.take();
    // Tested on the car ID and not on regNo, which may have been rearranged.
    const bool chukoShinki = row.carId.left(4) == QStringLiteral("中古新規");
    if (f.shortRow)
        shortRow(t, row, f, chukoShinki);
    else
        fullRow(t, row, f, chukoShinki);
    return t.take();
}

void Daicho_PrintRow(const RegisterRow& row, const RowFormat& format, float rowOffset)
{
    RowTexts_Print(Daicho_RowTexts(row, format), rowOffset);
}

} // namespace lm::certificate
