/*
 * Brings a record book's layout file up to date with the items and positions its edition, use and
 * version need. The additions are groups of ready-made lines, each paired with a check item that
 * is one of its own lines, and Layout_AddItems receives both. For the nationwide editions a table
 * of corrected positions is then applied to the file's lines. Kiroku_UpgradeLayout runs the
 * sequence of early groups, corrections, reload and late groups, and the same data can be queried
 * through upgradeGroups and upgradeCorrectedLine without touching a file.
 */
#include "print/kiroku_upgrade.h"

#include "platform/codepage/codepage.h"
#include "print/layout_file.h"
#include "settings/prtinit_settings.h"

namespace lm::print
{

namespace
{

// One layout line as literals. Size and coordinates stay text because they go into the file as
// written, so "71" and "126.60" each keep their own form.
struct Pos {
    const char16_t* name;
    const char* size;
    const char* x;
    const char* y;
};

// Turns the literals into padded layout lines, with the default name width of layoutLine.
QStringList linesOf(std::initializer_list<Pos> items)
{
    QStringList out;
    for (const Pos& p : items)
        out.append(layoutLine(QString::fromUtf16(p.name), QString::fromLatin1(p.size),
                              QString::fromLatin1(p.x), QString::fromLatin1(p.y)));
    return out;
}

// Fixed decimals keep binary rounding out of the file: 232.6 + 5.3 is written as "237.9".
// QString::number uses a decimal point whatever the locale, which matters because the comma
// separates the fields.
QString num(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

bool in(int k, std::initializer_list<int> set)
{
    for (int e : set)
        if (e == k)
            return true;
    return false;
}

// Group 10 of edition 2: the brake items in kN of the passenger, goods and business forms.
QStringList brakeUnitLines(int u)
{
    QStringList lines;
    // Every brake item has size 10 and one decimal; only name and position vary.
    auto item = [&lines](const QString& name, double x, double y) {
        lines.append(layoutLine(name, QStringLiteral("10"), num(x, 1), num(y, 1)));
    };
    // Closes the bracket opened by each name, so 前々軸制動力( with 右 becomes 前々軸制動力(右単位K). The check
    // item of this group, 制動力(手動%単位K), is formed the same way and must stay in step with it.
    const QString k = QStringLiteral("単位K)");
    if (u == 0 || u == 1) {
        // Goods use the passenger positions with 0.5 added to each Y, so the first row lies at
        // 237.5 instead of 237.0.
        const double d = u == 1 ? 0.5 : 0.0;
        const QString ff = QStringLiteral("前々軸制動力("), rr = QStringLiteral("後々軸制動力(");
        item(ff + QStringLiteral("右") + k, 51.0, 237.0 + d);
        item(ff + QStringLiteral("差") + k, 99.0, 237.0 + d);
        item(ff + QStringLiteral("左") + k, 51.0, 249.8 + d);
        item(ff + QStringLiteral("差%") + k, 99.0, 249.8 + d);
        item(rr + QStringLiteral("右") + k, 52.0, 262.5 + d);
        item(rr + QStringLiteral("差") + k, 99.0, 262.5 + d);
        item(rr + QStringLiteral("左") + k, 51.0, 275.0 + d);
        item(rr + QStringLiteral("軸重%") + k, 75.5, 275.0 + d);
        item(rr + QStringLiteral("差%") + k, 99.0, 275.0 + d);
        item(QStringLiteral("制動力(計") + k, 51.0, 281.8 + d);
        item(QStringLiteral("制動力(計%") + k, 99.0, 281.8 + d);
        item(QStringLiteral("制動力(手動") + k, 51.0, 288.0 + d);
        item(QStringLiteral("制動力(手動%") + k, 99.0, 288.0 + d);
        return lines;
    }
    const QString axles[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"), QStringLiteral("後前軸"),
                              QStringLiteral("後々軸")};
    // Two rows for each axle: the first takes the right force and the difference, the second the
    // left force and the difference in percent. The steps between axles are uneven, hence a table
    // and not a formula.
    static const double kY[4][2] = {{231.1, 237.3}, {243.9, 250.1}, {256.6, 262.8}, {269.1, 275.3}};
    for (int a = 0; a < 4; ++a) {
        const QString base = axles[a] + QStringLiteral("制動力(");
        item(base + QStringLiteral("右") + k, 51.0, kY[a][0]);
        item(base + QStringLiteral("差") + k, 99.0, kY[a][0]);
        item(base + QStringLiteral("左") + k, 51.0, kY[a][1]);
        item(base + QStringLiteral("差%") + k, 99.0, kY[a][1]);
        // Only the two rear axles have an axle-weight percentage. For 後前軸 (a = 2) it lies at X
        // 74.0 and Y 262.8, between the left force and the difference.
        if (a >= 2)
            item(base + QStringLiteral("軸重%") + k, 74.0, kY[a][1]);
    }
    item(QStringLiteral("制動力(計") + k, 51.0, 282.1);
    item(QStringLiteral("制動力(計%") + k, 99.0, 282.1);
    item(QStringLiteral("制動力(手動") + k, 51.0, 288.3);
    item(QStringLiteral("制動力(手動%") + k, 99.0, 288.3);
    return lines;
}

// Groups with the default lines of the nationwide forms (edition 0, edition 3 where it shares them,
// edition 8 where its form agrees) and of the groups that serve a single other edition (2, 8, 11);
// the remaining editions ship their own complete layouts.
QList<UpgradeGroup> earlyGroups(int k, int u, int v, bool userVariantA)
{
    // Returns the groups in a fixed order, each with its own condition on edition, use and
    // version. Editions 0 and 3 share most of them, and edition 8 joins where the wider flag is
    // tested. An edition that meets no condition gets an empty list, and the layout then stays
    // without additions.
    QList<UpgradeGroup> g;
    const bool national = k == 0 || k == 3;
    const bool nat8 = national || k == 8;
    // The check item has to be repeated among the lines by hand; nothing here compares the two, so
    // renaming an item means changing both places.
    auto add = [&g](const QString& check, const QStringList& lines) { g.append({check, lines}); };

    if (nat8) {
        QStringList lines = linesOf({{u"整備主任者", "10", "255.0", "191.5"},
                                     {u"検査員", "10", "226.0", "368.0"},
                                     {u"速度並走試験", "10", "27.0", "287.5"}});
        // The later editions print the second and third inspectors a line each under the first (the
        // first edition prints the first only).
        if (v >= 2)
            lines += linesOf({{u"検査員2", "10", "226.0", "372.4"}, {u"検査員3", "10", "226.0", "376.8"}});
        add(QStringLiteral("速度並走試験"), lines);
    }
    if (nat8) {
        QStringList lines;
        // Two columns of ten, 5.3 apart: item 10 lies at X 240.0 and Y 280.3, item 11 starts the
        // second column at X 278.5 and Y 232.6. Items 21 to 23 do not follow this pattern, as they
        // lie above the first row, and are listed separately.
        for (int i = 1; i <= 20; ++i)
            lines.append(layoutLine(QStringLiteral("新完検目視(%1)").arg(i), QStringLiteral("10"),
                                    i <= 10 ? QStringLiteral("240.0") : QStringLiteral("278.5"),
                                    num(232.6 + 5.3 * ((i - 1) % 10), 1)));
        lines += linesOf({{u"新完検目視(21)", "10", "240.0", "222.0"},
                          {u"新完検目視(22)", "10", "240.0", "227.3"},
                          {u"新完検目視(23)", "10", "278.5", "222.0"}});
        add(QStringLiteral("新完検目視(23)"), lines);
    }
    if (nat8)
        add(QStringLiteral("黒煙(文字)"), linesOf({{u"補助前照灯(文字)", "8", "173.0", "230.5"},
                                                   {u"警音器(文字)", "8", "195.0", "230.5"},
                                                   {u"定常走行騒音(文字)", "8", "195.0", "244.0"},
                                                   {u"排気騒音(文字)", "8", "195.0", "256.0"},
                                                   {u"黒煙(文字)", "8", "198.0", "294.0"}}));
    if (national)
        add(QStringLiteral("標章交付(無)"), linesOf({{u"保安基準適合証№", "10", "233.0", "382.8"},
                                                     {u"保安基準適合証№(限定)", "10", "233.0", "396.0"},
                                                     {u"標章交付(有)", "10", "268.8", "383.8"},
                                                     {u"標章交付(無)", "10", "274.8", "383.8"}}));
    if (nat8)
        add(QStringLiteral("保安基準適合証№(限定--)"),
            linesOf({{u"保安基準適合証№(限定--)", "10", "210.0", "396.0"}}));
    if (national)
        add(QStringLiteral("排気騒音ﾀｲﾄﾙ"), linesOf({{u"排気騒音ﾀｲﾄﾙ", "8", "178.0", "247.5"}}));
    // The only group that depends on the user variant; it adds four items to the nationwide forms.
    if (national && userVariantA)
        add(QStringLiteral("車検一式"), linesOf({{u"車庫名", "10", "138.0", "344.5"},
                                                 {u"管理番号", "10", "175.0", "340.0"},
                                                 {u"定期点検", "10", "155.0", "366.0"},
                                                 {u"車検一式", "10", "160.0", "370.0"}}));
    if (nat8) {
        QStringList lines;
        // Lines are 4 apart. 備考欄10 ends at Y 404.0, or at 408.0 on edition 3, which starts 4 lower
        // and 10 further left. The 15 request lines are the same for all three editions and end at
        // 399.0.
        for (int n = 1; n <= 10; ++n)
            lines.append(layoutLine(QStringLiteral("備考欄%1").arg(n), QStringLiteral("10"),
                                    k == 3 ? QStringLiteral("20.0") : QStringLiteral("30.0"),
                                    num((k == 3 ? 372.0 : 368.0) + 4 * (n - 1), 1)));
        for (int n = 1; n <= 15; ++n)
            lines.append(layoutLine(QStringLiteral("依頼欄%1").arg(n), QStringLiteral("10"),
                                    QStringLiteral("146.0"), num(343.0 + 4 * (n - 1), 1)));
        add(QStringLiteral("依頼欄15"), lines);
    }
    if (national)
        add(QStringLiteral("燃料(電気)"), linesOf({{u"指示針の振れ(斜線1)", "9", "152.1", "257.3"},
                                                   {u"指示針の振れ(斜線2)", "9", "176.5", "246.3"},
                                                   {u"燃料(CNG)", "10", "230.0", "331.0"},
                                                   {u"燃料(ﾒﾀﾉｰﾙ)", "10", "230.0", "331.0"},
                                                   {u"燃料(電気)", "10", "230.0", "331.0"}}));
    // The one group of edition 2. The range check on the use matters because brakeUnitLines treats
    // any use other than 0 and 1 as the business form.
    if (k == 2 && u >= 0 && u <= 2)
        add(QStringLiteral("制動力(手動%単位K)"), brakeUnitLines(u));
    if (nat8 && u >= 0 && u <= 2) {
        // On the goods form the advice lines start at X 153, on the passenger and business forms
        // at 224; the rows are the same.
        const char* x = u == 1 ? "153" : "224";
        add(QStringLiteral("アドバイス(3)項目名"), linesOf({{u"アドバイス(1)項目名", "9", x, "174.5"},
                                                            {u"アドバイス(2)項目名", "9", x, "178.8"},
                                                            {u"アドバイス(3)項目名", "9", x, "183.1"}}));
    }
    if (national && u == 4)
        add(QStringLiteral("アドバイス(1)項目名ﾄﾚｰﾗｰ"),
            linesOf({{u"アドバイス(1)項目名ﾄﾚｰﾗｰ", "7", "242.0", "154.0"}}));
    if (nat8) {
        // Not in ascending order: each even number lies above the odd one before it, 2 at 227.5
        // and 1 at 234.0. The list must keep the order of the item numbers.
        static const char* kY[9] = {"234.0", "227.5", "246.0", "240.0", "258.5",
                                    "252.5", "271.0", "264.5", "281.5"};
        QStringList lines;
        for (int n = 1; n <= 9; ++n)
            lines.append(layoutLine(QStringLiteral("ブレーキロック%1").arg(n), QStringLiteral("7"),
                                    QStringLiteral("20.5"), QString::fromLatin1(kY[n - 1])));
        add(QStringLiteral("ブレーキロック9"), lines);
    }
    if (national)
        add(QStringLiteral("ブレーキロック軸7"), linesOf({{u"ブレーキロック軸1", "7", "23.5", "227.75"},
                                                          {u"ブレーキロック軸3", "7", "23.5", "240.25"},
                                                          {u"ブレーキロック軸5", "7", "23.5", "252.50"},
                                                          {u"ブレーキロック軸7", "7", "23.5", "264.50"}}));
    // The model's second dimensions in two rows above the expiry's line: the correction below puts the
    // expiry (its caption, era and date, some 55 mm from its X) at 329.5 or 330, and a second row at 327.5
    // printed the second length into it.
    if (nat8)
        add(QStringLiteral("高さ2_2"), linesOf({{u"長さ2_1", "10", "116", "321.0"},
                                                {u"長さ2_2", "10", "116", "325.0"},
                                                {u"幅2_1", "10", "150", "321.0"},
                                                {u"幅2_2", "10", "150", "325.0"},
                                                {u"高さ2_1", "10", "183", "321.0"},
                                                {u"高さ2_2", "10", "183", "325.0"}}));
    if (nat8 && in(u, {1, 2, 4})) {
        QStringList lines;
        const QString axles[4] = {QStringLiteral("前前"), QStringLiteral("前後"), QStringLiteral("後前"),
                                  QStringLiteral("後後")};
        // Sixteen lines: four axles, two sides, inner and outer tyre. Axles are 4 apart and the
        // outer tyre 2 below the inner, so ﾀｲﾔ(後後右)外 lies at 194.0 + 12 + 2 = 208.0. It comes last
        // and is the group's check item.
        for (int a = 0; a < 4; ++a)
            for (const QString& side : {QStringLiteral("左"), QStringLiteral("右")})
                for (int io = 0; io < 2; ++io)
                    lines.append(layoutLine(QStringLiteral("ﾀｲﾔ(") + axles[a] + side + QLatin1Char(')') +
                                                (io == 0 ? QStringLiteral("内") : QStringLiteral("外")),
                                            QStringLiteral("6"),
                                            side == QStringLiteral("左") ? QStringLiteral("58.0")
                                                                         : QStringLiteral("77.0"),
                                            num(194.0 + 4 * a + 2 * io, 1)));
        add(QStringLiteral("ﾀｲﾔ(後後右)外"), lines);
    }
    // Edition 3 alone gets these, and only in versions 0 and 1.
    if (k == 3 && v < 2)
        add(QStringLiteral("リコール(非該当)"), linesOf({{u"NR装置(有)", "10", "41.0", "367.5"},
                                                         {u"NR装置(無)", "10", "48.5", "367.5"},
                                                         {u"リコール(対策済)", "10", "82.0", "367.5"},
                                                         {u"リコール(非該当)", "10", "94.5", "367.5"}}));
    if (nat8)
        add(QStringLiteral("ローラー湿潤"), linesOf({{u"ローラー湿潤", "8", "71", "274"}}));
    // The condition admits just trailers from version 2 on and the business form before it, so
    // testing the use is enough to pick between the two Y tables below.
    if (nat8 && ((u == 4 && v >= 2) || (u == 2 && v < 2))) {
        static const char* kY4[4] = {"226.5", "239.0", "255.0", "267.0"};
        static const char* kY2[4] = {"233.5", "246.0", "257.0", "269.0"};
        const QString axles[4] = {QStringLiteral("前々軸"), QStringLiteral("前後軸"),
                                  QStringLiteral("後前軸"), QStringLiteral("後々軸")};
        QStringList lines;
        for (int a = 0; a < 4; ++a)
            lines.append(layoutLine(axles[a] + QStringLiteral("ローラー湿潤"), QStringLiteral("8"),
                                    QStringLiteral("47.0"), QString::fromLatin1(u == 4 ? kY4[a] : kY2[a])));
        add(QStringLiteral("後々軸ローラー湿潤"), lines);
    }
    if (nat8)
        add(QStringLiteral("光軸(右－上下)(上)"), linesOf({{u"光軸(右－上下)(上)", "10", "101", "247.5"},
                                                           {u"光軸(左－上下)(上)", "10", "126.5", "247.5"}}));
    if (national && v >= 2)
        add(QStringLiteral("作業者"), linesOf({{u"作業者", "9", "120.0", "386"}}));
    if (national && u == 1 && v >= 2)
        add(QStringLiteral("燃料タンク容量2"), linesOf({{u"燃料タンク", "9", "256.5", "320.0"},
                                                        {u"燃料タンク個数単位", "9", "281.5", "320.0"},
                                                        {u"燃料タンク個数", "9", "279.5", "320.0"},
                                                        {u"燃料タンク単位1", "9", "267.5", "324.0"},
                                                        {u"燃料タンク容量1", "9", "266.5", "324.0"},
                                                        {u"燃料タンク単位2", "9", "281.5", "324.0"},
                                                        {u"燃料タンク容量2", "9", "280.5", "324.0"}}));
    // The last application date below the fuel's row: at 332 it lay across the fuel's own-name items at
    // 331, where the correction below leaves 燃料(CNG) on every book and all three on the trailer's (it
    // lifts 燃料(ﾒﾀﾉｰﾙ) and 燃料(電気) to 328 on the others).
    if (national)
        add(QStringLiteral("最終検査申請日"), linesOf({{u"最終検査申請日", "9", "215.0", "335.0"}}));
    if (k == 0)
        add(QStringLiteral("有効期間満了日(備考)"),
            linesOf({{u"有効期間満了日(備考)", "10", "26.5", "368.0"}}));
    // Two end points for each lamp's field: the second lies 24.0 to the right of the first and
    // 10.8 higher, as 126.5/282.6 and 150.5/271.8 for the left main lamp. Moving a field means
    // moving both.
    if (national)
        add(QStringLiteral("右副灯光度欄(斜線2)"),
            linesOf({{u"左主灯光度欄(斜線1)", "9", "126.5", "282.6"},
                     {u"右主灯光度欄(斜線1)", "9", "101.0", "282.6"},
                     {u"左副灯光度欄(斜線1)", "9", "126.8", "294.3"},
                     {u"右副灯光度欄(斜線1)", "9", "101.3", "294.3"},
                     {u"左主灯光度欄(斜線2)", "9", "150.5", "271.8"},
                     {u"右主灯光度欄(斜線2)", "9", "125.0", "271.8"},
                     {u"左副灯光度欄(斜線2)", "9", "150.8", "283.5"},
                     {u"右副灯光度欄(斜線2)", "9", "125.3", "283.5"}}));
    if (national && u == 2 && v >= 2)
        add(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2"), linesOf({{u"2ﾃﾞﾌ車(走行ﾃｽﾄ)", "10", "26", "279.0"},
                                                           {u"2ﾃﾞﾌ車(良)", "10", "85", "279.0"},
                                                           {u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1", "10", "52", "285.0"},
                                                           {u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2", "10", "52", "289.0"}}));
    if (national && u == 4 && v >= 2)
        add(QStringLiteral("定常走行騒音"), linesOf({{u"定常騒音(聴感)", "10", "182.2", "237.7"},
                                                     {u"定常騒音(ﾃｽﾀ)", "10", "192.0", "237.7"},
                                                     {u"定常走行騒音", "9", "191.0", "242.0"}}));
    if (national && u == 2 && v >= 2)
        add(QStringLiteral("車両総重量3(トラクター)"),
            linesOf({{u"乗車定員1(トラクター)", "10", "235.0", "311.5"},
                     {u"乗車定員2(トラクター)", "10", "249.5", "311.5"},
                     {u"乗車定員3(トラクター)", "10", "249.5", "307.5"},
                     {u"最大積載量1(トラクター)", "8", "268.5", "311.5"},
                     {u"最大積載量2(トラクター)", "8", "281.5", "311.5"},
                     {u"最大積載量3(トラクター)", "8", "281.5", "307.5"},
                     {u"車両重量1(トラクター)", "10", "28.0", "324.5"},
                     {u"車両重量2(トラクター)", "10", "28.0", "320.5"},
                     {u"車両総重量1(トラクター)", "8", "47.5", "324.5"},
                     {u"車両総重量2(トラクター)", "8", "61.5", "324.5"},
                     {u"車両総重量3(トラクター)", "8", "61.5", "320.5"}}));
    // Leaves out trailers and version 0. Version 1 has its own rows, 2.0 lower for the main lamps
    // and 2.5 lower for the others.
    if (nat8 && u != 4 && v >= 1) {
        const bool v1 = v == 1;
        add(QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（右副灯）"),
            linesOf({{u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（左主灯）", "8", "139.5", v1 ? "276.0" : "274.0"},
                     {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（右主灯）", "8", "114.0", v1 ? "276.0" : "274.0"},
                     {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（左副灯）", "8", "139.5", v1 ? "288.5" : "286.0"},
                     {u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（右副灯）", "8", "114.0", v1 ? "288.5" : "286.0"}}));
    }
    if (national) {
        // One set of lines for each text length from 3 to 7, named by length and line number.
        // Longer texts get smaller type and a smaller step so that they fit the same space: three
        // lines end at 285.0 + 2 x 3.00 = 291.00, seven at 284.0 + 6 x 1.65 = 293.90. Both tables
        // are indexed by length minus 3 and must grow with the loop.
        static const char* kSize[5] = {"8", "8", "7", "6", "5"};
        static const double kStep[5] = {3.00, 2.75, 2.25, 1.80, 1.65};
        QStringList lines;
        for (int n = 3; n <= 7; ++n)
            for (int m = 1; m <= n; ++m)
                lines.append(layoutLine(QStringLiteral("走行テスト%1-%2").arg(n).arg(m),
                                        QString::fromLatin1(kSize[n - 3]), QStringLiteral("26.0"),
                                        num((n == 3 ? 285.0 : 284.0) + kStep[n - 3] * (m - 1), 2)));
        add(QStringLiteral("走行テスト7-7"), lines);
    }
    if (national)
        add(QStringLiteral("整備主任者(ｺﾒ)"), linesOf({{u"整備主任者(ｺﾒ)", "5", "250", "189.5"}}));
    // Smoke and opacity values share their places, as 黒煙1回目 and オパシ1回目 do at 224/294.0. Only
    // version 1 of edition 8 gets this group.
    if (k == 8 && v == 1)
        add(QStringLiteral("オパシ単位備考欄2"), linesOf({{u"黒煙(タイトル)", "9", "187", "283.0"},
                                                          {u"黒煙(単位)", "9", "198.5", "288.0"},
                                                          {u"黒煙1回目", "10", "224", "294.0"},
                                                          {u"黒煙2回目", "10", "251", "294.0"},
                                                          {u"黒煙3回目", "10", "279", "294.0"},
                                                          {u"黒煙1回目単位", "10", "227.1", "288.0"},
                                                          {u"黒煙2回目単位", "10", "254.3", "288.0"},
                                                          {u"黒煙3回目単位", "10", "281.5", "288.0"},
                                                          {u"オパシ(タイトル)", "10", "181", "283.0"},
                                                          {u"オパシ(単位)", "12", "197.4", "293.0"},
                                                          {u"オパシ1回目", "10", "224", "294.0"},
                                                          {u"オパシ2回目", "10", "251", "294.0"},
                                                          {u"オパシ3回目", "10", "279", "294.0"},
                                                          {u"オパシ1回目単位", "13", "226.2", "293.0"},
                                                          {u"オパシ2回目単位", "13", "253.4", "293.0"},
                                                          {u"オパシ3回目単位", "13", "280.7", "293.0"},
                                                          {u"オパシ備考欄", "10", "129", "399.0"},
                                                          {u"オパシ単位備考欄1", "10", "131", "399.0"},
                                                          {u"オパシ単位備考欄2", "7", "135", "399.0"}}));
    if (u == 1 && v >= 2 && national)
        add(QStringLiteral("ブローバイ・ガス還元装置の配管の損傷(＝)"),
            linesOf({{u"メターリング・バルブの状態(＝)", "8", "20.00", "126.60"},
                     {u"ブローバイ・ガス還元装置の配管の損傷(＝)", "8", "20.00", "130.60"}}));
    if (national && v >= 1 && v <= 4) {
        const bool v1 = v == 1;
        // Separate positions for a text of one, two or three lines, so a short text lies around
        // the middle of the field. Version 1 has every row 3.00 lower.
        add(QStringLiteral("その他(任意文字)3行3"),
            linesOf({{u"その他(任意文字)1行", "8", "255.50", v1 ? "325.00" : "322.00"},
                     {u"その他(任意文字)2行1", "8", "255.50", v1 ? "324.00" : "321.00"},
                     {u"その他(任意文字)2行2", "8", "255.50", v1 ? "327.00" : "324.00"},
                     {u"その他(任意文字)3行1", "8", "255.50", v1 ? "322.25" : "319.25"},
                     {u"その他(任意文字)3行2", "8", "255.50", v1 ? "325.00" : "322.00"},
                     {u"その他(任意文字)3行3", "8", "255.50", v1 ? "327.75" : "324.75"}}));
    }
    if (national && v >= 1 && v <= 4)
        add(QStringLiteral("走行テスト斜線2"), linesOf({{u"走行テスト斜線1", "9", "25.50", "295.50"},
                                                        {u"走行テスト斜線2", "9", "95.50", "284.50"}}));
    // Adds a name and a mark for the entries from number 4 up to the use's last one.
    if (k == 11 && v >= 2 && v <= 4 && u >= 0 && u <= 2) {
        static const double kY0[3] = {58.48, 62.72, 66.96};
        static const double kY2[6] = {54.70, 57.80, 60.90, 64.00, 67.10, 70.20};
        // The index n - 4 must stay inside the tables: passenger runs to 6 and uses all three
        // values of the first, goods stops at 4 and uses one, business runs to 9 and uses all six
        // of the second. A higher last number needs more values, or the loop reads past the end.
        const int last = u == 0 ? 6 : u == 1 ? 4 : 9;
        QStringList lines;
        for (int n = 4; n <= last; ++n) {
            const double y = u == 2 ? kY2[n - 4] : kY0[n - 4];
            lines.append(layoutLine(QStringLiteral("その他点検(%1)項目名").arg(n), QStringLiteral("9"),
                                    u == 0 ? QStringLiteral("217.50") : QStringLiteral("217.00"), num(y, 2)));
            lines.append(layoutLine(QStringLiteral("その他点検(%1)記号").arg(n), QStringLiteral("8"),
                                    u == 0 ? QStringLiteral("275.50") : QStringLiteral("274.00"), num(y, 2)));
        }
        // The check item follows the use, for example その他点検(9)記号 on the business form, because
        // that is the last line the loop has added.
        add(QStringLiteral("その他点検(%1)記号").arg(last), lines);
    }
    return g;
}

// Depends on the edition alone; only editions 0 and 3 have late groups.
QList<UpgradeGroup> lateGroups(int k)
{
    QList<UpgradeGroup> g;
    if (k == 0 || k == 3) {
        g.append({QStringLiteral("オパシ基準値"), linesOf({{u"オパシ基準値", "8", "205.00", "296.50"}})});
        g.append(
            {QStringLiteral("定常騒音(斜線2)"), linesOf({{u"定常騒音(斜線1)", "9", "177.00", "244.80"},
                                                         {u"定常騒音(斜線2)", "9", "201.00", "234.00"}})});
    }
    return g;
}

// The corrected line of an item of the nationwide forms, or empty when the item keeps its place.
QString correctedLine(const QString& name, int u, int v)
{
    // Holds no size, since a corrected line is always written with size 10.
    struct Fix {
        const char16_t* name;
        const char* x;
        const char* y;
    };
    static const Fix kPassengerGoods[] = {{u"燃料(ﾒﾀﾉｰﾙ)", "230.0", "328.0"},
                                          {u"燃料(電気)", "230.0", "328.0"},
                                          {u"有効期間満了日", "56.5", "329.5"}};
    // The three tractor seat rows repeat the positions that earlyGroups gives them, so freshly
    // added lines compare as equal and only lines with other values are rewritten.
    static const Fix kBusiness[] = {{u"燃料(ﾒﾀﾉｰﾙ)", "230.0", "328.5"},
                                    {u"燃料(電気)", "230.0", "328.5"},
                                    {u"受付(年)", "56.5", "337.5"},
                                    {u"受付(月)", "79.0", "337.5"},
                                    {u"受付(日)", "101.5", "337.5"},
                                    {u"依頼者氏名1", "36.0", "342.5"},
                                    {u"依頼者氏名2", "36.0", "346.5"},
                                    {u"依頼者住所1", "36.0", "352.0"},
                                    {u"依頼者住所2", "36.0", "356.0"},
                                    {u"初度登録(年)", "230.0", "341.5"},
                                    {u"初度登録(月)", "263.0", "341.5"},
                                    {u"有効期間満了日", "56.5", "330.0"},
                                    {u"乗車定員1(トラクター)", "235.0", "311.5"},
                                    {u"乗車定員2(トラクター)", "249.5", "311.5"},
                                    {u"乗車定員3(トラクター)", "249.5", "307.5"}};
    // Applies from version 2 on to any use, after the use's own table. It moves the three smoke
    // and the three opacity readings to the same row at 290.5.
    static const Fix kSmoke[] = {{u"黒煙1回目", "224", "290.5"}, {u"オパシ1回目", "224", "290.5"},
                                 {u"黒煙2回目", "251", "290.5"}, {u"オパシ2回目", "251", "290.5"},
                                 {u"黒煙3回目", "279", "290.5"}, {u"オパシ3回目", "279", "290.5"}};
    // Compares the whole name, so the entry 有効期間満了日 does not touch 有効期間満了日(備考).
    auto find = [&name](const Fix* begin, const Fix* end) -> const Fix* {
        for (const Fix* f = begin; f != end; ++f)
            if (name == QString::fromUtf16(f->name))
                return f;
        return nullptr;
    };
    const Fix* f = nullptr;
    if (u == 0 || u == 1)
        f = find(std::begin(kPassengerGoods), std::end(kPassengerGoods));
    else if (u == 2)
        f = find(std::begin(kBusiness), std::end(kBusiness));
    // The use's own table has priority, and uses 3 and 4 have none. On a passenger book of version
    // 3, 燃料(電気) gets 328.0 from the first table and 黒煙1回目 gets 290.5 from this one.
    if (!f && v >= 2)
        f = find(std::begin(kSmoke), std::end(kSmoke));
    if (!f)
        return {};
    return layoutLine(QString::fromUtf16(f->name), QStringLiteral("10"), QString::fromLatin1(f->x),
                      QString::fromLatin1(f->y));
}

// Whether a stored line's name, size, X and Y differ from the target's (numbers compared as numbers).
bool differs(const QString& stored, const QString& target)
{
    const QStringList a = stored.split(QLatin1Char(','));
    const QStringList b = target.split(QLatin1Char(','));
    for (int i = 0; i < 4; ++i) {
        // A missing field reads as empty. As a coordinate it fails to convert and counts as a
        // difference, so an incomplete line is replaced by the full one.
        const QString x = a.value(i).trimmed(), y = b.value(i).trimmed();
        // Numbers are compared by value, so "224" and "  224.0" are equal and a file is not
        // rewritten for its formatting. Fields after Y are not compared.
        if (i >= 2) {
            bool okX = false, okY = false;
            const double nx = x.toDouble(&okX), ny = y.toDouble(&okY);
            if (!okX || !okY || nx != ny)
                return true;
        } else if (x != y) {
            return true;
        }
    }
    return false;
}

} // namespace

QString layoutLine(const QString& name, const QString& size, const QString& x, const QString& y, int pad)
{
    // The padding counts CP932 bytes, not characters, because a full-width character takes two:
    // 燃料(CNG) has 7 characters but 9 bytes. A name longer than `pad` is kept whole and gets no
    // spaces. X and Y are right-aligned to 7 characters, and longer ones are not cut.
    const int bytes = int(cp932::encode(name).size());
    return name + QString(qMax(0, pad - bytes), u' ') + QLatin1Char(',') + size + QLatin1Char(',') +
           x.rightJustified(7) + QLatin1Char(',') + y.rightJustified(7);
}

// Opens the correction table to other code. The edition is not checked here, so a caller must
// apply it to editions 0 and 3 only, as Kiroku_UpgradeLayout does.
QString upgradeCorrectedLine(const QString& name, int bookUse, int version)
{
    return correctedLine(name, bookUse, version);
}

QList<UpgradeGroup> upgradeGroups(int edition, int bookUse, int version, bool userVariantA, bool late)
{
    return late ? lateGroups(edition) : earlyGroups(edition, bookUse, version, userVariantA);
}

// Works on the file named by `layoutName`, with edition and version from the settings, so the name
// has to belong to that same edition and version. The early groups go first so that the
// corrections also reach the lines just added: 燃料(電気) is added at 331.0 and then moved to 328.0 on
// a passenger book.
void Kiroku_UpgradeLayout(const QString& layoutName, int bookUse)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const int k = p.KirokuboKind(), v = p.KirokuboVersion();
    for (const UpgradeGroup& g : upgradeGroups(k, bookUse, v, p.UserVariantA, false))
        Layout_AddItems(layoutName, g.checkItem, g.lines);
    // The corrected lines are written (on the file as it is now, under its lock) before the last groups,
    // which add to the file as it then is.
    if (k == 0 || k == 3) {
        Layout_Rewrite(layoutName, [&](QStringList& lines) {
            bool changed = false;
            for (QString& line : lines) {
                // Stored names are padded with spaces, which must be trimmed before the lookup or
                // nothing would match.
                const QString target =
                    correctedLine(line.section(QLatin1Char(','), 0, 0).trimmed(), bookUse, v);
                if (!target.isEmpty() && differs(line + QLatin1Char(','), target)) {
                    // The whole line is replaced, so anything after its Y field goes too.
                    line = target;
                    changed = true;
                }
            }
            // Tells Layout_Rewrite whether a line was changed; on a file already corrected no line
            // differs and the answer is false.
            return changed;
        });
    }
    // The layout loaded by the caller dates from before the additions and corrections, so it is
    // loaded again from the file.
    Layout_Load(layoutName, true);
    for (const UpgradeGroup& g : upgradeGroups(k, bookUse, v, p.UserVariantA, true))
        Layout_AddItems(layoutName, g.checkItem, g.lines);
}

} // namespace lm::print
