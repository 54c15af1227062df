/*
 * Turns the entries of the measuring-key screen into job records and stores them. Registering
 * first asks about doubtful entries, then fills copies of the records, and writes the job's rows
 * in one transaction; the state takes the new records only after the commit. Sokkey_TakeShown has
 * to run on the opened state beforehand, because it sets the shown and proposed baselines against
 * which the save tells the screen's changes from untouched columns. The car-model master follows
 * last, outside the transaction.
 */
#include "measure/sokkey_register.h"

#include "base/messages.h"
#include "measure/stage_gaps.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "print/eco_import.h"
#include "print/item_marks.h"
#include "print/kiroku_entries.h"
#include "print/marks.h"
#include "store/car_model_fields.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/master_paths.h"
#include "store/stage_verdict.h"
#include "store/write_check.h"

#include <cmath>

namespace lm::measure
{

namespace p1 = print::prog1;
namespace p2 = print::prog2;

namespace
{

const QString kRegisterTitle = QStringLiteral("測定キー");
// Bits 10-11 and their twin 16 bits higher, 26-27, so that one replacement covers both halves of
// the verdict word. The speedometer mask does the same with bits 8-9 and 24-25.
constexpr uint32_t kExhaustFields = 0xC00u | 0xC000000u;
constexpr uint32_t kSpeedoFields = 0x300u | 0x3000000u;

QDateTime dayOf(const std::optional<QDate>& d)
{
    // A missing or invalid date becomes the DAO zero date, so the record does not get an invalid
    // QDateTime.
    return d && d->isValid() ? QDateTime(*d, QTime(0, 0)) : dao::zeroDate();
}

void replaceBits(int32_t& word, uint32_t fields, uint32_t bits)
{
    // The new bits are not masked: a bit outside fields would also be set in the word, so callers
    // must pass only bits that belong to the fields.
    word = int32_t((uint32_t(word) & ~fields) | bits);
}

// Minimum over the enabled axles' two fields; 99.9 (nothing below it) becomes 0.
float axleMinimum(const std::array<double, 8>& values, const std::array<bool, 4>& frames, int firstAxle)
{
    // The exact comparison at the end works because m either still holds this same constant or has
    // taken a smaller value. With firstAxle 0, fields 5.2 and 4.8 on axle 0 and axle 1 disabled,
    // the result is 4.8.
    float m = 99.9f;
    for (int a = firstAxle; a < firstAxle + 2; ++a)
        if (frames[size_t(a)])
            for (int side = 0; side < 2; ++side)
                m = std::min(m, float(values[size_t(2 * a + side)]));
    return m == 99.9f ? 0.0f : m;
}

void fillOlderFamily(const SokkeyState& s, SokkeyRecords& r)
{
    const SokkeyScreen& c = s.screen;
    // While the flags from the opening lack DiagEntered, this visit's values are also written as
    // the previous ones; otherwise the stored previous values stay.
    const bool previousToo = (s.openedFlags1 & p1::DiagEntered) == 0;
    if (s.set.SindanLimit != 0) {
        Service7y0Rec& v = r.service7y0;
        // Fields are numbered 2 * axle + side, so 0 and 1 belong to the first axle and 6 and 7 to
        // the fourth; the two axles between them are not written to this row.
        v.今回タイヤ残溝FL = float(c.tread[0]);
        v.今回タイヤ残溝FR = float(c.tread[1]);
        v.今回タイヤ残溝RL = float(c.tread[6]);
        v.今回タイヤ残溝RR = float(c.tread[7]);
        v.今回パッドライニング残厚FL = float(c.pad[0]);
        v.今回パッドライニング残厚FR = float(c.pad[1]);
        v.今回パッドライニング残厚RL = float(c.pad[6]);
        v.今回パッドライニング残厚RR = float(c.pad[7]);
        if (previousToo) {
            v.前回タイヤ残溝FL = v.今回タイヤ残溝FL;
            v.前回タイヤ残溝FR = v.今回タイヤ残溝FR;
            v.前回タイヤ残溝RL = v.今回タイヤ残溝RL;
            v.前回タイヤ残溝RR = v.今回タイヤ残溝RR;
            v.前回パッドライニング残厚FL = v.今回パッドライニング残厚FL;
            v.前回パッドライニング残厚FR = v.今回パッドライニング残厚FR;
            v.前回パッドライニング残厚RL = v.今回パッドライニング残厚RL;
            v.前回パッドライニング残厚RR = v.今回パッドライニング残厚RR;
        }
        return;
    }
    AftMenteRec& v = r.aftMente;
    std::array<double, 8> tread{};
    // The tread array has 16 fields; only the first eight, two per axle, take part in the minimum.
    std::copy_n(c.tread.begin(), 8, tread.begin());
    v.今回タイヤ残溝F = axleMinimum(tread, c.treadFrame, 0);
    v.今回タイヤ残溝R = axleMinimum(tread, c.treadFrame, 2);
    // Pad and lining both take the same minimum here; the marks below then zero the columns that
    // do not apply. This has to come before the copy to the previous values, which would otherwise
    // carry the wrong kind.
    v.今回パッド残厚F = v.今回ライニング残厚F = axleMinimum(c.pad, c.padFrame, 0);
    v.今回パッド残厚R = v.今回ライニング残厚R = axleMinimum(c.pad, c.padFrame, 2);
    const QString slash = QStringLiteral("／");
    if (s.PadMark == slash && s.LiningMark != slash) {
        v.今回パッド残厚F = v.今回パッド残厚R = 0;
    } else if (s.LiningMark == slash && s.PadMark != slash) {
        v.今回ライニング残厚F = v.今回ライニング残厚R = 0;
    } else {
        // Both kinds (or neither): the front keeps the pad value, the rear the lining value.
        v.今回パッド残厚R = 0;
        v.今回ライニング残厚F = 0;
    }
    if (previousToo) {
        v.前回タイヤ残溝F = v.今回タイヤ残溝F;
        v.前回タイヤ残溝R = v.今回タイヤ残溝R;
        v.前回パッド残厚F = v.今回パッド残厚F;
        v.前回パッド残厚R = v.今回パッド残厚R;
        v.前回ライニング残厚F = v.今回ライニング残厚F;
        v.前回ライニング残厚R = v.今回ライニング残厚R;
    }
}

void fillSmoke(const SokkeyState& s, const settings::MesIniSettings& mes, SokkeyRecords& r,
               const std::array<double, 7>& value)
{
    const SokkeyScreen& c = s.screen;
    KensaRec& k = r.kensa;
    if (!c.smokeVisible)
        return;
    const uint32_t verdicts = uint32_t(r.smokeVerdict) | uint32_t(r.smokeOwnVerdict);
    // An opacity measurement fills only the opacity columns and its verdict bits; the black-smoke
    // columns keep what the record held.
    if (k.オパシ計測 == 1) {
        k.オパシ平均[1] = c.smokeText[0];
        k.オパシ1回目[1] = c.smokeText[1];
        k.オパシ2回目[1] = c.smokeText[2];
        k.オパシ3回目[1] = c.smokeText[3];
        replaceBits(k.判定[1], kExhaustFields, verdicts);
        return;
    }
    k.黒煙濃度 = float(value[5]);
    k.黒煙1回目 = float(c.reading[0]);
    k.黒煙2回目 = float(c.reading[1]);
    k.黒煙3回目 = float(c.reading[2]);
    // The key's own smoke columns are filled above in any case. The values in slot 1 and their
    // verdict bits are replaced only under these settings, and otherwise stay as they were.
    if ((mes.SmokeTester == 1 || mes.SmokeTester == 3) && mes.SmokeAllVehicles == 0) {
        k.黒煙値[1] = float(value[5]);
        for (size_t i = 0; i < 3; ++i)
            k.DS[1][i] = float(c.reading[i]);
        replaceBits(k.判定[1], kExhaustFields, verdicts);
    }
}

void fillTyresAndPads(const SokkeyScreen& c, KensaRec& k)
{
    for (size_t i = 0; i < 16; ++i) {
        // A disabled field is stored as 0 whatever its box still holds, so a leftover entry does
        // not reach the record.
        k.タイヤ溝[i] = c.treadEnabled[i] ? float(c.tread[i]) : 0.0f;
        k.タイヤ新品[i] = uint8_t(c.treadEnabled[i] ? c.treadNew[i] : 0);
    }
    for (size_t i = 0; i < 8; ++i) {
        k.パッド残り[i] = c.padEnabled[i] ? float(c.pad[i]) : 0.0f;
        k.パッド新品[i] = uint8_t(c.padEnabled[i] ? c.padNew[i] : 0);
    }
    for (size_t a = 0; a < 4; ++a)
        k.Wタイヤ[a] = uint8_t(c.twin[a]);
    k.タイヤ入力タイミング = print::SeibiMark_Set1(k, c.timing[0], c.timing[1]);
    k.パッド入力タイミング = print::SeibiMark_Set2(k, c.timing[2], c.timing[3]);
}

} // namespace

SokkeyStop Sokkey_Ask(const SokkeyState& s, const settings::MesIniSettings& mes)
{
    const SokkeyScreen& c = s.screen;
    // Answer 6 is Yes, which here means going back to the entry. An entry of 42000 after 45000
    // asks; an entry of 0 or a ticked odometer box does not.
    if (c.mileage > 0 && c.mileage < s.PrevMileage && !c.odoReplaced &&
        Msg_Question(QStringLiteral("今回の検査時走行距離が前回より少ないですが\r\n"
                                    "登録処理を中止して入力処理へ戻りますか？"),
                     QStringLiteral("前回走行距離と今回走行距離の整合性確認")) == 6)
        return SokkeyStop::Mileage;
    if (c.choice[3] == 64 && mes.HornAllNumeric == 1 && s.BodyKind != 1) {
        int buttons = 4 + 256; // Yes/No, No the default
        // The sense is reversed against the other two questions: Yes means register anyway, so any
        // answer but 6 stops.
        if (Msg_Question(QStringLiteral("警音器の測定において全数計測の設定がされていますが\r\n"
                                        "測定値の入力がされていません。\r\n"
                                        "このまま登録して宜しいですか？｡"),
                         QStringLiteral("警音器全数検査"), buttons) != 6)
            return SokkeyStop::Horn;
    }
    if (s.kensa.SMT走行テスト識別[1] == 1 && !c.speedoError &&
        Msg_Question(QStringLiteral("スピードメーターの誤差が入力されていません。\r\n"
                                    "手書き記入する場合は『いいえ』を選んで下さい｡\r\n"
                                    "登録処理を中止して入力処理へ戻りますか？"),
                     QStringLiteral("走行テスト結果確認")) == 6)
        return SokkeyStop::Speedo;
    return SokkeyStop::None;
}

SokkeyRecords Sokkey_Fill(const SokkeyState& s, const settings::MesIniSettings& mes)
{
    const SokkeyScreen& c = s.screen;
    SokkeyRecords r;
    // The work is done on copies, so a stopped or refused registration leaves the records in the
    // state untouched.
    r.kensa = s.kensa;
    r.hoken = s.hoken;
    r.sharyo = s.sharyo;
    r.model = s.model;
    r.service7y0 = s.service7y0;
    r.aftMente = s.aftMente;
    r.smokeVerdict = s.SmokeVerdict;
    r.smokeOwnVerdict = s.SmokeOwnVerdict;
    std::array<double, 7> value = c.value;
    const KeysJudgeResult j = Keys_Judge(Sokkey_JudgeInput(s), mes);
    // A judgement replaces the values, the pass word and both smoke verdicts together; without
    // one, the screen's values and the state's smoke verdicts are used. This must precede the
    // packing below, which reads value.
    if (j.judged) {
        value = j.value;
        r.kensa.合否 = j.word;
        r.smokeVerdict = j.smokeVerdict;
        r.smokeOwnVerdict = j.smokeOwnVerdict;
    }
    KensaRec& k = r.kensa;
    k.測定キー = MeasureKey_Pack(c.choice);
    // With the default rounding mode 12.5 is stored as 12 and 13.5 as 14.
    k.補助前照灯 = int32_t(std::nearbyint(value[0])); // halves to even
    k.指示針 = float(value[1]);
    k.排気騒音 = float(value[2]);
    k.警音器 = float(value[3]);
    k.定常騒音 = float(value[4]);
    fillSmoke(s, mes, r, value);
    // The column holds the speed, not the error: a value of 2.5 is stored as 37.5.
    k.SMT表示灯[1] = 40.0f - float(value[6]);
    fillTyresAndPads(c, k);
    if (s.set.VintraMode == 1)
        fillOlderFamily(s, r);
    if (s.set.HhcType == 0 || (s.openedFlags1 & p1::AcceptVisual) == 0) {
        print::Set_ItemMark(QStringLiteral("パッド"), r.sharyo, k, s.PadMark);
        print::Set_ItemMark(QStringLiteral("ライニング"), r.sharyo, k, s.LiningMark);
    }
    k.完検目視 = s.Marks;
    k.整備日 = dayOf(c.maintDate);
    k.完成検査日 = r.hoken.完成検査日 = dayOf(c.inspDate);
    const int slot = s.index.入庫回数;
    // The visit count is used directly as the array index, from 1 to 5; with any other count no
    // mileage or odometer mark is stored.
    if (slot >= 1 && slot <= 5) {
        r.sharyo.検査時走行距離[size_t(slot)] = c.mileage;
        r.sharyo.ODOメーター交換[size_t(slot)] = c.odoReplaced ? 1 : 0;
    }
    // A negative count is left out, since the cast would turn -1 into 255.
    if (s.HeadlampCountChanged && c.headlampCount >= 0)
        r.model.・前照灯数 = uint8_t(c.headlampCount);
    if (k.H測定不可 == 1) {
        k.H測定不可視認チェック = uint8_t(c.headlampVisual);
        k.左灯高さ = r.model.左灯高さ = float(c.leftHeight);
        k.右灯高さ = r.model.右灯高さ = float(c.rightHeight);
    }
    return r;
}

namespace
{
// The vehicle's F車種 row as 登録 writes it from the screen's car model: the noise rule the screen shows,
// the side-slip pairs from the centre form.
ShashuRec shashuOf(const SokkeyState& s, CarModelRec& model)
{
    // The caller's model is changed too, not only the returned row. Registering relies on this:
    // its later comparison of the models finds the noise rule and side-slip columns set here.
    if (s.screen.noiseTabEnabled && s.NoiseClassNo != 0) {
        model.騒音規制年度 = s.NoiseYearCaption;
        model.騒音判定基準 = uint8_t(s.NoiseClassNo);
    }
    ShashuRec shashu = s.shashu;
    shashu.車両ID = s.carId;
    // The pairs are normalized before the sync, so that the vehicle row is built from the
    // converted model.
    CarModel_NormalizeSideSlip(model, 1);
    ShashuRec_Sync(model, shashu, true);
    return shashu;
}
} // namespace

void Sokkey_TakeShown(SokkeyState& s, const settings::MesIniSettings& mes)
{
    // The columns of the number boxes of the keys, the smoke readings, the tyres and the pads.
    static const QStringList boxes{
        QStringLiteral("補助前照灯"), QStringLiteral("指示針"),       QStringLiteral("排気騒音"),
        QStringLiteral("警音器"),     QStringLiteral("定常騒音"),     QStringLiteral("黒煙濃度"),
        QStringLiteral("黒煙1回目"),  QStringLiteral("黒煙2回目"),    QStringLiteral("黒煙3回目"),
        QStringLiteral("完_黒煙値"),  QStringLiteral("完_DS1回目"),   QStringLiteral("完_DS2回目"),
        QStringLiteral("完_DS3回目"), QStringLiteral("完_SMT表示灯"), QStringLiteral("タイヤ溝"),
        QStringLiteral("パッド残り")};
    // Only a box that shows the value as read: one the opening filled otherwise (an imported value) is the
    // screen's own change.
    const SokkeyRecords filled = Sokkey_Fill(s, mes);
    // The baseline takes the value as this screen would write it back, for instance 0 for a
    // disabled tread field. Without that, an untouched box could look like a change when saving
    // and overwrite what another workstation stored.
    for (const fields::Field<KensaRec>& f : JobRow<KensaRec>::fields())
        if (boxes.contains(f.column.name) && Row_SameValue(f.write(s.kensa), f.write(s.shown.kensa)))
            f.read(s.shown.kensa, f.write(filled.kensa));
    // What 登録 would write with nothing touched: the proposals of the opening.
    SokkeyRecords proposed = filled;
    // The fill result is copied first because shashuOf changes the model it is given; the state's
    // own model stays as read.
    s.proposed = {proposed.sharyo,     proposed.kensa,   proposed.hoken, shashuOf(s, proposed.model),
                  proposed.service7y0, proposed.aftMente};
}

void Sokkey_StepBits(uint32_t& f1, uint32_t& f2, const QString& marks, int32_t passFail)
{
    // Without AcceptVisual neither the completion bit nor the gaps bit is touched. With it, a
    // single blank mark is enough to set the gaps bit.
    if ((f1 & p1::AcceptVisual) != 0) {
        f1 |= p1::CompletionVisual;
        if (marks.contains(u' '))
            f2 |= p2::CompletionVisualGaps;
        else
            f2 &= ~p2::CompletionVisualGaps;
    }
    f1 |= p1::MeasureKeys;
    // In the low half the mask keeps only the upper bit of each two-bit field, so 1 passes while 2
    // and 3 flag the keys: 0x0005 gives 0, 0x0008 does not. In the high half any set bit flags
    // them.
    if ((uint32_t(passFail) & 0xFFFFAAAAu) != 0)
        f2 |= p2::KeysFlagged;
    else
        f2 &= ~p2::KeysFlagged;
}

void Sokkey_RoadTest(const SokkeyState& s, KensaRec& k, const CarModelRec& model,
                     const settings::MesIniSettings& mes, uint32_t& f1, uint32_t& f2)
{
    // Without a road test its identifier and text are emptied, and the verdict bits and both flag
    // words stay as they are.
    if (k.SMT走行テスト識別[1] != 1) {
        k.SMT走行テスト識別[1] = 0;
        k.SMT走行テスト内容[1] = QString();
        return;
    }
    // An empty error keeps the stored speed; an error of 3 is stored as 37.
    if (s.screen.speedoError)
        k.SMT[1] = 40.0f - float(*s.screen.speedoError);
    k.SMT走行テスト内容[1] = s.screen.roadTestText;
    // The second verdict moves up 16 bits: 0x200 becomes 0x2000000, which lies in the upper part
    // of kSpeedoFields.
    replaceBits(k.判定[1], kSpeedoFields,
                uint32_t(s.SpeedoVerdict[0]) | (uint32_t(s.SpeedoVerdict[1]) * 0x10000u));
    // Only a completion stage that already has a verdict is folded again; registering the keys
    // does not give it a first one.
    if (StageVerdict_Read(f1, 1) == StageVerdict::None)
        return;
    bool failed = false, gaps = Brakes_Unjudged(k, model, 1) || Stage_Unmeasured(k, model, 1, mes);
    // Seven two-bit fields are read from the low 14 bits, where 2 is a failure and 3 a gap. Step g
    // = 4 reads bits 8-9, the speedometer field replaced above, so the replacement must come
    // first.
    for (int g = 0; g < 7; ++g) {
        const uint32_t field = (uint32_t(k.判定[1]) >> (2 * g)) & 3u;
        failed = failed || field == 2;
        gaps = gaps || field == 3;
    }
    f2 = gaps ? f2 | p2::CompUnmeasured : f2 & ~p2::CompUnmeasured;
    f1 = StageVerdict_Apply(f1, 1, StageVerdict_Fold(failed, gaps));
}

SokkeyRegistered Sokkey_Register(SokkeyState& s, const settings::MesIniSettings& mes,
                                 const ResultOptions& opt, SokkeyStop* stop)
{
    const SokkeyStop asked = Sokkey_Ask(s, mes);
    // The caller may pass null when it does not need to know which question stopped the
    // registration.
    if (stop)
        *stop = asked;
    if (asked != SokkeyStop::None)
        return SokkeyRegistered::Stopped;
    SokkeyRecords r = Sokkey_Fill(s, mes);
    // The index, vehicle row and brake verdicts are also worked on as local copies and reach the
    // state only after the commit.
    IndexRec index = s.index;
    ShashuRec shashu = s.shashu;
    BrakeVerdicts verdicts = s.brakeVerdicts;
    try {
        // Every database the transaction writes is attached before it begins.
        std::vector<JobDb> dbs = {JobDb::Index, JobDb::Kakushu};
        if (s.set.JuryoTallyOn)
            dbs.push_back(JobDb::Juryo);
        for (JobDb db : dbs) {
            int quiet = 0;
            if (const int opened = JobDb_Open(db, quiet); opened != DbOk)
                throw WriteFailed{opened == DbLocked ? DbLocked : DbResult(opened)};
        }
        dao::Transaction t = DaoWs().beginTrans();
        int quiet = 0;
        // The step bits start from the row as stored now, so bits other screens set survive.
        index.車両ID = s.carId;
        Write_Check(Index_Access(ModeRead, index, quiet));
        uint32_t f1 = uint32_t(index.進捗状況1);
        uint32_t f2 = uint32_t(index.進捗状況2);
        Sokkey_StepBits(f1, f2, s.Marks, r.kensa.合否);
        JuryoShukeiRec juryo;
        if (s.set.JuryoTallyOn) {
            juryo.車両ID = s.carId;
            const DbResult jr = JuryoShukei_Access(ModeRead, juryo, quiet, QString());
            // A tally row that is not there yet is no failure: it starts cleared under the
            // vehicle's ID. Any other result ends the transaction through the handler below.
            if (jr != DbOk && jr != DbNotFound)
                throw WriteFailed{jr};
            if (jr == DbNotFound) {
                JuryoShukeiRec_Clear(juryo);
                juryo.車両ID = s.carId;
            }
        }
        // Brake_JudgeStore is handed the index row itself, so the step bits go in before the call
        // and are read out again after it; carrying on with the earlier f1 and f2 would drop
        // whatever it changed there.
        index.進捗状況1 = int32_t(f1);
        index.進捗状況2 = int32_t(f2);
        Brake_JudgeStore(index, r.kensa, r.model, verdicts, 1, s.screen.locks, s.BodyKind, mes, opt);
        f1 = uint32_t(index.進捗状況1);
        f2 = uint32_t(index.進捗状況2);
        Sokkey_RoadTest(s, r.kensa, r.model, mes, f1, f2);
        index.進捗状況1 = int32_t(f1);
        index.進捗状況2 = int32_t(f2);
        Write_Check(Index_Access(ModeWrite, index, quiet));
        // The visit, insurance, vehicle and car-model rows take the columns the screen changed since it
        // opened, and what the opening proposed where the row still stores what the screen opened on;
        // every other column keeps what another workstation stored meanwhile.
        r.kensa.車両ID = s.carId;
        // The slot comes from the index row just read in this transaction, not from the one the
        // screen opened with.
        r.kensa.VisitSlot = index.入庫回数;
        r.kensa = JobRow_SaveProposed(s.shown.kensa, s.proposed.kensa, r.kensa);
        r.hoken.車両ID = s.carId;
        r.hoken = JobRow_SaveProposed(s.shown.hoken, s.proposed.hoken, r.hoken);
        r.sharyo.車両ID = s.carId;
        r.sharyo = JobRow_SaveProposed(s.shown.sharyo, s.proposed.sharyo, r.sharyo);
        shashu = JobRow_SaveProposed(s.shown.shashu, s.proposed.shashu, shashuOf(s, r.model));
        if (s.set.VintraMode == 1) {
            if (s.set.SindanLimit != 0) {
                r.service7y0.車両ID = s.carId;
                r.service7y0 = JobRow_SaveProposed(s.shown.service7y0, s.proposed.service7y0, r.service7y0);
            } else {
                r.aftMente.車両ID = s.carId;
                r.aftMente = JobRow_SaveProposed(s.shown.aftMente, s.proposed.aftMente, r.aftMente);
            }
        }
        if (s.set.JuryoTallyOn) {
            // The plate is taken after the vehicle row was saved, from the record that save
            // returned. The completion date is filled only when empty, so registering again keeps
            // the first one.
            juryo.旧ナンバープレート = r.sharyo.旧ナンバープレート;
            if (!juryo.完成検査日.isValid() || juryo.完成検査日 == dao::zeroDate())
                juryo.完成検査日 = QDateTime(env::today(), QTime(0, 0));
            Write_Check(JuryoShukei_Access(ModeWrite, juryo, quiet, QString()));
        }
        t.commit();
    } catch (const WriteFailed& e) {
        // Unwinding has destroyed the transaction object before this handler runs, so the
        // databases are closed after it. The state is unchanged, and the clerk's entries are still
        // there for another attempt.
        Err_Raise(e.result, storeState().AccDbName, storeState().AccTblName);
        DbError_Report(kRegisterTitle);
        AllDB_Close();
        return SokkeyRegistered::Refused;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("DaoWs"));
        DbError_Report(kRegisterTitle);
        AllDB_Close();
        return SokkeyRegistered::Refused;
    }
    AllDB_Close();
    // The changed columns must be worked out before s.model is overwritten below; afterwards both
    // sides would be equal and the master would get no change.
    const QStringList modelColumns = Row_Changed(s.model, r.model, CarModel_FieldList());
    s.index = index;
    s.kensa = r.kensa;
    s.hoken = r.hoken;
    s.sharyo = r.sharyo;
    s.model = r.model;
    s.shashu = shashu;
    s.service7y0 = r.service7y0;
    s.aftMente = r.aftMente;
    // The stored records become the new baseline, so a second registration from the same screen
    // counts only what is changed from here on.
    s.shown = {r.sharyo, r.kensa, r.hoken, shashu, r.service7y0, r.aftMente};
    s.proposed = s.shown;
    s.SmokeVerdict = r.smokeVerdict;
    s.SmokeOwnVerdict = r.smokeOwnVerdict;
    s.brakeVerdicts = verdicts;
    // The imported file is consumed only once its values are stored.
    if (!s.ImportedMarks.isEmpty()) {
        print::EcoDiag_CsvDelete(s.carId);
        s.ImportedMarks.clear();
    }
    // The car-model master follows the vehicle in the columns this screen changed, on its row as stored
    // now (a model it lacks is added); a failure there does not undo the registration.
    CarModelRec_Copy(s.master, s.model);
    CarModel_KeysOf(s.sharyo, s.master);
    const QString carName = s.sharyo.車種DB;
    int msg = 0;
    // A blank name skips the master without a message. The name check comes first, so a name it
    // refuses is never passed to the write, and the clerk gets the same message as for a failed
    // write.
    if (!carName.trimmed().isEmpty() &&
        (!MasterName_IsSafe(carName) || CarModel_WriteColumns(s.master, modelColumns, msg, carName) != DbOk))
        Msg_Exclamation(
            QStringLiteral("車種マスターを更新できませんでした｡\r\n測定キーの登録は完了しています｡"),
            kRegisterTitle);
    return SokkeyRegistered::Saved;
}

} // namespace lm::measure
