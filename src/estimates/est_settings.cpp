/*
 * Moves the estimate settings between the ini file and the settings page, and prints the contents
 * of the estimate masters. EstSettings_FromIni fills the entry for the page, and EstSettings_Keys
 * turns an entry into the keys to write. Both the baseline taken when the page is filled and the
 * later save go through EstSettings_Keys, so the two can be compared value by value. For the
 * printout, EstSetList_Read collects the rows of all masters with the page count, and
 * EstSet_PrintPage draws one page of fixed sections, each showing its own slice of rows.
 */
#include "estimates/est_settings.h"

#include "settings/registration.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/mitsumori_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "store/estimate_tables.h"

namespace lm::estimates
{

namespace sk = settings::sysinit;

namespace
{

const QString kSettingsTitle = QStringLiteral("概算見積");

} // namespace

QString EstSettings_File()
{
    return settings::paths().DataDir + u'/' + sk::kFileName;
}

EstSettingsEntry EstSettings_FromIni()
{
    const settings::MitsumoriSettings& m = settings::mitsumoriIni();
    EstSettingsEntry e;
    // Anything but 0 counts as 1, here and again in EstSettings_Keys, so a stray value in the file
    // is not carried on.
    e.taxSel = m.TaxDisplay == 0 ? 0 : 1;
    e.taxRate = int(m.TaxRate);
    e.currentNo =
        vb::WholeIn(m.EstimateNo, 0, 9999999999).value_or(0); // a number the setting cannot mean is 0
    e.digits = m.EstimateDigits;
    e.noLeadingZeros = m.EstimateFormat == 1;
    for (int i = 0; i < 4; ++i) {
        // A missing line and the marker text NotFound both become an empty line. Each of the four
        // still gets its line break, so later lines keep their position in the box.
        const QString line = m.CompanyLines.value(i);
        e.companyText += (line == QStringLiteral("NotFound") ? QString() : line) + QStringLiteral("\r\n");
    }
    return e;
}

QStringList EstSettings_CompanyLines(const QString& text)
{
    QStringList lines(5); // four lines; the last element is the routine's bound
    Text_SplitLines(lines, text);
    lines.removeLast();
    return lines;
}

// Changing how a value is spelled here changes the baseline and the save together. Spelling it
// differently in one of them would make an untouched setting look changed.
QList<ini::ProfileKey> EstSettings_Keys(const EstSettingsEntry& e)
{
    QList<ini::ProfileKey> keys{
        {sk::kEstimate, sk::kTaxDisplay, QString::number(e.taxSel == 0 ? 0 : 1)},
        {sk::kEstimate, sk::kTaxRate, QString::number(e.taxRate)},
        {sk::kEstimate, sk::kEstimateNo, QString::number(e.currentNo)},
        {sk::kEstimate, sk::kEstimateDigits, QString::number(e.digits)},
        {sk::kEstimate, sk::kEstimateFormat, e.noLeadingZeros ? QStringLiteral("1") : QStringLiteral("0")}};
    const QStringList lines = EstSettings_CompanyLines(e.companyText);
    // The line number stands before the key name, so the four lines get keys starting with 0 to 3.
    // The default covers a line missing from the split; the loop below covers one that is there
    // but null.
    for (int i = 0; i < 4; ++i)
        keys.push_back({sk::kEstimate, QString::number(i) + sk::kEstimateCompany,
                        lines.value(i, QStringLiteral("")), QStringLiteral("印字会社名")});
    // An empty line is written as an empty value, not as a deletion.
    for (ini::ProfileKey& k : keys)
        if (k.value.isNull())
            k.value = QStringLiteral("");
    return keys;
}

bool EstSettings_Save(const EstSettingsEntry& e, ini::Baseline* opened)
{
    // The upper limit follows from the number of digits in the same entry, so lowering the digits
    // can make an unchanged number too large. The 0 that EstSettings_FromIni gives for an unusable
    // number is refused as well.
    const int32_t largest = EstimateNo_Limit(EstimateNo_Digits(e.digits));
    if (e.currentNo < 1 || e.currentNo > largest) {
        Msg_Exclamation(QStringLiteral("現在の見積書No.は%1以下で設定してください。").arg(largest),
                        kSettingsTitle, 0);
        return false;
    }
    // Only what the screen changed: the estimate number other workstations advanced meanwhile stays.
    const ini::WriteReport r =
        ini::WriteFiles({ini::FileWrite{EstSettings_File(), EstSettings_Keys(e), opened}});
    if (r.status == ini::WriteStatus::Failed) {
        Msg_Critical(sk::kFileName + QStringLiteral("に設定値を書き込めませんでした。") +
                         QStringLiteral("\r\n") + QStringLiteral("設定値は登録されていません。"),
                     kSettingsTitle, 0);
        return false;
    }
    // Leaves before the baseline is settled and the settings are read again, and without the
    // success message.
    if (!settings::Registration_Told(r, kSettingsTitle, {opened}))
        return false;
    // The baseline is optional; a caller that passes null has nothing to settle.
    if (opened)
        opened->settle(r);
    // Brings the settings in memory in line with the file, as EstSettings_FromIni fills the page
    // from them and not from the file.
    settings::MitsumoriIni_Read();
    Msg_Info(QStringLiteral("設定値を登録しました。"), kSettingsTitle, 0);
    return true;
}

// ---- the settings list

int EstSetList_PageCount(const std::array<int, kMasterKinds>& counts)
{
    // The longest master decides the number of pages: exactly kSetListRows rows fit on one page,
    // one more makes two. With all masters empty there is still one page, showing the frames.
    const int largest = *std::max_element(counts.begin(), counts.end());
    return std::max(1, (largest + kSetListRows - 1) / kSetListRows);
}

EstSetList EstSetList_Read()
{
    EstSetList list;
    std::array<int, kMasterKinds> counts{};
    for (int k = 0; k < kMasterKinds; ++k) {
        // A database error is not caught here; it passes to the caller, and EstSetFlow_Preview
        // handles it. The index in rows is the master kind.
        list.rows[size_t(k)] = EstMaster_Rows(k);
        counts[size_t(k)] = int(list.rows[size_t(k)].size());
    }
    list.pageCount = EstSetList_PageCount(counts);
    return list;
}

QVector<EstMasterRow> EstSetList_PageRows(const EstSetList& list, int kind, int page)
{
    const QVector<EstMasterRow>& all = list.rows[size_t(kind)];
    // Page 2 starts at index kSetListRows. A page past the end of a shorter master, or a page
    // below 1, gives no rows, and the last slice may be shorter.
    const qsizetype first = qsizetype(page - 1) * kSetListRows;
    if (first < 0 || first >= all.size())
        return {};
    return all.mid(first, kSetListRows);
}

namespace
{

// A section of the page: its frame in black, its title in the default colour.
struct Section {
    // The table below fills these fields by position, so their order must not change without it.
    const char16_t* title;
    float titleX, titleY;
    float x1, y1, x2, y2;
    std::vector<float> rules; // column rules
    float headingY;           // the rule under the headings
    bool flagColumn;
    std::vector<std::pair<float, const char16_t*>> headings;
    // Rows follow 4.0 apart, which leaves room for 18 of them above the bottom of the frame:
    // (106.5 - 34.5) / 4. The other sections have the same height, so more rows per page would run
    // out of the frames.
    float firstRow;
};

const std::array<Section, kMasterKinds>& sections()
{
    // The position in the array is the master kind, so the order has to match the Kind values. The
    // x positions of the row texts are not taken from here but stand in row(), so moving a section
    // means changing both.
    static const std::array<Section, kMasterKinds> kSections{{
        {u"■ 基本料金",
         8,
         20,
         7,
         25,
         102,
         106.5f,
         {12, 82},
         34,
         true,
         {{38, u"項 目 名"}, {88, u"金 額"}},
         34.5f},
        {u"■ 諸費用",
         105,
         20,
         104,
         25,
         199,
         106.5f,
         {109, 179},
         34,
         true,
         {{135, u"項 目 名"}, {185, u"金 額"}},
         34.5f},
        {u"■ その他整備料金",
         8,
         109,
         7,
         114,
         136,
         195.5f,
         {12, 82, 102, 116},
         123,
         true,
         {{38, u"項 目 名"}, {86, u"技術料"}, {104.5f, u"数 量"}, {121.5f, u"単 価"}},
         123.5f},
        {u"■ 値引き",
         8,
         198,
         7,
         203,
         102,
         284.5f,
         {82},
         212,
         false,
         {{36, u"項 目 名"}, {87.5f, u"金 額"}},
         212.5f},
        {u"■ 担当者", 105, 198, 104, 203, 154, 284.5f, {}, 212, false, {{122, u"氏　名"}}, 212.5f},
    }};
    return kSections;
}

// Clear of the rule that ends a column.
constexpr float kRuleClearance = 0.5f;

QString money(const QVariant& v)
{
    return v.isNull() ? QString() : vb::Format(v.toDouble(), QStringLiteral("###,###"));
}

// A name from `x` up to the rule at `rule`: a name wider than its column is set smaller to fit it, then
// cut, the cut named as the item's.
void itemName(float x, float y, const QVariant& v, float rule)
{
    // For a name from 13 to the rule at 82 the width is 82 - 13 - 0.5 = 68.5.
    print::Print_TextFitted(11, x, y, v.toString(), rule - x - kRuleClearance, false, 0,
                            QStringLiteral("項目名"));
}

void frame(const Section& s)
{
    print::Print_Box(s.x1, s.y1, s.x2, s.y2, false);
    print::Print_Line(s.x1, s.headingY, s.x2, s.headingY, false);
    for (float x : s.rules)
        print::Print_Line(x, s.y1, x, s.y2, false);
    // The last argument is the height left for the vertical heading: in the first section 34 - 25
    // - 0.5 - 0.5 = 8.
    if (s.flagColumn)
        print::Print_TextVertical(8, s.x1 + 1, s.y1 + 0.5f, QStringLiteral("非課税"), false,
                                  s.headingY - s.y1 - 0.5f - kRuleClearance);
    for (const auto& [x, text] : s.headings)
        print::Print_TextAt(11, x, s.y1 + 2.5f, QString::fromUtf16(text), false, 0);
}

void row(int kind, const EstMasterRow& r, float y)
{
    const auto& c = r.cells;
    // An empty flag cell counts as not flagged.
    const bool flagged = !c[0].isNull() && c[0].toInt() != 0;
    switch (kind) {
    case KindBasic:
    case KindExpense: {
        // The expense section has the layout of the basic one moved 97 to the right: its rules at
        // 12 and 82 become 109 and 179.
        const float left = kind == KindBasic ? 0 : 97;
        if (flagged)
            print::Print_TextAt(11, 7.5f + left, y, QStringLiteral("レ"), false, 0);
        itemName(13 + left, y, c[1], 82 + left);
        print::Print_TextAt(11, 101 + left, y, money(c[2]), false, 1);
        break;
    }
    case KindOther:
        if (flagged)
            print::Print_TextAt(11, 7.5f, y, QStringLiteral("レ"), false, 0);
        itemName(13, y, c[1], 82);
        print::Print_TextAt(11, 101, y, money(c[2]), false, 1);
        // The format would print a zero quantity as 0.0, so zero is left blank like an empty cell.
        if (!c[3].isNull() && c[3].toDouble() != 0)
            print::Print_TextAt(11, 115, y, vb::Format(c[3].toDouble(), QStringLiteral("#0.0")), false, 1);
        print::Print_TextAt(11, 135, y, money(c[4]), false, 1);
        break;
    case KindDiscount:
        itemName(8, y, c[1], 82);
        print::Print_TextAt(11, 101, y, money(c[2]), false, 1);
        break;
    default:
        // This section has no column rules, so the name may run up to the right edge of the frame
        // at 154.
        itemName(105, y, c[1], 154);
        break;
    }
}

} // namespace

bool EstSet_PrintPage(const EstSetList& list, int page, const QDate& today)
{
    print::Print_SetColor(print::kBlack);
    print::Print_TextAt(16, 74, 8, QStringLiteral("概算見積各種設定内容"), false, 0);
    print::Print_TextAt(11, 12, 9.5f,
                        today.toString(QStringLiteral("yyyy年MM月dd日")) + QStringLiteral(" 現在"), false, 0);
    print::Print_TextAt(10, 182, 9.5f,
                        QStringLiteral("P  ") + vb::Format(double(page), QStringLiteral("##0")) +
                            QStringLiteral(" / ") + vb::Format(double(list.pageCount), QStringLiteral("##0")),
                        false, 0);
    // All frames are drawn while black is set; the reset below returns to the default colour for
    // titles and rows.
    for (const Section& s : sections())
        frame(s);
    print::Print_SetColor();
    for (int k = 0; k < kMasterKinds; ++k) {
        const Section& s = sections()[size_t(k)];
        print::Print_TextAt(12, s.titleX, s.titleY, QString::fromUtf16(s.title), false, 0);
        // A master with fewer pages than the longest one still shows its frame and title on the
        // later pages, just without rows.
        const QVector<EstMasterRow> rows = EstSetList_PageRows(list, k, page);
        for (int i = 0; i < rows.size(); ++i)
            row(k, rows[i], s.firstRow + 4.0f * float(i));
    }
    // Each page ends its own document, so the preview can draw page 1 alone and the print run can
    // call this page by page. The result is true from the last page on.
    print::Print_EndDoc();
    return page >= list.pageCount;
}

ini::Baseline EstSettings_Shown(const EstSettingsEntry& e)
{
    // Has to be taken from the entry as first shown, before the user edits it, or the edits would
    // not count as changes when saved.
    return ini::Baseline(EstSettings_File(), EstSettings_Keys(e));
}

} // namespace lm::estimates
