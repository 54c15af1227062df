/*
 * Fills the sheet's dates, mileages, work lines and parts lines when a visit is opened.
 * VisitLists_Load reads the set pattern and service record first, because the line builders draw
 * on them, then handles work before parts. For both lists the progress flags tell a first entry
 * from a stored one, a dealer-host refresh may turn the first into the second, and the lines are
 * then built or read accordingly. The opened copies keep the record as it was read. A failed read
 * or exchange leaves by DbError, so the caller must be ready for a partly filled state.
 */
#include "jobs/record_sheet/visit_load.h"

#include "base/messages.h"
#include "jobs/record_sheet/mark_entry.h"
#include "jobs/record_sheet/sagyo_auto.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/set_master.h"

namespace lm::seibi
{

// The error of a stopped dealer-host exchange: its report names what the sheet could not take.
constexpr int kHostLinkError = 21;

namespace
{

using lm::vb::kCrLf;

// Turns the database's zero date into a null QDate, so that callers can test for a missing date
// with isValid alone.
QDate visitDate(const QDateTime& d)
{
    return d.isValid() && d != dao::zeroDate() ? d.date() : QDate();
}

// Takes the database and table names from storeState(), so call it directly after the failing
// access, before another one.
[[noreturn]] void failVisit(DbResult r)
{
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

// Button set 4 is Yes/No and answer 6 is Yes; another answer counts as No.
bool ask(const QString& prompt, const QString& title)
{
    int buttons = 4;
    return Msg_Question(prompt, title, buttons) == 6;
}

bool isLinkCode(const SheetState& s, const QString& code)
{
    for (const PartLink& l : s.partLinks)
        if (l.code == code.trimmed())
            return true;
    return false;
}

// Appends a line to the visit's parts record; false (with one message) when 120 lines are there.
bool appendPartLine(SheetState& s, int& lines, bool& fullShown, const QString& code, const QString& name,
                    float qty, const QString& kind)
{
    // lines is both the count and the next free slot. The caller keeps fullShown across its calls,
    // so a long list gives one message instead of one per part left out.
    if (lines >= LineCount) {
        if (!fullShown)
            Msg_Critical(QStringLiteral("これ以上は部品を追加できません｡"), QStringLiteral("部品自動追加"));
        fullShown = true;
        return false;
    }
    s.buhin.コード[size_t(lines)] = code;
    s.buhin.部品名[size_t(lines)] = name;
    s.buhin.数量[size_t(lines)] = qty;
    s.buhin.区分[size_t(lines)] = kind;
    ++lines;
    return true;
}

// The vehicle ID and visit number form the key and must be set in s beforehand. With
// notFoundAccepted a missing record is no error; other failures still throw.
void readSagyo(SheetState& s, SagyoRec& rec, bool notFoundAccepted)
{
    rec.車両ID = s.SheetCarId;
    rec.入庫回数 = s.index.入庫回数;
    int msg = 0;
    const DbResult r = Sagyo_Access(ModeRead, rec, msg);
    if (r != DbOk && !(notFoundAccepted && r == DbNotFound))
        failVisit(r);
}

void readBuhin(SheetState& s, BuhinRec& rec, bool notFoundAccepted)
{
    rec.車両ID = s.SheetCarId;
    rec.入庫回数 = s.index.入庫回数;
    int msg = 0;
    const DbResult r = Buhin_Access(ModeRead, rec, msg);
    if (r != DbOk && !(notFoundAccepted && r == DbNotFound))
        failVisit(r);
}

void loadWork(SheetState& s, const HostLinks& host)
{
    using namespace print;
    s.SijiFirstEntry = !hasBits(s.index.進捗状況1, prog1::Instructions) &&
                       !hasBits(s.index.進捗状況2, prog2::RequestsEntered);
    // Read before the exchange, so storedSagyo shows the visit as it was before the host could
    // store lines into it.
    readSagyo(s, s.storedSagyo, true);
    // Reset here because the refresh returns without touching it when no link applies.
    s.Aux_SijiNew = 0;
    if (s.inputMode == ModeSiji && HostSagyo_Refresh(s, host))
        throw DbError(ErrBase + kHostLinkError, QStringLiteral("外部接続"), QStringLiteral("作業指示"));
    int lines = 0;
    s.openedSagyo = s.storedSagyo;
    // Tested after the refresh on purpose: lines stored by the host clear SijiFirstEntry, and the
    // sheet then reads them instead of building its own.
    if (s.SijiFirstEntry) {
        if (!s.kokyaku.目視パターン.isEmpty()) {
            // Bounded by the pattern's slots as well as its count, and by the sheet's lines in the
            // loop.
            const int n = std::min<int>(s.setPattern.SagyoCount, SetItemSlots);
            for (int i = 0; i < n && lines < LineCount; ++i, ++lines) {
                s.sagyo.コード[size_t(lines)] = s.setPattern.SagyoCode[size_t(i)];
                s.sagyo.指示名[size_t(lines)] = s.setPattern.SagyoName[size_t(i)];
                s.sagyo.処置[size_t(lines)] = QStringLiteral(" ");
                s.sagyo.区分[size_t(lines)] =
                    s.setPattern.SagyoTblNo[size_t(i)] == 13 ? QStringLiteral("C") : QStringLiteral("A");
            }
        }
        if (SagyoAuto_AddAll(s, lines) != DbOk)
            throw DbError::fromResult(DbNotOpened, QStringLiteral("作業マスター"), QStringLiteral("M作業"));
        s.SijiListChanged = true;
    } else {
        // Here the work record is expected to exist, so not found is an error, unlike in the first
        // read.
        readSagyo(s, s.sagyo, false);
        s.openedSagyo = s.sagyo;
        // Non-zero when the visit was a first entry before the host stored its lines. The
        // automatic work has not been added yet in that case, so it goes in after the named lines.
        if (s.Aux_SijiNew != 0) {
            for (int i = 0; i < LineCount; ++i)
                if (!s.sagyo.指示名[size_t(i)].trimmed().isEmpty())
                    ++lines;
            if (SagyoAuto_AddAll(s, lines) != DbOk)
                throw DbError::fromResult(DbNotOpened, QStringLiteral("作業マスター"),
                                          QStringLiteral("M作業"));
            s.SijiListChanged = true;
        }
    }
}

// The instruction and visual-check modes just read the parts. The parts and maintenance modes may
// also refresh them from the host and, at a first entry, build the list. Other modes load nothing.
void loadParts(SheetState& s, const HostLinks& host)
{
    using namespace print;
    if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi) {
        if (hasBits(s.index.進捗状況1, prog1::Parts)) {
            readBuhin(s, s.buhin, false);
            s.openedBuhin = s.buhin;
        } else {
            // Without the Parts flag the record goes to openedBuhin alone and s.buhin is not
            // filled.
            readBuhin(s, s.openedBuhin, true);
        }
        return;
    }
    if (s.inputMode != ModeBuhin && s.inputMode != ModeSeibi)
        return;
    s.BuhinFirstEntry = !hasBits(s.index.進捗状況1, prog1::Parts);
    readBuhin(s, s.storedBuhin, true);
    s.openedBuhin = s.storedBuhin;
    s.Aux_BuhinNew = 0;
    if (HostBuhin_Refresh(s, host))
        throw DbError(ErrBase + kHostLinkError, QStringLiteral("外部接続"), QStringLiteral("交換部品"));
    // The refresh may have cleared BuhinFirstEntry, in which case this reads the lines the host
    // has just stored.
    if (!s.BuhinFirstEntry) {
        readBuhin(s, s.buhin, false);
        s.openedBuhin = s.buhin;
        return;
    }
    int lines = 0;
    bool fullShown = false;
    const QString& marks = s.AcceptMarks[0];
    for (int p = 0; p < s.groupCount[0]; ++p) {
        // A mark string shorter than the group counts as blank at the missing positions, which
        // adds no part.
        const QChar c = p < marks.size() ? marks.at(p) : QChar(u' ');
        if (c != u'_' && c != u'i' && c != u'L')
            continue;
        // Several links may share a position; each gives its own line with quantity 1.
        for (const PartLink& link : s.partLinks)
            if (link.position == p)
                appendPartLine(s, lines, fullShown, link.code, link.name, 1.0f, QStringLiteral("A"));
    }
    if (!s.kokyaku.目視パターン.isEmpty()) {
        const int n = std::min<int>(s.setPattern.BuhinCount, SetItemSlots);
        // Parts tied to a mark position are left to the marks: a linked code in the set pattern is
        // skipped even when its position carries no such mark.
        for (int i = 0; i < n; ++i)
            if (!isLinkCode(s, s.setPattern.BuhinCode[size_t(i)]))
                appendPartLine(s, lines, fullShown, s.setPattern.BuhinCode[size_t(i)],
                               s.setPattern.BuhinName[size_t(i)], s.setPattern.BuhinQty[size_t(i)],
                               QStringLiteral("A"));
    }
    // Once the diagnosis sheet is printed, stored parts are carried over too, except linked codes
    // and lines lacking a code or name.
    if (hasBits(s.index.進捗状況1, prog1::DiagPrinted)) {
        for (int i = 0; i < LineCount; ++i) {
            const QString code = s.storedBuhin.コード[size_t(i)];
            const QString name = s.storedBuhin.部品名[size_t(i)];
            if (code.trimmed().isEmpty() || name.trimmed().isEmpty() || isLinkCode(s, code))
                continue;
            appendPartLine(s, lines, fullShown, code, name, s.storedBuhin.数量[size_t(i)],
                           s.storedBuhin.区分[size_t(i)]);
        }
    }
}

} // namespace

// The refresh asks the dealer host only through an installed outside link; without one it fetches nothing.
// True when the exchange failed.
static bool hostRefresh(SheetState& s, const HostLinks& h, int mode, const QString& title, bool& firstEntry,
                        int& aux)
{
    const bool offered = mode == 8 ? s.set.WorkDataLink == 1 : s.set.PartsDataLink == 1;
    // Returning false here means not failed, so the opening goes on with the local data.
    if (!h.session || s.set.LinkCpuKind == 0 || s.index.受注番号.trimmed().isEmpty() || !offered)
        return false;
    // Remembers the first entry before the exchange can clear firstEntry.
    aux = firstEntry ? -1 : 0;
    if (!ask(s.set.LinkSystemName + QStringLiteral("から最新のﾃﾞｰﾀを取得しますか？"), title))
        return false;
    if (s.set.LinkCpu != 1) {
        const HostExchange r = h.session(s, mode);
        if (r.result == -1)
            firstEntry = false;
        return r.failed;
    }
    // The line exchange can be stopped with the sheet's cancel button: the row's buttons are hidden
    // meanwhile, and stay hidden when it was stopped (the sheet then does not open).
    if (h.lineButtons)
        h.lineButtons(mode, true);
    const HostExchange r = h.session(s, mode);
    if (r.result == -1)
        firstEntry = false;
    else if (r.failed)
        return true;
    // Reached after a normal end, and also when lines were stored although the exchange reports a
    // failure; the buttons come back in both cases.
    if (h.lineButtons)
        h.lineButtons(mode, false);
    return r.failed;
}

bool HostSagyo_Refresh(SheetState& s, const HostLinks& host)
{
    return hostRefresh(s, host, 8, QStringLiteral("作業指示ﾃﾞｰﾀの確認"), s.SijiFirstEntry, s.Aux_SijiNew);
}

bool HostBuhin_Refresh(SheetState& s, const HostLinks& host)
{
    return hostRefresh(s, host, 16, QStringLiteral("交換部品ﾃﾞｰﾀの確認"), s.BuhinFirstEntry, s.Aux_BuhinNew);
}

void VisitDates_Fill(SheetState& s, const QDate& today, int formMode)
{
    using namespace print;
    SheetFields& f = s.f;
    const QDate tenken = visitDate(s.kensa.点検日);
    const QDate seibi = visitDate(s.kensa.整備日);
    // For these two types the record's dates stand as they are, empty ones included. Otherwise a
    // missing date, or a WorkDateToday setting of 1, gives today.
    if (s.set.HhcType == 5 || s.set.HhcType == 6) {
        f.imDate1[0] = tenken;
        f.imDate1[1] = seibi;
    } else {
        f.imDate1[0] = tenken.isValid() && s.set.WorkDateToday[0] != 1 ? tenken : today;
        f.imDate1[1] = seibi.isValid() && s.set.WorkDateToday[1] != 1 ? seibi : today;
    }
    // A visit with these progress marks but no stored inspection date gets an empty field, not
    // today's date.
    const bool inspected = hasBits(s.index.進捗状況1, 0xC5040000u);
    f.imDate1[2] = inspected && s.set.WorkDateToday[2] != 1 ? visitDate(s.hoken.完成検査日) : today;

    const int k = s.index.入庫回数;
    f.ImNumber1[2] = s.sharyo.走行距離[0];
    // The per-visit slots run from 1 to 5; a visit number outside them gives 0.
    f.ImNumber1[3] = k >= 1 && k <= 5 ? s.sharyo.検査時走行距離[size_t(k)] : 0;
    // The tag comes first and the check is taken from it, so a click on the check has a value to
    // return to before a mileage changes.
    f.SSCheck3Tag = QString::number(k >= 1 && k <= 5 ? s.sharyo.ODOメーター交換[size_t(k)] : 0);
    f.SSCheck3 = f.SSCheck3Tag.toInt();
    // The previous visit is slot k - 1, hence the range 2 to 6: visit 6 still reads slot 5, while
    // visit 1 has no predecessor and gives 0.
    s.PrevMileage = k >= 2 && k <= 6 ? s.sharyo.走行距離[size_t(k - 1)] : 0;
    s.PrevInspMileage = k >= 2 && k <= 6 ? s.sharyo.検査時走行距離[size_t(k - 1)] : 0;

    if (formMode != 3 && !hasBits(s.index.進捗状況1, 0xC10400C0u))
        f.imDate1Enabled[1] = false;
}

// Yes copies the later step's date, No empties the field, and an empty date drops out of the
// remaining comparisons. With 点検日 12th, 整備日 15th and 検査日 10th, two Yes answers make them all the
// 10th and the third question does not come up.
void DateOrder_Ask(SheetState& s)
{
    if (s.inputMode == ModeBuhin || s.set.DateOrderCheck != 1)
        return;
    std::array<QDate, 3>& d = s.f.imDate1;
    if (d[1].isValid() && d[2].isValid() && d[1] > d[2])
        d[1] = ask(QStringLiteral("整備日が検査日より後です｡") + kCrLf +
                       QStringLiteral("整備日を検査日と同じ日にしますか？"),
                   QStringLiteral("整備日と検査日の整合性確認"))
                   ? d[2]
                   : QDate();
    if (d[0].isValid() && d[2].isValid() && d[0] > d[2])
        d[0] = ask(QStringLiteral("点検日が検査日より後です｡") + kCrLf +
                       QStringLiteral("点検日を検査日と同じ日にしますか？"),
                   QStringLiteral("点検日と検査日の整合性確認"))
                   ? d[2]
                   : QDate();
    // Works on the dates as corrected above. It still applies when both precede the inspection,
    // such as 点検日 9th and 整備日 8th with 検査日 10th.
    if (d[0].isValid() && d[1].isValid() && d[0] > d[1])
        d[0] = ask(QStringLiteral("点検日が整備日より後です｡") + kCrLf +
                       QStringLiteral("点検日を整備日と同じ日にしますか？"),
                   QStringLiteral("点検日と整備日の整合性確認"))
                   ? d[1]
                   : QDate();
}

void VisitLists_Load(SheetState& s, const QDate& today, const ServiceParts& parts, const HostLinks& host)
{
    // A customer's named pattern must be readable; not found throws like other failures.
    if (!s.kokyaku.目視パターン.isEmpty()) {
        s.setPattern.テーブル名 = s.kokyaku.目視パターン;
        int msg = 0;
        const DbResult r = SetMaster_Access(ModeRead, s.setPattern, msg);
        if (r != DbOk)
            failVisit(r);
    }
    if (s.sharyo.検査 == 3) {
        s.service.車両ID = s.SheetCarId;
        int msg = 0;
        const DbResult r =
            Service_Access(ModeRead, s.service, s.serviceEst, msg, QString(), std::nullopt, -1);
        if (r != DbOk)
            failVisit(r);
    }
    if (s.inputMode != ModeBuhin)
        loadWork(s, host);
    SagyoList_Load(s);
    loadParts(s, host);
    BuhinList_Load(s, parts, today);
}

// Must precede TyreTab_Setup, which tests for classes 1 and 2. The 0 of an unlisted code matches
// neither, so no body-shape restriction applies.
void BodyShape_Lookup(SheetState& s)
{
    s.BodyShapeClass = BodyKind_Lookup(s.carModel.形状コード).value_or(0);
}

} // namespace lm::seibi
