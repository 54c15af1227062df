/*
 * Pure rules turn settings, field positions and record values into the lists, captions, layouts
 * and yes/no decisions of the certificate screen. No call keeps state for the next; today's date,
 * the time and the timer interval come in as arguments. Form_LoadPlan gathers the set-up by way of
 * ReaderKind_For and KirokuboKindList_For. The record-book kind it yields is of the sort
 * CodeList_ToOpen takes and passes to CodeList_Place, where an empty kind means that no list
 * opens. Photo_Vehicle is the one rule that reads the whole snapshot.
 */
#include "jobs/intake/doit_screen.h"

#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::intake
{

namespace
{
using lm::vb::kCrLf;
}

QStringList BaseLocation_Items(const QString& baseLocationList)
{
    QStringList items;
    if (baseLocationList != QStringLiteral("NotFound")) {
        // "A:B:" splits into "A", "B" and an empty part, so A and B are listed; "A:B" would list A
        // alone. An empty setting gives a single part and therefore no item.
        const QStringList parts = baseLocationList.split(u':');
        // Only items followed by ":" count: the last part has none.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            items << parts[i];
    }
    items << QStringLiteral("該当なし");
    return items;
}

QStringList NoiseYear_Items(const QStringList& noiseYearNames)
{
    QStringList items;
    // A name is dropped when the mark stands anywhere in it, so a position in this list can differ
    // from the position in the noise-limit table.
    for (const QString& name : noiseYearNames)
        if (!name.contains(QStringLiteral("予備")))
            items << name;
    items << QStringLiteral("適用年度不明") << QStringLiteral("相対値規制");
    return items;
}

QString KirokuboKindList_For(int kirokuboVersion)
{
    // The empty result for other editions is not an error: CodeList_ToOpen takes an empty kind as
    // a field without a list.
    switch (kirokuboVersion) {
    case 0:
    case 1:
        return QStringLiteral("記録簿");
    case 2:
        return QStringLiteral("記録簿2007");
    case 3:
        return QStringLiteral("記録簿2018");
    case 4:
        return QStringLiteral("記録簿2021");
    default:
        return QString();
    }
}

LoadPlan Form_LoadPlan(const DoitSettings& set, int formMode)
{
    LoadPlan p;
    p.printVisible = set.KirokuboVersion >= 2;
    p.printDisabled = formMode == 1;
    p.readerKind = ReaderKind_For(set.QrLink, set.WebCamLink, set.ScannerLink);
    p.garageCaptions = set.UserVariantA;
    p.oneManCheck = set.UserVariantB;
    p.readOnly = formMode == 1;
    // Only the exact value 1 puts the car name first; other search modes keep the usual order.
    p.carNameFirst = set.CarModelSearchMode == 1;
    // The default applies only where the certificate is asked for on every job.
    p.eHotekiTicked = set.EHotekiDefault == 1 && set.EHotekiMode == 2;
    p.kirokuboKindList = KirokuboKindList_For(set.KirokuboVersion);
    return p;
}

int ReaderKind_For(int qrLink, int webCamLink, int scannerLink)
{
    // A QR reader or camera wins over a scanner when both are linked, and only the value 1 counts
    // as linked.
    if (qrLink == 1 || webCamLink == 1)
        return 1;
    return scannerLink == 1 ? 2 : 0;
}

ReaderButtonLayout ReaderButton_Layout(int readerKind, int kirokuboVersion)
{
    // The print button costs the help panel 1350 twips in each layout: 10755 becomes 9405, and
    // 12045 becomes 10695. The test is the same as for printVisible in Form_LoadPlan, and the two
    // must change together.
    const bool printButton = kirokuboVersion >= 2;
    switch (readerKind) {
    case 1:
        return {QStringLiteral("QR.gif"), QStringLiteral(" QR"), true, 1410, printButton ? 9405 : 10755};
    case 2:
        return {QStringLiteral("Scanner2.gif"), QStringLiteral("ｽｷｬﾝ"), true, 1410,
                printButton ? 9405 : 10755};
    default:
        return {QString(), QString(), false, 90, printButton ? 10695 : 12045};
    }
}

int CaptionFit_FontSize(const QString& caption, int fontSize, int frameWidthTwips)
{
    const int bytes = cp932::byteLength(caption);
    int size = fontSize;
    // Ten bytes at size 12 need 10 × 109 = 1090 twips. In a frame of 1000 the size drops to 11,
    // which needs 10 × 100 = 1000 and fits. The loop ends at 8 even if the caption is still too
    // wide, and a starting size of 8 or less comes back unchanged.
    while (size > 8 && frameWidthTwips < bytes * int(std::lround(size * 9.1)))
        --size;
    return size;
}

QStringList ComboHelp_Lines(int index, const QString& keyboardKind)
{
    if (index == 0) {
        QString second = QStringLiteral("日本語入力のＯＮ／ＯＦＦは");
        if (keyboardKind == QStringLiteral("PC-98"))
            second += QStringLiteral("ＣＴＲＬキーを押しながらＸＦＥＲキーで切り替えます｡");
        else if (keyboardKind == QStringLiteral("DOS/V"))
            second += QStringLiteral("半角/全角キーまたはＡＬＴキーを押しながら半角/全角キーで切り替えます｡");
        else
            second += QStringLiteral("パソコン付属のマニュアル表記に従って下さい｡");
        return {QStringLiteral("この車両の使用本拠地をキー入力するかリストから選択して下さい｡"), second};
    }
    return {QStringLiteral(
                "この車両に適用される騒音規制年度を指定して下さい｡ 初度登録年と一致するとは限りません｡"),
            QStringLiteral("測定キー処理で排気騒音など音量計測値を入力した場合の合否判定に影響します｡")};
}

bool CodeField_TakesTypedName(int group, int index)
{
    // The indexes of group 1 are those of the table in CodeList_Place, so a list field added there
    // has to be considered here as well.
    if (group == 1)
        return index == 0 || (index >= 4 && index <= 8) || index == 12;
    return group == 2 && (index == 3 || index == 4);
}

std::optional<CodeListPlace> CodeList_Place(int group, int index, bool userVariantA,
                                            const QString& kirokuboKindList)
{
    if (group == 1) {
        struct Row {
            int index;
            const char16_t* kind;
            const char16_t* caption;
            int x;
        };
        // The body-shape list has a negative offset because x counts from the field itself: it
        // opens 420 twips to the left of it.
        static const Row rows[] = {
            {0, u"支局名", u"支局名", 90},
            {4, u"種別", u"種別", 90},
            {5, u"用途", u"用途", 90},
            {6, u"自事", u"自/事", 90},
            {7, u"車体形状", u"車体形状", -420},
            {8, u"車名", u"車名", 90},
            {12, u"燃料種類", u"燃料の種類", 90},
        };
        for (const Row& r : rows)
            if (r.index == index)
                return CodeListPlace{QString::fromUtf16(r.kind), QString::fromUtf16(r.caption), r.x, 1460,
                                     true};
        return std::nullopt;
    }
    // These places leave out the last member, so fieldRelative keeps its default of false and the
    // offsets count from the screen.
    if (group == 2) {
        switch (index) {
        case 1:
            return CodeListPlace{QStringLiteral("受付店舗"),
                                 userVariantA ? QStringLiteral("車庫名") : QStringLiteral("受付店舗"), 5700,
                                 5400};
        case 2:
            return CodeListPlace{QStringLiteral("受付者"),
                                 userVariantA ? QStringLiteral("局番号") : QStringLiteral("受付者"), 8220,
                                 5400};
        case 3:
            // The kind can be empty here, for an unknown edition; the place is returned all the
            // same and CodeList_ToOpen turns it down.
            return CodeListPlace{kirokuboKindList, QStringLiteral("記録簿の種類"), 300, 7530};
        case 4:
            return CodeListPlace{QStringLiteral("検査"), QStringLiteral("検査の種類"), 2100, 7530};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QStringList CodeList_HelpLines(const QString& caption, bool officeField)
{
    QString t = caption;
    // Only the short caption of the private/business field is spelled out for the help text; other
    // captions pass through unchanged.
    t.replace(QStringLiteral("自/事"), QStringLiteral("自家用/事業用の別"));
    QString first = QStringLiteral("リストから該当する") + t + QStringLiteral("を選んで下さい｡");
    if (officeField)
        first += QStringLiteral("ナンバーブレートが無い場合は中古新規を選んで下さい｡");
    return {first, t + QStringLiteral("をマウスのボタンでクリックするか､") +
                       QStringLiteral("↑↓キーで選んでENTERキーを押して下さい｡")};
}

QString CodeList_MotorcycleMessage(const QString& recordBookName)
{
    return QStringLiteral("記録簿｢") + recordBookName + QStringLiteral("｣はオートバイ専用です！") + kCrLf +
           QStringLiteral("変更する前の記録簿に戻します｡");
}

std::optional<QDate> Manryo_Propose(const QDate& issue, const QDate& expiry, const QString& office,
                                    const QDate& today)
{
    if (!issue.isValid() || expiry.isValid() || office == QStringLiteral("中古新規"))
        return std::nullopt;
    const auto monthNo = [](const QDate& d) { return d.year() * 12 + d.month(); };
    // Days play no part in this comparison: an issue date of 3 March is returned as it is when
    // today is 28 March, without the day taken off below.
    if (monthNo(issue) >= monthNo(today))
        return issue;
    QDate d = issue;
    // Issue 2023-06-15 with today 2025-03-10 steps to 2024-06-15, then to 2025-06-15, whose month
    // is no longer before the current one; the proposal is 2025-06-14.
    while (monthNo(d) < monthNo(today))
        d = d.addYears(1);
    return d.addDays(-1);
}

PhotoVehicle Photo_Vehicle(const DoitSnapshot& snap)
{
    const DoitState& s = snap.s;
    const QDate first = s.sharyoRec.初度登録.date();
    QString year;
    // A missing date, or one in 1900 or earlier, leaves the model year empty. April 2015 gives
    // "2015/04", or "2015" when the month is flagged as not valid.
    if (first.isValid() && first.year() > 1900)
        year = s.sharyoRec.初度登録月無効 ? QString::number(first.year())
                                          : first.toString(QStringLiteral("yyyy/MM"));
    static const QString sizes[] = {QStringLiteral("普通"), QStringLiteral("小型"), QStringLiteral("軽"),
                                    QStringLiteral("大特")};
    const int size = s.CurCarModel.・種別;
    PhotoVehicle v;
    v.車種 = s.sharyoRec.車種DB;
    v.名前 = s.kokyakuRec.依頼者;
    v.住所 = s.kokyakuRec.依頼者住所;
    v.年式 = year;
    // The size class is an index into the four names; the range check keeps a value outside 0 to 3
    // from reading past the table and hands over an empty text.
    v.種別 = size >= 0 && size <= 3 ? sizes[size] : QString();
    v.型式 = s.CurCarModel.型式;
    v.走行距離 = QString::number(s.sharyoRec.走行距離[0]);
    return v;
}

QString RegNo_LockTip()
{
    return QStringLiteral("登録番号は変更できません｡") +
           QStringLiteral("変更が必要な場合は進捗画面に戻して") +
           QStringLiteral("入力⇒車番変更を実行して下さい｡");
}

std::optional<CodeListPlace> CodeList_ToOpen(int group, int index, bool userVariantA,
                                             const QString& kirokuboKindList, bool hostBusy)
{
    auto place = CodeList_Place(group, index, userVariantA, kirokuboKindList);
    // The test for a missing place must come first, since the kind is read through it.
    if (!place || place->kind.isEmpty() || (group == 1 && index == 0 && hostBusy))
        return std::nullopt;
    return place;
}

QVariant CodeList_StartCode(int group, int index, const QString& tag)
{
    // The code sits in the first five characters of the Tag. The caller gets a string for the
    // office and an int for the other fields, with 0 when no number can be read.
    const QString head = tag.left(5);
    if (group == 1 && index == 0)
        return head.trimmed();
    return vb::ValInt(head).value_or(0);
}

bool RecordBook_MotorcycleRefused(int group, int index, int shapeKind, const QString& chosenTag)
{
    // A Tag without a readable number counts as 0 and is therefore not refused.
    return group == 2 && index == 3 && shapeKind != 2 && vb::ValInt(chosenTag.left(5)).value_or(0) == 3;
}

bool Expiry_AskDue(int manryoCheckOn, const QDate& expiry, const QDate& today, int recordBook)
{
    // The comparison is strict: an expiry date of today is not yet asked about.
    return manryoCheckOn != 0 && expiry.isValid() && expiry < today && recordBook != 9;
}

ClockTick CompletionClock_Tick(bool typing, int indexFound, bool dataPending, const QTime& now, int interval)
{
    // The empty result writes no time and asks for no change of the interval.
    if (typing || (indexFound && !dataPending))
        return {};
    // The change to one tick a minute is asked for on a tick that falls on second 0, so later
    // ticks stay on the whole minute. Once the interval is 60000 it is not asked for again.
    return {true, now.second() == 0 && interval != 60000};
}

} // namespace lm::intake
