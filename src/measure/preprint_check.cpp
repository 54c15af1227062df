/*
 * Decides whether a document may be printed for a job and answers 6 to go on or 7 to stop.
 * Findings from the verdict word and the records are gathered as text lines, one slot per item,
 * and an empty slot means nothing to report. Headlamp, over-range and side-slip questions are put
 * on the way, and a 7 from any of them ends the check before the gathered lines are shown. What
 * remains is refused, stopped or put to the clerk, depending on the document, the kind of finding
 * and HumanErrorGuard.
 */
#include "measure/preprint_check.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "store/job_answers.h"
#include "vehicle/period_rules.h"

#include <cmath>

namespace lm::measure
{

namespace
{
using lm::vb::kCrLf;
// Besides being shown, this text and the next are the marks the final step searches the lines for,
// so lines must be built from the constants themselves. The in-house message does not contain
// kUnfitMessage and so does not count as a statutory failure there.
const QString kUnfitMessage = QStringLiteral("保安基準に適合していません！");
const QString kNotMeasured = QStringLiteral("計測が行われていません！");
const QString kJudge = QStringLiteral("最終的な適･不適は検査員の責任において判断して下さい｡");
const QString kJudgeRefuse = QStringLiteral("最終的な適･不適は検査員の責任において  判断して下さい｡");
const QString kNoCertificate = QStringLiteral("この車両の保安基準適合証は印字できません｡");

struct Boxes {
    QString title;
    QString jobId;
    // The gate runs at every opening of the record book and the certificate: a question the clerk has
    // answered to go on for this job is not asked again while its findings stay the same, after a
    // restart too (the answer is kept with the job).
    int question(const QString& text) const
    {
        // A Yes/No box whose default is the second button, No; the message box codes are 6 for Yes
        // and 7 for No.
        int buttons = 4 + 256;
        return JobQuestion_Once(jobId, text, title, buttons);
    }
    // Returns the same 7 as a No, so a caller can hand the result straight on and the print ends
    // without a question.
    int stop(const QString& text) const
    {
        Msg_Exclamation(text, title);
        return 7;
    }
    int refuse(const QString& text) const
    {
        Msg_Critical(text, title);
        return 7;
    }
};

// Two bits per item: the statutory verdict in the low half of the word, the in-house one 16 bits
// higher. Word 0x8 gives item 1 the state (8 >> 2) & 3 = 2, a failure. States 0 and 3 both count
// as not measured, and the in-house verdict matters only after a statutory pass. An empty result
// means no finding.
QString itemLine(uint32_t word, int item, const QString& prefix, const ResultOptions& opt)
{
    const uint32_t s = (word >> (2 * item)) & 3u;
    const uint32_t h = (word >> (16 + 2 * item)) & 3u;
    QString status;
    if (s == 2)
        status = kUnfitMessage;
    else if (s == 0 || s == 3)
        status = kNotMeasured;
    else if (opt.OwnCriteriaJudge == 1 && h == 2)
        status = QStringLiteral("社内基準に適合していません！");
    return status.isEmpty() ? QString() : prefix + status + kCrLf;
}

bool smokeKind(int engine)
{
    return engine == 3 || engine == 4 || engine == 8 || (engine >= 10 && engine <= 12);
}

// Step 4a: the beam mode against the beam the first registration calls for. nothing: go on.
std::optional<int> beamCheck(const Boxes& box, uint32_t word, SharyoRec& vehicle, const CarModelRec& model,
                             int bodyKind, const ResultOptions& opt)
{
    const QDate first = vehicle.初度登録.date();
    QString date = Wareki_Format(first, QStringLiteral("ggg")) + Wareki_Format(first, QStringLiteral("e")) +
                   QStringLiteral("年");
    if (vehicle.初度登録月無効 == 0)
        date += Wareki_Format(first, QStringLiteral("m")) + QStringLiteral("月");
    // 0 means the lamp type is still open. It is worked out from the first registration and kept
    // in the caller's vehicle record, so this check changes its input.
    if (vehicle.識別灯種 == 0) {
        BeamRecord record{first, vehicle.初度登録月無効, 0};
        YearMonth_Range(record, model.・種別, bodyKind);
        vehicle.識別灯種 = uint8_t(record.beam);
    }
    const uint32_t beam = word >> 30;
    const bool running = beam <= 1;
    // Modes 0 and 1 call for lamp type 1, modes 2 and 3 for type 2; any other type is a mismatch
    // in either case.
    const bool mismatch = running ? vehicle.識別灯種 != 1 : vehicle.識別灯種 != 2;
    if (!mismatch)
        return std::nullopt;
    QString suffix;
    if (model.・種別 == 2)
        suffix =
            (date.endsWith(u'年') ? QStringLiteral("(月不明)") : QString()) + QStringLiteral("の軽自動車");
    else if (bodyKind == 2)
        suffix = QStringLiteral("のオートバイ");
    QString text = QStringLiteral("この車両は初度登録が") + date + suffix + QStringLiteral("です｡") + kCrLf +
                   QStringLiteral("ヘッドライトは") +
                   (running ? QStringLiteral("走行灯モード") : QStringLiteral("すれ違い灯モード")) +
                   QStringLiteral("で検査されています｡") + kCrLf +
                   QStringLiteral("初度登録から識別した灯種と食い違って");
    // A vehicle of type 2 gets here only when tested in mode 0 or 1, and that case stays the
    // clerk's decision even with the guard on.
    if (vehicle.識別灯種 != 2 && opt.HumanErrorGuard != 0)
        return box.stop(text + QStringLiteral("いるため") + kCrLf + QStringLiteral("処理を中断します！"));
    const int answer = box.question(text + QStringLiteral("いますが") + kCrLf +
                                    QStringLiteral("このまま処理を続行して構いませんか？"));
    return answer == 7 ? std::optional<int>(7) : std::nullopt;
}

// Step 4b: heights and intensities present for the beam tested.
std::optional<int> measuredCheck(const Boxes& box, uint32_t word, KensaRec& k, const CarModelRec& m,
                                 const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    // Heights missing in the inspection record are filled from the model before they are tested,
    // and the filled values stay in the caller's record.
    if (k.右灯高さ == 0 && m.右灯高さ > 0)
        k.右灯高さ = m.右灯高さ;
    if (k.左灯高さ == 0 && m.左灯高さ > 0)
        k.左灯高さ = m.左灯高さ;
    const auto& I = k.HLT光度[1]; // right sub, right main, left main, left sub
    const bool running = (word >> 30) <= 1;
    const int lamps = m.・前照灯数;
    const int single = mes.TwoWheelSingleLamp;
    bool bad = false;
    // With both heights there, the intensities decide. Modes 2 and 3 need both main lamps whatever
    // the lamp count; otherwise lamps 0 needs both mains, 1 all four, and 2 just the main lamp
    // TwoWheelSingleLamp points to, 0 for left and 1 for right.
    if (k.右灯高さ != 0 && k.左灯高さ != 0) {
        if (!running)
            bad = I[1] == 0 || I[2] == 0;
        else if (lamps == 0)
            bad = I[1] == 0 || I[2] == 0;
        else if (lamps == 1)
            bad = I[0] == 0 || I[1] == 0 || I[2] == 0 || I[3] == 0;
        else if (lamps == 2)
            bad = (single == 0 && I[2] == 0) || (single == 1 && I[1] == 0);
    } else if (lamps != 2) {
        bad = true;
    } else {
        // For lamps 2 a height may be missing on the side not in use: with TwoWheelSingleLamp 0
        // only the left one must be there.
        bad = (single == 0 && k.左灯高さ == 0) || (single == 1 && k.右灯高さ == 0);
    }
    if (!bad)
        return std::nullopt;
    const QString text = QStringLiteral("ヘッドライトが正しく検査されていません！") + kCrLf;
    if (opt.HumanErrorGuard != 0)
        return box.stop(text + QStringLiteral("処理を中断します！"));
    return box.question(text + QStringLiteral("このまま処理を続行して構いませんか？")) == 7
               ? std::optional<int>(7)
               : std::nullopt;
}

QString axleValue(double v)
{
    // The side replaces the sign: -3.2 becomes "OUT  3.2", and zero gets no side.
    QString t = v > 0 ? QStringLiteral("IN  ") : v < 0 ? QStringLiteral("OUT  ") : QString();
    return t + vb::Format(std::abs(v), QStringLiteral("#0.0"));
}
} // namespace

int Measure_PrePrintCheck(const IndexRec& job, KensaRec& kensa, const CarModelRec& model,
                          const CarModelRec& shashuRow, SharyoRec& vehicle, const QString& title,
                          const QString& document, const settings::MesIniSettings& mes,
                          const ResultOptions& opt)
{
    const Boxes box{title + QStringLiteral(" 【重要：必ず表示内容を読んで下さい！】"), job.車両ID};
    // An unknown shape becomes 0, which is neither 1 nor 2, so it leaves out no item except the
    // separate brake, which needs 1.
    const int bodyKind = BodyKind_Lookup(model.形状コード).value_or(0);
    // Unsigned, so that word >> 30 yields 0 to 3; a signed value with its top bit set would shift
    // in copies of the sign.
    const uint32_t word = uint32_t(kensa.判定[1]);
    // The first seven names equal the item numbers in the verdict word, and their order is that of
    // the lines in the final message.
    enum { SideSlip, Main, Parking, Separate, Speedo, Exhaust, Headlight, Keys, Visual };
    std::array<QString, 9> line;
    if (bodyKind != 1 && bodyKind != 2)
        line[SideSlip] = itemLine(word, 0, QStringLiteral(" ⇒ サイドスリップは"), opt);
    line[Main] = itemLine(word, 1, QStringLiteral(" ⇒ 主ブレーキは"), opt);
    if (bodyKind != 2)
        line[Parking] = itemLine(word, 2, QStringLiteral(" ⇒ 駐車ブレーキは"), opt);
    if (bodyKind == 1 && model.・分離 != 9)
        line[Separate] = itemLine(word, 3, QStringLiteral(" ⇒ 分離ブレーキは"), opt);
    if (bodyKind != 1)
        line[Speedo] = itemLine(word, 4, QStringLiteral(" ⇒ スピードメーターは"), opt);

    if (model.排気量kw == 0 && bodyKind != 1) {
        const int tester = mes.SmokeTester;
        // Tester 3 takes both kinds of smoke measurement, 2 the one with オパシ計測 1, and 1 the other.
        // Where the line cannot take it, bits 10 and 11 of 合否 are read instead of the word's
        // exhaust item, and only a failure there is reported, not a missing measurement.
        const bool lineTakesSmoke =
            kensa.オパシ計測 == 1 ? (tester == 2 || tester == 3) : (tester == 1 || tester == 3);
        if (smokeKind(model.・エンジン) && !lineTakesSmoke)
            line[Exhaust] = ((kensa.合否 >> 10) & 3) == 2
                                ? QStringLiteral(" ⇒ 排気ガスは") + kUnfitMessage + kCrLf
                                : QString();
        else
            line[Exhaust] = itemLine(word, 5, QStringLiteral(" ⇒ 排気ガスは"), opt);
    }

    if (bodyKind != 1) {
        const uint32_t h = (word >> 12) & 3u;
        // Beam and completeness are checked only once a verdict exists; without one the line below
        // reports the item as not measured.
        if (h == 1 || h == 2) {
            if (const auto r = beamCheck(box, word, vehicle, model, bodyKind, opt))
                return *r;
            if (const auto r = measuredCheck(box, word, kensa, model, mes, opt))
                return *r;
        }
        line[Headlight] = itemLine(word, 6, QStringLiteral(" ⇒ ヘッドライトは"), opt);
    }

    const auto& ovs = kensa.HLT_OVS;
    if (ovs[0] == 1 || ovs[1] == 1 || ovs[2] == 1 || ovs[3] == 1) {
        const bool dipped = (word >> 30) >= 2;
        // The flags run left main, right main, left sub, right sub, unlike HLT光度. The dipped row
        // has no sub lamps, and the loop skips its null entries.
        const char* texts[2][4] = {{"⇒走行用左主灯光度値がテスターの測定可能範囲を超えています。",
                                    "⇒走行用右主灯光度値がテスターの測定可能範囲を超えています。",
                                    "⇒走行用左副灯光度値がテスターの測定可能範囲を超えています。",
                                    "⇒走行用右副灯光度値がテスターの測定可能範囲を超えています。"},
                                   {"⇒すれ違い用左灯光度値がテスターの測定可能範囲を超えています。",
                                    "⇒すれ違い用右灯光度値がテスターの測定可能範囲を超えています。", nullptr,
                                    nullptr}};
        QString text =
            QStringLiteral("ヘッドライトの光度値でオーバースケールしている項目があります。") + kCrLf;
        for (int i = 0; i < 4; ++i)
            if (ovs[size_t(i)] == 1 && texts[dipped][i])
                text += QString::fromUtf8(texts[dipped][i]) + kCrLf;
        text += kCrLf + kJudge + kCrLf + QStringLiteral("このまま強制的に") + document +
                QStringLiteral("を印字してよろしいですか？");
        if (box.question(text) == 7)
            return 7;
    }

    if (kensa.H測定不可 == 1 && kensa.H測定不可視認チェック == 1)
        line[Headlight].clear();
    if ((uint32_t(job.進捗状況2) & 0x4000u) != 0)
        line[Keys] = QStringLiteral(" ⇒ 測定キー入力データの一部または全てが不適合") + kCrLf;
    if (document == QStringLiteral("記録簿") && (job.進捗状況1 & 0x40) == 0 && opt.HhcType != 0 &&
        bodyKind != 2)
        line[Visual] = QStringLiteral(" ⇒ 完検目視(目視等による検査)が行われていません！") + kCrLf;

    if (model.SST判定種別 == 1 && opt.LineCpuActive != 4 && opt.LineCpuActive != 7) {
        // Puts a limit on the signed scale of the readings, IN positive and OUT negative. Limits
        // of IN 5 and OUT 3 become 5 and -3, so -2.5 fits and -3.2 does not. Either limit may be
        // the larger, hence the min and max below.
        auto limit = [](int flag, float value) { return double(flag == 1 ? value : -value); };
        const double a = limit(shashuRow.SSTフラグ1_保安, shashuRow.SST基準値1_保安);
        const double b = limit(shashuRow.SSTフラグ2_保安, shashuRow.SST基準値2_保安);
        const QString L = vb::Format(mes.SideSlipStd[0], QStringLiteral("#0.0"));
        auto side = [](int flag) { return flag == 1 ? QStringLiteral("IN  ") : QStringLiteral("OUT  "); };
        QString text =
            QStringLiteral("この車両のサイドスリップにはメーカー指定の特例基準が適用されるため") + kCrLf +
            QStringLiteral("特例基準を満たしていれば保安基準に照らして不適合だった場合でも") + kCrLf +
            QStringLiteral("適合として扱う事が出来ます｡") + kCrLf + kCrLf +
            QStringLiteral("但し、お使いの検査ラインはサイドスリップ特例基準判定に未対応なので") + kCrLf +
            QStringLiteral("保安基準【OUT ") + L + QStringLiteral(" mm/m】～") + QStringLiteral("【IN ") + L +
            QStringLiteral(" mm/m】で合否判定しました｡") + kCrLf + kCrLf +
            QStringLiteral("メーカー指定の特例基準は【") + side(shashuRow.SSTフラグ2_保安) +
            vb::Format(double(shashuRow.SST基準値2_保安), QStringLiteral("##.0")) +
            QStringLiteral(" mm/m】～【") + side(shashuRow.SSTフラグ1_保安) +
            vb::Format(double(shashuRow.SST基準値1_保安), QStringLiteral("##.0")) +
            QStringLiteral(" mm/m】です") + kCrLf + kCrLf;
        const int axles = model.・軸操舵 == 1 ? 2 : 1;
        bool anyFail = false;
        for (int n = 0; n < axles; ++n) {
            const double v = kensa.SST[1][size_t(n)];
            const bool fit = v >= std::min(a, b) && v <= std::max(a, b);
            anyFail = anyFail || !fit;
            text += (n == 0 ? QStringLiteral("1軸目のサイドスリップ値は【")
                            : QStringLiteral("2軸目のサイドスリップ値は【")) +
                    axleValue(v) +
                    (fit ? QStringLiteral(" mm/m】で【適合】しています｡")
                         : QStringLiteral(" mm/m】で【不適合】です｡")) +
                    kCrLf + kCrLf;
        }
        // The side-slip line goes only when every judged axle meets the maker's standard.
        if (!anyFail)
            line[SideSlip].clear();
        // A failing axle rules out the certificate at once, before the other findings are shown;
        // the record book goes on with an added sentence and the question.
        if (anyFail && document == QStringLiteral("適合証"))
            return box.refuse(text + kJudgeRefuse + kCrLf + kNoCertificate + kCrLf);
        if (anyFail && document == QStringLiteral("記録簿"))
            text += QStringLiteral("例え不適合であっても全ての計測値を") + document +
                    QStringLiteral("へ印字します｡") + kCrLf;
        text += kJudge + kCrLf + QStringLiteral("このまま強制的に") + document +
                QStringLiteral("を印字してよろしいですか？");
        if (box.question(text) == 7)
            return 7;
    }

    QString lines;
    for (const QString& l : line)
        lines += l;
    if (lines.isEmpty())
        return 6;
    QString text = QStringLiteral("計測していない項目があるか合格基準を満たしていません｡") + kCrLf + kCrLf +
                   lines + kCrLf;
    if (line[Main].contains(kUnfitMessage) || line[Parking].contains(kUnfitMessage) ||
        line[Separate].contains(kUnfitMessage))
        text += QStringLiteral("主ブレーキ総和は前輪がロックした事で基準に達しなかった場合に限り") + kCrLf +
                QStringLiteral("不適合であっても適合として扱う事ができます｡") + kCrLf + kCrLf;
    if (std::find(model.軸重不明.begin(), model.軸重不明.end(), 1) != model.軸重不明.end())
        text += QStringLiteral("軸重が不明な車両です。軸差や軸和の割合は計算されません。") + kCrLf + kCrLf;
    if (line[Speedo].contains(kNotMeasured) || line[Speedo].contains(kUnfitMessage))
        text += QStringLiteral("スピードメーター誤差は検査ラインで計測できなかった場合に限り") + kCrLf +
                QStringLiteral("並走試験などの結果次第で適合として扱う事ができます｡") + kCrLf + kCrLf;
    const QString ask = kJudge + kCrLf + QStringLiteral("このまま強制的に") + document +
                        QStringLiteral("を印字してよろしいですか？");
    // Comes before the guard and the question so that these three failures cannot be overridden
    // for a certificate. Brake and speedometer failures are not in the list and can still be put
    // to the clerk when the guard is off.
    if (document == QStringLiteral("適合証") &&
        (line[SideSlip].contains(kUnfitMessage) || line[Exhaust].contains(kUnfitMessage) ||
         line[Headlight].contains(kUnfitMessage)))
        return box.refuse(text + kJudgeRefuse + kCrLf + kNoCertificate);
    // With the guard on, any remaining line ends the check, so the two questions below are reached
    // only with HumanErrorGuard 0.
    if (opt.HumanErrorGuard != 0)
        return box.stop(text + QStringLiteral("処理を中断します！"));
    if (document == QStringLiteral("記録簿"))
        return box.question(text + QStringLiteral("例え不適合であっても全ての計測値を") + document +
                            QStringLiteral("へ印字します｡") + kCrLf +
                            QStringLiteral("計測していない項目は印字後に手書き記入する必要があります｡") +
                            kCrLf + QStringLiteral("もし強制印字した場合には必ず印字結果を確認して下さい｡") +
                            kCrLf + ask);
    return box.question(text + ask);
}

} // namespace lm::measure
