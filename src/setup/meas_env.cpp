/*
 * Builds and updates the control states of one line's environment screen, all held in a single
 * snapshot. MeasEnv_Create supplies the rows and design defaults, MeasEnv_Fill lays the stored
 * settings over them, and the order, combo and check handlers then change that same snapshot. The
 * fill reuses the rules behind the combo handlers; some of them look at FormLoading to choose
 * between the stored value and the one on screen, and the notes stay silent while it is set. The
 * fill belongs once after the creation and before any handler, because it inserts rows at fixed
 * positions and clears FormLoading at its end.
 */
#include "setup/meas_env.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "measure/brake_standards.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "setup/line_choice.h"
#include "setup/meas_file.h"

#include <algorithm>

namespace lm::setup
{

namespace
{

using lm::vb::kCrLf;

// Goes by the connection in effect, not the one set. It decides the extra axle-load rows and
// whether the side-slip and mode controls can be used.
bool zeda(const MeasEnvContext& ctx)
{
    return ctx.LineCpuActive == 4 || ctx.LineCpuActive == 7;
}

QStringList envRows(std::initializer_list<const char16_t*> texts)
{
    QStringList out;
    for (const char16_t* t : texts)
        out << QString::fromUtf16(t);
    return out;
}

// Stores the code without checking that a row offers it and without running the combo's rule; the
// fill calls the rule itself where one is needed.
void setCombo(MeasEnvSnapshot& s, int index, int value)
{
    s.combo[size_t(index)].value = QString::number(value);
}

// An empty value reads as 0, the same as code 0; a rule that must tell the two apart has to test
// the text, as comboUnit does.
int comboInt(const MeasEnvSnapshot& s, int index)
{
    return s.combo[size_t(index)].value.toInt();
}

void lock(EnvCombo& c, bool locked)
{
    c.enabled = !locked;
    c.greyed = locked;
}

// The format and range of the max-hold field for a unit, from the screen's unit tables.
void maxHoldUnit(MeasEnvSnapshot& s, int unit)
{
    // Any code other than 0 takes the second table entry, so an odd stored unit cannot index past
    // it.
    const int u = unit == 0 ? 0 : 1;
    s.maxHoldLabel = s.mes.BrakeUnitLabel[size_t(u)] + QStringLiteral("以上");
    s.maxHold.format = s.mes.BrakeUnitFormat[size_t(u)];
    s.maxHold.max = Single_Shown(s.mes.BrakeUnitMax[size_t(u)]);
    s.maxHold.min = Single_Shown(s.mes.BrakeUnitMin[size_t(u)]);
}

double clampTo(double v, const EnvNumber& n)
{
    return std::clamp(v, n.min, n.max);
}

// Only code 1 uses the wheelbase error. For the other codes the field is greyed but keeps its
// number, which the registration still requires.
void comboTesters(MeasEnvSnapshot& s)
{
    const bool automatic = s.combo[CbTesters].value == QStringLiteral("1");
    s.wbError.enabled = automatic;
    s.wbError.greyed = !automatic;
    s.wbLabelsEnabled = automatic;
}

// Changes nothing in the snapshot. The fill does not call it, so the reminder appears only when
// the user picks a row.
void comboHeadlightOrder(const MeasEnvSnapshot& s)
{
    const int v = comboInt(s, CbHlOrder);
    Msg_Exclamation((v == 0 || v == 2 ? QStringLiteral("自動式テスターは格納位置を『左』に設定して下さい｡")
                                      : QStringLiteral("自動式テスターは格納位置を『右』に設定して下さい｡")) +
                        kCrLf + QStringLiteral("左右それぞれで主灯と副灯どちらを先に計測するかは") + kCrLf +
                        QStringLiteral("検査ライン種類やテスター機種によって異なります｡"),
                    QStringLiteral("ヘッドライト計測順序"));
}

void comboUnit(MeasEnvSnapshot& s)
{
    const int value = comboInt(s, CbUnit);
    // Picking the unit already shown must not convert the field a second time. While loading,
    // BrakeUnitShown starts at 0, so a line stored in N/kg passes through here too; its limit is
    // already in that unit and is taken over without conversion.
    if (!s.combo[CbUnit].value.isEmpty() && value != s.BrakeUnitShown) {
        const std::optional<double> shown = s.maxHold.value;
        const int from = s.BrakeUnitShown;
        maxHoldUnit(s, value);
        if (s.FormLoading)
            s.maxHold.value = Single_Shown(s.mes.BrakeStd[0][7]);
        else if (shown)
            s.maxHold.value = MaxHold_Convert(*shown, from, value, s.mes);
        s.BrakeUnitShown = value;
    }
    const bool newton = value == 1;
    for (int i : {CbNDecimals, CbNDiffTruncate})
        lock(s.combo[size_t(i)], !newton);
    // Compared with the stored unit, not the previous choice: going from % to N/kg and back clears
    // the flag again. The registration uses it to decide whether the brake limits are converted
    // and written.
    s.BrakeUnitChanged = s.BrakeUnitShown != s.mes.BrakeUnit;
}

void comboDecimals(MeasEnvSnapshot& s)
{
    const bool three = comboInt(s, CbNDecimals) != 0;
    const QString d = three ? QStringLiteral("4") : QStringLiteral("3");
    // Only the N/kg entry of the snapshot's own tables changes. maxHoldUnit then reads the tables
    // again, so the field follows at once if N/kg is the unit shown.
    s.mes.BrakeUnitFormat[1] = three ? QStringLiteral("0.000") : QStringLiteral("0.00");
    s.mes.BrakeUnitMax[1] = three ? 9.999f : 9.99f;
    maxHoldUnit(s, s.BrakeUnitShown);
    // Dropping from three decimals to two lowers the limit, so 9.995 N/kg becomes 9.99. A value
    // inside the range is not rounded here: 4.905 stays 4.905.
    if (s.maxHold.value)
        s.maxHold.value = clampTo(*s.maxHold.value, s.maxHold);
    EnvCombo& c = s.combo[CbNDiffTruncate];
    const QString before = c.value;
    // The row texts name the first decimal place that is dropped: the third when two are kept, the
    // fourth when three are. The codes keep their meaning, so the chosen one survives the new
    // rows.
    c.rows = QStringList{QStringLiteral("0;差は小数点以下") + d + QStringLiteral("位を切り上げ"),
                         QStringLiteral("1;差は小数点以下") + d + QStringLiteral("位を切り捨て")};
    c.value = s.FormLoading ? QString::number(s.mes.BrakeNDiffTruncate) : before;
}

void comboSmokeTester(MeasEnvSnapshot& s, const MeasEnvContext& ctx)
{
    const int v = comboInt(s, CbSmokeTester);
    const bool tester = v != 0;
    // Overwrites the box whenever this rule runs, so the fill has to put the stored value back
    // afterwards.
    s.check[ChSmokeAll].value = tester ? 1 : 0;
    s.check[ChSmokeAll].enabled =
        (ctx.LineCpuActive == 1 || ctx.LineCpuActive == 4 || ctx.LineCpuActive == 7) && tester;
    EnvCheck& opacity = s.check[ChOpacity];
    EnvCheck& gsm = s.check[ChGsm];
    // Frees the box and returns it to the value it had when the screen was filled; a tick made
    // since then is not kept.
    const auto loaded = [](EnvCheck& c, int value) {
        c.enabled = true;
        c.value = value;
    };
    const auto forced = [](EnvCheck& c) {
        c.enabled = false;
        c.value = 1;
    };
    // The device the tester does not cover is forced on. Code 1 (black smoke only) forces the GSM
    // box, code 2 (particulates only) forces the opacity box, and code 3 forces both, so the user
    // cannot untick what the tester needs.
    switch (v) {
    case 1:
        loaded(opacity, s.OpacLoaded);
        forced(gsm);
        break;
    case 2:
        forced(opacity);
        loaded(gsm, s.GsmLoaded);
        break;
    case 3:
        forced(opacity);
        forced(gsm);
        break;
    default:
        loaded(opacity, s.OpacLoaded);
        loaded(gsm, s.GsmLoaded);
        break;
    }
}

// Starts an order list: the list is cleared and the item buttons offered again.
void startList(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int column)
{
    s.OrderColumn = column;
    // Only the chosen column is emptied: column 1 clears texts 10 to 19 and leaves the front list
    // alone.
    for (int i = 0; i < 10; ++i)
        s.orderText[size_t(column * 10 + i)].clear();
    for (int i = 0; i <= 5; ++i)
        s.itemEnabled[size_t(i)] = true;
    for (int i = 6; i <= 8; ++i)
        s.itemEnabled[size_t(i)] = ctx.EcoCsvOut;
    // Judged at the moment the list is started. Ticking a side-slip box later does not offer the
    // rear side-slip item until a list is started again.
    s.itemEnabled[9] = s.check[ChSstDiagnosis].value != 0 || s.check[ChSstRear].value != 0;
    s.OrderCount = 0;
}

} // namespace

MeasEnvContext MeasEnvContext::current()
{
    const settings::SysIniSettings& sys = settings::sysIni();
    // The order must match the members of MeasEnvContext; the two connection codes are both ints,
    // so swapping them would still compile.
    return {sys.LineCpu(), sys.LineCpuActive, runState().ProductMode, sys.EcoCsvOut() != 0};
}

const QStringList& MeasEnv_ItemCaptions()
{
    // The position is the item's number, shared with itemEnabled and the button index. The text
    // itself goes into the order lists and from there into MeasOrder, so a changed wording changes
    // what is registered.
    static const QStringList captions =
        envRows({u"ｻｲﾄﾞｽﾘｯﾌﾟ", u"前輪ﾌﾞﾚｰｷ", u"後輪ﾌﾞﾚｰｷ", u"ｽﾋﾟｰﾄﾞﾒｰﾀｰ", u"排気ｶﾞｽ", u"ﾍｯﾄﾞﾗｲﾄ", u"ｻｽﾍﾟﾝｼｮﾝ",
                 u"その他点検", u"ｱﾗｲﾒﾝﾄ", u"ｻｲﾄﾞｽﾘｯﾌﾟ(後輪)"});
    return captions;
}

double MaxHold_Convert(double value, int from, int to, const settings::MesIniSettings& units)
{
    // Without a change of unit the value is returned as it is, not even held to the range.
    if (from == to)
        return value;
    const double v = Single_Shown(to == 0 ? measure::BrakeNkg_ToPercent(float(value))
                                          : measure::BrakePercent_ToNkg(float(value)));
    // The limits are those of the target unit, as the decimals choice last set them. For example
    // 120 % is about 11.77 N/kg, so with two decimals in force the result is 9.99.
    const int u = to == 0 ? 0 : 1;
    // A value beyond the new unit's range (9.99 N/kg is 102 %) stands at its limit rather than empty.
    return std::clamp(v, Single_Shown(units.BrakeUnitMin[size_t(u)]),
                      Single_Shown(units.BrakeUnitMax[size_t(u)]));
}

MeasEnvSnapshot MeasEnv_Create(int line, const settings::MesIniSettings& mes)
{
    MeasEnvSnapshot s;
    s.line = line;
    s.mes = mes;
    const auto set = [&](int index, std::initializer_list<const char16_t*> texts) {
        s.combo[size_t(index)].rows = envRows(texts);
    };
    set(CbTesters, {u"0;1台(標準)", u"1;2台(4WD対応ﾎｲｰﾙﾍﾞｰｽ自動)", u"2;2台(4WD対応ﾎｲｰﾙﾍﾞｰｽ手動)"});
    set(CbMaxRange, {u"0;　１,５００㎏", u"1;　３,０００㎏", u"2;１０,０００㎏"});
    set(CbDiffDisplay, {u"0;計測中の差の最大値", u"1;計測終了時の制動力の差"});
    set(CbHlOrder, {u"0;(右副)→右主→左主→(左副)", u"1;(左副)→左主→右主→(右副)", u"2;右主→(右副)→左主→(左副)",
                    u"3;左主→(左副)→右主→(右副)"});
    set(CbCrt, {u"0;上下と左右を逆にしない", u"1;上下のみ逆にする", u"2;左右のみ逆にする",
                u"3;上下と左右を逆にする"});
    set(CbUnit, {u"0;ｷﾛｸﾞﾗﾑ", u"1;ﾆｭｰﾄﾝ"});
    set(CbSmokeUnit, {u"0;整数", u"1;小数点以下1位"});
    set(CbSmokeDisplay, {u"0;平均値のみ", u"1;３回の計測値及び平均値"});
    set(CbTwoWheelRoller, {u"0;左のローラーで計測", u"1;右のローラーで計測"});
    set(CbTwoWheelLamp, {u"0;1灯式は左灯として計測", u"1;1灯式は右灯として計測"});
    set(CbNDecimals, {u"0;割合は小数点以下2位まで有効", u"1;割合は小数点以下3位まで有効"});
    set(CbSmokeTester, {u"0;未接続", u"1;黒煙のみ", u"2;粒子状物質のみ", u"3;両方"});
    set(CbOpacityPrint, {u"0;平均値のみ", u"1;３回の計測値及び平均値"});
    set(CbLowTwoStep, {u"0;二段階測定しない", u"1;光軸⇒光度（自動再予約）", u"2;光度⇒光軸（自動再予約）"});
    set(CbSmokeAverageMethod,
        {u"0;平均値は切り上げで計算", u"1;平均値は切り捨てで計算", u"2;平均値は四捨五入で計算"});
    // Percent is only the design state; the fill replaces format, label and limits with those of
    // the stored unit.
    s.maxHold.format = QStringLiteral("##0.0");
    s.maxHoldLabel = QStringLiteral("％以上");
    s.wbError.format = QStringLiteral("##0");
    s.wbError.max = 100;
    return s;
}

void MeasEnv_Fill(MeasEnvSnapshot& s, const MeasEnvContext& ctx)
{
    settings::MesIniSettings& m = s.mes;
    if (zeda(ctx)) {
        // Inserted before the 10,000 kg row so that the list rises by weight; the codes then run
        // 0, 1, 3, 4, 2. A row's position is therefore not its code.
        s.combo[CbMaxRange].rows.insert(2, QStringLiteral("3;　３,５００㎏"));
        s.combo[CbMaxRange].rows.insert(3, QStringLiteral("4;　３,６００㎏"));
    } else if (m.BrakeMaxRange == 3 || m.BrakeMaxRange == 4) {
        // Codes 3 and 4 have no row on other connections, so the copy falls back to 1 (3,000 kg),
        // and a registration takes that value.
        m.BrakeMaxRange = 1;
    }
    for (int i = 0; i < 10; ++i) {
        s.orderText[size_t(i)] = m.MeasOrder[0][size_t(i)];
        s.orderText[size_t(10 + i)] = m.MeasOrder[1][size_t(i)];
    }
    // In product mode the six stations keep their default of 1 instead of the stored values.
    if (!ctx.ProductMode)
        s.station = m.MeasStation;

    s.sideslipFrameEnabled = zeda(ctx);
    // Off the ZEDA family the box shows 0 whatever the file holds, and the registration reads the
    // box, not the stored setting.
    s.check[ChSstDiagnosis] = {zeda(ctx) ? m.SstDiagnosis : 0, zeda(ctx)};
    s.check[ChSstRear] = {zeda(ctx) ? m.SstRear4ws : 0, zeda(ctx)};
    s.check[ChSpeedoNew].value = m.SpeedoNewCriterion;
    // FormLoading is still true, so this sets the tooltip without raising the message.
    MeasEnv_CheckClick(s, ctx, ChSpeedoNew);

    maxHoldUnit(s, m.BrakeUnit);
    s.maxHold.value = Single_Shown(m.BrakeStd[0][7]);
    setCombo(s, CbTesters, m.BrakeTesters);
    comboTesters(s);
    setCombo(s, CbMaxRange, m.BrakeMaxRange);
    setCombo(s, CbDiffDisplay, m.BrakeDiffDisplay);
    setCombo(s, CbUnit, m.BrakeUnit);
    comboUnit(s);
    const int a = ctx.LineCpuActive;
    // On these connections the unit cannot be chosen; the stored one stays shown and locked.
    if (a == 0 || a == 2 || a == 4 || a == 6 || a == 7) {
        s.unitFrameEnabled = false;
        lock(s.combo[CbUnit], true);
    }
    // Takes the filled unit as the starting point, so that only a later choice by the user counts
    // as a change.
    s.BrakeUnitShown = comboInt(s, CbUnit);
    s.BrakeUnitChanged = false;

    setCombo(s, CbTwoWheelRoller, m.TwoWheelRoller);
    s.wbError.value = m.WbLearnError;
    setCombo(s, CbNDecimals, m.BrakeNDecimals);
    // Needs the decimals code set just before: it derives the N/kg format and limit and the rows
    // of the truncation list from it.
    comboDecimals(s);
    setCombo(s, CbNDiffTruncate, m.BrakeNDiffTruncate);
    if (m.BrakeUnit == 0)
        lock(s.combo[CbNDecimals], true);
    s.check[ChWet].value = m.BrakeWetCriterion;

    // The values shown when the screen was filled come first, so that a box the tester forces is shown
    // ticked rather than with a value the file may hold for it.
    s.OpacLoaded = m.OpacityInstalled;
    s.GsmLoaded = m.GsmInstalled;
    s.check[ChOpacity].value = m.OpacityInstalled;
    s.check[ChGsm].value = m.GsmInstalled;
    setCombo(s, CbSmokeTester, m.SmokeTester);
    comboSmokeTester(s, ctx);
    setCombo(s, CbSmokeUnit, m.SmokeUnit);
    setCombo(s, CbSmokeAverageMethod, m.SmokeAverageMethod);
    setCombo(s, CbSmokeDisplay, m.SmokeDisplay);
    setCombo(s, CbOpacityPrint, m.OpacityPrint);
    // Has to follow comboSmokeTester, which ticks this box for any connected tester; here the
    // stored choice is restored.
    s.check[ChSmokeAll] = {m.SmokeAllVehicles, (a == 1 || a == 4 || a == 7) && m.SmokeTester != 0};
    s.check[ChSmokeAverage].value = m.SmokeAverageDisplay;

    setCombo(s, CbHlOrder, m.HeadlightOrder);
    const bool crtFixed = a == 1 || a == 4 || a == 7;
    // These connections allow only code 0, so a different stored value is neither shown nor
    // registered.
    setCombo(s, CbCrt, crtFixed ? 0 : m.CrtBeamDisplay);
    lock(s.combo[CbCrt], crtFixed);
    s.crtFrameEnabled = !crtFixed;
    s.check[ChMountHeight].value = m.MountHeightDetect;
    setCombo(s, CbTwoWheelLamp, m.TwoWheelSingleLamp);
    setCombo(s, CbLowTwoStep, m.LowBeamTwoStep);
    s.modeFrameEnabled = zeda(ctx);
    s.check[ChHighMode] = {zeda(ctx) ? m.HighModeConfirm : 0, zeda(ctx)};

    // No item can be entered until button 10 or 11 starts a list, which keeps the stored lists
    // from being appended to by accident.
    s.itemEnabled.fill(false);
    // This value comes from the snapshot and not from the copied settings, so it must be in place
    // before the fill; otherwise the box shows 0.
    s.check[ChMeasureLog].value = s.MeasureLog;
    // From here on the handlers show their messages, and a change of unit converts the field
    // instead of reloading it.
    s.FormLoading = false;
    if (ctx.LineCpu == 5)
        MeasLine_OtherPcWarning();
}

void MeasEnv_OrderClick(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index)
{
    if (index == 10 || index == 11) {
        startList(s, ctx, index - 10);
        return;
    }
    // Presses that do not fit are ignored silently: an unknown index, an item already used or not
    // offered, or a full list of ten.
    if (index < 0 || index > 9 || !s.itemEnabled[size_t(index)] || s.OrderCount >= 10)
        return;
    // With the rear list (column 1) and three items entered, the next caption goes to text 13.
    // Disabling the button afterwards keeps each item to one place in the list.
    s.orderText[size_t(s.OrderColumn * 10 + s.OrderCount)] = MeasEnv_ItemCaptions()[index];
    ++s.OrderCount;
    s.itemEnabled[size_t(index)] = false;
}

// Expects the new code to be in the combo's value already. Combos without dependent controls need
// nothing more and fall through to the default.
void MeasEnv_ComboChange(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index)
{
    switch (index) {
    case CbTesters:
        comboTesters(s);
        break;
    case CbHlOrder:
        comboHeadlightOrder(s);
        break;
    case CbUnit:
        comboUnit(s);
        break;
    case CbNDecimals:
        comboDecimals(s);
        break;
    case CbSmokeTester:
        comboSmokeTester(s, ctx);
        break;
    default:
        break;
    }
}

void MeasEnv_CheckClick(MeasEnvSnapshot& s, const MeasEnvContext& ctx, int index)
{
    const bool ticked = s.check[size_t(index)].value != 0;
    const QString title = QStringLiteral("ヘッドライト測定モード確認");
    switch (index) {
    case ChSpeedoNew: {
        // The note concerns connection 0 only; on the others the tooltip stays as it was.
        if (ctx.LineCpuActive != 0)
            return;
        const QString t = QStringLiteral("制御盤ROMがVer") +
                          (ticked ? QStringLiteral("6.7以下") : QStringLiteral("6.8以上")) +
                          QStringLiteral("の場合は必ずチェックを") +
                          (ticked ? QStringLiteral("外して") : QStringLiteral("付けて")) +
                          QStringLiteral("下さい！");
        // Only the message waits for the end of loading; the tooltip is renewed each time, so it
        // matches the tick from the start.
        if (!s.FormLoading)
            Msg_Exclamation(t, QStringLiteral("【 スピードメーター誤差 】"));
        s.speedoTip = t;
        return;
    }
    case ChSstDiagnosis:
        if (ticked && !s.FormLoading)
            Msg_Info(QStringLiteral("ZEDAのサイドスリップ診断を「有」に設定して下さい｡"), title);
        return;
    case ChHighMode: {
        if (s.FormLoading)
            return;
        const QString head = QStringLiteral("初度登録が1998年9月以降の車両において") + kCrLf +
                             QStringLiteral("走行灯モードの検査結果を受信した場合に") + kCrLf;
        if (!ticked) {
            Msg_Info(head + QStringLiteral("測定モードの確認メッセージを表示しないで") + kCrLf +
                         QStringLiteral("受信データを取り込みます｡"),
                     title);
            return;
        }
        Msg_Info(head + QStringLiteral("すれ違い灯モードで前照灯を検査し直すか") + kCrLf +
                     QStringLiteral("確認メッセージを表示します｡") + kCrLf + kCrLf +
                     QStringLiteral("メッセージの表示中は別車両の検査結果を") + kCrLf +
                     QStringLiteral("受信できない場合があります｡") + kCrLf +
                     QStringLiteral("検査ライン側が送信中を表示している間は") + kCrLf +
                     QStringLiteral("別車両の検査を開始しないで下さい｡"),
                 title);
        return;
    }
    default:
        return;
    }
}

} // namespace lm::setup
