/*
 * Works out what the equipment screen shows, permits and asks, with one SoubiState that the
 * functions change in place. Soubi_LoadFields reads the records, applies the body class and then
 * fills codes, lamp heights and numbers, in that order because later steps read what earlier ones
 * set. Afterwards the change rules keep dependent fields in step; the exhaust option and the
 * exhaust code call each other, as do side-slip direction and number. The closing checks only read
 * the state and return texts, a focus target or the clerk's answer.
 */
#include "jobs/equipment/soubi_items.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/intake/doit_settings.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_row_access.h"
#include "store/kensa_access.h"
#include "store/wheelbase_master.h"

#include <QDir>
#include <cmath>

namespace lm::soubi
{

namespace
{

using lm::vb::kCrLf;
const QString kNotSubject = QStringLiteral("この車両は検査対象外です！");
const QString kElectric = QStringLiteral("この車両は電気自動車です！");
// The index is the opacity kind 0 to 5 and the value is the matching engine code, so kind 0 is
// engine 3 and kind 5 is engine 12. The values must stay distinct, or the search back from engine
// to kind would find only the first.
constexpr int kEngineOfKind[6] = {3, 4, 10, 11, 8, 12};

// Reading a five-character code: a tag without a number reads as 0.
int leadingNumber(const QString& text)
{
    // Leading zeros do not matter: "00010" reads as 10. A caller cannot tell an unreadable tag
    // from a real code 0.
    bool ok = false;
    const int v = text.left(5).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// An axle counts as present when its weight is above 0 or is flagged as unknown; axle runs 0 to 3
// from front-front to rear-rear.
bool axlePresent(const CarModelRec& m, int axle)
{
    const int16_t w[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    return m.軸重不明[size_t(axle)] == 1 || w[axle] > 0;
}

// An accessor read whose result the step does not accept ends the loading with its report.
struct LoadAbort {
};

// Returns only for an accepted result. Otherwise the error is raised and reported first, and the
// throw then skips the remaining reads up to the catch in Soubi_LoadFields.
void acceptOrRaise(DbResult r, bool notFoundOk)
{
    if (r == DbOk || (notFoundOk && r == DbNotFound))
        return;
    Err_Raise(r, storeState().AccDbName, storeState().AccTblName);
    DbError_Report(QStringLiteral("装備"));
    throw LoadAbort{};
}

void disableCode(CodeField& f)
{
    f.enabled = false;
    f.frameEnabled = false;
    f.grey = true;
}

} // namespace

int CodeField::code() const
{
    // The number comes from the tag, not from the displayed text, so the two must be set together
    // as Soubi_SetCode does.
    return leadingNumber(tag);
}

// Copies the settings into one value, so the rules below work from the state's copy instead of
// reading the settings again.
SoubiSettings SoubiSettings::current()
{
    SoubiSettings s;
    const auto& sys = settings::sysIni();
    const auto& p = settings::prtIni();
    const auto& m = settings::mesIni();
    s.HhcType = sys.HhcType();
    s.KirokuboVersion = p.KirokuboVersion();
    s.KirokuboKind = p.KirokuboKind();
    s.MountHeightDetect = m.MountHeightDetect;
    s.SingleLampRight = m.TwoWheelSingleLamp;
    s.Sst4ws = m.SstRear4ws;
    s.SpeedoNew = m.SpeedoNewCriterion;
    // The four values form two low-high pairs, 0 with 1 and 2 with 3, as Soubi_SpeedoLine reads
    // them.
    for (int i = 0; i < 4; ++i)
        s.speedo[size_t(i)] = m.SpeedoStd[0][size_t(i)];
    s.BrakeTesters = m.BrakeTesters;
    s.GsmInstalled = m.GsmInstalled;
    s.OpacityInstalled = m.OpacityInstalled;
    s.SmokeAverageDisplay = m.SmokeAverageDisplay;
    // The five tables share one index range, 0 to 5, which Soubi_ExhaustCriteria checks before
    // reading. Absorption and threshold are two rows of the same opacity table.
    for (int i = 0; i < 6; ++i) {
        s.hc[size_t(i)] = m.HcStd[0][size_t(i)];
        s.co[size_t(i)] = m.CoStd[0][size_t(i)];
        s.smoke[size_t(i)] = m.SmokeStd[0][size_t(i)];
        s.absorption[size_t(i)] = m.OpacityStd[0][0][size_t(i)];
        s.threshold[size_t(i)] = m.OpacityStd[0][1][size_t(i)];
    }
    s.sideSlip = m.SideSlipStd[0];
    s.sideSlipOwn = m.SideSlipStd[1];
    s.AutoPattern = settings::prt1Int(settings::prtinit::c1::kAutoPattern);
    s.SevereAuto = settings::prt1Int(settings::prtinit::c1::kSevereAuto);
    s.EcoCsvOut = sys.EcoCsvOut();
    s.OrderNoTitleLong = sys.OrderNoTitleLong();
    s.OrderNoDigits = sys.OrderNoDigits();
    s.NoLineLink = sys.NoLineLink;
    s.relation = intake::DoitExhaustRelation();
    s.DataDir = settings::paths().DataDir;
    s.DataBaseDir = settings::paths().DataBaseDir;
    s.BmpDir = settings::paths().BmpDir;
    s.CsvDataDir = sys.CSVDataDir;
    return s;
}

std::optional<int> Soubi_EngineToOpacity(int engine)
{
    // Searches the table backwards: engine 10 gives kind 2, engine 5 gives nothing. Callers choose
    // their own fallback.
    for (int k = 0; k < 6; ++k)
        if (kEngineOfKind[k] == engine)
            return k;
    return std::nullopt;
}

std::optional<int> Soubi_OpacityToEngine(int kind)
{
    if (kind < 0 || kind > 5)
        return std::nullopt;
    return kEngineOfKind[kind];
}

QString Soubi_KindName(int kiroku, int kirokuboVersion)
{
    switch (kiroku) {
    case 0:
        return QStringLiteral("自家用乗用");
    case 1:
        return QStringLiteral("自家用貨物");
    case 2:
        return QStringLiteral("事業用");
    // Kind 4 has a name only from version 2 on; kind 3 falls to the default and has none.
    case 4:
        return kirokuboVersion >= 2 ? QStringLiteral("トレーラー") : QString();
    default:
        return QString();
    }
}

QString Soubi_KindLetter(int kiroku)
{
    static const QString kLetters[5] = {QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("B"),
                                        QString(), QStringLiteral("h")};
    return kiroku >= 0 && kiroku <= 4 ? kLetters[kiroku] : QString();
}

QVector<PartLink> Soubi_ReadPartLinks(const QString& buhinIni, const QString& section)
{
    return PartLinks_Marking(buhinIni, section);
}

bool Soubi_MarkLengths(int kiroku, int version, int layout, std::array<int, 4>& len, bool& obd)
{
    print::StyleLengths l;
    // On failure len and obd keep what they held, which lets the caller put in its own default.
    if (!print::kirokuStyleLengths(kiroku, version, layout, true, l))
        return false;
    // The fourth entry is not a length but the obd flag as 1 or 0.
    len = {l.main, l.severe, l.completion, l.obd ? 1 : 0};
    obd = l.obd;
    return true;
}

bool Soubi_SetCode(CodeField& f, const QString& kind, int code)
{
    // Codes are compared as numbers, so an entry "00003" matches 3, and the first match wins.
    // Without a match the field keeps its old tag and text and the answer is false.
    for (const CodeEntry& e : CodeList_Entries(kind, true))
        if (leadingNumber(e.codeText) == code) {
            f.tag = e.codeText;
            f.text = e.name;
            return true;
        }
    return false;
}

QString Soubi_CodeListKind(const SoubiState& s, int field)
{
    switch (field) {
    case FLamps:
        return QStringLiteral("前照灯数");
    case FSpeed:
        return s.speedKind;
    case FParking:
        return QStringLiteral("駐車位置");
    case FAxles:
        return QStringLiteral("軸操舵");
    case FExhaust:
        // A diesel with neither option chosen gets an empty kind; other fuels use the engine list
        // whatever the options say.
        if (!s.diesel() || s.exhaustOpt[0])
            return QStringLiteral("エンジン");
        return s.exhaustOpt[1] ? QStringLiteral("オパシメーター") : QString();
    default:
        return QStringLiteral("分離");
    }
}

QString Soubi_CodeListCaption(const SoubiState& s, int field)
{
    static const char16_t* const kCaptions[6] = {u"前照灯数",    u"速度検出", u"駐車ﾌﾞﾚｰｷ",
                                                 u"ｻｲﾄﾞｽﾘｯﾌﾟ軸", u"",         u"分離ﾌﾞﾚｰｷ"};
    if (field == FExhaust)
        return s.diesel() ? QStringLiteral("ﾃﾞｨｰｾﾞﾙ規制") : QStringLiteral("排気ｶﾞｽ規制");
    return field >= 0 && field < 6 ? QString::fromUtf16(kCaptions[field]) : QString();
}

QVector<QVariant> Soubi_CodeListFilters(const SoubiState& s)
{
    const CarModelRec& m = s.model;
    const int16_t weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    QVector<QVariant> f;
    // A weight of 0 flagged as unknown is passed as 1, so the axle does not look absent. Weights
    // 500, 0, 0, 0 with the last one unknown become 500, 0, 0, 1.
    for (int a = 0; a < 4; ++a)
        f << (weights[a] == 0 && m.軸重不明[size_t(a)] == 1 ? 1 : int(weights[a]));
    // The fuel as the loader formatted it; an empty or unreadable text reads as 9, no fuel.
    bool ok = false;
    const int fuel = s.FuelText.trimmed().toInt(&ok);
    f << (ok && fuel >= 0 && fuel <= 255 ? fuel : 9) << QVariant() << s.ShapeKind;
    return f;
}

// ---- loading --------------------------------------------------------------------------------------------

namespace
{

// The index record comes first because its visit number selects the inspection slot and the work
// and parts lines. A missing index or customer record ends the loading; for the records accepted
// with true, not found is normal.
void loadRecords(SoubiState& s)
{
    const JobAccess oneJob; // the accesses share the index probe and one read of each file
    int msg = 0;
    s.index.車両ID = s.SbCarId;
    acceptOrRaise(Index_Access(ModeRead, s.index, msg), false);
    s.kokyaku.車両ID = s.SbCarId;
    acceptOrRaise(Kokyaku_Access(ModeRead, s.kokyaku, msg), false);
    s.kensa.車両ID = s.SbCarId;
    s.kensa.VisitSlot = s.index.入庫回数;
    acceptOrRaise(Kensa_Access(ModeRead, s.kensa, msg), true);
    s.sharyo.車両ID = s.SbCarId;
    acceptOrRaise(Sharyo_Access(ModeRead, s.sharyo, msg), true);
    // The visit's work and parts lines as they stand at opening: a pattern's lines are set over these, and
    // the save merges that edit line by line with the lines as stored then.
    s.sagyo.車両ID = s.buhin.車両ID = s.SbCarId;
    s.sagyo.入庫回数 = s.buhin.入庫回数 = s.index.入庫回数;
    acceptOrRaise(Sagyo_Access(ModeRead, s.sagyo, msg), true);
    acceptOrRaise(Buhin_Access(ModeRead, s.buhin, msg), true);
    s.shashu.車両ID = s.SbCarId;
    const DbResult r = Shashu_Access(ModeRead, s.shashu, msg);
    if (r == DbOk) {
        ShashuRec_Sync(s.model, s.shashu, false);
    } else if (r == DbNotFound) {
        // Without a model record of its own, the vehicle gets its model from the master, searched
        // by the codes of the vehicle record; that record must therefore be read before this
        // point.
        s.modelWork.車種コード = s.sharyo.車種コード;
        s.modelWork.型式指定 = s.sharyo.型式指定;
        s.modelWork.類別区分 = s.sharyo.類別区分;
        acceptOrRaise(CarModel_Lookup(CarModelRead, s.modelWork, msg, s.sharyo.車種DB), true);
        CarModelRec_Copy(s.model, s.modelWork);
    } else {
        acceptOrRaise(r, false);
    }
}

void classOne(SoubiState& s)
{
    // Code 9 stands in the four fields that do not apply to this class. Parking and separate
    // brakes stay open, and these are the two fields Soubi_Unmeasurable checks for the class.
    s.model.・前照灯数 = s.model.・速度検出 = s.model.・軸操舵 = s.model.・エンジン = 9;
    for (int f : {FLamps, FSpeed, FAxles, FExhaust})
        disableCode(s.code[size_t(f)]);
    s.exhaustLabelEnabled = false;
    s.exhaustLabel = kNotSubject;
    s.exhaustFrameEnabled = false;
    s.exhaustOptEnabled = {false, false};
    s.model.右灯高さ = s.model.左灯高さ = 0;
    s.numEnabled[NRight] = s.numEnabled[NLeft] = false;
    s.speedoEnabled = false;
    s.numEnabled[NMileage] = false;
    s.wheelbaseVisible = false;
    s.hUnmeasurableEnabled = false;
}

void otherClass(SoubiState& s)
{
    CodeField& ex = s.code[FExhaust];
    ex.frameEnabled = s.model.排気量kw == 0;
    ex.grey = s.model.排気量kw != 0;
    if (s.diesel()) {
        s.exhaustFrameEnabled = true;
        s.exhaustOptEnabled = {s.set.GsmInstalled == 1, s.set.OpacityInstalled == 1};
        // With kind 9 the installed equipment decides; with a real kind and no opacity meter it is
        // option 0; otherwise the choice stored with the inspection counts. The pick is taken only
        // if that option is enabled, so a stored 0 without the first device leaves both options
        // unset.
        const int pick = s.model.オパシ車種 == 9       ? s.set.OpacityInstalled
                         : s.set.OpacityInstalled == 0 ? 0
                                                       : s.kensa.オパシ計測;
        if (pick >= 0 && pick <= 1 && s.exhaustOptEnabled[size_t(pick)]) {
            s.exhaustOpt = {pick == 0, pick == 1};
        }
    } else {
        s.exhaustFrameEnabled = false;
        s.exhaustOptEnabled = {false, false};
    }
    s.model.・分離 = 9;
    disableCode(s.code[FSeparate]);
    // For shape kind 2 parking and side-slip axles drop out as well, in addition to the separate
    // brakes closed above for both kinds of vehicle.
    if (s.ShapeKind == 2) {
        s.model.・駐車位置 = 9;
        disableCode(s.code[FParking]);
        s.model.・軸操舵 = 9;
        disableCode(s.code[FAxles]);
        s.code[FLamps].hint = QStringLiteral("上向き時に2灯全てが点灯する車両のみ2灯式を指定して下さい！");
    }
    s.wheelbaseVisible = s.set.BrakeTesters == 1;
    s.code[FSpeed].hint = s.set.BrakeTesters == 1
                              ? QStringLiteral("フルタイム4WDでも前後どちらで計測するか指定して下さい！")
                              : QStringLiteral("フルタイム4WDで『該当無し』を指定すれば計測を省略します！");
}

// Must run after the class step, which has put 9 into the codes that do not apply and chosen the
// exhaust option read here.
void fillCodes(SoubiState& s)
{
    Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), s.model.・前照灯数);
    // A rear-front axle, weighed or flagged as unknown, selects the second speed list.
    const bool rearFront = s.model.軸重不明[2] == 1 || s.model.後前軸重 > 0;
    s.speedKind = rearFront ? QStringLiteral("速度検出２") : QStringLiteral("速度検出");
    int speed = s.model.・速度検出;
    // Without that axle a stored 2 is shown as 1 in the shorter choice of axles; the model record
    // itself keeps its 2.
    if (speed == 2 && s.model.軸重不明[2] == 0 && s.model.後前軸重 == 0)
        speed = 1;
    Soubi_SetCode(s.code[FSpeed], s.speedKind, speed);
    Soubi_SetCode(s.code[FParking], QStringLiteral("駐車位置"), s.model.・駐車位置);
    Soubi_SetCode(s.code[FAxles], QStringLiteral("軸操舵"), s.model.・軸操舵);
    // Four-wheel steering only for a vehicle with the front-front and rear-rear axles alone.
    const bool twoAxle = axlePresent(s.model, 0) && !axlePresent(s.model, 1) && !axlePresent(s.model, 2) &&
                         axlePresent(s.model, 3);
    // If the axles do not fit or the option was already off, both the flag and its control are
    // cleared.
    if (s.fourWsEnabled && twoAxle) {
        s.fourWs = s.model.四輪操舵 != 0;
    } else {
        s.fourWs = false;
        s.fourWsEnabled = false;
    }
    CodeField& ex = s.code[FExhaust];
    if (s.diesel()) {
        // k is an opacity kind, or 9 when none is known. Kind 9 with engine 10 gives k = 2; the
        // opacity list then shows 2, while the engine list converts it back to 10. Engine 5 has no
        // counterpart and ends as 9 in either list.
        const int k = s.model.オパシ車種 == 9 ? Soubi_EngineToOpacity(s.model.・エンジン).value_or(9)
                                              : s.model.オパシ車種;
        if (s.exhaustOpt[1]) {
            s.exhaustKind = QStringLiteral("オパシメーター");
            Soubi_SetCode(ex, s.exhaustKind, k);
        } else {
            s.exhaustKind = QStringLiteral("エンジン");
            Soubi_SetCode(ex, s.exhaustKind, Soubi_OpacityToEngine(k).value_or(9));
        }
    } else {
        s.exhaustKind = QStringLiteral("エンジン");
        Soubi_SetCode(ex, s.exhaustKind, s.model.・エンジン);
        if (s.model.排気量kw == 1) {
            ex.enabled = false;
            s.exhaustLabel = kElectric;
        }
    }
    Soubi_SetCode(s.code[FSeparate], QStringLiteral("分離"), s.model.・分離);
}

void fillNumbers(SoubiState& s)
{
    s.num[NRight] = s.model.右灯高さ;
    s.num[NLeft] = s.model.左灯高さ;
    // The wheelbase follows the brake testers alone: a trailer's stored value is read as any other, so
    // that the save does not write 0 over it.
    if (s.set.BrakeTesters == 1) {
        // The value already in the field is the starting value handed to the lookup, and the
        // result replaces it.
        int16_t w = int16_t(s.num[NWheelbase]);
        QString type = s.model.型式;
        const QString name = CodeList_Name(QStringLiteral("車名"), s.model.車名コード).value_or(QString());
        Wheelbase_Lookup(type, name, w, 0);
        s.num[NWheelbase] = w;
    }
    s.num[NMileage] = s.sharyo.走行距離[0];
    const int k = s.index.入庫回数;
    // Entry 0 is the current mileage and entry k - 1 the previous one: visit 3 reads entry 2. A
    // first visit, or a number above 6, has no previous mileage and gives 0.
    s.PrevMileage = k <= 1 || k > 6 ? 0 : s.sharyo.走行距離[size_t(k - 1)];
    s.runTest = s.ShapeKind == 1 ? false : s.kensa.SMT走行テスト識別[1] != 0;
    s.runTestEnabled = s.ShapeKind != 1;
}

} // namespace

bool Soubi_LoadFields(SoubiState& s)
{
    bool ok = true;
    // Without rear-wheel side-slip testing the four-wheel-steering flag is not offered (and stored as 0).
    if (s.set.Sst4ws == 0)
        s.fourWsEnabled = false;
    try {
        loadRecords(s);
        // The screen's own hint of the headlamp count; a two-wheeler's class replaces it.
        s.code[FLamps].hint = QStringLiteral("上向き時に4灯全てが点灯する車両のみ4灯式を指定して下さい！");
        // The body class; an unknown shape is an ordinary vehicle whose fuel and headlamp flag still load.
        const std::optional<int> kind = BodyKind_Lookup(s.model.形状コード);
        if (kind) {
            s.ShapeKind = *kind;
            if (s.ShapeKind == 1)
                classOne(s);
            else
                otherClass(s);
        }
        s.hUnmeasurable = s.kensa.H測定不可 != 0;
        s.FuelText = QStringLiteral("%1").arg(s.model.・燃料種類, 5, 10, QChar(u'0'));
        fillCodes(s);
        // Needs the lamp code filled just before. For class 1 that code is 9, which keeps both
        // heights closed as classOne left them.
        Soubi_LampCountChanged(s);
        fillNumbers(s);
        // When no lengths are found only the third entry gets a default, 20 for version 0 and 23
        // for later ones.
        if (!Soubi_MarkLengths(s.sharyo.記録簿, s.set.KirokuboVersion, s.set.KirokuboKind, s.MarkLen, s.obd))
            s.MarkLen[2] = s.set.KirokuboVersion == 0 ? 20 : 23;
    } catch (const LoadAbort&) {
        ok = false;
    }
    // Reached after success and after an aborted read alike, so the databases are closed either
    // way. After a failure the state is only partly filled.
    AllDB_Close();
    return ok;
}

// ---- field rules ----------------------------------------------------------------------------------------

QString Soubi_ExhaustCriteria(const SoubiSettings& set, int fuel, bool opacity, int code)
{
    // An index outside 0 to 5 gives an empty text here and in the smoke variant, and an empty text
    // ends as the request to specify the regulation.
    const auto hcco = [&](int c) -> QString {
        if (c < 0 || c > 5)
            return QString();
        return QStringLiteral("炭化水素(HC)=") +
               vb::Format(double(set.hc[size_t(c)]), QStringLiteral("###0")) + QStringLiteral("ppm以下") +
               kCrLf + QStringLiteral("一酸化炭素(CO)=") +
               vb::Format(set.co[size_t(c)], QStringLiteral("#0.00")) + QStringLiteral("%以下");
    };
    const auto smoke = [&](int c) -> QString {
        if (c < 0 || c > 5)
            return QString();
        const QString pattern =
            set.SmokeAverageDisplay == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0");
        return QStringLiteral("黒煙=") + vb::Format(set.smoke[size_t(c)], pattern) + QStringLiteral("%以下") +
               kCrLf + QStringLiteral("スクリーニング値=") +
               vb::Format(set.absorption[size_t(c)], QStringLiteral("#0.00")) + QStringLiteral("m-1以下") +
               kCrLf + QStringLiteral("閾値=") +
               vb::Format(set.threshold[size_t(c)], QStringLiteral("#0.00")) + QStringLiteral("m-1以下");
    };
    QString text;
    if (code != 9) {
        const bool diesel = fuel == 1 || fuel == 8;
        if (diesel) {
            // An opacity code is already the table index. An engine code is converted first, so
            // engine 10 reads row 2.
            text = smoke(opacity ? code : Soubi_EngineToOpacity(code).value_or(code));
        } else if (fuel == 3 || fuel == 6 || fuel > 8) {
            // These fuels can carry either kind of limit. Codes 0 to 2 read the gas rows directly,
            // 5 to 7 read rows 3 to 5, and codes known to the engine table give smoke limits, such
            // as 3 for row 0.
            if (code >= 0 && code <= 2)
                text = hcco(code);
            else if (code >= 5 && code <= 7)
                text = hcco(code - 2);
            else if (const auto k = Soubi_EngineToOpacity(code))
                text = smoke(*k);
        } else {
            text = hcco(code >= 5 && code <= 7 ? code - 2 : code);
        }
    }
    return text.isEmpty() ? QStringLiteral("排気ガス規制を指定して下さい！") : text;
}

void Soubi_ExhaustChanged(SoubiState& s)
{
    // Leaves the label and the closed fields that the loading set for an electric or class 1
    // vehicle.
    if (s.model.排気量kw == 1 || s.ShapeKind == 1)
        return;
    // A fuel kind that was never loaded (or is not a number) counts as none.
    const double fuelValue = vb::Val(s.FuelText);
    const int fuel = s.FuelText.trimmed().isEmpty() || fuelValue > 255 ? 9 : int(fuelValue);
    const bool diesel = fuel == 1 || fuel == 8;
    int code = s.code[FExhaust].code();
    const bool opacity = diesel && s.exhaustOpt[1];
    // Opacity kinds are moved up by 10 for the fuel check and the range test below: kind 2 becomes
    // 12. Engine codes 10 to 12 overlap with this range, so the number means something only
    // together with the opacity flag.
    if (opacity && code != 9)
        code += 10;
    if (!Soubi_ExhaustFitsFuel(s, code)) {
        // A refused regulation becomes the fallback entry, whose change runs this rule again. Without
        // that entry the refused code stays in the field while the label asks for the regulation.
        code = 9;
        // The repeated run ends because code 9 is accepted without a check and closes the options.
        if (Soubi_SetCode(s.code[FExhaust], QStringLiteral("エンジン"), 9)) {
            s.exhaustKind = QStringLiteral("エンジン");
            Soubi_ExhaustChanged(s);
            return;
        }
    }
    const bool open = opacity ? code >= 10 && code <= 15 : Soubi_EngineToOpacity(code).has_value();
    s.exhaustFrameEnabled = open;
    if (open) {
        if (s.set.GsmInstalled == 1)
            s.exhaustOptEnabled[0] = true;
        if (s.set.OpacityInstalled == 1)
            s.exhaustOptEnabled[1] = true;
    } else {
        s.exhaustOptEnabled = {false, false};
    }
    if (diesel && !s.exhaustOpt[0] && !s.exhaustOpt[1] &&
        (s.exhaustOptEnabled[0] || s.exhaustOptEnabled[1])) {
        // Choosing converts the code and runs this rule again (not while the screen loads).
        const int option = s.exhaustOptEnabled[1] ? 1 : 0;
        if (!s.Loading) {
            Soubi_ExhaustOption(s, option);
            return;
        }
        // The opacity flag was taken before this choice, so the label below still reads the code
        // as an engine code, which it is, since loading does not convert it.
        s.exhaustOpt = {option == 0, option == 1};
    }
    s.exhaustLabel = Soubi_ExhaustCriteria(s.set, fuel, opacity, opacity && code != 9 ? code - 10 : code);
}

bool Soubi_ExhaustFitsFuel(const SoubiState& s, int code)
{
    // The fallback code 9 is what a refusal leads to: there is nothing to check, and checking it would
    // only tell the clerk on every opening that the regulation is unknown.
    if (code == 9)
        return true;
    const QString fuelName =
        CodeList_Name(QStringLiteral("燃料種類"), vb::ValInt(s.FuelText).value_or(0)).value_or(QString());
    const FuelCheck check = Fuel_SetForEngine(QStringLiteral("%1").arg(code, 5, 10, QChar(u'0')), s.FuelText,
                                              fuelName, s.set.relation);
    // This test also talks to the clerk: a refusal with a text shows it. A refusal without a text
    // is returned silently.
    if (!check.allowed && !check.message.isEmpty())
        Msg_Exclamation(check.message, fuelMessageTitle());
    return check.allowed;
}

void Soubi_LampCountChanged(SoubiState& s)
{
    const int lamps = s.code[FLamps].code();
    bool right = false, left = false;
    // With two lamps only one height is open, right or left by the setting. Codes 0 and 1 open
    // both sides, and other codes neither.
    if (lamps == 2) {
        right = s.set.SingleLampRight != 0;
        left = !right;
    } else if (lamps == 0 || lamps == 1) {
        right = left = true;
    }
    s.numEnabled[NRight] = right;
    s.numEnabled[NLeft] = left;
}

void Soubi_LeftHeightLeft(SoubiState& s)
{
    // Copies left to right only while the right height is still 0, so a right height already
    // entered is kept.
    if (s.num[NRight] == 0 && s.num[NLeft] > 0)
        s.num[NRight] = s.num[NLeft];
}

void Soubi_ExhaustOption(SoubiState& s, int option)
{
    s.exhaustOpt = {option == 0, option == 1};
    // While loading, or for a fuel other than diesel, only the choice is stored; the code stays as
    // it is.
    if (s.Loading || !s.diesel())
        return;
    int code = s.code[FExhaust].code();
    // The code moves with the option: engine 10 becomes kind 2, and kind 2 becomes engine 10
    // again. A code without a counterpart, such as 9, is kept.
    if (option == 1) {
        code = Soubi_EngineToOpacity(code).value_or(code);
        s.exhaustKind = QStringLiteral("オパシメーター");
    } else {
        code = Soubi_OpacityToEngine(code).value_or(code);
        s.exhaustKind = QStringLiteral("エンジン");
    }
    Soubi_SetCode(s.code[FExhaust], s.exhaustKind, code);
    // With an option now set, the rule called here does not choose one again, so the two functions
    // do not call each other endlessly.
    Soubi_ExhaustChanged(s);
}

QString Soubi_SpeedoLine(const SoubiSettings& set, int code)
{
    // Code 0 uses values 0 and 1 as the limits; any other code uses 2 and 3.
    const int row = code == 0 ? 0 : 2;
    return vb::Format(set.speedo[size_t(row)], QStringLiteral("##0.0")) + QStringLiteral("km/h～") +
           vb::Format(set.speedo[size_t(row + 1)], QStringLiteral("##0.0")) + QStringLiteral("km/h");
}

void Soubi_SstOption(SoubiState& s, bool allowed)
{
    s.sstAllowed = allowed;
    if (allowed) {
        s.sstDir = {s.model.SST中心フラグ_保安, s.model.SST中心フラグ_社内};
        s.num[NSstCentre] = s.model.SST中心値_保安;
        s.num[NSstTol] = s.model.SST許容差_保安;
        s.num[NOwnCentre] = s.model.SST中心値_社内;
        s.num[NOwnTol] = s.model.SST許容差_社内;
        // In-house values still at their defaults on loading take over the statutory ones. Both
        // tolerances are narrowed to float so that a difference in double precision does not hide
        // equality.
        if (s.Loading && s.sstDir[1] == 0 && s.num[NOwnCentre] == 0 &&
            float(s.num[NOwnTol]) == float(s.set.sideSlipOwn)) {
            s.sstDir[1] = s.sstDir[0];
            s.num[NOwnCentre] = s.num[NSstCentre];
            s.num[NOwnTol] = s.num[NSstTol];
        }
    } else {
        s.sstDir = {0, 0};
        s.num[NSstCentre] = 0;
        s.num[NOwnCentre] = 0;
        s.num[NSstTol] = s.set.sideSlip;
        s.num[NOwnTol] = s.set.sideSlipOwn;
    }
    // When the special case is off these confirmations are set, so they do not hold up the
    // registration; switching it on clears them. Flag 8 is not touched here.
    for (int i = 9; i <= 14; ++i)
        s.Confirmed[size_t(i)] = !allowed;
    s.sstRowsEnabled = allowed;
    // Relies on the four side-slip numbers having consecutive indexes.
    for (int i = NSstCentre; i <= NOwnTol; ++i)
        s.numEnabled[size_t(i)] = allowed;
}

void Soubi_SstDirection(SoubiState& s, int row, int code)
{
    s.sstDir[size_t(row)] = code;
    const int centre = row == 0 ? NSstCentre : NOwnCentre;
    // The direction is already 0 here, so resetting the centre does not turn it back on.
    if (code == 0 && s.num[size_t(centre)] != 0)
        Soubi_SstNumber(s, centre, 0);
    // The in-house row follows the statutory one while the stored data did not allow the special case.
    if (row == 0 && s.sstAllowed && s.shashu.SST判定種別 == 0)
        Soubi_SstDirection(s, 1, code);
}

void Soubi_SstNumber(SoubiState& s, int index, double value)
{
    // The sign is dropped because the direction is held separately. Entering -2.5 with direction 0
    // stores 2.5 and sets direction 1; entering 0 clears the direction.
    value = std::abs(value);
    s.num[size_t(index)] = value;
    if (index == NSstCentre || index == NOwnCentre) {
        int& dir = s.sstDir[index == NSstCentre ? 0 : 1];
        if (dir != 0 && value == 0)
            dir = 0;
        else if (dir == 0 && value != 0)
            dir = 1;
    }
    // The in-house number lies two places after its statutory one. The nested call has an in-house
    // index, so it does not repeat.
    if ((index == NSstCentre || index == NSstTol) && s.sstAllowed && s.shashu.SST判定種別 == 0)
        Soubi_SstNumber(s, index + 2, value);
}

Pending Soubi_PendingItems(const SoubiState& s)
{
    struct Item {
        QString label;
        bool pending;
        int focus;
    };
    const auto frameOn = [&](int f) { return s.code[size_t(f)].frameEnabled; };
    // The side-slip special case: its first unconfirmed control takes the focus (100 + its flag).
    const int sstFocus = [&] {
        // Takes the lowest unconfirmed flag: if 8 is confirmed and 9 is not, the result is 109.
        // With all seven confirmed it is -1 and the item is not pending.
        for (int i = 8; i <= 14; ++i)
            if (!s.Confirmed[size_t(i)])
                return 100 + i;
        return -1;
    }();
    // The order of the items decides both the order of the message and which control gets the
    // focus. An item counts only while its control is open, and the smoke or opacity choice only
    // when both options can be picked.
    const Item items[] = {
        {QStringLiteral("『走行用前照灯の数』"), frameOn(FLamps) && !s.Confirmed[0], FLamps},
        {QStringLiteral("『速度検出輪』"), frameOn(FSpeed) && !s.Confirmed[1], FSpeed},
        {QStringLiteral("『駐車ブレーキ位置』"), frameOn(FParking) && !s.Confirmed[2], FParking},
        {QStringLiteral("『サイドスリップ軸数』"), frameOn(FAxles) && !s.Confirmed[3], FAxles},
        {QStringLiteral("『黒煙/オパシ』"),
         s.exhaustFrameEnabled && s.exhaustOptEnabled[0] && s.exhaustOptEnabled[1] && !s.Confirmed[4], 104},
        {QStringLiteral("『排気ガス規制』"), frameOn(FExhaust) && !s.Confirmed[5], FExhaust},
        {QStringLiteral("『分離ブレーキ有無』"), frameOn(FSeparate) && !s.Confirmed[6], FSeparate},
        {QStringLiteral("『速度計誤差判定』"), s.speedoEnabled && !s.Confirmed[7] && s.set.SpeedoNew == 1,
         107},
        {QStringLiteral("『サイドスリップ特例基準』"), s.sstFrameEnabled && sstFocus >= 0, sstFocus},
    };
    Pending p;
    for (const Item& i : items)
        if (i.pending) {
            // The first pending item sets the focus and later ones only add their line; this needs
            // Pending to start with a negative focus.
            if (p.focus < 0)
                p.focus = i.focus;
            p.message += i.label + QStringLiteral("の入力データの確認が済んでいません｡") + kCrLf;
        }
    if (!p.message.isEmpty())
        p.message += QStringLiteral("全ての内容を確認しないと登録出来ません｡");
    return p;
}

QString Soubi_Unmeasurable(const SoubiState& s)
{
    // Judged by the displayed text, so a field without any entry counts the same as one set to
    // 該当なし.
    const auto unset = [&](int f) {
        const QString t = s.code[size_t(f)].text.trimmed();
        return t.isEmpty() || t == QStringLiteral("該当なし");
    };
    QString lines;
    const auto add = [&](bool test, int f, const char16_t* line) {
        if (test && unset(f))
            lines += QString::fromUtf16(line) + QStringLiteral("が該当なしに設定されています｡") + kCrLf;
    };
    const bool one = s.ShapeKind == 1;
    add(one, FParking, u" ⇒ 駐車ﾌﾞﾚｰｷ位置");
    add(one, FSeparate, u" ⇒ 分離ﾌﾞﾚｰｷ位置");
    add(!one, FLamps, u" ⇒ ﾍｯﾄﾞﾗｲﾄ灯数");
    add(!one, FSpeed, u" ⇒ ｽﾋﾟｰﾄﾞﾒｰﾀｰ速度検出輪");
    // Shape kind 2 and usage 6 are left out because parking and axles are not demanded of them;
    // lamps and speed were already checked above for every kind but 1.
    const bool ordinary = s.ShapeKind != 1 && s.ShapeKind != 2 && s.sharyo.用途 != 6;
    add(ordinary, FParking, u" ⇒ 駐車ﾌﾞﾚｰｷ位置");
    add(ordinary, FAxles, u" ⇒ ｻｲﾄﾞｽﾘｯﾌﾟ軸数");
    add(!one && s.model.排気量kw == 0, FExhaust, u" ⇒ 排気ｶﾞｽ規制");
    return lines;
}

QString Soubi_SideSlipText(const SoubiState& s)
{
    const std::optional<QString> found = CodeList_Name(QStringLiteral("車名"), s.model.車名コード);
    // The name is made upper-case and full-width to match the spelling of the list below. An
    // unknown code becomes 不明, which is not in the list, so the question is asked.
    const QString name = vb::StrConv(found.value_or(QStringLiteral("不明")), vb::vbUpperCase | vb::vbWide);
    // An empty result means there is nothing to ask: shape kinds 1 and 2, a front-front axle with
    // neither weight nor unknown flag, or a name that contains an entry of the list.
    if (s.ShapeKind == 1 || s.ShapeKind == 2 || s.model.軸重不明[0] + s.model.前前軸重 == 0)
        return QString();
    static const char16_t* kMakers[] = {u"トヨタ",   u"ニッサン", u"ダットサン", u"ホンダ",        u"マツダ",
                                        u"ユーノス", u"三菱",     u"いすゞ",     u"ダイハツ",      u"スバル",
                                        u"スズキ",   u"日野",     u"光岡",       u"ＵＤトラックス"};
    for (const char16_t* m : kMakers)
        if (name.contains(QString::fromUtf16(m), Qt::CaseInsensitive))
            return QString();
    QString dir, centre, tol;
    // Without the special case the centre is shown as 0.0 with the general tolerance; otherwise
    // the values now in the fields are shown, with the direction if one is set.
    if (!s.sstAllowed) {
        centre = QStringLiteral("0.0");
        tol = vb::Format(s.set.sideSlip, QStringLiteral("0.0"));
    } else {
        dir = s.sstDir[0] == 1   ? QStringLiteral("イン")
              : s.sstDir[0] == 2 ? QStringLiteral("アウト")
                                 : QString();
        centre = vb::Format(s.num[NSstCentre], QStringLiteral("0.0"));
        tol = vb::Format(s.num[NSstTol], QStringLiteral("0.0"));
    }
    return name + kCrLf + kCrLf + vb::StrConv(s.model.型式, vb::vbWide) + kCrLf + kCrLf +
           (dir.isEmpty() ? QString() : dir + u' ') + vb::StrConv(centre, vb::vbWide) +
           QStringLiteral(" ± ") + vb::StrConv(tol, vb::vbWide) + QStringLiteral(" mm/m 以下") + kCrLf +
           kCrLf + QStringLiteral("この合否判定基準は正しいですか？");
}

bool Soubi_SideSlipCriteria(const SoubiState& s)
{
    const QString text = Soubi_SideSlipText(s);
    if (text.isEmpty())
        return true;
    // はい is the default button: the clerk confirms the criterion shown with Enter.
    int buttons = 4;
    // Any answer other than 6 counts as not confirmed and returns false.
    return Msg_Question(text, QStringLiteral("サイドスリップ判定基準"), buttons) == 6;
}

} // namespace lm::soubi
