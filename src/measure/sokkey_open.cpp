/*
 * Loads a vehicle's records into SokkeyState and derives from them what the measuring-key screen
 * shows when it opens. Sokkey_Open wraps Sokkey_Load in a database session and turns a DbError
 * into a report and a closed screen. Sokkey_Load reads the records, adds imported marks, works out
 * the derived fields and then calls fillScreen, which takes items, choices and values from
 * Sokkey_KeysPlan. The other functions decide on the questions, hints and brake-lock fields from
 * the same state and settings.
 */
#include "measure/sokkey_open.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/code_list.h"
#include "measure/job_model.h"
#include "measure/sokkey_panel.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/eco_import.h"
#include "print/item_marks.h"
#include "print/kiroku_entries.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/set_master.h"

#include <QFileInfo>
#include <algorithm>

namespace lm::measure
{

namespace p1 = print::prog1;

namespace
{

[[noreturn]] void raise(DbResult r)
{
    // The database and table names are taken from storeState() at the moment of the throw, so no
    // other access should come between the failed call and this one.
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

void read(DbResult r, bool notFoundAllowed)
{
    // A missing row is tolerated only where the caller says so; other failures throw and end the
    // load.
    if (r != DbOk && !(notFoundAllowed && r == DbNotFound))
        raise(r);
}

bool isDiesel(int engine)
{
    // Has to agree with smokeRow in sokkey_keys.cpp, which gives these codes their limits.
    return engine == 3 || engine == 4 || engine == 8 || engine == 10 || engine == 11 || engine == 12;
}

QDateTime dayOrZero(const QDateTime& d)
{
    // The DAO zero date stands for an empty date and is turned into an invalid QDateTime, so
    // callers need a single test.
    return d.isValid() && d != dao::zeroDate() ? d : QDateTime();
}

std::optional<QDate> dateOf(const QDateTime& stored, const QDate& today, bool alwaysToday)
{
    if (alwaysToday)
        return today;
    const QDateTime d = dayOrZero(stored);
    return d.isValid() ? d.date() : today;
}

QString completionMarks(const SokkeyState& s, const SetRec* pattern, int count)
{
    // The order of the tests is the precedence: blanks without a handheld kind, then marks already
    // registered at opening, the fixed row for kinds 5 and 6, the customer's pattern, and last the
    // imported marks. Those were put into 完検目視 by importEco, which therefore has to run first. The
    // caller brings the text to the needed length.
    const int h = s.set.HhcType;
    if (h == 0)
        return QString(count, u' ');
    if ((s.openedFlags1 & p1::CompletionVisual) != 0)
        return s.kensa.完検目視;
    if (h == 5 || h == 6)
        return QStringLiteral("ﾚﾚﾚﾚﾚﾚﾚ/ﾚﾚﾚﾚﾚﾚﾚﾚﾚ///ﾚﾚﾚ");
    if (s.ImportedMarks.isEmpty())
        return pattern ? pattern->完検目視記号 : QString();
    return s.kensa.完検目視;
}

void fillScreen(SokkeyState& s, const settings::MesIniSettings& mes, const SokkeyOpenContext& ctx)
{
    SokkeyScreen& c = s.screen;
    const KensaRec& k = s.kensa;
    const KeysPlan plan = Sokkey_KeysPlan(s, mes);
    for (size_t i = 0; i < kKeyItems; ++i) {
        // A disabled item shows no choice, except the needle item fixed by NeedleSlash, which is
        // disabled and still keeps its choice.
        c.choice[i] = plan.item[i].enabled || (i == 1 && plan.needleFixed) ? plan.item[i].choice : 0;
        // There are eight items but seven value fields; item 7 has none.
        if (i < 7)
            c.value[i] = plan.item[i].value;
    }
    c.reading = plan.readings;
    c.smokeText = plan.smokeText;
    // An exempt smoke item hides its fields unless the visual opacity flag is set.
    c.smokeVisible = plan.item[5].enabled && (c.choice[5] != 1024 || k.オパシ視認[1] == 1);
    const std::array<bool, 4> axles = Sokkey_Axles(s.model);
    for (size_t a = 0; a < 4; ++a) {
        std::array<bool, 2> side = {axles[a], axles[a]};
        // The outer axles of body kind 2 keep one side: with TwoWheelBrake 0, axle 3 keeps field 6
        // and loses field 7. Sokkey_LockPlan picks the same side.
        if (s.BodyKind == 2 && (a == 0 || a == 3))
            side[ctx.TwoWheelBrake == 0 ? 1 : 0] = false;
        // The outer axles of a two-wheeler or of a private passenger car take no double tyres.
        c.twinEnabled[a] = axles[a] && !((a == 0 || a == 3) && (s.BodyKind == 2 || s.sharyo.記録簿 == 0));
        // A stored twin-tyre flag counts only where twin tyres are allowed for this vehicle, so a
        // stale flag cannot open the outer fields.
        const bool twin = c.twinEnabled[a] && k.Wタイヤ[a] == 1;
        c.twin[a] = twin ? 1 : 0;
        c.treadFrame[a] = c.padFrame[a] = axles[a];
        for (size_t sd = 0; sd < 2; ++sd) {
            c.treadEnabled[2 * a + sd] = c.padEnabled[2 * a + sd] = side[sd];
            // The first eight tread fields are the regular tyres and the next eight the outer
            // ones: axle 1 has 2 and 3, and its outer tyres 10 and 11.
            c.treadEnabled[8 + 2 * a + sd] = twin;
        }
    }
    for (size_t i = 0; i < 16; ++i) {
        c.tread[i] = k.タイヤ溝[i];
        c.treadNew[i] = k.タイヤ新品[i];
    }
    for (size_t i = 0; i < 8; ++i) {
        c.pad[i] = k.パッド残り[i];
        c.padNew[i] = k.パッド新品[i];
    }
    bool hasData = false;
    const uint8_t tyre = print::SeibiMark_Get1(k, hasData, print::kMeasureKeysInput);
    const uint8_t pad = print::SeibiMark_Get2(k, hasData, print::kMeasureKeysInput);
    // A result other than 0 or 1 leaves both options of its pair off.
    c.timing = {tyre == 0, tyre == 1, pad == 0, pad == 1};
    // Stored lock marks are taken over only if a completion result existed at opening, the
    // condition Sokkey_LockPlan also uses.
    if ((s.openedFlags1 & (p1::CompPassed | p1::CompFailed)) != 0)
        for (size_t r = 0; r < 10; ++r)
            c.locks[r] = k.ブレーキロック[r];
    if (s.set.HhcType != 0)
        c.maintDate = dateOf(k.整備日, ctx.today, ctx.WorkDateToday[1] == 1);
    c.inspDate = dateOf(k.完成検査日, ctx.today, ctx.WorkDateToday[2] == 1);
    const int slot = s.index.入庫回数;
    // The visit number indexes the per-visit arrays, so a value outside 1-5 must not reach them.
    if (slot >= 1 && slot <= 5) {
        c.mileage = s.sharyo.検査時走行距離[size_t(slot)];
        c.odoReplaced = s.sharyo.ODOメーター交換[size_t(slot)] != 0;
    }
    // A count above 1 is stored as -1.
    c.headlampCount = s.model.・前照灯数 <= 1 ? s.model.・前照灯数 : -1;
    c.headlampVisual = k.H測定不可視認チェック;
    c.leftHeight = k.左灯高さ;
    c.rightHeight = k.右灯高さ;
    // Trailers and relative regulations need no noise class; NoiseClass_Missing exempts the same
    // two.
    c.noiseTabEnabled = s.BodyKind != 1 && !Noise_IsRelative(s.model.騒音規制年度);
    if (k.SMT走行テスト識別[1] == 1) {
        // 0x300 stands for no verdict, and new keys count as that. The error then stays unset,
        // while the road-test text below is still taken over.
        const int state = Sokkey_KeysNew(s) ? 0x300 : int(uint32_t(k.判定[1]) & 0x300u);
        if (state != 0x300)
            c.speedoError = 40.0 - double(k.SMT[1]);
        c.roadTestText = k.SMT走行テスト内容[1];
    }
}

} // namespace

bool Sokkey_KeysNew(const SokkeyState& s)
{
    // Imported entries count as registered keys unless every imported mark is blank.
    if (!s.ImportedMarks.isEmpty())
        return s.ImportedMarks == QString(Marks_Count(s.set.KirokuboVersion), u' ');
    // Looks at the flags as they were when the record was opened, so later changes to the index
    // record do not alter the answer.
    return (s.openedFlags1 & p1::MeasureKeys) == 0;
}

bool CarModel_IsElectric(const QString& displacement)
{
    return displacement.contains(QStringLiteral("kw"), Qt::CaseInsensitive);
}

std::array<bool, 4> Sokkey_Axles(const CarModelRec& m)
{
    const std::array<int, 4> weight = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    std::array<bool, 4> out{};
    // An axle exists when it has a weight or its weight is marked as unknown.
    for (size_t a = 0; a < 4; ++a)
        out[a] = weight[a] != 0 || m.軸重不明[a] != 0;
    return out;
}

// Works in three steps: which items are open for this vehicle, then choice and values per open
// item, then two corrections that must override the loop. Registered keys bring their stored
// values; new keys start from defaults, with smoke results from the inspection line as the
// exception.
KeysPlan Sokkey_KeysPlan(const SokkeyState& s, const settings::MesIniSettings& mes)
{
    KeysPlan p;
    const KensaRec& k = s.kensa;
    const CarModelRec& m = s.model;
    const bool trailer = s.BodyKind == 1;
    const bool relative = Noise_IsRelative(m.騒音規制年度);
    const bool keysNew = Sokkey_KeysNew(s);
    p.electric = m.排気量kw == 1 || CarModel_IsElectric(m.排気量);
    p.diesel = isDiesel(m.・エンジン);
    p.opacity = k.オパシ計測 == 1;
    const int device = mes.SmokeTester;
    const bool lineDone = Smoke_LineDone(s);
    if (trailer) {
        for (int i : {0, 1, 2, 3, 5, 6})
            p.item[size_t(i)].enabled = false;
        // From version 2 on the running-noise item stays open for a trailer and is flagged as
        // exempt instead.
        if (s.set.KirokuboVersion < 2)
            p.item[4].enabled = false;
        else
            p.runningExempt = true;
    } else {
        p.item[6].enabled = s.sharyo.記録簿 == 1 || s.sharyo.記録簿 == 2;
        // An electric vehicle gets no smoke item even if its engine code is a diesel one.
        p.item[5].enabled = p.diesel && !p.electric;
        if (p.electric)
            p.item[2].enabled = false;
    }
    if (relative)
        p.item[4].enabled = false;
    const double noiseMax = mes.SoundFormat != 0 ? 999.9 : 999.0;
    auto clampNoise = [&](double v, bool wholeOnly) {
        // Limits the range without rounding; wholeOnly lowers the upper bound to 999.0 whatever
        // the sound format.
        return std::clamp(v, 0.0, wholeOnly ? 999.0 : noiseMax);
    };
    auto opacityValues = [&] {
        p.item[5].value = vb::Val(k.オパシ平均[1]);
        p.smokeText[0] = k.オパシ平均[1];
        const std::array<QString, 3> r = {k.オパシ1回目[1], k.オパシ2回目[1], k.オパシ3回目[1]};
        for (size_t i = 0; i < 3; ++i)
            if (!r[i].trimmed().isEmpty()) {
                // One non-blank reading is enough to switch the item to measured. This replaces a
                // choice set before the call, so both callers set the visual choice first.
                p.item[5].choice = 2048;
                p.readings[i] = vb::Val(r[i]);
                p.smokeText[i + 1] = r[i];
            }
    };
    for (int i = 0; i < kKeyItems; ++i) {
        KeyItemPlan& it = p.item[size_t(i)];
        if (!it.enabled)
            continue;
        // The lowest bit of the item's pair is the default: item 3 starts with 64.
        it.choice = 1 << (2 * i);
        if (keysNew) {
            if (i == 4 && trailer && s.set.KirokuboVersion > 1)
                it.choice = 768;
            if (i == 5 && p.opacity) {
                const bool onLine = device == 2 || device == 3;
                it.choice = onLine && mes.SmokeAllVehicles == 1 ? 2048 : 1024;
                // New keys show opacity values only after the line has measured; until then the
                // choice stands without readings.
                if (onLine && lineDone) {
                    if (k.オパシ視認[1] == 1)
                        it.choice = 1024;
                    opacityValues();
                }
            } else if (i == 5 && (device == 1 || device == 3) && lineDone) {
                it.choice = 2048;
                it.value = k.黒煙値[1];
                for (size_t r = 0; r < 3; ++r)
                    p.readings[r] = k.DS[1][r];
            }
            // Nothing else is stored for new keys, so the value cases below are for registered
            // ones.
            continue;
        }
        const int stored = MeasureKey_Choice(k.測定キー, i);
        // An item stored without a choice keeps the default set above.
        if (stored != 0)
            it.choice = stored;
        switch (i) {
        case 0:
            it.value = k.補助前照灯;
            break;
        case 1:
            it.value = k.指示針;
            break;
        case 2:
            if (stored != 0)
                it.value = clampNoise(k.排気騒音, relative);
            else
                it.exemptIdling = true;
            break;
        case 3:
            it.value = clampNoise(k.警音器, false);
            break;
        case 4:
            it.value = clampNoise(k.定常騒音, false);
            break;
        case 5:
            if (p.opacity) {
                if ((device == 2 || device == 3) && k.オパシ視認[1] == 1 &&
                    (mes.SmokeAllVehicles == 1 || lineDone))
                    it.choice = 1024;
                opacityValues();
            } else if (device == 1 || device == 3) {
                if (mes.SmokeAllVehicles == 1)
                    it.choice = 2048;
                // With a black-smoke tester the values come from the line's fields, without one
                // from the typed fields.
                it.value = k.黒煙値[1];
                for (size_t r = 0; r < 3; ++r)
                    p.readings[r] = k.DS[1][r];
            } else {
                it.value = k.黒煙濃度;
                p.readings = {k.黒煙1回目, k.黒煙2回目, k.黒煙3回目};
            }
            break;
        case 6:
            // The stored speed becomes a signed error, which Judge::speedLamp compares with
            // separate limits above and below zero.
            it.value = 40.0 - double(k.SMT表示灯[1]);
            break;
        default:
            break;
        }
    }
    if (p.item[2].exemptIdling)
        p.item[2].choice = 0;
    // Comes after the loop so that it overrides a stored needle choice. Judge::needle takes 4 as a
    // pass without a measurement, and fillScreen lets it through although the item is disabled.
    if (s.set.NeedleSlash == 1) {
        p.needleFixed = true;
        p.item[1].enabled = false;
        p.item[1].choice = 4;
    }
    return p;
}

bool Smoke_LineDone(const SokkeyState& s)
{
    // The mask covers both smoke bits, 0x400 for pass and 0x800 for fail. A completion result at
    // opening counts as measured even without them.
    return (uint32_t(s.kensa.判定[1]) & 0xC00u) != 0 ||
           (s.openedFlags1 & (p1::CompPassed | p1::CompFailed)) != 0;
}

bool Smoke_MeterSuits(const SokkeyState& s, const settings::MesIniSettings& mes)
{
    const int device = mes.SmokeTester;
    // Device 3 serves both kinds of measurement, 2 opacity alone and 1 black smoke alone.
    return s.kensa.オパシ計測 == 1 ? device == 2 || device == 3 : device == 1 || device == 3;
}

SmokeOpening Sokkey_SmokeOpening(const SokkeyState& s, const settings::MesIniSettings& mes)
{
    SmokeOpening o;
    const KensaRec& k = s.kensa;
    // Vehicles without a smoke item get an empty opening: no hint, lock or question.
    if (s.BodyKind == 1 || !isDiesel(s.model.・エンジン))
        return o;
    const bool opacity = k.オパシ計測 == 1;
    if (!Smoke_MeterSuits(s, mes)) {
        o.tip = opacity ? QStringLiteral("計測結果を入力できます｡ オパシメーターは接続されていません｡")
                        : QStringLiteral("計測結果を入力できます｡ 黒煙テスターは接続されていません｡");
        return o;
    }
    // The lock is settled before the question is built, since there is no point in confirming an
    // entry that is not possible.
    if (mes.SmokeAllVehicles != 0) {
        o.locked = true;
        o.tip = QStringLiteral("必ず検査ラインで計測する設定になっているため入力できません｡");
        return o;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QString w = opacity ? QStringLiteral("検査結果(計測値)を入力できますが")
                              : QStringLiteral("検査結果(視認良好または計測値)を入力できますが");
    const bool reserved = (uint32_t(s.index.汎用フラグ1) & 0x10u) != 0;
    const bool lineDone = Smoke_LineDone(s);
    QString body;
    // A reservation is tested before a finished measurement, so a reserved vehicle is told its
    // values will be overwritten even if it was measured before.
    if (reserved) {
        o.tip = QStringLiteral("検査ラインへ予約済みです｡ 受信する計測結果で上書されます｡");
        body = w + crlf + QStringLiteral("検査ラインから受信する計測結果で上書されます｡");
    } else if (lineDone) {
        o.tip = QStringLiteral("検査ラインで計測済みです｡ 計測値は修正できません｡");
        body = QStringLiteral("計測が済んでいるので計測値は修正できません｡");
    } else {
        o.tip = QStringLiteral("計測結果を入力できますが計測した場合その結果で上書きされます｡");
        body = w + crlf + QStringLiteral("検査ラインで計測した場合その結果で上書されます｡");
    }
    o.ask = true;
    o.title =
        opacity ? QStringLiteral("粒子状物質計測結果の入力確認") : QStringLiteral("黒煙計測結果の入力確認");
    o.prompt = (opacity ? QStringLiteral("処理しようとしている車両は粒子状物質計測車両です｡")
                        : QStringLiteral("処理しようとしている車両はディーゼル車です｡")) +
               crlf + body + crlf + QStringLiteral("このまま測定キー入力処理を続行しますか？");
    return o;
}

LampSystem Sokkey_LampSystem(int bodyKind, int lowBeamLampCount, uint32_t flags1, int32_t verdicts)
{
    if (bodyKind == 1)
        return {QStringLiteral("この車両には前照灯がありません"), false};
    // The mode counts as measured only with a lamp count of 2 and one of the top four flag bits
    // set. The top two verdict bits then tell the mode.
    const bool measured = lowBeamLampCount == 2 && (flags1 & 0xF0000000u) != 0;
    if (measured) {
        switch (uint32_t(verdicts) & 0xC0000000u) {
        case 0x80000000u:
            return {QStringLiteral("すれ違い灯(カット有)モードで検査済み"), true};
        case 0xC0000000u:
            return {QStringLiteral("すれ違い灯(カット無)モードで検査済み"), true};
        default:
            return {QStringLiteral("走行灯モードで検査済み"), false};
        }
    }
    if (lowBeamLampCount == 2)
        return {QStringLiteral("検査結果受信後に再確認が必要！"), false};
    return {QStringLiteral("灯数は装備入力で変更できます"), false};
}

bool DateOrder_Doubtful(const std::optional<QDate>& maintenance, const std::optional<QDate>& inspection,
                        bool visualTabShown, int dateOrderCheck)
{
    // Both dates must be present, and equal dates are in order; without a maintenance date no
    // question arises.
    return visualTabShown && dateOrderCheck == 1 && maintenance && inspection && *maintenance > *inspection;
}

DateOrderAnswer DateOrder_Ask(const std::optional<QDate>& maintenance, const std::optional<QDate>& inspection,
                              bool visualTabShown, int dateOrderCheck)
{
    DateOrderAnswer out;
    if (!DateOrder_Doubtful(maintenance, inspection, visualTabShown, dateOrderCheck))
        return out;
    out.asked = true;
    int buttons = 4;
    const bool same =
        Msg_Question(QStringLiteral("整備日が検査日より後です｡\r\n整備日を検査日と同じ日にしますか？"),
                     QStringLiteral("整備日と検査日の整合性確認"), buttons) == AnsYes;
    // On another answer the date stays empty while asked is true, so the caller can tell a refusal
    // from a question that was not needed.
    if (same)
        out.maintenance = inspection;
    return out;
}

bool Sokkey_SmokeGoesOn(const SmokeOpening& smoke)
{
    if (!smoke.ask)
        return true;
    // Only an explicit No stops the screen; other answers go on.
    return Msg_Custom(smoke.prompt, smoke.title, IconQuestion, 4, std::nullopt, true,
                      QStringLiteral("処理続行:処理中止:")) != AnsNo;
}

// Slots 0-7 hold two sides for each of four axles, 8 is the parking brake and 9 the separation
// brake. Without a completion result at opening all ten stay off.
std::array<bool, 10> Sokkey_LockPlan(const SokkeyState& s, const std::array<bool, 4>& switches,
                                     int twoWheelBrake)
{
    std::array<bool, 10> on{};
    if ((s.openedFlags1 & (p1::CompPassed | p1::CompFailed)) == 0)
        return on;
    const CarModelRec& m = s.model;
    const std::array<int, 4> weight = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    for (size_t a = 0; a < 4; ++a) {
        // The first switch serves both front axles and the second both rear ones; a trailer's
        // axles need neither.
        const bool byFile = (a < 2 ? switches[0] : switches[1]) || s.BodyKind == 1;
        if (!byFile || (weight[a] <= 0 && m.軸重不明[a] != 1))
            continue;
        if (s.BodyKind == 2 && (a == 0 || a == 3)) {
            on[2 * a + (twoWheelBrake != 0 ? 1 : 0)] = true;
        } else {
            on[2 * a] = on[2 * a + 1] = true;
        }
    }
    if (m.車両重量 > 0) {
        // The last two slots need a known vehicle weight and their own switch, and code 9 rules
        // them out; slot 9 is for trailers alone.
        on[8] = switches[2] && m.・駐車位置 != 9;
        on[9] = switches[3] && m.・分離 != 9 && s.BodyKind == 1;
    }
    return on;
}

std::array<bool, 4> Sokkey_LockSwitches()
{
    const QString dir = settings::paths().ProgramDir;
    std::array<bool, 4> out{};
    const char* names[4] = {"BTロック前輪.ini", "BTロック後輪.ini", "BTロック駐車.ini", "BTロック分離.ini"};
    // The existence of the file is the switch; its contents are not read. The name is appended
    // directly, so ProgramDir has to end in a separator. The order of the names matches the
    // indexes used by Sokkey_LockPlan.
    for (size_t i = 0; i < 4; ++i)
        out[i] = QFileInfo::exists(dir + QString::fromUtf8(names[i]));
    return out;
}

namespace
{
// The older family's service row, whose wear values 登録 stores.
void readOlderService(SokkeyState& s)
{
    if (s.set.VintraMode != 1)
        return;
    int msg = 0;
    if (s.set.SindanLimit != 0) {
        // The record is reset before reading so that nothing from a previously opened vehicle
        // remains when the row is missing.
        s.service7y0 = Service7y0Rec{};
        s.service7y0.車両ID = s.carId;
        read(SKR_ServiceRec(ModeRead, s.service7y0, msg), true);
    } else {
        s.aftMente = AftMenteRec{};
        s.aftMente.車両ID = s.carId;
        read(AftMente_ServiceRec(ModeRead, s.aftMente, msg), true);
    }
}

// The eco-diagnosis device's entries, offered when the screen is opened from the menu.
void importEco(SokkeyState& s)
{
    // Cleared before the early returns, because Sokkey_KeysNew and completionMarks take a
    // non-empty text as proof of an import.
    s.ImportedMarks.clear();
    if (s.openMode != 0 || s.set.EcoCsvOut == 0)
        return;
    QString marks;
    if (print::EcoDiag_ImportCsv(true, s.index, s.kensa, marks) != 0)
        return;
    const int count = Marks_Count(s.set.KirokuboVersion);
    s.ImportedMarks = Marks_Normalize(marks, count);
    s.kensa.完検目視 = s.ImportedMarks;
}
} // namespace

bool Sokkey_Load(SokkeyState& s, const QString& carId, const settings::MesIniSettings& mes,
                 const SokkeyOpenContext& ctx)
{
    s.carId = carId;
    int msg = 0;
    s.index = IndexRec{};
    s.index.車両ID = carId;
    read(Index_Access(ModeRead, s.index, msg), false);
    // Keeps the progress flags as they stood at opening; several decisions in this file test this
    // copy.
    s.openedFlags1 = uint32_t(s.index.進捗状況1);
    KokyakuRec customer;
    customer.車両ID = carId;
    read(Kokyaku_Access(ModeRead, customer, msg), false);
    s.kensa = KensaRec{};
    s.kensa.車両ID = carId;
    // The visit number comes from the index record, so that has to be read before the inspection
    // record.
    s.kensa.VisitSlot = s.index.入庫回数;
    read(Kensa_Access(ModeRead, s.kensa, msg), true);
    s.hoken = HokenRec{};
    s.hoken.車両ID = carId;
    read(Hoken_Access(ModeRead, s.hoken, msg), true);
    SetRec pattern;
    if (!customer.目視パターン.isEmpty()) {
        pattern.テーブル名 = customer.目視パターン;
        read(SetMaster_Access(ModeRead, pattern, msg), true);
    }
    readOlderService(s);
    s.sharyo = SharyoRec{};
    s.sharyo.車両ID = carId;
    read(Sharyo_Access(ModeRead, s.sharyo, msg), false);
    s.model = CarModelRec{};
    if (!Job_CarModel(carId, s.sharyo, s.model, &s.shashu))
        CarModelRec_Copy(s.master, s.model);
    // Taken before importEco changes the inspection record, so the shown copy holds the stored
    // data without the import. The values are positional and must follow the member order.
    s.shown = {s.sharyo, s.kensa, s.hoken, s.shashu, s.service7y0, s.aftMente};
    s.proposed = s.shown;
    // A record book whose style cannot be found closes the screen (the check has said why).
    if (!print::KirokuStyle_Check(s.sharyo.記録簿, s.kensa) ||
        !print::KirokuStyle_Check2(s.sharyo.記録簿, pattern)) {
        AllDB_Close();
        return false;
    }
    importEco(s);
    const int slot = s.index.入庫回数;
    // The previous visit's mileage: visit 3 reads entry 2, and a first visit has 0.
    s.PrevMileage = slot > 1 && slot <= 5 ? s.sharyo.検査時走行距離[size_t(slot - 1)] : 0;
    s.BodyKind = BodyKind_Lookup(s.model.形状コード).value_or(0);
    // A class stored with the model wins over the one derived from the vehicle.
    s.NoiseClassNo = s.model.騒音判定基準 != 0 ? s.model.騒音判定基準 : CarClass_Get(s.sharyo, s.model);
    s.NoiseYearTab = NoisePeriod_Select(s.model.騒音規制年度, s.sharyo.初度登録.date(), mes.NoiseYearLabel);
    s.NoiseYearCaption =
        s.NoiseYearTab < mes.NoiseYearLabel.size() ? mes.NoiseYearLabel[s.NoiseYearTab] : QString();
    const int count = Marks_Count(s.set.KirokuboVersion);
    s.Marks = Marks_Normalize(completionMarks(s, &pattern, count), count);
    int kind = 0;
    // New keys without a handheld kind have no marks to read the brake kind from and keep 0.
    if (!Sokkey_KeysNew(s) || s.set.HhcType != 0)
        kind = BrakeKind_FromMarks(
            print::Get_ItemMark(QStringLiteral("パッド"), s.index, s.sharyo, s.kensa),
            print::Get_ItemMark(QStringLiteral("ライニング"), s.index, s.sharyo, s.kensa));
    const BrakeKindMarks marks = BrakeKind_Marks(kind);
    s.PadMark = marks.pad;
    s.LiningMark = marks.lining;
    AllDB_Close();
    // Runs with the databases closed, so a record it needs has to be read above.
    fillScreen(s, mes, ctx);
    // Needs the speedometer error that fillScreen has just set.
    s.SpeedoVerdict =
        Speedo_Judge(s.screen.speedoError, s.sharyo.速度判定種別, s.set.OwnCriteriaJudge, mes).verdict;
    return true;
}

std::optional<ScreenOutcome<>> Sokkey_Open(SokkeyState& s, const QString& carId,
                                           const settings::MesIniSettings& mes, const SokkeyOpenContext& ctx)
{
    const JobDbSession session;
    try {
        if (Sokkey_Load(s, carId, mes, ctx))
            return std::nullopt;
        return ScreenOutcome<>::close();
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("測定キー"));
        return ScreenOutcome<>::close();
    }
}

} // namespace lm::measure
