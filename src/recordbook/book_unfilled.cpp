#include "recordbook/book_unfilled.h"

#include "print/box_limits.h"
#include "recordbook/completion_common.h"
#include "recordbook/parts_list.h"
#include "recordbook/vehicle_sections.h"

#include <QStringList>

#include <algorithm>

namespace lm::recordbook
{

namespace
{

void addAll(QVector<print::LayoutUnfilledItem>& out, const QStringList& items, const QString& reason)
{
    for (const QString& item : items)
        out.append({item, reason});
}

// The completion part's items that only some layouts' forms have a print for, with those layouts.
struct LayoutBoundItems {
    QStringList items;
    std::initializer_list<int> layouts;
    const char* reason;
};

} // namespace

namespace
{

// The items of the book's layout, or with `periodicSheet` of its statutory periodic file, which the
// statutory sheet prints on too: the sheet's parts column has no limit, so every line of it takes a part.
QVector<print::LayoutUnfilledItem> unfilledItems(int layout, int use, int version, bool periodicSheet)
{
    QVector<print::LayoutUnfilledItem> out;
    addAll(
        out,
        {QStringLiteral("ブレーキ計測結果"), QStringLiteral("手書き記入"),
         QStringLiteral("手動ﾌﾞﾚｰｷ走行ﾃｽﾄﾛｯｸ確認"), QStringLiteral("速度並走試験")},
        QStringLiteral("the name of a text the program shows or prints elsewhere (the print screen's "
                       "brake-lock frame, the inspector lists' handwritten-entry choice, the second line "
                       "of the two-differential remark, printed at 2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2) or the mark by which "
                       "the layout upgrade knows a form of its first group; no print draws at it"));
    const LayoutBoundItems bound[] = {
        {{QStringLiteral("カットオフ有(右)"), QStringLiteral("カットオフ有(左)"),
          QStringLiteral("カットオフ無(右)"), QStringLiteral("カットオフ無(左)")},
         {21},
         "the passing beam's cut-off line is marked in these boxes on layout 21's form only"},
        {{QStringLiteral("オパシ(タイトル)"), QStringLiteral("黒煙(タイトル)")},
         {5, 21},
         "the titles of the three smoke and opacity readings print on the forms of layouts 5 and 21 only"},
        {{QStringLiteral("分離制動力"), QStringLiteral("分離制動力(%)"), QStringLiteral("分離制動力(単位N)"),
          QStringLiteral("分離制動力(%単位N)")},
         {5, 10, 14, 15},
         "a trailer's separate brake prints in these rows on layouts 5, 10, 14 and 15 only (the others "
         "draw its frame)"},
        {{QStringLiteral("指示針の振れ(中央)")},
         {1, 14},
         "the speedometer needle's no-swing or digital word is centred on the forms of layouts 1 and 14 "
         "only"},
        {{QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ2(OUT)")},
         {10, 14},
         "the second steering axle's direction circles print on layouts 10 and 14 only (the others write "
         "the direction beside the value)"},
    };
    for (const LayoutBoundItems& b : bound)
        if (std::find(b.layouts.begin(), b.layouts.end(), layout) == b.layouts.end())
            addAll(out, b.items, QString::fromUtf8(b.reason));
    // The print screen offers the NR and recall frames where the completion section prints them, and only
    // there: one rule for both.
    if (!Completion_PrintsNrRecall(layout))
        addAll(out,
               {QStringLiteral("NR装置(有)"), QStringLiteral("NR装置(無)"),
                QStringLiteral("リコール(対策済)"), QStringLiteral("リコール(非該当)")},
               QStringLiteral(
                   "the NR device and recall answers print on the forms of layouts 3, 5, 10, 11 and 14 "
                   "only, where the print screen offers them"));
    if (use != 1 && use != 2 && layout != 19)
        addAll(
            out, {QStringLiteral("表示灯の誤差(＋)"), QStringLiteral("表示灯の誤差(－)")},
            QStringLiteral("the speed lamp's error is printed for goods and business vehicles only (but on "
                           "layout 19); the other books leave its row empty or write it not applicable"));
    // The lamp's row of a passenger car or a motorcycle is left empty but on the layouts that write it
    // not applicable (6, 14, 20) or print every vehicle's lamp (5, 19); a trailer body on these books
    // leaves it empty too.
    if ((use == 0 || use == 3) && layout != 5 && layout != 6 && layout != 14 && layout != 19 && layout != 20)
        out.append({QStringLiteral("速度表示灯の誤差"),
                    QStringLiteral("a passenger car's or a motorcycle's speed lamp row stays empty on this "
                                   "layout, whatever the lamp reads")});
    // The rear axles print their ratio over the axle weight at their (軸重%) items with its own unit
    // texts; the trailer rows' unit mark (%) and the kg form's (==) are the front axles' only.
    addAll(out,
           {QStringLiteral("後前軸制動力(%)"), QStringLiteral("後前軸制動力(==)"),
            QStringLiteral("後々軸制動力(%)"), QStringLiteral("後々軸制動力(==)")},
           QStringLiteral("the trailer rows' ratio mark and kg form belong to the front axles; a rear axle "
                          "prints its ratio at its (軸重%) items"));
    // A ticked wheel-nut notice goes to a trailer's own advice line only on a layout without the
    // 増し締め実施済○ circle; every shipped layout has the circle, which takes it.
    if (use == 4)
        out.append({QStringLiteral("アドバイス(1)項目名ﾄﾚｰﾗｰ"),
                    QStringLiteral("the ticked wheel-nut notice is circled at 増し締め実施済○ on the shipped "
                                   "layouts, which all carry it")});
    // The name rows end at the row count of the book: past the special-structure and other-check rows
    // they leave three advice lines to every book but the trailers' (seven); layouts 11 and 14 print no
    // advice lines, and layout 15 prints the names only when neither result box is ticked, its advice
    // otherwise going to its own lines.
    if (layout != 11 && layout != 14) {
        const int adviceLines = use == 4 ? 7 : 3;
        for (int n = adviceLines + 1; n <= 7; ++n)
            out.append({QStringLiteral("アドバイス(%1)項目名").arg(n),
                        QStringLiteral("the book's name rows end after %1 advice lines").arg(adviceLines)});
    }
    // The fuel of a motorcycle or a trailer book of layout 1 is not printed (a trailer body strikes the
    // field).
    if (layout == 1 && (use == 3 || use == 4))
        addAll(out,
               {QStringLiteral("燃料(ガソリン)"), QStringLiteral("燃料(軽油)"), QStringLiteral("燃料(LPG)"),
                QStringLiteral("燃料(CNG)"), QStringLiteral("燃料(ﾒﾀﾉｰﾙ)"), QStringLiteral("燃料(電気)"),
                QStringLiteral("燃料(その他)")},
               QStringLiteral("this layout prints no fuel for a book of this use"));
    // A trailer's axle weights take items of their own in the vehicle sections of layouts 1 and 5 and in
    // the brake rows of layouts 6 and 19; the other books print them where every vehicle's go.
    if (use == 4 && layout != 1 && layout != 5 && layout != 6 && layout != 19)
        addAll(out, {QStringLiteral("前々軸重(ﾄﾚｰﾗ)"), QStringLiteral("前後軸重(ﾄﾚｰﾗ)")},
               QStringLiteral("this layout prints a trailer's axle weights at 前々軸重 and 前後軸重"));
    // A trailer book's needle field is struck on layouts 7, 19 and 21 only; the others leave it empty.
    if (use == 4 && layout != 7 && layout != 19 && layout != 21)
        addAll(out, {QStringLiteral("指示針の振れ(斜線1)"), QStringLiteral("指示針の振れ(斜線2)")},
               QStringLiteral("a trailer book's needle field is struck on layouts 7, 19 and 21 only"));
    // Layout 9 writes the direction of a slip beside its value on every book but the passenger car's.
    if (layout == 9 && use != 0)
        addAll(out, {QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(IN)"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)")},
               QStringLiteral("layout 9 writes the slip's direction beside its value on this book"));
    // The passing beam's measuring ring: layout 21 rings its cut-off boxes instead, layout 19 rings neither
    // beam.
    if (layout == 19 || layout == 21)
        out.append({QStringLiteral("Ｈ測定方法(すれ違い灯)"),
                    QStringLiteral("this layout marks the passing beam in its cut-off boxes or not at all")});
    if (layout == 19)
        out.append(
            {QStringLiteral("Ｈ測定方法(走行灯)"),
             QStringLiteral("layout 19 strikes the method row of a driving beam instead of ringing it")});
    // The names of the strike-through fields themselves: a print strikes a field from its (斜線1) item to
    // its (斜線2) item and draws nothing at the name it finds them by.
    {
        const QString reason = QStringLiteral("the name a strike-through field is found by; the line runs "
                                              "between its (斜線1) and (斜線2) items");
        for (const char* axle : {"前々軸", "前後軸", "後前軸", "後々軸"})
            for (const char* field : {"制動力欄", "重欄", "左右差欄"})
                out.append({QString::fromUtf8(axle) + QString::fromUtf8(field), reason});
        for (const char* lamp : {"右主灯(取付高さ)欄", "左主灯(取付高さ)欄", "右主灯光軸(上下)欄",
                                 "左主灯光軸(上下)欄", "右主灯光軸(左右)欄", "左主灯光軸(左右)欄"})
            out.append({QString::fromUtf8(lamp), reason});
    }
    // Layout 5 writes not applicable where layout 19 strikes a field through: the fields' ends stay
    // empty on it; it prints no opacity standard line either. The side slip's field name is only looked
    // for.
    if (layout == 5) {
        const QString reason = QStringLiteral("layout 5 writes not applicable where layout 19 strikes this "
                                              "field through");
        QStringList fields;
        for (const char* axle : {"前々軸", "前後軸", "後前軸", "後々軸"})
            for (const char* field : {"制動力欄", "重欄", "左右差欄"})
                fields << QString::fromUtf8(axle) + QString::fromUtf8(field);
        fields << QStringLiteral("制動力(計)欄") << QStringLiteral("制動力(計％)欄")
               << QStringLiteral("制動力(手動)欄") << QStringLiteral("オパシ") << QStringLiteral("黒煙")
               << QStringLiteral("ＣＯ") << QStringLiteral("ＨＣ");
        for (const QString& f : fields)
            for (const char* end : {"(斜線1)", "(斜線2)"})
                out.append({f + QString::fromUtf8(end), reason});
        out.append({QStringLiteral("オパシ基準値"),
                    QStringLiteral("layout 5 prints no opacity standard line, whatever the setting")});
        // The N-field marks of the brake rows are chosen by the book: none for a motorcycle or a trailer.
        if (use >= 3) {
            const QString marks = QStringLiteral("layout 5 prints the N-field marks on passenger, goods and "
                                                 "business books only");
            for (const char* axle : {"前々軸", "前後軸", "後前軸", "後々軸"}) {
                QStringList ends = {QStringLiteral("右単位N"), QStringLiteral("差単位N"),
                                    QStringLiteral("左単位N"), QStringLiteral("差%単位N")};
                if (QString::fromUtf8(axle).startsWith(u'後'))
                    ends << QStringLiteral("軸重%単位N");
                for (const QString& end : ends)
                    out.append({QString::fromUtf8(axle) + QStringLiteral("制動力(") + end + u')', marks});
            }
            addAll(out,
                   {QStringLiteral("制動力(計単位N)"), QStringLiteral("制動力(計%単位N)"),
                    QStringLiteral("制動力(手動単位N)"), QStringLiteral("制動力(手動%単位N)")},
                   marks);
        }
    }
    if (layout == 5 || layout == 19)
        out.append({QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"),
                    QStringLiteral("the name the side slip's strike-through field is found by")});
    // Layout 19 strikes the needle field through or leaves it empty: it writes no needle text.
    if (layout == 19)
        out.append({QStringLiteral("指示針の振れ"),
                    QStringLiteral("layout 19 strikes the needle field through or leaves it empty")});
    // Layout 19 prints the brake values without their units: none of the kg or N marks and unit texts of
    // the axle rows and the totals (an axle of unknown weight writes N beside its forces, a trailer's front
    // rows their ratio's unit).
    if (layout == 19) {
        const QString reason = QStringLiteral("layout 19 prints the brake values without these unit marks");
        for (const char* axle : {"前々軸", "前後軸", "後前軸", "後々軸"}) {
            const bool rear = QString::fromUtf8(axle).startsWith(u'後');
            QStringList ends = {
                QStringLiteral("右単位K"),  QStringLiteral("差単位K"),  QStringLiteral("左単位K"),
                QStringLiteral("差%単位K"), QStringLiteral("右単位N"),  QStringLiteral("差単位N"),
                QStringLiteral("左単位N"),  QStringLiteral("差%単位N"), QStringLiteral("差%単位")};
            if (rear)
                ends << QStringLiteral("軸重%単位") << QStringLiteral("軸重%単位K")
                     << QStringLiteral("軸重%単位N");
            for (const QString& end : ends)
                out.append({QString::fromUtf8(axle) + QStringLiteral("制動力(") + end + u')', reason});
        }
        for (const char* total : {"計", "計%", "手動", "手動%"})
            for (const char* form : {"", "K", "N"})
                out.append({QStringLiteral("制動力(%1単位%2)")
                                .arg(QString::fromUtf8(total), QString::fromUtf8(form)),
                            reason});
    }
    // The 2021 edition's marks of a passenger, goods or business book are the main items, the OBD mark and
    // the style's severe-condition marks, of which layouts 11 and 14 have none: the item list's severe
    // rows find no mark to print.
    if ((layout == 11 || layout == 14) && version == 4 && use <= 2)
        for (int n = 1; n <= 8; ++n)
            out.append(
                {QStringLiteral("シビアコンディション点検(%1)").arg(n),
                 QStringLiteral("the 2021 marks of this book on layouts 11 and 14 hold no severe-condition "
                                "marks")});
    // Layout 1's section of its own prints none of the general section's order number, type and class,
    // car name with model or second plate; it splits the user's address over two lines, prints the first
    // registration's year alone and the expiry in one line, rings the body shape of a passenger or goods
    // book and prints none on a motorcycle or trailer book.
    if (layout == 1) {
        const QString own = QStringLiteral("layout 1's own section prints this elsewhere or not at all");
        addAll(out,
               {QStringLiteral("オーダーNO"), QStringLiteral("型式類別"), QStringLiteral("車名と型式"),
                QStringLiteral("車両登録番号A"), QStringLiteral("使用者住所"), QStringLiteral("初度登録(月)"),
                QStringLiteral("初度登録(月)(元号)(アルファベット)"),
                QStringLiteral("初度登録(月)(元号)(漢字)"),
                QStringLiteral("有効年月日(元号)(アルファベット)"), QStringLiteral("有効年月日(元号)(漢字)")},
               own);
        for (const char* part : {"年", "月", "日"})
            for (const char* era : {"", "(元号)(アルファベット)", "(元号)(漢字)"})
                out.append(
                    {QStringLiteral("有効年月日(%1)%2").arg(QString::fromUtf8(part), QString::fromUtf8(era)),
                     own});
        if (use != 2)
            addAll(
                out,
                {QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"), QStringLiteral("車体形状2_2")},
                own);
    }
    // The service word prints on passenger and goods books only (layouts 1 and 5 have no other use of it).
    if ((layout == 1 || layout == 5) && use >= 2)
        out.append({QStringLiteral("サクレム"),
                    QStringLiteral("the service word prints on passenger and goods books only")});
    // Layouts 15 and 18 centre the chassis number in one box.
    if (layout == 15 || layout == 18)
        addAll(out,
               {QStringLiteral("車台番号1"), QStringLiteral("車台番号2"), QStringLiteral("車台番号A1"),
                QStringLiteral("車台番号A2")},
               QStringLiteral("this layout centres the chassis number in one box"));
    // Layout 16 writes another make's car name over its two lines and leaves its own make's out.
    if (layout == 16)
        out.append(
            {QStringLiteral("車名1"),
             QStringLiteral("layout 16 writes a car name over its two lines, or none for its own make")});
    // The kind, use and body-shape circles the rule of this layout and book never rings (the firm's own
    // style rings the common kinds and uses on every layout, layout 2 its circles when they are chosen);
    // the name is written instead, or nothing.
    const QString notRinged = QStringLiteral("the rule of this layout and book writes this name or leaves "
                                             "it out: it never rings it");
    if ((layout == 10 || layout == 14) && use == 0)
        out.append({QStringLiteral("種別(大特)"), notRinged});
    QStringList usesRinged = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("特種")};
    if (layout == 2 || (layout == 7 && (use == 1 || use == 2 || use == 4)))
        usesRinged << QStringLiteral("乗合") << QStringLiteral("幼児専用");
    if ((layout == 10 || layout == 14) && (use == 2 || use == 4))
        usesRinged << QStringLiteral("乗合");
    for (const char* name : {"乗合", "幼児専用"})
        if (!usesRinged.contains(QString::fromUtf8(name)))
            out.append({QStringLiteral("用途(%1)").arg(QString::fromUtf8(name)), notRinged});
    if (layout == 2 || layout == 7 || layout == 16) {
        QStringList shapesRinged;
        if (layout == 2 && use == 0)
            shapesRinged = {QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ")};
        else if (layout == 2 && use != 3)
            shapesRinged = {QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ"), QStringLiteral("ﾊﾞﾝ"), QStringLiteral("箱型"),
                            QStringLiteral("ﾀﾞﾝﾌﾟ")};
        else if (layout == 7 && (use == 0 || use == 1))
            shapesRinged = {QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ"),
                            QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ")};
        else if (layout == 16)
            shapesRinged = {QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ"),
                            QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ"), QStringLiteral("幌型")};
        // Layout 7's motorcycle book rings whatever shape it has, and writes none.
        const bool ringsAny = layout == 7 && use == 3;
        for (const char* name : {"箱型", "ｽﾃｰｼｮﾝﾜｺﾞﾝ", "ﾊﾞﾝ", "ｷｬﾌﾞｵｰﾊﾞ", "ﾀﾞﾝﾌﾟ", "幌型"})
            if (!ringsAny && !shapesRinged.contains(QString::fromUtf8(name)))
                out.append({QStringLiteral("車体形状(%1)").arg(QString::fromUtf8(name)), notRinged});
        if (ringsAny)
            addAll(
                out,
                {QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"), QStringLiteral("車体形状2_2")},
                notRinged);
        // Layout 2's motorcycle book prints its shape only as lines, without the circles chosen.
        if (layout == 2 && use == 3)
            out.append({QStringLiteral("車体形状"), notRinged});
    }
    // Layout 14 prints one tread per axle, the smallest of its tyres inner and outer, at the axle's left
    // wheel: the inner and outer items of a twin axle stay empty.
    if (layout == 14)
        for (const char* axle : {"前前", "前後", "後前", "後後"})
            for (const char* side : {"左", "右"})
                for (const char* tyre : {"内", "外"})
                    out.append(
                        {QStringLiteral("ﾀｲﾔ(%1%2)%3")
                             .arg(QString::fromUtf8(axle), QString::fromUtf8(side), QString::fromUtf8(tyre)),
                         QStringLiteral("layout 14 prints a twin axle's smallest tread at the axle's "
                                        "item, not its tyres inner and outer")});
    // The customer's name and address of the general vehicle section (layouts 1, 5 and 12 have sections
    // of their own) split over the lines their length fills: the lines past the longest name or address
    // their boxes take (or a first line cut off by three blanks and 46 after it) stay empty.
    const bool general = layout != 1 && layout != 5 && layout != 12;
    // What the boxes of the name and the address take, from the table of printed items; a longer value an
    // older database holds is fitted to the last line (set smaller, then cut) and named by the print.
    const int nameChars = print::Box_Limit(print::Box::CustomerName).chars,
              addressChars = print::Box_Limit(print::Box::CustomerAddress).chars;
    constexpr int kAddressAfterBlanks = 46;
    if (general && UserName_LineLength(layout) >= nameChars)
        addAll(
            out, {QStringLiteral("使用者氏名1"), QStringLiteral("使用者氏名2")},
            QStringLiteral("the user's name takes %1 characters at most, one line of this layout: it never "
                           "splits over two")
                .arg(nameChars));
    const int addressLine = RequesterAddress_LineLength(layout);
    for (int n = 2; n <= 4 && general; ++n)
        if ((n - 1) * addressLine >= addressChars && (n - 2) * addressLine >= kAddressAfterBlanks)
            out.append({QStringLiteral("依頼者住所%1").arg(n),
                        QStringLiteral("the requester's address of %1 characters at most fills %2 lines of "
                                       "this layout's %3")
                            .arg(addressChars)
                            .arg(n - 1)
                            .arg(addressLine)});
    // The book's parts column ends at its limit, where the note takes the line and the rest of the parts
    // go on the parts slip: the lines after it, and the note line's quantity, stay empty.
    const int limit = use >= 0 && use <= 4 ? PartsLineLimit_For(layout, version, 0, {})[size_t(use)] : 0;
    if (limit > 0 && !periodicSheet) {
        const QString reason = QStringLiteral("past the book's parts column of %1 lines: its last line takes "
                                              "the note and the parts after it "
                                              "go on the parts slip")
                                   .arg(limit);
        out.append({QStringLiteral("部品数量(%1)").arg(limit), reason});
        for (int n = limit + 1; n <= 50; ++n) {
            out.append({QStringLiteral("部品名(%1)").arg(n), reason});
            out.append({QStringLiteral("部品数量(%1)").arg(n), reason});
        }
    }
    // Layout 15's erase items keep the names of filled lines from printing (a filled line prints its
    // quantity, an empty one a run of = at its erase item): only the note on the column's last line
    // prints at a name item.
    if (layout == 15)
        for (int n = 1; n < (limit > 0 ? limit : 51); ++n)
            out.append({QStringLiteral("部品名(%1)").arg(n),
                        QStringLiteral("the layout's erase item takes the line: a filled line prints its "
                                       "quantity alone, an empty one is struck at the erase item")});
    return out;
}

} // namespace

QVector<print::LayoutUnfilledItem> BookLayout_UnfilledItems(int layout, int use, int version)
{
    return unfilledItems(layout, use, version, false);
}

QString BookLayout_UnprintedReason(int layout, int use, int version, const QString& item)
{
    for (const print::LayoutUnfilledItem& u : unfilledItems(layout, use, version, false))
        if (u.item == item)
            return u.reason;
    return {};
}

QVector<print::LayoutUnfilledItem> PeriodicLayout_UnfilledItems(int layout, int use, int version,
                                                                bool statutory)
{
    return unfilledItems(layout, use, version, statutory);
}

} // namespace lm::recordbook
