#include "print/certificate_layouts.h"

#include "print/kiroku_upgrade.h"

namespace lm::print
{

namespace
{

// Collects layout lines: the name padded, the size, X and Y, and the width of a line item when given.
class CertificateLines
{
public:
    void add(const QString& name, double size, double x, double y, double width = 0)
    {
        QString line = layoutLine(name, QString::number(size), QString::number(x, 'f', 2),
                                  QString::number(y, 'f', 2), 28);
        if (width > 0)
            line += QLatin1Char(',') + QString::number(width, 'f', 1);
        lines_.append(line);
    }
    // A dated item: the era texts before the year, the three families of year, month and day at the same
    // places (only one of them prints).
    void dated(const QString& stem, double size, double eraX, double yearX, double monthX, double dayX,
               double y)
    {
        add(stem + QStringLiteral("(元号)(アルファベット)"), size, eraX, y);
        add(stem + QStringLiteral("(元号)(漢字)"), size, eraX, y);
        for (const QString& family :
             {QString(), QStringLiteral("(元号)(アルファベット)"), QStringLiteral("(元号)(漢字)")}) {
            add(stem + QStringLiteral("(年)") + family, size, yearX, y);
            add(stem + QStringLiteral("(月)") + family, size, monthX, y);
            add(stem + QStringLiteral("(日)") + family, size, dayX, y);
        }
    }
    QStringList take() { return lines_; }

private:
    QStringList lines_;
};

// The widths of the certificate's line items: the user's lines and the contractor's lines.
constexpr double kUserWidth = 73.0;
constexpr double kContractorWidth = 25.0;
// Three lines 2.66 mm apart take a size whose ink is no higher than that, so that they do not meet.
constexpr double kThreeLines = 7;

void userLines(CertificateLines& l)
{
    l.add(QStringLiteral("使用者氏名1行"), 11, 43.00, 89.50, kUserWidth);
    l.add(QStringLiteral("使用者氏名2行1"), 11, 43.00, 88.00, kUserWidth);
    l.add(QStringLiteral("使用者氏名2行2"), 11, 43.00, 92.00, kUserWidth);
    l.add(QStringLiteral("使用者住所1行"), 11, 43.00, 98.00, kUserWidth);
    l.add(QStringLiteral("使用者住所2行1"), 11, 43.00, 96.50, kUserWidth);
    l.add(QStringLiteral("使用者住所2行2"), 11, 43.00, 100.50, kUserWidth);
    l.add(QStringLiteral("使用者住所2行1縮"), 8, 43.00, 97.10, kUserWidth);
    l.add(QStringLiteral("使用者住所2行2縮"), 8, 43.00, 100.10, kUserWidth);
    // Three lines of the address start below the ink of the name's second line and keep a pitch no
    // smaller than their own ink.
    l.add(QStringLiteral("使用者住所3行1"), kThreeLines, 43.00, 96.00, kUserWidth);
    l.add(QStringLiteral("使用者住所3行2"), kThreeLines, 43.00, 98.66, kUserWidth);
    // The third line has a width too, so that an address longer than three lines is cut there.
    l.add(QStringLiteral("使用者住所3行3"), kThreeLines, 43.00, 101.32, kUserWidth);
}

// Insurance row 1 to 3: certificate number, insurer and contractor, each on one or two lines, the
// contractor also shrunk or on three lines, and the circled "使" of a contractor who is the user.
void insuranceRow(CertificateLines& l, int row)
{
    const QString s = row == 1   ? QStringLiteral("(上)")
                      : row == 2 ? QStringLiteral("(中)")
                                 : QStringLiteral("(下)");
    const double dy = 8.5 * (row - 1);
    // Two lines 3.5 mm apart take a size whose em is no higher than that, so that they do not meet.
    const double twoLines = 10;
    for (const auto& [stem, x] :
         {std::pair{QStringLiteral("証書番号"), 126.0}, std::pair{QStringLiteral("保険会社"), 159.0}}) {
        l.add(stem + s + QStringLiteral("1行"), 11, x, 81.75 + dy);
        l.add(stem + s + QStringLiteral("2行1"), twoLines, x, 80.00 + dy);
        l.add(stem + s + QStringLiteral("2行2"), twoLines, x, 83.50 + dy);
    }
    const QString c = QStringLiteral("契約者名") + s;
    l.add(c + QStringLiteral("1行○"), 5, 188.00, 83.75 + dy);
    l.add(c + QStringLiteral("1行使"), 10, 186.00, 81.75 + dy);
    l.add(c + QStringLiteral("1行"), 11, 177.00, 81.75 + dy, kContractorWidth);
    l.add(c + QStringLiteral("2行1"), twoLines, 177.00, 80.00 + dy, kContractorWidth);
    l.add(c + QStringLiteral("2行2"), twoLines, 177.00, 83.50 + dy, kContractorWidth);
    l.add(c + QStringLiteral("2行1縮"), 8, 177.00, 80.85 + dy, kContractorWidth);
    l.add(c + QStringLiteral("2行2縮"), 8, 177.00, 83.85 + dy, kContractorWidth);
    l.add(c + QStringLiteral("3行1"), kThreeLines, 177.00, 79.14 + dy, kContractorWidth);
    l.add(c + QStringLiteral("3行2"), kThreeLines, 177.00, 81.80 + dy, kContractorWidth);
    l.add(c + QStringLiteral("3行3"), kThreeLines, 177.00, 84.46 + dy, kContractorWidth);
}

// Capacity, load and weight: the single value, the two-line pair and the tractor's three values. The
// capacity ends at its items; load and weight start at theirs (the tractor's values end at theirs).
void weights(CertificateLines& l)
{
    l.add(QStringLiteral("乗車定員"), 11, 62.0, 106.5);
    l.add(QStringLiteral("乗車定員文字"), 11, 62.0, 106.5);
    l.add(QStringLiteral("乗車定員1"), 9, 62.0, 105.2);
    l.add(QStringLiteral("乗車定員2"), 9, 62.0, 108.6);
    l.add(QStringLiteral("乗車定員1(トラクター)"), 7, 50, 107);
    l.add(QStringLiteral("乗車定員2(トラクター)"), 7, 60, 109);
    l.add(QStringLiteral("乗車定員3(トラクター)"), 7, 60, 105.5);
    l.add(QStringLiteral("最大積載量"), 11, 93.0, 106.5);
    l.add(QStringLiteral("最大積載量1"), 9, 93.0, 105.2);
    l.add(QStringLiteral("最大積載量2"), 9, 93.0, 108.6);
    l.add(QStringLiteral("最大積載量1(トラクター)"), 7, 98.5, 107);
    l.add(QStringLiteral("最大積載量2(トラクター)"), 7, 109.5, 109);
    l.add(QStringLiteral("最大積載量3(トラクター)"), 7, 109.5, 105.5);
    l.add(QStringLiteral("用途"), 11, 45.0, 115.0);
    l.add(QStringLiteral("車両総重量"), 11, 93.0, 115.0);
    l.add(QStringLiteral("車両総重量1"), 9, 93.0, 113.7);
    l.add(QStringLiteral("車両総重量2"), 9, 93.0, 117.1);
    l.add(QStringLiteral("車両総重量1(トラクター)"), 7, 98.5, 115.5);
    l.add(QStringLiteral("車両総重量2(トラクター)"), 7, 109.5, 117.5);
    l.add(QStringLiteral("車両総重量3(トラクター)"), 7, 109.5, 114);
}

// Start and end of the strike line of each field that does not apply.
void strikes(CertificateLines& l)
{
    struct Strike {
        const char16_t* field;
        double x1, y1, x2, y2;
    };
    static const Strike kStrikes[] = {
        {u"登録番号", 43.0, 78.0, 114.0, 71.0},     {u"使用者氏名", 43.0, 95.0, 114.0, 88.0},
        {u"使用者住所", 43.0, 103.5, 114.0, 96.5},  {u"乗車定員", 43.0, 112.0, 66.0, 105.0},
        {u"用途", 43.0, 120.5, 66.0, 113.5},        {u"最大積載量", 91.0, 112.0, 114.0, 105.0},
        {u"車両総重量", 91.0, 120.5, 114.0, 113.5}, {u"保険期間", 43.0, 129.0, 114.0, 122.0},
        {u"最終申請日", 159.5, 70.5, 200.5, 64.0},  {u"保険1行目", 126.5, 87.0, 200.5, 80.0},
        {u"契約者1行目", 177.5, 87.0, 200.5, 80.0}, {u"保険2行目", 126.5, 95.5, 200.5, 88.5},
        {u"契約者2行目", 177.5, 95.5, 200.5, 88.5}, {u"保険3行目", 126.5, 104.0, 200.5, 97.0},
        {u"走行距離", 159.5, 112.5, 200.5, 107.0},  {u"契約者3行目", 177.5, 104.0, 200.5, 107.0},
    };
    for (const Strike& s : kStrikes) {
        const QString f = QString::fromUtf16(s.field);
        l.add(QStringLiteral("斜線1(") + f + QLatin1Char(')'), 9, s.x1, s.y1);
        l.add(QStringLiteral("斜線2(") + f + QLatin1Char(')'), 9, s.x2, s.y2);
    }
}

} // namespace

QStringList certificateLayoutLines()
{
    CertificateLines l;
    // The title's 保/限 and the body's 保/限: circles (their size is the radius) and cancel runs.
    l.add(QStringLiteral("保○1"), 3, 41.0, 5.5);
    l.add(QStringLiteral("限○1"), 3, 41.0, 10.5);
    l.add(QStringLiteral("保取消線1"), 10, 45.0, 3.50);
    l.add(QStringLiteral("限取消線1"), 10, 45.0, 8.50);
    l.add(QStringLiteral("保○2"), 3, 24.5, 51.0);
    l.add(QStringLiteral("限○2"), 3, 24.5, 56.0);
    l.add(QStringLiteral("保取消線2"), 10, 28.0, 49.00);
    l.add(QStringLiteral("限取消線2"), 10, 28.0, 54.00);
    l.add(QStringLiteral("交付番号"), 11, 176.0, 4.0);
    l.dated(QStringLiteral("交付日"), 10, 150.0, 162.0, 174.0, 186.0, 10.0);
    l.add(QStringLiteral("中予構○"), 3.5, 30.0, 20.0);
    l.add(QStringLiteral("中予構"), 14, 27.5, 17.5);
    l.add(QStringLiteral("指定番号"), 10, 178.0, 20.0);
    for (int n = 1; n <= 5; ++n)
        l.add(QStringLiteral("事業者名%1").arg(n), 10, 43.0, 14.0 + 4.5 * (n - 1));
    l.dated(QStringLiteral("検査日"), 10, 55.0, 67.0, 79.0, 91.0, 40.0);
    l.dated(QStringLiteral("最終検査申請日"), 10, 166.0, 178.0, 188.0, 198.0, 65.5);
    l.add(QStringLiteral("車両登録番号"), 11, 45.0, 72.5);
    l.add(QStringLiteral("車台番号"), 11, 45.0, 81.0);
    userLines(l);
    for (int row = 1; row <= 3; ++row)
        insuranceRow(l, row);
    weights(l);
    l.dated(QStringLiteral("保険期間(自)"), 8, 47.0, 53.8, 62.0, 69.5, 124.5);
    l.dated(QStringLiteral("保険期間(至)"), 8, 82.0, 88.8, 96.5, 104.5, 124.5);
    // Mileage: the value ends at its item, the unit circles beside it.
    l.add(QStringLiteral("走行距離(新様式)"), 11, 176, 107.5);
    l.add(QStringLiteral("走行距離00消去"), 11, 177.5, 107.5);
    l.add(QStringLiteral("走行距離単位(㎞)"), 16, 182.5, 107);
    l.add(QStringLiteral("走行距離単位(mile)"), 16, 192.5, 107);
    strikes(l);
    // The weight-meter certificate block and the target-vehicle box at the foot of the form.
    l.add(QStringLiteral("自重計枠1"), 9, 5.0, 130.5);
    l.add(QStringLiteral("自重計枠2"), 9, 120.0, 143.5);
    l.add(QStringLiteral("自重計枠3"), 9, 5.0, 135.5);
    l.add(QStringLiteral("自重計枠4"), 9, 120.0, 135.5);
    l.add(QStringLiteral("自重計枠5"), 9, 85.0, 135.5);
    l.add(QStringLiteral("自重計枠6"), 9, 85.0, 143.5);
    l.add(QStringLiteral("自重計適合証"), 10, 28.0, 131.5);
    l.add(QStringLiteral("自重計有効期限"), 10, 10.0, 138.5);
    l.add(QStringLiteral("検査員印1"), 10, 88.0, 139.5);
    l.add(QStringLiteral("検査員印2"), 10, 108.0, 139.5);
    l.add(QStringLiteral("対象自動車枠(左上)"), 9, 125.0, 130.5);
    l.add(QStringLiteral("対象自動車枠(右下)"), 9, 198.0, 143.5);
    l.add(QStringLiteral("対象自動車"), 10, 125.0, 135.0);
    // The sticker, on its own sheet: the large month and day of its expiry, its issue date and the plate.
    l.add(QStringLiteral("標章満了日(月)"), 60, 125.0, 18.0);
    l.add(QStringLiteral("標章満了日(日)"), 105, 175.0, 16.0);
    l.dated(QStringLiteral("標章交付日"), 12, 100.0, 112.0, 124.0, 136.0, 58.0);
    l.add(QStringLiteral("標章車両登録番号3"), 12, 140.0, 58.0);
    return l.take();
}

QStringList eCertificateLayoutLines()
{
    CertificateLines l;
    // The sticker at the foot of the page, drawn once.
    l.add(QStringLiteral("標章交付(元号)(アルファベット)"), 10, 40, 265);
    l.add(QStringLiteral("標章交付(元号)(漢字)"), 10, 40, 265);
    for (const QString& family :
         {QString(), QStringLiteral("(元号)(アルファベット)"), QStringLiteral("(元号)(漢字)")}) {
        l.add(QStringLiteral("標章交付(年)") + family, 10, 55, 265);
        l.add(QStringLiteral("標章交付(月)") + family, 10, 70, 265);
        l.add(QStringLiteral("標章交付(日)") + family, 10, 85, 265);
    }
    l.add(QStringLiteral("標章有効期限(月)"), 20, 120, 262);
    l.add(QStringLiteral("標章有効期限(日)"), 20, 150, 262);
    l.add(QStringLiteral("標章車両登録番号"), 12, 20, 280);
    // The certificate part at the top, the copy part below it: the same places 126 mm lower.
    for (const auto& [p, oy] : {std::pair{QString(), 4.0}, std::pair{QStringLiteral("控-"), 130.0}}) {
        struct Rule {
            double x1, y1, x2, y2;
        };
        // (The rule at x 140 parts the load from the use; the insurance period below spans the row.)
        static const Rule kRules[kECertificateRuleLines] = {
            {10, 13, 200, 13},   {10, 57, 200, 57},    {10, 64, 200, 64},   {10, 78, 200, 78},
            {10, 84, 200, 84},   {10, 90, 200, 90},    {10, 96, 200, 96},   {10, 112, 200, 112},
            {10, 118, 200, 118}, {10, 13, 10, 118},    {200, 13, 200, 118}, {44, 57, 44, 96},
            {19, 64, 19, 78},    {105, 57, 105, 64},   {75, 78, 75, 96},    {140, 78, 140, 84},
            {105, 96, 105, 112}, {125, 112, 125, 118}, {10, 38, 200, 38},
        };
        for (int n = 0; n < kECertificateRuleLines; ++n) {
            const QString rule = p + QStringLiteral("適合証-線%1").arg(n, 2, 10, QLatin1Char('0'));
            l.add(rule + QStringLiteral("始点"), 6, kRules[n].x1, oy + kRules[n].y1);
            l.add(rule + QStringLiteral("終点"), 6, kRules[n].x2, oy + kRules[n].y2);
        }
        const QString label = p + QStringLiteral("項目名-");
        l.add(label + QStringLiteral("適合証(控)"), 12, 105, oy + 2);
        l.add(p + QStringLiteral("交付番号"), 9, 150, oy + 3);
        l.add(p + QStringLiteral("交付日"), 9, 198, oy + 8);
        for (int n = 1; n <= 5; ++n) {
            l.add(label + QStringLiteral("事業者名%1").arg(n), 8, 12, oy + 15 + 4.5 * (n - 1));
            l.add(p + QStringLiteral("事業者名%1").arg(n), 9, 45, oy + 15 + 4.5 * (n - 1));
        }
        l.add(label + QStringLiteral("事業者印"), 9, 190, oy + 24);
        l.add(label + QStringLiteral("保安基準適合証明"), 9, 12, oy + 39.5);
        l.add(label + QStringLiteral("検査日"), 9, 12, oy + 46.5);
        l.add(p + QStringLiteral("検査日"), 9, 45, oy + 46.5);
        l.add(label + QStringLiteral("検査員"), 9, 100, oy + 46.5);
        for (int n = 1; n <= 3; ++n)
            l.add(p + QStringLiteral("検査員%1").arg(n), 9, 135, oy + 42 + 4.5 * (n - 1));
        l.add(label + QStringLiteral("検査員印"), 9, 190, oy + 46.5);
        l.add(label + QStringLiteral("車両登録番号1"), 7, 27, oy + 58);
        l.add(label + QStringLiteral("車両登録番号2"), 7, 27, oy + 60.8);
        l.add(p + QStringLiteral("車両登録番号"), 9, 46, oy + 59);
        l.add(label + QStringLiteral("車台番号"), 8, 122, oy + 59);
        l.add(p + QStringLiteral("車台番号"), 9, 142, oy + 59);
        for (int n = 1; n <= 3; ++n)
            l.add(label + QStringLiteral("使用者%1").arg(n), 8, 14.5, oy + 65.5 + 4 * (n - 1));
        l.add(label + QStringLiteral("氏名"), 7, 31.5, oy + 66);
        l.add(label + QStringLiteral("住所"), 7, 31.5, oy + 72.5);
        l.add(p + QStringLiteral("使用者氏名30文字以下"), 8, 46, oy + 65.5);
        l.add(p + QStringLiteral("使用者氏名31文字以上1行目"), 7, 46, oy + 64.5);
        l.add(p + QStringLiteral("使用者氏名31文字以上2行目"), 7, 46, oy + 67.5);
        l.add(p + QStringLiteral("使用者住所30文字以下"), 8, 46, oy + 72);
        l.add(p + QStringLiteral("使用者住所60文字以下1行目"), 7, 46, oy + 71);
        l.add(p + QStringLiteral("使用者住所60文字以下2行目"), 7, 46, oy + 74.3);
        for (int n = 1; n <= 3; ++n) {
            l.add(p + QStringLiteral("使用者住所90文字以下%1行目").arg(n), 6, 46, oy + 70.8 + 2.3 * (n - 1));
            l.add(p + QStringLiteral("使用者住所91文字以上%1行目").arg(n), 5.5, 46,
                  oy + 70.8 + 2.2 * (n - 1));
        }
        l.add(label + QStringLiteral("定員"), 8, 27, oy + 79.5);
        l.add(p + QStringLiteral("定員"), 9, 72, oy + 79.5);
        l.add(label + QStringLiteral("積載量"), 8, 90, oy + 79.5);
        l.add(p + QStringLiteral("積載量"), 9, 138, oy + 79.5);
        l.add(label + QStringLiteral("用途"), 8, 155, oy + 79.5);
        l.add(p + QStringLiteral("用途"), 9, 171, oy + 79.5);
        l.add(label + QStringLiteral("総重量"), 8, 27, oy + 85.5);
        l.add(p + QStringLiteral("総重量"), 9, 72, oy + 85.5);
        l.add(label + QStringLiteral("保険期間"), 8, 90, oy + 85.5);
        l.add(p + QStringLiteral("保険期間"), 8, 152, oy + 85.5);
        l.add(label + QStringLiteral("指定番号"), 8, 27, oy + 91.5);
        l.add(p + QStringLiteral("指定番号"), 9, 60, oy + 91.5);
        l.add(label + QStringLiteral("最終検査申請日"), 8, 107, oy + 91.5);
        l.add(p + QStringLiteral("最終検査申請日"), 9, 196, oy + 91.5);
        l.add(label + QStringLiteral("証明書番号"), 8, 57, oy + 97);
        l.add(label + QStringLiteral("保険会社"), 8, 152, oy + 97);
        for (int row = 1; row <= 3; ++row) {
            const QString s = row == 1   ? QStringLiteral("(上)")
                              : row == 2 ? QStringLiteral("(中)")
                                         : QStringLiteral("(下)");
            l.add(p + QStringLiteral("証書番号") + s, 8, 14, oy + 101 + 3.5 * (row - 1));
            l.add(p + QStringLiteral("保険会社") + s, 8, 108, oy + 101 + 3.5 * (row - 1));
        }
        l.add(label + QStringLiteral("走行距離計"), 8, 40, oy + 113.5);
        l.add(p + QStringLiteral("走行距離"), 9, 90, oy + 113.5);
        l.add(label + QStringLiteral("自重計適合証"), 8, 155, oy + 113.5);
        l.add(p + QStringLiteral("自重計適合証"), 9, 190, oy + 113.5);
        l.add(label + QStringLiteral("注意1"), 7, 12, oy + 119.5);
        l.add(label + QStringLiteral("注意2"), 7, 12, oy + 122.5);
    }
    return l.take();
}

} // namespace lm::print
