/*
 * Drives the premium tally screen through one snapshot that the functions change in place: opening
 * fills the insurer list and period, a search rebuilds the tally, and Page_Show copies one page of
 * it into the displayed fields. The period and insurer rules return whether the conditions now
 * call for an automatic search, and leave the search itself to the caller. Page texts being edited
 * sit in the snapshot until Texts_Store puts them into the tally, which Page_Switch does before it
 * leaves a page.
 */
#include "forms/insurance/hoklist_screen.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/dealer_tables.h"
#include "store/estimate_delete.h"
#include "store/job_db.h"

namespace lm::forms
{

namespace
{

// The search's source name in its failure message.
const QString kSearchSource = QStringLiteral("リンク用データベース");

// Both F保険 tables side by side for one read: the link is made for the read and dropped after it, so the
// screen holds no database (nor an entry in its lock file) while it waits. nullptr after its message.
std::shared_ptr<dao::Database> tallyLink()
{
    return LinkDb_Create(QStringLiteral("インデックス"), QStringLiteral("各種データ"));
}

} // namespace

HokListSettings HokListSettings_Load()
{
    HokListSettings set;
    set.printedOnly = settings::prtIni().cond4.I[settings::prtinit::c4::kTallyPrintedOnly] == 1;
    set.fee = settings::sysIni().JibaiFee;
    set.transferFee = settings::sysIni().JibaiTransferFee;
    return set;
}

std::optional<ScreenOutcome<>> HokList_Open(HokListSnap& s, const HokListSettings& set, const QDate& today)
{
    const std::shared_ptr<dao::Database> link = tallyLink();
    if (!link)
        return ScreenOutcome<>::close();
    const bool opened =
        DbError_Catch(kTallyTitle, [&] { s.insurers = TallyInsurers_Read(*link, set.printedOnly); });
    if (!opened)
        return ScreenOutcome<>::close();
    s.countedCaption =
        set.printedOnly ? QStringLiteral("印字した分だけです") : QStringLiteral("印字または登録した分です");
    s.insurer = -1;
    s.insurerText.clear();
    // A fee that is not a whole number starts as its rounded leading number.
    s.tally.summary.TransferFee = vb::CLng(vb::Val(set.transferFee));
    // Both ends count, so six days back gives seven days: opened on the 10th, the period runs from
    // the 4th to the 10th.
    s.from = today.addDays(-6);
    s.to = today;
    s.remit = today;
    Page_Show(s, 0);
    return std::nullopt;
}

ScreenOutcome<> Tally_Search(HokListSnap& s, const HokListSettings& set)
{
    TallyFilter f;
    f.from = s.from;
    f.to = s.to;
    f.printedOnly = set.printedOnly;
    if (const TallyInsurer* i = s.chosenInsurer())
        f.insurer = i->name;
    TallySource rows;
    const std::shared_ptr<dao::Database> link = tallyLink();
    // The rows are read into a local first, so a failed link or read leaves the tally in the
    // snapshot untouched. A missing link ends the condition before the read would dereference it.
    if (!link || !DbError_Catch(kTallyTitle, [&] { rows = TallySource_Read(*link, f, kSearchSource); }))
        return ScreenOutcome<>::close();
    Tally_Build(s.tally, rows, set.fee);
    s.printEnabled = s.tally.RowCount > 0;
    Page_Show(s, s.tally.page);
    return ScreenOutcome<>::stay();
}

void Conditions_Clear(HokListSnap& s)
{
    s.from.reset();
    s.to.reset();
    s.insurer = -1;
    s.insurerText.clear();
    s.agencyText.clear();
    s.printEnabled = false;
}

bool Period_Check(const HokListSnap& s)
{
    return s.from && s.to && s.chosenInsurer() && s.autoSearch;
}

bool Period_Shift(HokListSnap& s, int index)
{
    // The position is the button's index, so index 2 moves the period back a week. Any other index
    // moves nothing but still gets the check, and an empty date stays empty, which makes that
    // check false.
    static const int days[] = {-1, 1, -7, 7};
    if (index >= 0 && index < 4) {
        if (s.from)
            s.from = s.from->addDays(days[index]);
        if (s.to)
            s.to = s.to->addDays(days[index]);
    }
    return Period_Check(s);
}

void Page_Show(HokListSnap& s, int page)
{
    const TallyData& t = s.tally;
    s.frameCaption = QStringLiteral("【 集計-%1/%2ﾍﾟｰｼﾞ 】").arg(page).arg(t.PageCount);
    // Page 1 starts at slot 0 and page 2 at kTallyPageLines. Page 0, used before a search, would
    // give a negative slot and is held at 0.
    s.gridTop = qMax(0, (page - 1) * kTallyPageLines);
    // Without rows every number reads zero and the texts are blank. The return also keeps the page
    // lookups below from running on an empty tally.
    if (t.RowCount < 1) {
        s.numbers.fill(0.0);
        s.totalsEnabled = false;
        s.texts.fill(QString());
        return;
    }
    const PageTotal total = page >= 1 && page <= t.PageTotals.size() ? t.PageTotals[page - 1] : PageTotal{};
    s.numbers[0] = total.lines;
    s.numbers[3] = total.subtotal;
    const TallySummary& m = t.summary;
    const std::array<std::pair<int, int32_t>, 7> totals{{{1, m.Count},
                                                         {2, m.SettledIn7Days},
                                                         {4, m.TotalPremium},
                                                         {5, m.AgentFee},
                                                         {6, m.NetPremium},
                                                         {7, m.TransferFee},
                                                         {8, m.Remittance}}};
    // The totals cover the whole tally and appear on the last page alone. On earlier pages these
    // fields are emptied rather than set to zero, while fields 0 and 3 keep the page's own
    // figures.
    s.totalsEnabled = page == t.PageCount;
    for (const auto& [field, value] : totals)
        s.numbers[size_t(field)] = s.totalsEnabled ? std::optional<double>(value) : std::nullopt;
    const QStringList texts =
        page >= 1 && page <= t.PageTexts.size() ? t.PageTexts[page - 1] : QStringList(kTallyPageTexts);
    for (int i = 0; i < kTallyPageTexts; ++i)
        s.texts[size_t(i)] = texts.value(i);
}

void Texts_Store(HokListSnap& s)
{
    TallyData& t = s.tally;
    // Before the first search there is no page to store into. The loop below writes by index, so
    // the page's list must already hold kTallyPageTexts entries.
    if (t.page < 1 || t.page > t.PageTexts.size())
        return;
    QStringList& texts = t.PageTexts[t.page - 1];
    for (int i = 0; i < kTallyPageTexts; ++i)
        texts[i] = s.texts[size_t(i)];
}

void Page_Switch(HokListSnap& s, int index)
{
    TallyData& t = s.tally;
    if (t.page == 0)
        return;
    // The texts must be stored before the page number changes, or they would land on the page
    // being opened. With three pages, next on page 3 gives 1 and previous on page 1 gives 3.
    Texts_Store(s);
    if (index == 0)
        t.page = t.page >= t.PageCount ? 1 : t.page + 1;
    else if (index == 1)
        t.page = t.page <= 1 ? t.PageCount : t.page - 1;
    Page_Show(s, t.page);
}

bool Insurer_Choose(HokListSnap& s, int index)
{
    // An index outside the list means no insurer. The agency lines are then cleared, but the text
    // typed in the combo stays for Insurer_Left to match.
    s.insurer = index >= 0 && index < s.insurers.size() ? index : -1;
    const TallyInsurer* chosen = s.chosenInsurer();
    if (!chosen) {
        s.agencyText.clear();
        return false;
    }
    s.insurerText = chosen->name;
    // The insurer used last leads every insurer list; losing that order is no reason to stop.
    Insurer_Lead(chosen->name);
    s.agencyText = chosen->agency.join(QStringLiteral("\r\n"));
    return Period_Check(s);
}

bool Insurer_Left(HokListSnap& s)
{
    if (s.insurer >= 0 || s.insurerText.isEmpty())
        return false;
    for (int i = 0; i < s.insurers.size(); ++i)
        if (s.insurers[i].name == s.insurerText)
            return Insurer_Choose(s, i);
    return false;
}

void Number_Left(HokListSnap& s, int index, const std::optional<double>& value)
{
    // Leaving an empty field changes neither the summary nor the display. For a filled one the
    // summary takes the rounded whole number and the field keeps the value as entered.
    if (!value)
        return;
    TallySummary& m = s.tally.summary;
    if (index == 2) {
        m.SettledIn7Days = vb::CLng(*value);
        s.numbers[2] = *value;
    } else if (index == 7) {
        m.TransferFee = vb::CLng(*value);
        Tally_Remit(m);
        if (m.TransferFee != 0) {
            s.numbers[7] = *value;
            s.numbers[8] = m.Remittance;
        } else {
            // No transfer fee: both fields stay empty, while the sheet remits the net premium.
            s.numbers[7].reset();
            s.numbers[8].reset();
        }
    }
}

// The sheet holds pointers into the snapshot, not copies: it must be used while the snapshot lives
// and before the tally or the insurer list is replaced.
TallySheet HokList_Sheet(const HokListSnap& s)
{
    TallySheet sheet;
    sheet.tally = &s.tally;
    sheet.insurer = s.chosenInsurer();
    sheet.remitDate = TallySheet_DateText(s.remit);
    return sheet;
}

} // namespace lm::forms
