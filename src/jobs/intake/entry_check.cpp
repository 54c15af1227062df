/*
 * Decides whether the certificate screen may be registered and tells the user what stands in the
 * way. Entry_Check first gathers its findings in a Flags value and only then acts on them: the
 * help lines are written in both modes, while refusals, focus requests and resets belong to the
 * register command. The refusals come in a fixed order (missing items, postal code, items that do
 * not apply, inspection kind) and each ends the check; the yes/no questions follow them.
 * firstMissing and missingItemName restate the requirements of findings field by field, so a
 * changed requirement concerns all three.
 */
#include "jobs/intake/entry_check.h"

#include "base/messages.h"
#include "base/mileage_messages.h"
#include "base/text_helpers.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/intake_common.h"
#include "jobs/intake/record_values.h"
#include "jobs/intake/weight_rules.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/period_rules.h"
#include "vehicle/value_formats.h"

namespace lm::intake
{

namespace
{

const QString kNone = QStringLiteral("該当なし");
const QString kUsedNew = QStringLiteral("中古新規");
using lm::vb::kCrLf;

bool emptyOrNone(const TextField& f)
{
    return f.Text.isEmpty() || f.Text == kNone;
}

bool zeroDisplacement(const QString& t)
{
    return t == QStringLiteral("0") || t == QStringLiteral("0.0") || t == QStringLiteral("0.00");
}

// Capacities written with /, + or . are not judged by the tests against "0" and empty: "2/5" is
// left alone, "5" is tested. An empty text has none of the three characters, so it passes as plain
// and can be reported missing.
bool plainNumberCapacity(const QString& t)
{
    return !Text_HasAnyChar(t, QStringLiteral("/+."));
}

struct Flags {
    bool missing = false;
    bool notApplicable = false;
    bool postCode = false;
    bool serviceKind = false;
    bool any() const { return missing || notApplicable || postCode || serviceKind; }
};

// The first missing item in the order the user fills them; empty when only an item outside this list
// (class number, 用途 "該当なし") is missing.
std::optional<DoitField> firstMissing(const DoitFields& f, int shape)
{
    // For a trailer, capacity, engine type, displacement and fuel are passed over below, since
    // findings rejects entries in them instead of requiring them.
    const bool trailer = shape == BodyFormTrailer;
    if (f.imText1[0].Text.isEmpty())
        return DoitField{DoitControl::imText1, 0};
    if (f.imText1[2].Text.isEmpty() && f.imText1[0].Text != kUsedNew)
        return DoitField{DoitControl::imText1, 2};
    if (f.imText1[3].Text.isEmpty())
        return DoitField{DoitControl::imText1, 3};
    if (!f.imDate1[1].Value.isValid())
        return DoitField{DoitControl::imDate1, 1};
    if (emptyOrNone(f.imText1[4]))
        return DoitField{DoitControl::imText1, 4};
    if (f.imText1[5].Text.isEmpty())
        return DoitField{DoitControl::imText1, 5};
    if (emptyOrNone(f.imText1[6]))
        return DoitField{DoitControl::imText1, 6};
    for (int i : {7, 8, 9})
        if (f.imText1[i].Text.isEmpty())
            return DoitField{DoitControl::imText1, i};
    const QString cap = f.ImText3.Text;
    if (!trailer && plainNumberCapacity(cap) && (cap == QStringLiteral("0") || cap.isEmpty()))
        return DoitField{DoitControl::ImText3, 0};
    for (int i : {4, 5})
        if (f.ImNumber1[i].Value == 0)
            return DoitField{DoitControl::ImNumber1, i};
    if (f.imText1[10].Text.isEmpty())
        return DoitField{DoitControl::imText1, 10};
    if (!trailer && f.imText1[11].Text.isEmpty())
        return DoitField{DoitControl::imText1, 11};
    for (int i : {7, 8, 9})
        if (f.ImNumber1[i].Value == 0)
            return DoitField{DoitControl::ImNumber1, i};
    if (!trailer && zeroDisplacement(f.imText1[20].Text))
        return DoitField{DoitControl::imText1, 20};
    if (!trailer && emptyOrNone(f.imText1[12]))
        return DoitField{DoitControl::imText1, 12};
    if (!f.ImDate2[0].Value.isValid())
        return DoitField{DoitControl::ImDate2, 0};
    if (emptyOrNone(f.imText2[3]))
        return DoitField{DoitControl::imText2, 3};
    if (emptyOrNone(f.imText2[4]))
        return DoitField{DoitControl::imText2, 4};
    return std::nullopt;
}

// The name of the first missing item as the certificate and the reception frame call it, for the
// message that refuses the registration; also for the items that take no focus (the class number of an
// old plate, 用途 "該当なし").
QString missingItemName(const DoitFields& f, int shape)
{
    static const std::pair<DoitField, const char16_t*> names[] = {
        {{DoitControl::imText1, 0}, u"自動車登録番号(支局名)"},
        {{DoitControl::imText1, 2}, u"自動車登録番号(かな)"},
        {{DoitControl::imText1, 3}, u"自動車登録番号(一連指定番号)"},
        {{DoitControl::imDate1, 1}, u"初度登録年月"},
        {{DoitControl::imText1, 4}, u"自動車の種別"},
        {{DoitControl::imText1, 5}, u"用途"},
        {{DoitControl::imText1, 6}, u"自家用・事業用の別"},
        {{DoitControl::imText1, 7}, u"車体の形状"},
        {{DoitControl::imText1, 8}, u"車名"},
        {{DoitControl::imText1, 9}, u"型式"},
        {{DoitControl::ImText3, 0}, u"乗車定員"},
        {{DoitControl::ImNumber1, 4}, u"車両重量"},
        {{DoitControl::ImNumber1, 5}, u"車両総重量"},
        {{DoitControl::imText1, 10}, u"車台番号"},
        {{DoitControl::imText1, 11}, u"原動機の型式"},
        {{DoitControl::ImNumber1, 7}, u"長さ"},
        {{DoitControl::ImNumber1, 8}, u"幅"},
        {{DoitControl::ImNumber1, 9}, u"高さ"},
        {{DoitControl::imText1, 20}, u"総排気量又は定格出力"},
        {{DoitControl::imText1, 12}, u"燃料の種類"},
        {{DoitControl::ImDate2, 0}, u"受付日"},
        {{DoitControl::imText2, 3}, u"記録簿種類"},
        {{DoitControl::imText2, 4}, u"検査種類"},
    };
    // The result is empty when firstMissing found nothing; an empty optional equals no table
    // entry, so the loop falls through to the two items that take no focus.
    const std::optional<DoitField> first = firstMissing(f, shape);
    for (const auto& [control, name] : names)
        if (first == control)
            return QString::fromUtf16(name);
    if (f.imText1[1].Text.isEmpty() && f.LvCheck1[7].Value == 1)
        return QStringLiteral("自動車登録番号(分類番号)");
    return f.imText1[5].Text == kNone ? QStringLiteral("用途") : QString();
}

// Whether a number field holds a value the clerk or the car model put there: the car model's "unknown"
// value shows empty, so it is no entry in a field that does not apply.
bool entered(const DoitFields& f, int index)
{
    return f.ImNumber1[size_t(index)].Value != 0 && !NumberField_AnyUnknown(f, {index});
}

Flags findings(const DoitFields& f, int shape)
{
    Flags fl;
    const bool usedNew = f.imText1[0].Text == kUsedNew;
    // An empty kana is excused for 中古新規, 用途 set to 該当なし counts as missing only when the setting
    // KeyYotoNoneMissing is 1, and an empty class number only while LvCheck1[7] is 1. An empty 用途
    // is caught by the loop below whatever the setting.
    if ((f.imText1[2].Text.isEmpty() && !usedNew) ||
        (f.imText1[5].Text == kNone && settings::sysIni().key.I[KeyYotoNoneMissing] == 1) ||
        (f.imText1[1].Text.isEmpty() && f.LvCheck1[7].Value == 1))
        fl.missing = true;
    for (int i : {0, 3, 5, 7, 8, 9, 10})
        if (f.imText1[i].Text.isEmpty())
            fl.missing = true;
    if (emptyOrNone(f.imText1[4]) || emptyOrNone(f.imText1[6]))
        fl.missing = true;
    if (emptyOrNone(f.imText2[3]) && shape != BodyFormTwoWheeled)
        fl.missing = true;
    if (emptyOrNone(f.imText2[4]))
        fl.missing = true;
    for (int i : {4, 5, 7, 8, 9})
        if (f.ImNumber1[i].Value == 0)
            fl.missing = true;
    if (!f.imDate1[1].Value.isValid() || !f.ImDate2[0].Value.isValid())
        fl.missing = true;
    const QString cap = f.ImText3.Text;
    if (shape == 0) {
        if (zeroDisplacement(f.imText1[20].Text) || emptyOrNone(f.imText1[12]) ||
            f.imText1[11].Text.isEmpty())
            fl.missing = true;
        if (plainNumberCapacity(cap) && (cap == QStringLiteral("0") || cap.isEmpty()))
            fl.missing = true;
        // A kind text containing 乗用 does not go with middle axle weights: either one entered
        // raises the flag, and resetNotApplicable later clears both.
        if (f.imText2[3].Text.contains(QStringLiteral("乗用")) && (entered(f, 11) || entered(f, 12)))
            fl.notApplicable = true;
    } else if (shape == BodyFormTrailer) {
        // Among plain numbers only "0" is right for a trailer: an empty capacity and "5" are both
        // flagged, and the reset then writes "0".
        if (plainNumberCapacity(cap) && (cap.isEmpty() || cap != QStringLiteral("0")))
            fl.notApplicable = true;
        if (entered(f, 1) || !f.imText1[11].Text.isEmpty() || !emptyOrNone(f.imText1[12]) ||
            !zeroDisplacement(f.imText1[20].Text))
            fl.notApplicable = true;
    }
    return fl;
}

// Informs only and does not change the result of the check. A completion moment needs both halves,
// so both present or both absent passes silently, and a single one brings the warning.
void completionWarning(const DoitFields& f)
{
    const bool date = f.ImDate2[1].Value.isValid();
    const bool time = f.ImTime2.isValid();
    if (date == time)
        return;
    Msg_Exclamation(date ? QStringLiteral("時刻が未入力のため完成日時は無効です｡")
                         : QStringLiteral("日付が未入力のため完成日時は無効です｡"),
                    QStringLiteral("完成日時無効！"));
}

// The items that do not apply to a trailer, or the middle axle weights of a passenger car, reset.
void resetNotApplicable(DoitSnapshot& snap, int shape)
{
    DoitFields& f = snap.f;
    if (shape == BodyFormTrailer) {
        f.ImText3.Text = QStringLiteral("0");
        f.ImNumber1[1].Value = 0;
        f.imText1[20].Text = QStringLiteral("0");
        // LvChoice1 picks the unit in which the zero is formatted; when the formatter gives
        // nothing the plain "0" stays, which zeroDisplacement accepts as well.
        const int unit = f.LvChoice1 == QStringLiteral("2") ? 1 : 0;
        if (const auto formatted = Displacement_Format(f.imText1[20].Text, unit))
            f.imText1[20].Text = *formatted;
        f.imText1[11].Text.clear();
        f.imText1[12].Text = kNone;
        f.imText1[12].Tag = QStringLiteral("00009000");
    } else if (f.imText2[3].Text.contains(QStringLiteral("乗用"))) {
        f.ImNumber1[11].Value = 0;
        f.ImNumber1[12].Value = 0;
    }
}

// The weights question: true when the user keeps the registration.
bool weightsAccepted(const DoitFields& f, int shape)
{
    auto w = [&](int i) { return int64_t(f.ImNumber1[i].Value); };
    bool gross = false;
    // Each person counts 55: capacity 5 with ImNumber1[2] at 0 and ImNumber1[4] at 1000 gives 5 ×
    // 55 + 0 + 1000 = 1275, which has to equal ImNumber1[5]. A capacity such as "2/5" is not
    // numeric and goes unchecked.
    const QString cap = f.ImText3.Text;
    // A sum over a value the car model does not know is not checked.
    if (vb::IsNumeric(QVariant(cap)) && !NumberField_AnyUnknown(f, {2, 4, 5}) &&
        vb::CLng(vb::Val(cap) * 55 + double(w(2) + w(4))) != w(5))
        gross = true;
    // The second gross weight, with its own head count in 1 and load in 3, is tested only when one
    // of the two is filled; otherwise a zero in 6 would raise the question for a vehicle without
    // such figures.
    if (w(1) + w(3) > 0 && !NumberField_AnyUnknown(f, {1, 3, 4, 6}) && w(1) * 55 + w(3) + w(4) != w(6))
        gross = true;
    if (shape == 3 && w(20) + w(21) + w(22) > 0 && w(20) * 55 + w(21) + w(22) != w(23))
        gross = true;
    // The four axle weights must add up to the vehicle weight exactly: 700 + 0 + 0 + 500 matches
    // 1200, while a vehicle weight of 1190 brings the question.
    const bool axle =
        !NumberField_AnyUnknown(f, {4, 10, 11, 12, 13}) && w(10) + w(11) + w(12) + w(13) != w(4);
    if (!gross && !axle)
        return true;
    QString text;
    if (gross)
        text += QStringLiteral("定員×55＋積載量＋車両重量が総重量と一致していません｡") + kCrLf;
    if (axle)
        text += QStringLiteral("軸重の総和が車両重量と一致していません｡") + kCrLf;
    text += QStringLiteral("このまま登録して構いませんか？");
    int buttons = QuestionYesNo | QuestionSecondDefault;
    return Msg_Question(text, QStringLiteral("重量計算結果エラー"), buttons) != AnsNo;
}

// The mileage questions: false when the user goes back to the entry.
bool mileageAccepted(const DoitSnapshot& snap)
{
    const DoitFields& f = snap.f;
    const DoitState& s = snap.s;
    const int32_t mileage = f.imNumber2.Value;
    // Only a reading lower than the last one is questioned, an equal one is not. Going back ends
    // here; going on still reaches the inspection notice below.
    if (mileage < s.PrevMileage) {
        if (MileageBelowLast_GoBack())
            return false;
    }
    // 入庫回数 serves as the index into the per-visit arrays, so a value outside 1 to 5 has to leave
    // before they are read.
    const int slot = s.indexRec.入庫回数;
    if (slot < 1 || slot > 5)
        return true;
    const int32_t atInspection = s.sharyoRec.検査時走行距離[slot];
    // Tells only and does not stop the registration. With 50000 recorded at the inspection and
    // stored for the visit, an entry of 50010 is told, provided HasStep finds the printing steps;
    // entering 50000 again, or less, is not.
    if (HasStep(s.indexRec.進捗状況1, print::prog1::CertIssued | print::prog1::OcrPrinted) &&
        mileage != s.sharyoRec.走行距離[slot] && mileage > atInspection)
        MileageChanged_Tell(atInspection);
    return true;
}

bool orderNumberAccepted(const DoitFields& f)
{
    const TextField& order = f.imText2[0];
    if (!order.Text.isEmpty() || !order.Enabled ||
        settings::prtIni().cond1.I[settings::prtinit::c1::kUnlinkedOrderNo] != 1)
        return true;
    const QString caption = settings::sysIni().OrderNoTitleLong();
    int buttons = QuestionYesNo | QuestionSecondDefault;
    return Msg_Question(caption + QStringLiteral("が入力されていません。") + kCrLf +
                            QStringLiteral("このまま登録して構いませんか？"),
                        caption + QStringLiteral("データ確認"), buttons) != AnsNo;
}

} // namespace

int Entry_Check(DoitSnapshot& snap, int registering)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    const int shape = s.ShapeKind;
    s.Request.focus.reset();

    // Val gives 0 for empty text and for text that does not begin with a number, so such a vehicle
    // gets a system code. The code stays in the fields when a later check refuses, and
    // CarModelKnown is cleared even when no code could be had.
    if (registering && vb::Val(f.imText1[13].Text) == 0) {
        s.CarModelKnown = 0;
        const std::optional<ModelCode> next = SystemCode_Next(s.LookupCarModel);
        if (!next)
            return 0;
        f.imText1[13].Text = next->katashiki;
        f.imText1[21].Text = next->ruibetsu;
    }

    Flags fl = findings(f, shape);
    completionWarning(f);
    const QString tag3 = f.imText2[3].Tag;
    const int kirokuboKind = settings::prtIni().KirokuboKind();
    // This inspection kind goes with only two record book kinds, unless KirokuboKind is 10 or 14,
    // which lifts the limit. The Tags are compared, so the wording shown in the fields does not
    // matter.
    if (f.imText2[4].Tag == QStringLiteral("00003000") && kirokuboKind != 10 && kirokuboKind != 14 &&
        tag3 != QStringLiteral("00000000") && tag3 != QStringLiteral("00001000"))
        fl.serviceKind = true;

    s.HelpLine0 = QStringLiteral("表示されている自動車検査証記載事項等のデータを") +
                  (s.NewInput ? QStringLiteral("追加登録します｡") : QStringLiteral("更新登録します｡"));
    const bool postCodeOk = PostCode_Check(f.imText2[5].Text);
    if (fl.missing) {
        s.HelpLine1 = QStringLiteral("未入力のデータがあるため登録できません｡");
    } else if (!postCodeOk) {
        s.HelpLine1 = QStringLiteral("郵便番号の書式が正しくありません｡");
        fl.postCode = true;
    } else if (fl.notApplicable) {
        s.HelpLine1 = QStringLiteral("該当しない項目にデータが入力されています｡ これらは登録されません｡");
    } else {
        s.HelpLine1.clear();
    }
    // The focus handler ends here: the help lines are set, no refusal has been shown and no field
    // has been changed.
    if (!registering)
        return fl.any() ? 0 : kTrue;

    const QString title = QStringLiteral("車両諸元ﾃﾞｰﾀ登録");
    if (fl.missing) {
        // The refusal names the item, so that the user need not search the screen for it.
        const QString item = missingItemName(f, shape);
        Msg_Critical(QStringLiteral("未入力のﾃﾞｰﾀがある為ﾃﾞｰﾀﾍﾞｰｽに登録する事が出来ません｡") + kCrLf +
                         QStringLiteral("もう一度確認して下さい｡") +
                         (item.isEmpty() ? QString() : kCrLf + kCrLf + QStringLiteral("未入力項目：") + item),
                     title);
        s.Request.focus = firstMissing(f, shape);
        return 0;
    }
    if (fl.postCode) {
        Msg_Critical(QStringLiteral("郵便番号を正しく入力して下さい｡"), title);
        s.Request.focus = DoitField{DoitControl::imText2, 5};
        return 0;
    }
    if (fl.notApplicable) {
        Msg_Critical(QStringLiteral("該当しない項目にﾃﾞｰﾀ入力が行われています｡") + kCrLf +
                         QStringLiteral("これらの項目はﾃﾞｰﾀﾍﾞｰｽに登録されません｡"),
                     title);
        // The reset changes the screen's fields, so the check still answers 0: the user sees what
        // was removed and registers again, this time without these entries.
        resetNotApplicable(snap, shape);
        return 0;
    }
    if (fl.serviceKind) {
        Msg_Critical(QStringLiteral("ｻｸﾚﾑは自家用乗用または自家用貨物しか選択できません｡"), title);
        s.Request.focus = DoitField{DoitControl::imText2, 3};
        return 0;
    }
    // Trailers leave before the weight, mileage and order number questions; anything added after
    // this line does not reach them.
    if (shape == BodyFormTrailer)
        return kTrue;
    if (!s.AxleNoWeightAny && !weightsAccepted(f, shape))
        return 0;
    if (f.imNumber2.Value > 0 && !mileageAccepted(snap))
        return 0;
    if (!orderNumberAccepted(f))
        return 0;
    return kTrue;
}

} // namespace lm::intake
