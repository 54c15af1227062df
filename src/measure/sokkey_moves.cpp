/*
 * Decides where the measuring-key screen goes next after Enter, a registration or a tab click. The
 * rules read the state and the view by const reference and answer with a SokkeyRequest or a struct
 * that holds one, so moving the focus is left to the caller. Enter runs from the option groups
 * through the tread and pad fields and, if asked, the brake-kind boxes, and leaves by
 * MeasuredItems_Leave. The message boxes in ImText4_Enter and NoiseClass_Warn are the direct
 * effects here.
 */
#include "measure/sokkey_moves.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/marks.h"

namespace lm::measure
{

namespace
{
SokkeyRequest focus(SokkeyField control, bool asTab = false)
{
    SokkeyRequest r;
    r.FocusRequest = control;
    r.FocusAsTab = asTab;
    return r;
}

SokkeyRequest page(int tab)
{
    SokkeyRequest r;
    r.TabRequest = tab;
    return r;
}

SokkeyRequest next()
{
    SokkeyRequest r;
    r.NextRequest = true;
    return r;
}
} // namespace

bool ValueField_IsTread(int index)
{
    // The two ranges enclose the pad fields 15-22 and the readings 23-25, so the tread fields are
    // not one contiguous run.
    return (index >= 7 && index <= 14) || (index >= 26 && index <= 33);
}

bool ValueField_IsPad(int index)
{
    return index >= 15 && index <= 22;
}

bool ValueField_IsReading(int index)
{
    return index >= kFirstReading && index <= 25;
}

SokkeyRequest MeasuredItems_Leave(const SokkeyState& s)
{
    if ((s.index.進捗状況1 & print::prog1::AcceptVisual) != 0)
        return page(1);
    return focus({SokkeyControl::SSCommand1, 0});
}

ValueEnter ImNumber1_Enter(const SokkeyState& s, const SokkeyView& v, int index)
{
    ValueEnter out;
    if (index == 22) {
        out.req = v.brakeKindFrame ? focus({SokkeyControl::LvCheck1, 0}) : MeasuredItems_Leave(s);
        return out;
    }
    // Other fields get an empty request: no focus change is asked for.
    if (!ValueField_IsReading(index))
        return out;
    if (s.kensa.オパシ計測 == 1) {
        // Enter on an empty opacity reading takes it as 0.
        out.ZeroRequest = v.valueText[size_t(index)].isEmpty();
        out.req.JudgeRequest = true;
    }
    out.req.NextRequest = true;
    return out;
}

SokkeyRequest LvCheck1_Enter(const SokkeyState& s, int index)
{
    switch (index) {
    case 0:
    case 1:
        // Boxes 0 and 1 step to the next one, and 2 leaves the group; box 3 belongs to the exhaust
        // item and goes on to the option group after it.
        return focus({SokkeyControl::LvCheck1, index + 1});
    case 2:
        return MeasuredItems_Leave(s);
    default:
        return focus({SokkeyControl::LvChoice1, 3});
    }
}

SokkeyRequest LvChoice1_Enter(const SokkeyView& v, int index)
{
    // Item 5 (black smoke) sits in SSFrame1(7); with it closed, the tyre item is the last one typed.
    if (index == 5 || (index == 7 && !v.itemFrame[5])) {
        // Covers the treads 7-14 and the pads 15-22. The outer tyre fields 26-33 are not
        // candidates for this jump.
        for (int f = 7; f <= 22; ++f)
            if (v.valueEnabled[size_t(f)])
                return focus({SokkeyControl::ImNumber1, f}, true);
        return focus({SokkeyControl::LvChoice1, 0}, true);
    }
    return next();
}

SokkeyRequest imDate1_Enter(const SokkeyState& s, const SokkeyView& v, int index)
{
    // With HhcType 0 the maintenance date does not lead to the inspection date but falls through
    // to the first page.
    if (index == 0 && s.set.HhcType != 0)
        return focus({SokkeyControl::imDate1, 1}, true);
    if (index == 1 && v.mileageEnabled)
        return focus({SokkeyControl::imNumber2, 0}, true);
    if (index == 0 || index == 1)
        return page(0);
    return {};
}

SokkeyRequest imNumber2_Enter()
{
    return page(0);
}

QString RoadTest_TooLong()
{
    return QStringLiteral("7行を超えると指定整備記録簿の走行テスト欄に収まりません！\r\n"
                          "8行目以降も入力できますが、印字できるのは7行目までです。");
}

SokkeyRequest ImText4_Enter(const SokkeyView& v)
{
    // Splitting gives one part more than there are line breaks, so the sixth break already makes
    // seven lines and brings the warning.
    if (v.roadTestText.split(u'\n').size() < 7)
        return {};
    Msg_Exclamation(RoadTest_TooLong(), QStringLiteral("走行テスト行数オーバー！"));
    return focus({SokkeyControl::ImText4, 0});
}

bool NoiseClass_Missing(const SokkeyState& s)
{
    return !Noise_IsRelative(s.model.騒音規制年度) && s.NoiseClassNo == 0 && s.BodyKind != 1;
}

void NoiseClass_Warn()
{
    Msg_Exclamation(QStringLiteral("この車両へ適用する騒音規制値が指定されていません！"),
                    QStringLiteral("騒音規制"));
}

bool SSCommand1_Registers(int index)
{
    return index == 0 || index == 2 || index == 3;
}

RegisterNext SSCommand1_Registered(const SokkeyState& s, int index, SokkeyRegistered outcome, SokkeyStop stop,
                                   const VehicleRef& vehicle)
{
    RegisterNext out;
    if (outcome == SokkeyRegistered::Stopped && stop == SokkeyStop::Speedo) {
        // One request carries both the page and the field on it, so the caller must handle the two
        // together.
        out.req = page(3);
        out.req.FocusRequest = SokkeyField{SokkeyControl::ImNumber4, 0};
    }
    // A registration that was not saved leaves the default outcome, with no close or opening set
    // here.
    if (outcome != SokkeyRegistered::Saved)
        return out;
    if (index == 0) {
        out.outcome = ScreenOutcome<>::close();
    } else if (index == 2) {
        const BookMode mode = s.set.HhcType == 5 || s.set.HhcType == 6 ? BookMode::AllInOneFromKeys
                                                                       : BookMode::CompletionFromKeys;
        out.outcome = {
            ScreenEnd::Minimise, {}, Screen_Opening<ScreenId::KirokuboNewForm>(BookOpen{mode, vehicle})};
    } else {
        out.outcome = {
            ScreenEnd::Minimise, {}, Screen_Opening<ScreenId::ResultForm>(ResultOpen{true, vehicle})};
    }
    return out;
}

TabChange SSTab1_Click(const SokkeyState& s, const SokkeyView& v)
{
    TabChange out;
    // The noise tab itself is exempt, because the missing class is chosen there and a refusal
    // would send the user back to the same page.
    if (v.tab != 2 && NoiseClass_Missing(s)) {
        out.refused = true;
        out.req = page(2);
        out.infoKept = true;
        return out;
    }
    switch (v.tab) {
    case 0:
        out.info = QStringLiteral("      タイヤ/パッド/ライニングの０.０㎜は印字しません");
        out.req = focus({SokkeyControl::LvChoice1, v.firstItemEnabled ? 0 : 7});
        break;
    case 1:
        // With HhcType 0 the focus starts at the inspection date; fillScreen sets no maintenance
        // date in that case.
        out.req = focus({SokkeyControl::imDate1, s.set.HhcType == 0 ? 1 : 0});
        break;
    // This page sets only the panel text and requests no focus.
    case 2: {
        // A light car whose month is not known is shown by its year.
        const bool yearOnly = s.model.・種別 == 2 && s.sharyo.初度登録月無効 == 1;
        out.info = QStringLiteral("      ") +
                   vb::FormatDate(s.sharyo.初度登録.date(),
                                  yearOnly ? QStringLiteral("ggge年") : QStringLiteral("ggge年m月")) +
                   QStringLiteral("式です｡適用規制を指定して下さい｡");
        break;
    }
    default:
        out.infoKept = true;
        break;
    }
    return out;
}

} // namespace lm::measure
