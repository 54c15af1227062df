/*
 * Turns the stored records of one visit into what the chart shows and prints: work and parts rows,
 * test marks, tyre and pad values, certificate fields and the inspection result state. Most
 * functions only read the record passed in and return plain values. Karte_MarkInputs collects the
 * vehicle data and settings that Karte_JudgeMarks needs, so the judging itself depends on its
 * arguments alone. Karte_ResultShow is the exception, as it fills the caller's result state and
 * writes the record book kind back into the chart data.
 */
#include "reports/chart/karte_visits.h"

#include "service/engine/skr_engine.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/service_parts.h"

namespace lm::reports
{

namespace
{

// Reads one two-bit field, 0 to 3, from a packed word; the cast keeps the sign out of the shift.
// In 0x24, shift 2 gives 1 and shift 4 gives 2.
int field(int32_t word, int shift)
{
    return int((uint32_t(word) >> shift) & 3u);
}

} // namespace

// Lines without a name are dropped and the rest numbered consecutively, so a row number need not
// match the line's index in the record.
QVector<KarteGridRow> Karte_FillSiji(const SagyoRec& w)
{
    QVector<KarteGridRow> rows;
    for (int i = 0; i < LineCount; ++i) {
        if (w.指示名[size_t(i)].isEmpty())
            continue;
        const QString code = w.区分[size_t(i)];
        const QString mark = code == QStringLiteral("B")   ? QStringLiteral("後")
                             : code == QStringLiteral("C") ? QStringLiteral("依頼")
                                                           : code;
        rows.append({int(rows.size()) + 1, w.コード[size_t(i)], w.指示名[size_t(i)], 0, mark});
    }
    return rows;
}

QVector<KarteGridRow> Karte_FillBuhin(const BuhinRec& b, const ServiceRec& service, const QDate& today)
{
    const SkrPartTable& parts = skrPartTbl();
    QVector<KarteGridRow> rows;
    for (int i = 0; i < LineCount; ++i) {
        if (b.部品名[size_t(i)].isEmpty())
            continue;
        const QString code = b.区分[size_t(i)];
        QString mark = code;
        if (code == QStringLiteral("Z")) {
            mark = QStringLiteral("済");
        } else if (code == QStringLiteral("B")) {
            // Code B never shows as a letter: the mark stays blank unless a matching service item
            // with a valid due date supplies the months.
            mark.clear();
            const QString name = b.コード[size_t(i)].trimmed();
            // The part table and the due dates share the index j, hence the bound on both. The
            // first matching name ends the search, even if its date is invalid.
            for (int j = 0; j < parts.count && j < int(service.交換予定日.size()); ++j) {
                if (parts.rows[size_t(j)][0] != name)
                    continue;
                // A service item without a due date shows no months.
                const QDate due = service::Skr_StoredDate(service.交換予定日[size_t(j)]);
                if (due.isValid())
                    mark = QString::number(service::Skr_MonthsBetween(today, due));
                break;
            }
        }
        rows.append(
            {int(rows.size()) + 1, b.コード[size_t(i)], b.部品名[size_t(i)], b.数量[size_t(i)], mark});
    }
    return rows;
}

KarteMarkInputs Karte_MarkInputs(const KarteData& d)
{
    KarteMarkInputs in;
    in.bodyShapeNo = d.BodyShapeNo;
    in.kw = d.model.排気量kw == 1;
    in.engineKind = d.model.・エンジン;
    in.ownCriteria = settings::sysIni().OwnCriteriaJudge();
    in.smokeMeter = settings::mesIni().SmokeTester;
    in.noiseStd = d.NoiseStd;
    return in;
}

// An empty mark means that no result is recorded, while "／" means that the test does not apply.
// Most marks come from the judgement word W; horn and noise use the key word K to decide whether
// the result word G is consulted.
KarteMarks Karte_JudgeMarks(const KensaRec& k, const KarteMarkInputs& in)
{
    const int32_t W = k.判定[1], K = k.測定キー, G = k.合否;
    const bool trailer = in.bodyShapeNo == 1;
    const QString pass = QStringLiteral("○"), fail = QStringLiteral("×"), none = QStringLiteral("／");
    // A test of the safety standard at `shift`: failed, or passed (a caution where the in-house standard
    // judges it and failed it).
    const auto judged = [&](int shift) -> QString {
        const int v = field(W, shift);
        if (v == 2)
            return fail;
        // The in-house result lies 16 bits above the safety one. For the brake at shift 2, W =
        // 0x00080004 holds a pass and an in-house failure: "△" when ownCriteria is 1, otherwise
        // "○".
        if (v == 1)
            return in.ownCriteria == 1 && field(W, shift + 16) == 2 ? QStringLiteral("△") : pass;
        return {};
    };
    KarteMarks m;
    m.SST = trailer ? none : judged(0);
    m.BT = judged(2);
    m.PBT = judged(4);
    m.SMT = trailer ? none : judged(8);
    m.HLT = trailer ? none : judged(12);
    const bool smokeEngine = in.engineKind == 3 || in.engineKind == 4 || in.engineKind == 8 ||
                             in.engineKind == 10 || in.engineKind == 11 || in.engineKind == 12;
    // The order matters: kW vehicles and trailers are ruled out first, then the listed engine
    // kinds without a smoke meter take their result from G, and the rest go through W with the
    // in-house check.
    if (in.kw || trailer)
        m.GAS = none;
    else if (smokeEngine && in.smokeMeter == 0)
        m.GAS = field(G, 10) == 2 ? fail : field(G, 10) == 1 ? pass : QString();
    else
        m.GAS = judged(10);
    if (trailer) {
        m.HON = none;
    } else if (field(K, 6) == 1) {
        m.HON = pass;
    } else if (field(K, 6) == 2) {
        m.HON = field(G, 6) == 1 ? pass : fail;
    }
    // Unlike the horn and the exhaust noise, this test is not ruled out for trailers. Key 2 with a
    // noise standard of 0 leaves the mark blank.
    if (field(K, 8) == 1)
        m.RunNoise = pass;
    else if (field(K, 8) == 2 && in.noiseStd != 0)
        m.RunNoise = field(G, 8) == 1 ? pass : fail;
    if (in.kw || trailer) {
        m.ExhNoise = none;
    } else {
        // Key 0 gives "／" here, where the horn and running noise stay blank.
        const int key = field(K, 4);
        if (key == 1)
            m.ExhNoise = pass;
        else if (key == 2 || key == 3)
            m.ExhNoise = in.noiseStd == 0 ? QString() : field(G, 4) == 1 ? pass : fail;
        else
            m.ExhNoise = none;
    }
    return m;
}

KarteTyrePad Karte_FillTyrePad(const KensaRec& k)
{
    KarteTyrePad t;
    for (int i = 0; i < 4; ++i) {
        // Each pair is display slot and record index. Slots 0-7 are inner tyres, 8-15 pads and
        // 16-23 outer tyres: for axle 1, slot 18 reads tread 10 and slot 10 reads pad 2.
        const std::pair<int, int> tread[4] = {
            {2 * i, 2 * i}, {2 * i + 1, 2 * i + 1}, {2 * i + 16, 2 * i + 8}, {2 * i + 17, 2 * i + 9}};
        for (const auto& [f, e] : tread) {
            t.value[size_t(f)] = k.タイヤ溝[size_t(e)];
            t.isNew[size_t(f)] = k.タイヤ新品[size_t(e)] == 1;
        }
        for (int side = 0; side < 2; ++side) {
            const int f = 2 * i + 8 + side, e = 2 * i + side;
            t.value[size_t(f)] = k.パッド残り[size_t(e)];
            t.isNew[size_t(f)] = k.パッド新品[size_t(e)] == 1;
        }
    }
    return t;
}

KarteVisitCert Karte_VisitCert(const KensaRec& k)
{
    KarteVisitCert c;
    // Zero or less counts as no certificate number and gives an empty text.
    c.certNo = k.適合証交付番号 > 0 ? QString::number(k.適合証交付番号) : QString();
    c.stickerIssued = k.標章交付有無 == 0 ? QStringLiteral("無") : QStringLiteral("有");
    c.inspector = k.検査員氏名1;
    c.certDate = service::Skr_StoredDate(k.適合証交付日);
    c.stickerDate = service::Skr_StoredDate(k.標章交付日);
    c.applicationDate = service::Skr_StoredDate(k.最終検査申請日);
    return c;
}

// The state is reset first so that nothing of the previous visit remains. Result_Show returns true
// when the result was not shown, hence the negation; the style it leaves in the state is copied
// back to `d` in either case.
bool Karte_ResultShow(KarteData& d, measure::ResultState& s)
{
    s = measure::ResultState{};
    s.SavedCarId = d.carId;
    s.vehicle = d.vehicle;
    s.kensa = d.kensa;
    s.model = d.model;
    s.KensaFound = d.KensaFound;
    s.InspPhase = 1;
    s.RecordBookStyle = uint8_t(d.KirokuKind);
    s.BodyClass = d.BodyShapeNo;
    s.NoisePeriod = d.NoiseRegIdx;
    s.NoiseClass = d.NoiseStd;
    measure::ResultOptions opt = measure::ResultOptions_Current();
    opt.InputMode = 1;
    const bool shown = !measure::Result_Show(s, settings::mesIni(), opt);
    d.KirokuKind = s.RecordBookStyle;
    return shown;
}

} // namespace lm::reports
