/*
 * Lets the clerk correct a reading on the result display, judges the affected section again and
 * stores the outcome. Result_EditStart decides whether a label may be edited, Result_LabelEdit
 * opens the number box or asks for a choice, and the two commit functions change the captions and
 * re-run the section's judgement. The captions and s.judged hold the work in progress, while
 * s.kensa keeps the stored row until Result_Register has committed. Result_Collect turns captions
 * and verdicts back into a record for that save. Result_TakeShown must have recorded the baseline
 * before corrections begin, because the save compares against it.
 */
#include "measure/result_edit.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "measure/range_fix.h"
#include "measure/result_brake.h"
#include "measure/result_sections.h"
#include "measure/smoke_average.h"
#include "measure/stage_gaps.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "print/screen_picture.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/stage_verdict.h"

#include <cmath>

namespace lm::measure
{

namespace
{
// Maps the right, left and difference force labels to their axle, so 8 gives 2. Weight and ratio
// labels give 0, which callers read as "not a brake force of an axle".
int axleOfForce(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 3:
        return 1;
    case 5:
    case 6:
    case 8:
        return 2;
    case 10:
    case 11:
    case 14:
        return 3;
    case 16:
    case 17:
    case 20:
        return 4;
    default:
        return 0;
    }
}

// axle must be 1 to 4: nothing checks it, and the 0 of axleOfForce would read before the array.
int axleWeight(const CarModelRec& m, int axle)
{
    const int16_t w[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    return w[axle - 1];
}

// Two mode values count as main beam. In the other modes Result_Collect stores labels 37 and 38 in
// the main-lamp slots instead of the sub-lamp slots.
bool isMain(uint32_t beam)
{
    return beam == 0 || beam == 0x40000000u;
}

// Filled by position, so the order must follow the fields of BrakeSectionInput: format, body kind,
// unit, wet.
BrakeSectionInput brakeInput(const ResultState& s, const settings::MesIniSettings& mes)
{
    return {Brake_RatioFormat(s.kensa.ブレーキ単位, mes), s.BodyClass, s.kensa.ブレーキ単位,
            s.kensa.BT総和判定種別};
}

// Each axle has two neighbouring lock flags, and one set flag is enough: axle 2 looks at entries 2
// and 3.
bool axleLocked(const KensaRec& k, int axle)
{
    return k.ブレーキロック[size_t(2 * axle - 2)] == 1 || k.ブレーキロック[size_t(2 * axle - 1)] == 1;
}

// Looks at the eight axle flags only; entries 8 and 9 belong to the parking and separate brake and
// do not excuse the main-brake total.
bool noLock(const KensaRec& k)
{
    for (int i = 0; i < 8; ++i)
        if (k.ブレーキロック[size_t(i)] == 1)
            return false;
    return true;
}

// Judges the whole section a label belongs to, whether the value or its direction changed, since a
// verdict depends on both. Labels outside these groups are ignored.
void rejudgeChoice(ResultState& s, int index, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    Verdicts& v = s.judged.verdicts;
    const uint32_t beam = s.judged.beamMode;
    if (index == 31 || index == 33 || index == 32 || index == 34)
        Result_HeadlightHorizontal(s.view, v.HeadlightVerdicts, beam, s.BodyClass, mes, opt);
    else if (index == 40 || index == 41)
        Result_Speedometer(s.view, v.SpeedometerVerdicts, s.vehicle, mes, opt);
    else if (index == 46 || index == 61 || index == 63 || index == 47 || index == 62 || index == 64)
        Result_SideSlip(s.view, v.SideSlipVerdicts, s.model, mes, opt);
    else if (index == 59 || index == 60 || index == 29 || index == 30)
        Result_HeadlightMode(s.view, v.HeadlightVerdicts, s.kensa, s.model, beam, mes, opt);
}

std::optional<double> value(const ResultState& s, int label)
{
    return Caption_Number(s.view.cap(label));
}
} // namespace

// A label opens when its group was measured at this stage and its own conditions hold; EditKind
// then picks number box or choice. Nothing is changed here, though an opacity reading entered out
// of order brings up a message.
EditStart Result_EditStart(const ResultState& s, int index, const settings::MesIniSettings& mes,
                           const ResultOptions& opt)
{
    if (!s.KensaFound || index < 0 || index > 71)
        return EditStart::None;
    const uint32_t word = uint32_t(s.kensa.判定[size_t(s.InspPhase)]);
    // A group counts as measured when its two bits read 1 or 2. Only the low half of the word is
    // consulted; group 3, for example, sits in bits 6-7.
    auto measured = [&](int group) {
        const uint32_t f = (word >> (2 * group)) & 3u;
        return f == 1 || f == 2;
    };
    // A direction makes sense only next to a nonzero value, so direction labels test their value
    // label: 31 looks at 32, and 59 looks at 29.
    auto beside = [&](int label) { return Caption_Lenient(s.view.cap(label)) != 0; };
    const CarModelRec& m = s.model;
    const uint32_t beam = s.judged.beamMode;
    bool ok = false;
    if (const int axle = axleOfForce(index)) {
        // An axle whose weight is flagged unknown still exists, even with a stored weight of 0.
        const bool exists = m.軸重不明[size_t(axle - 1)] != 0 || axleWeight(m, axle) != 0;
        const bool diff = index == 3 || index == 8 || index == 14 || index == 20;
        // With BrakeDiffDisplay at 1 the difference is recomputed from the two sides on each force
        // entry, so it is not open to typing.
        ok = measured(VgMainBrake) && exists && !(diff && mes.BrakeDiffDisplay == 1);
    } else if (index == 23) {
        ok = measured(VgParkingBrake);
    } else if (index == 70) {
        ok = measured(VgSeparateBrake);
    } else if (index >= 29 && index <= 38 && index != 31 && index != 33 && index < 35) {
        // Reached for 29, 30, 32 and 34, the aim values; 31 and 33 are directions and have the
        // stricter test below.
        ok = measured(VgHeadlamp);
    } else if (index == 31 || index == 33) {
        ok = measured(VgHeadlamp) && beside(index + 1);
    } else if (index == 59 || index == 60) {
        ok = measured(VgHeadlamp) && beside(index - 30);
    } else if (index == 35 || index == 36) {
        ok = measured(VgHeadlamp) && isMain(beam);
    } else if (index == 37 || index == 38) {
        // The sub lamps stay closed where the model has none in main-beam mode, and where the
        // caption holds the substitute text instead of an intensity.
        ok = measured(VgHeadlamp) && !(m.・前照灯数 == 0 && isMain(beam)) &&
             s.view.cap(index) != opt.PrtRunSubText4;
    } else if (index == 40) {
        ok = measured(VgSpeedometer) && beside(41);
    } else if (index == 41) {
        ok = measured(VgSpeedometer);
    } else if (index == 46 || index == 61 || index == 63) {
        ok = measured(VgSideSlip) && beside(index + 1);
    } else if (index == 47 || index == 62 || index == 64) {
        ok = measured(VgSideSlip);
    } else if (index == 54 || index == 56) {
        // Fuel kinds 1 and 8 have smoke readings instead of CO and HC, so this test and the next
        // one exclude each other.
        ok = measured(VgExhaust) && m.・燃料種類 != 1 && m.・燃料種類 != 8;
    } else if (index == 58 || (index >= 67 && index <= 69)) {
        ok = measured(VgExhaust) && (m.・燃料種類 == 1 || m.・燃料種類 == 8) && mes.SmokeTester != 0;
    }
    if (!ok)
        return EditStart::None;
    const int kind = s.items[size_t(index)].EditKind;
    if (kind == 1) {
        // Opacity readings must be entered in order: with 68 still blank, a click on 69 names the
        // second reading as missing and opens nothing.
        if (s.kensa.オパシ計測 == 1 && (index == 68 || index == 69) &&
            s.view.cap(index - 1).trimmed().isEmpty()) {
            Msg_Exclamation((index == 68 ? QStringLiteral("１回目") : QStringLiteral("２回目")) +
                                QStringLiteral("の計測値が入力されていません。") + QStringLiteral("\r\n") +
                                QStringLiteral("順番に入力してください。"),
                            QStringLiteral("光粒子物質(PM)入力"));
            return EditStart::None;
        }
        return EditStart::Number;
    }
    return kind == 2 ? EditStart::Choice : EditStart::None;
}

// The two kinds end differently. A number only remembers the label and moves the focus, and
// Result_CommitNumber finishes the edit later; a choice is asked and committed here. A missing or
// cancelled ask changes nothing.
ScreenOutcome<ResultControl> Result_LabelEdit(ResultState& s, int index, const ChoiceAsk& ask,
                                              const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    switch (Result_EditStart(s, index, mes, opt)) {
    case EditStart::Number: {
        s.EditLabel = index;
        ScreenOutcome<ResultControl> out;
        out.request.focus = Control<ResultControl>{ResultControl::ImNumber1};
        return out;
    }
    case EditStart::Choice: {
        const ResultItem& item = s.items[size_t(index)];
        const QString tag = s.view.Label1[size_t(index)].tag;
        if (ask)
            if (const auto c = ask(index, item.ChoiceClass, item.ChoiceTitle, CodeTag_Code(tag)))
                Result_CommitChoice(s, index, *c, mes, opt);
        return {};
    }
    case EditStart::None:
        break;
    }
    return {};
}

// Largest value a display format can hold: "##0.0" becomes "999.9". Each character other than the
// point turns into a 9, and an empty format gives 0.
double Format_MaxValue(const QString& format)
{
    QString nines;
    for (QChar c : format)
        nines += c == u'.' ? c : QChar(u'9');
    return nines.isEmpty() ? 0 : vb::Val(nines);
}

// Writes the typed value to its caption, brings dependent captions up to date, then judges the
// section from the captions. Without a typed value the caption stays, but the section is still
// judged. The returned value may differ from the typed one when it had to be fitted to its type.
QVariant Result_CommitNumber(ResultState& s, int index, const std::optional<QVariant>& typed,
                             const ChoiceAsk& ask, const settings::MesIniSettings& mes,
                             const ResultOptions& opt)
{
    s.EditLabel = -1; // the box closes on its value
    ResultView& v = s.view;
    Verdicts& vd = s.judged.verdicts;
    QVariant boxValue = typed.value_or(QVariant());
    if (typed) {
        // Forces in unit 0 are stored undivided in a 16-bit member, so 40000 becomes 32767 here
        // rather than overflowing in Result_Collect. Other units are divided by ten before storing
        // and are not limited here.
        const bool force = QList<int>{0, 1, 5, 6, 10, 11, 16, 17, 23, 70}.contains(index);
        if (force && s.kensa.ブレーキ単位 == 0)
            boxValue = Result_RangeFix(boxValue, 3);
        v.cap(index) = vb::Format(vb::CDbl(boxValue), s.items[size_t(index)].NumFormat);
    }
    const BrakeSectionInput bin = brakeInput(s, mes);
    const int axle = axleOfForce(index);
    if (axle && index != 3 && index != 8 && index != 14 && index != 20) {
        const int r = QList<int>{0, 5, 10, 16}[axle - 1];
        const int diffLabel = QList<int>{3, 8, 14, 20}[axle - 1];
        const double diff = std::abs(Caption_Lenient(v.cap(r)) - Caption_Lenient(v.cap(r + 1)));
        // Must come before Result_BrakeAxle, which reads the difference from this caption.
        if (mes.BrakeDiffDisplay == 1)
            v.cap(diffLabel) = vb::Format(diff, bin.ratioFormat);
        // An axle without a weight has no ratio to judge, but its forces still count in the total
        // below.
        if (axleWeight(s.model, axle) > 0)
            Result_BrakeAxle(v, axle, bin, vd.MainBrakeVerdicts, axleLocked(s.kensa, axle), mes, opt);
        Result_BrakeTotal(v, bin, vd.MainBrakeVerdicts, noLock(s.kensa), mes, opt);
    } else if (index == 23) {
        Result_BrakeParking(v, bin, vd.ParkingBrakeVerdicts, s.kensa.ブレーキロック[8] == 1, mes, opt);
    } else if (index == 70) {
        Result_BrakeSeparate(v, bin, vd.SeparateBrakeVerdicts, s.kensa.ブレーキロック[9] == 1, mes, opt);
    } else if (QList<int>{29, 30, 32, 34, 41, 47, 62, 64}.contains(index)) {
        // Finds the direction label of a value: 29 gives 59, 30 gives 60, and the others have it
        // one lower, such as 32 and 31.
        const int dir = index == 29 || index == 30 ? index + 30 : index == 41 ? 40 : index - 1;
        // A nonzero value needs a direction, so a blank one is asked for at once; a zero value has
        // none and loses it. The judgement follows afterwards, when both captions are settled.
        if (Caption_Lenient(v.cap(index)) != 0 && vb::Trim(v.cap(dir)).isEmpty() && ask) {
            const ResultItem& item = s.items[size_t(dir)];
            if (const auto c =
                    ask(dir, item.ChoiceClass, item.ChoiceTitle, index == 29 || index == 30 ? 1 : 0)) {
                v.cap(dir) = c->name;
                v.Label1[size_t(dir)].tag = c->tag;
            }
        } else if (Caption_Lenient(v.cap(index)) == 0) {
            v.cap(dir).clear();
        }
        rejudgeChoice(s, index, mes, opt);
    } else if (index >= 35 && index <= 38) {
        // In this lamp arrangement a sub lamp matters only while the main lamp on its side is
        // below the limit. Captions are in hundreds: 120 is compared as 12000.
        if (s.model.・前照灯数 == 1 && isMain(s.judged.beamMode) && opt.PrtRunLamp4 == 1) {
            const float limit = float(mes.HeadlightStd[0][1]);
            // When the main lamp turns weak, the substitute text gives way to the stored sub
            // intensity; when it is strong enough again, the text returns. A number already
            // standing beside a weak main lamp is left alone.
            auto follow = [&](int mainLabel, int subLabel, int stored) {
                const bool weak = Caption_Lenient(v.cap(mainLabel)) * 100 < limit;
                if (weak && v.cap(subLabel) == opt.PrtRunSubText4)
                    v.cap(subLabel) = vb::Format(double(s.kensa.HLT光度[size_t(s.InspPhase)][size_t(stored)]),
                                                 s.items[size_t(subLabel)].NumFormat);
                else if (!weak && v.cap(subLabel) != opt.PrtRunSubText4)
                    v.cap(subLabel) = opt.PrtRunSubText4;
            };
            // The last argument is the stored slot: 0 is the right sub lamp, 3 the left one.
            follow(35, 37, 0);
            follow(36, 38, 3);
        }
        Result_HeadlightCandela(v, vd.HeadlightVerdicts, s.model, s.judged.beamMode, s.kensa, s.InspPhase,
                                mes, opt);
    } else if (index == 54) {
        Result_ExhaustCO(v, vd.ExhaustVerdicts, s.judged.exhaustStdIndex, mes, opt);
    } else if (index == 56) {
        Result_ExhaustHC(v, vd.ExhaustVerdicts, s.judged.exhaustStdIndex, mes, opt);
    } else if (index == 58 || (index >= 67 && index <= 69)) {
        // Opacity goes to its own judgement with the readings as they stand; no average is
        // computed here.
        if (s.kensa.オパシ計測 == 1) {
            Result_Smoke3(v, vd.ExhaustVerdicts, s.model.オパシ車種, s.items, mes, opt);
        } else {
            // A changed single reading renews the average in label 58 before it is judged. Typing
            // into 58 itself keeps the typed average.
            if (index != 58) {
                const QString avg =
                    DS_Average(float(Caption_Lenient(v.cap(67))), float(Caption_Lenient(v.cap(68))),
                               float(Caption_Lenient(v.cap(69))), mes);
                v.cap(58) = vb::Format(double(vb::CSng(vb::CDbl(avg))), s.items[58].NumFormat);
            }
            Result_Smoke(v, vd.ExhaustVerdicts, s.judged.exhaustStdIndex, mes, opt);
        }
    }
    Result_Restyle(v);
    return boxValue;
}

// Name and tag have to change together: Result_LabelEdit takes the current code from the tag when
// the choice is opened again.
void Result_CommitChoice(ResultState& s, int index, const Choice& choice, const settings::MesIniSettings& mes,
                         const ResultOptions& opt)
{
    s.view.cap(index) = choice.name;
    s.view.Label1[size_t(index)].tag = choice.tag;
    rejudgeChoice(s, index, mes, opt);
    Result_Restyle(s.view);
}

// Blanks captions that are marks rather than readings. Result_Collect copies opacity captions as
// text whenever they are not empty, so a mark left there would be stored as a reading.
void Result_ClearMarks(ResultState& s, const ResultOptions& opt)
{
    for (int i = 0; i <= 71; ++i) {
        QString& c = s.view.cap(i);
        if (c == QStringLiteral("****") || (!opt.PrtDippedMainText.isEmpty() && c == opt.PrtDippedMainText))
            c.clear();
    }
}

// Starts from a copy of the stored record and overwrites what the captions supply, so a caption
// that is no number leaves the stored value alone. The state itself is not changed.
Collected Result_Collect(const ResultState& s, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    Collected out{s.kensa, true};
    KensaRec& k = out.kensa;
    const ResultView& v = s.view;
    const size_t p = size_t(s.InspPhase);
    // Directions may be written in full-width characters; narrowing lets them match "OUT" and "-".
    auto narrow = [](const QString& t) { return vb::StrConv(t, vb::vbNarrow); };
    auto take = [&](int label, auto&& assign) {
        if (const auto n = value(s, label))
            assign(*n);
    };
    // Side slip.
    auto slip = [&](int label, int dir, float& member) {
        // The direction becomes the sign: 3.0 with OUT is stored as -3.0, any other direction as
        // 3.0.
        take(label, [&](double n) { member = float(narrow(v.cap(dir)) == QStringLiteral("OUT") ? -n : n); });
    };
    // A model with axle steering has two side-slip values, stored in slots 0 and 1; otherwise slot
    // 0 alone is filled.
    if (s.model.・軸操舵 != 0) {
        slip(62, 61, k.SST[p][0]);
        slip(64, 63, k.SST[p][1]);
    } else {
        slip(47, 46, k.SST[p][0]);
    }
    // Brakes: kg as they are, N stored in tens (1234 N as 123).
    auto force = [&](int label, int16_t& member) {
        take(label, [&](double n) {
            member = s.kensa.ブレーキ単位 == 0 ? vb::CInt(n) : int16_t(vb::CLng(vb::Round(n)) / 10);
        });
    };
    const int rights[4] = {0, 5, 10, 16}, lefts[4] = {1, 6, 11, 17}, diffs[4] = {3, 8, 14, 20};
    for (size_t a = 0; a < 4; ++a) {
        force(lefts[a], k.BT左[p][a]);
        force(rights[a], k.BT右[p][a]);
        force(diffs[a], k.BT差[p][a]);
    }
    force(23, k.BT駐車[p]);
    force(70, k.BT分離[p]);
    // Speedometer.
    if (v.cap(41) == QStringLiteral("良好"))
        k.SMT[p] = 0;
    else
        take(41, [&](double n) {
            // The caption is a deviation from 40, while the record holds the reading itself: 3
            // with "-" is stored as 43, without it as 37. The caption 良好 is stored as 0.
            k.SMT[p] = float(narrow(v.cap(40)) == QStringLiteral("-") ? 40 + float(n) : 40 - float(n));
        });
    take(54, [&](double n) { k.CO[p] = float(n); });
    take(56, [&](double n) { k.HC[p] = vb::CInt(n); });
    // Smoke, when it was taken with the tester.
    if (v.cap(57) == QStringLiteral("テスタ")) {
        // The tester setting must cover the kind of measurement, 2 or 3 for opacity and 1 or 3 for
        // black smoke; otherwise the stored values stay. Opacity is kept as text, black smoke as
        // numbers.
        const int tester = mes.SmokeTester;
        if (s.kensa.オパシ計測 == 1 && (tester == 2 || tester == 3)) {
            QString* texts[4] = {&k.オパシ平均[p], &k.オパシ1回目[p], &k.オパシ2回目[p], &k.オパシ3回目[p]};
            const int labels[4] = {58, 67, 68, 69};
            for (int i = 0; i < 4; ++i)
                if (!v.cap(labels[i]).isEmpty())
                    *texts[i] = v.cap(labels[i]);
        } else if (s.kensa.オパシ計測 != 1 && (tester == 1 || tester == 3)) {
            take(58, [&](double n) { k.黒煙値[p] = float(n); });
            for (size_t i = 0; i < 3; ++i)
                take(67 + int(i), [&](double n) { k.DS[p][i] = float(n); });
        }
    }
    // Intensities: right sub, right main, left main, left sub.
    auto lamp = [&](int label, size_t slot) {
        take(label, [&](double n) { k.HLT光度[p][slot] = vb::CInt(n); });
    };
    const uint32_t beam = s.judged.beamMode;
    const int lamps = s.model.・前照灯数;
    // Which labels feed which slots depends on beam mode and lamp count. Slots not named in the
    // chosen branch keep their stored intensity.
    if (!isMain(beam)) {
        lamp(37, 1);
        lamp(38, 2);
    } else if (lamps == 0 && opt.PrtRunLamp2 == 1) {
        lamp(35, 1);
        lamp(36, 2);
    } else if (lamps == 1 && opt.PrtRunLamp4 == 1) {
        // Sub intensities are taken only beside a weak main lamp, the same test by which
        // Result_CommitNumber shows them.
        const double limit = mes.HeadlightStd[0][1];
        lamp(35, 1);
        lamp(36, 2);
        if (Caption_Lenient(v.cap(35)) * 100 < limit)
            lamp(37, 0);
        if (Caption_Lenient(v.cap(36)) * 100 < limit)
            lamp(38, 3);
    } else {
        lamp(37, 0);
        lamp(35, 1);
        lamp(36, 2);
        lamp(38, 3);
    }
    // Aims.
    auto aim = [&](int label, int dir, const QString& negative, float& member) {
        // Right and down are stored as negative: 5 with 下 becomes -5. Slots 1 and 2 are the right
        // and the left lamp.
        take(label, [&](double n) { member = float(v.cap(dir) == negative ? -n : n); });
    };
    aim(32, 31, QStringLiteral("右"), k.HLT左右[p][1]);
    aim(34, 33, QStringLiteral("右"), k.HLT左右[p][2]);
    aim(29, 59, QStringLiteral("下"), k.HLT上下[p][1]);
    aim(30, 60, QStringLiteral("下"), k.HLT上下[p][2]);
    // Verdict bits of the stage.
    const Verdicts& vd = s.judged.verdicts;
    // One axle of unknown weight is enough to fail the main-brake group, whatever the other axles
    // achieved.
    const bool unknownAxle =
        std::find(s.model.軸重不明.begin(), s.model.軸重不明.end(), 1) != s.model.軸重不明.end();
    uint32_t word = uint32_t(k.判定[p]);
    // Reduces a section's detailed verdict to one two-bit field. failMask selects the fail bit of
    // each part: 0x2AA covers the four axles and the total.
    struct Fold {
        const VerdictPair& pair;
        int failMask;
        int group;
        bool forced;
    };
    const Fold folds[7] = {{vd.SideSlipVerdicts, 0xA, VgSideSlip, false},
                           {vd.MainBrakeVerdicts, 0x2AA, VgMainBrake, unknownAxle},
                           {vd.ParkingBrakeVerdicts, 0x2, VgParkingBrake, false},
                           {vd.SeparateBrakeVerdicts, 0x2, VgSeparateBrake, false},
                           {vd.SpeedometerVerdicts, 0x2, VgSpeedometer, false},
                           {vd.ExhaustVerdicts, 0x2A, VgExhaust, false},
                           {vd.HeadlightVerdicts, 0xAAAA, VgHeadlamp, false}};
    for (const Fold& f : folds) {
        // Entry 0 goes to the low half of the word and entry 1 to the upper 16 bits, so group 2
        // uses bits 4-5 and 20-21. An entry of 0 was not judged and leaves the stored bits as they
        // are.
        for (int e = 0; e < 2; ++e) {
            if (f.pair[size_t(e)] == 0)
                continue;
            const bool fail = (f.pair[size_t(e)] & f.failMask) != 0 || f.forced;
            const int shift = 2 * f.group + 16 * e;
            word = (word & ~(3u << shift)) | (uint32_t(fail ? 2 : 1) << shift);
            // A failure in the second entry alone is recorded in the word but does not cost the
            // stage its pass; a forced failure does in either entry.
            if (fail && (e == 0 || f.forced))
                out.allPassed = false;
        }
    }
    k.判定[p] = int32_t(word);
    // Runs last because the gap checks receive the record with its new values and verdict bits.
    out.gaps = Brakes_Unjudged(k, s.model, int(p)) || Stage_Unmeasured(k, s.model, int(p), mes);
    return out;
}

// Records what a collection would give before the clerk changes anything, so digits lost in the
// captions do not look like corrections. The marks are cleared on a copy and stay on the display.
// The verdict word is taken as stored, not as newly folded.
void Result_TakeShown(ResultState& s, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    ResultState shown = s;
    Result_ClearMarks(shown, opt);
    s.shownKensa = Result_Collect(shown, mes, opt).kensa;
    s.shownKensa.判定 = s.kensa.判定;
}

ScreenOutcome<> Result_Register(ResultState& s, const Collected& c)
{
    return Result_Register(s, c, storeState().JuryoTallyOn);
}

// Saves record, job index and, if switched on, the tally in one transaction. The state takes the
// new rows only after the commit, so a failed save leaves it as it was.
ScreenOutcome<> Result_Register(ResultState& s, const Collected& c, bool juryoTallyOn)
{
    // The databases join the workspace before the transaction begins.
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}) {
        int msg = -1;
        if (JobDb_Open(db, msg) != DbOk)
            return ScreenOutcome<>::close();
    }
    if (juryoTallyOn) {
        int msg = -1;
        // A locked tally database does not close the screen, so the clerk can try again; other
        // failures do.
        if (const int r = JobDb_Open(JobDb::Juryo, msg); r != DbOk)
            return ScreenOutcome<>::closeWhen(r != DbLocked);
    }
    IndexRec index;
    KensaRec kensa = c.kensa;
    DbResult failed = DbOk;
    const int reportsAtStart = DbError_ReportCount();
    try {
        dao::Transaction t = DaoWs().beginTrans();
        int msg = -1;
        // Turns a failed access into an exception, which leaves the block before the commit. The
        // result is noted first because the DbError handler below does not set it.
        auto check = [&](DbResult r) {
            if (r != DbOk) {
                failed = r;
                throw DbError::fromResult(r, QStringLiteral("****"), QString());
            }
        };
        index.車両ID = s.SavedCarId;
        check(Index_Access(ModeRead, index, msg));
        // All four inspection bits go; the stage gets its verdict, and its gap mark follows.
        const int stage = s.InspPhase == 0 ? 0 : 1;
        index.進捗状況1 = int32_t(StageVerdict_Apply(uint32_t(index.進捗状況1) & 0x0FFFFFFFu, stage,
                                                     StageVerdict_Fold(!c.allPassed, c.gaps)));
        const uint32_t gap = stage == 0 ? print::prog2::PreUnmeasured : print::prog2::CompUnmeasured;
        // Sets or removes the gap mark of this stage alone, so a later complete save clears an
        // earlier mark and the other stage's mark survives.
        index.進捗状況2 =
            int32_t(c.gaps ? uint32_t(index.進捗状況2) | gap : uint32_t(index.進捗状況2) & ~gap);
        JuryoShukeiRec tally;
        if (juryoTallyOn) {
            tally.車両ID = s.SavedCarId;
            int quiet = 0;
            const DbResult r = JuryoShukei_Access(ModeRead, tally, quiet, QString());
            // A missing tally row is no error: an empty one is prepared, and the car's ID is set
            // again because the clearing comes after the first assignment.
            if (r != DbOk && r != DbNotFound)
                check(r);
            if (r == DbNotFound) {
                JuryoShukeiRec_Clear(tally);
                tally.車両ID = s.SavedCarId;
            }
        }
        // The stage's values the clerk corrected (judged against what the captions showed) and the
        // verdicts the register derives, on the visit's row as stored now.
        kensa.車両ID = s.SavedCarId;
        kensa.VisitSlot = s.index.入庫回数;
        // Baseline and new record must carry the same car and visit, so that they describe the
        // same row when compared.
        KensaRec shown = s.shownKensa;
        shown.車両ID = kensa.車両ID;
        shown.VisitSlot = kensa.VisitSlot;
        kensa = JobRow_Save(shown, kensa);
        if (juryoTallyOn) {
            tally.旧ナンバープレート = s.vehicle.旧ナンバープレート;
            // The completion date is filled once; registering the job again keeps the date already
            // there.
            const QDateTime done = tally.完成検査日;
            if (!done.isValid() || done == dao::zeroDate())
                tally.完成検査日 = QDateTime(vb::dateOf(vb::Today()), QTime(0, 0));
            check(JuryoShukei_Access(ModeWrite, tally, msg, QString()));
        }
        check(Index_Access(ModeWrite, index, msg));
        t.commit();
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("DaoWs"));
        DbError_Report(QStringLiteral("検査結果"));
        // Should the exception map to DbOk, a table error takes its place, so a rolled-back save
        // cannot be taken for a success.
        failed = Frame_ResultOf(e);
        if (failed == DbOk)
            failed = DbTableError;
    } catch (const DbError&) {
        // The accessor told the user; the transaction was rolled back.
    } catch (const WriteFailed& e) {
        failed = e.result;
        WriteFailed_Report(e, QString(), reportsAtStart);
    }
    // Reached after success and after the failures caught above, so the databases are closed
    // either way.
    AllDB_Close();
    if (failed != DbOk)
        return ScreenOutcome<>::closeWhen(!Save_KeepsEntries(failed));
    s.kensa = kensa;
    // The collected record becomes the next baseline, with the verdict word as it was saved.
    s.shownKensa = c.kensa;
    s.shownKensa.判定 = kensa.判定;
    s.index = index;
    return ScreenOutcome<>::close();
}

// Editing needs Ctrl and Shift held together, the register button shown and product mode off. Only
// the upper end of the label range is checked here; Result_EditStart also refuses negative
// numbers.
bool Result_EditOffered(bool registerShown, bool productMode, bool control, bool shift, int index)
{
    return registerShown && !productMode && control && shift && index <= 71;
}

// Places the number box over its label, with sizes in twips converted to pixels. The box's right
// edge lies 60 twips beyond the label's, or 90 for the smaller box of readings 67-69.
// QRect::right() is the last pixel inside the label, hence the + 1.
EditPlace Result_EditPlace(int index, const QRect& label)
{
    constexpr int tw = print::kTwipsPerPixel;
    EditPlace out;
    out.onReadings = index >= 67 && index <= 69;
    out.pointSize = out.onReadings ? 12 : 14;
    const int w = (out.onReadings ? 780 : 1080) / tw, h = (out.onReadings ? 390 : 420) / tw;
    out.geometry = QRect(label.right() + 1 - w + (out.onReadings ? 90 : 60) / tw,
                         label.top() - (out.onReadings ? 75 : 45) / tw, w, h);
    return out;
}

} // namespace lm::measure
