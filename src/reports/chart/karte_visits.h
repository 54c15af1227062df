#pragma once
// The vehicle chart's visit pages as plain values: the rows of the work and parts grids, the nine
// judgement marks of the line's tests, the tyre tread and pad values with their new-part flags, and the
// inspection page's display, which is the result review's state bound to the chart's visit.

#include "measure/result_screen.h"
#include "reports/chart/karte_data.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>

namespace lm::reports
{

// A row of the work grid (番号, 作業指示, 処置) and of the parts grid (番号, 交換部品, 数量, 識別); column 1
// holds the line's code name, column 2 its text.
struct KarteGridRow {
    int no = 0;
    QString name, text;
    float quantity = 0;
    QString mark;
};
QVector<KarteGridRow> Karte_FillSiji(const SagyoRec& work);
// `today` for the months until a service part is due (its "B" lines).
QVector<KarteGridRow> Karte_FillBuhin(const BuhinRec& parts, const ServiceRec& service, const QDate& today);

// The nine marks: side slip, main and parking brake, speedometer, headlights, exhaust gas, horn, steady
// running noise and exhaust noise; each "○", "×", "△", "／" or empty.
struct KarteMarks {
    QString SST, BT, PBT, SMT, HLT, GAS, HON, RunNoise, ExhNoise;
};
struct KarteMarkInputs {
    int bodyShapeNo = 0;
    bool kw = false;
    int engineKind = 0;
    int ownCriteria = 0;
    int smokeMeter = 0;
    int noiseStd = 0;
};
KarteMarks Karte_JudgeMarks(const KensaRec& kensa, const KarteMarkInputs& in);
KarteMarkInputs Karte_MarkInputs(const KarteData& d);

// The tyre tread (16) and pad (8) values of the visit with their new flags, by the fields' indexes of the
// page: tread 2i, 2i+1, 2i+16, 2i+17 and pads 2i+8, 2i+9 for axle i.
struct KarteTyrePad {
    std::array<double, 24> value{};
    std::array<bool, 24> isNew{};
};
KarteTyrePad Karte_FillTyrePad(const KensaRec& kensa);

// The visit's certificate fields (適合証番号, 標章交付, the three dates) and its inspector.
struct KarteVisitCert {
    QString certNo, stickerIssued, inspector;
    QDate certDate, stickerDate, applicationDate;
};
KarteVisitCert Karte_VisitCert(const KensaRec& kensa);

// The result review's state for the chart's visit (completion set, the chart's history view) and its first
// display; false when a result picture is missing (told the user). A record-book kind the result pictures
// do not know is told once: the chart keeps kind 0 after it.
bool Karte_ResultShow(KarteData& d, measure::ResultState& state);

} // namespace lm::reports
