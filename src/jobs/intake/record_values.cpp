/*
 * Turns the boxes of a snapshot into record values in a fixed order: the car model comes first
 * because the vehicle and insurance records copy from it, and the insurance expiry follows the
 * record book and vehicle kind it depends on. Values that no rule touches stay as loaded, so
 * several steps write only under a condition. Decisions about finished steps use the board row
 * passed in, not the snapshot's index record, which the fill itself changes. The same fill also
 * runs on a copy of the snapshot to keep the values as shown.
 */
#include "jobs/intake/record_values.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"
#include "store/car_model_master.h"
#include "vehicle/capacity.h"
#include "vehicle/period_rules.h"

#include <algorithm>

namespace lm::intake
{

namespace
{

// Only 1 counts as ticked; any other state of the box is stored as 0.
uint8_t checkValue(const CheckField& v)
{
    return v.Value == 1 ? 1 : 0;
}

// One of these characters is enough to make the capacity a formula, so "2+3" is kept as text while
// "5" is not.
bool hasFormulaChar(const QString& text)
{
    return Text_HasAnyChar(text, QStringLiteral("/+."));
}

// 9, or nothing found for the model, counts as unset.
bool unset(uint8_t v, const DoitState& s)
{
    return v == 9 || !(s.ShashuFound || s.CarModelKnown);
}

// The engine kind of a diesel vehicle from its opacity-meter kind.
uint8_t engineOfOpacity(uint8_t opacity)
{
    switch (opacity) {
    case 0:
        return 3;
    case 1:
        return 4;
    case 2:
        return 10;
    case 3:
        return 11;
    case 4:
        return 8;
    case 5:
        return 12;
    default:
        return 9;
    }
}

// Reads the axle weights, body shape code and opacity kind from the car model itself, so the
// weights and shape code must be copied from the boxes before this runs.
void poweredShape(DoitSnapshot& snap)
{
    const DoitFields& f = snap.f;
    DoitState& s = snap.s;
    CarModelRec& m = s.CurCarModel;
    m.原動機型式 = f.imText1[11].Text;
    // A formula the capacity rule refuses (-1) is never stored as a capacity.
    m.定員1 = int16_t(std::max(0, Capacity_Evaluate(f.ImText3.Text).value));
    if (hasFormulaChar(f.ImText3.Text)) {
        m.定員2 = 0;
        m.定員文字 = f.ImText3.Text;
    } else {
        m.定員2 = int16_t(f.ImNumber1[1].Value);
        m.定員文字.clear();
    }
    m.排気量 = f.imText1[20].Text;
    m.・燃料種類 = vb::ValByte(s.FuelCode).value_or(0);
    // A model without a hyphen keeps the engine kind it was loaded with. With one, fuel codes 1
    // and 8 take it from the opacity kind, the others from the first entry of EngineKinds.
    if (f.imText1[9].Text.contains(u'-')) {
        if (m.・燃料種類 == 8 || m.・燃料種類 == 1)
            m.・エンジン = engineOfOpacity(m.オパシ車種);
        else
            m.・エンジン = vb::ValByte(s.EngineKinds[0]).value_or(0);
    }
    // Must come before the steering and speed rules: with both middle axle weights cleared, a
    // nonzero front weight gives 軸操舵 0, and the weight test for 速度検出 no longer applies.
    if (f.imText2[3].Text.contains(QStringLiteral("乗用"))) {
        m.前後軸重 = 0;
        m.後前軸重 = 0;
    }
    if (m.前前軸重 != 0)
        m.・軸操舵 = m.前後軸重 != 0 ? 1 : 0;
    // Overrides the capacity, steering and axle values set above, so this block has to stay after
    // them.
    if (s.ShapeKind == BodyFormTwoWheeled) {
        m.定員2 = 0;
        m.定員文字.clear();
        m.・軸操舵 = 9;
        m.・駐車位置 = 9;
        m.・分離 = 9;
        m.前後軸重 = 0;
        m.後前軸重 = 0;
        if (unset(m.・前照灯数, s))
            m.・前照灯数 = 2;
    } else {
        if (unset(m.・駐車位置, s))
            m.・駐車位置 = 4;
        if (unset(m.・前照灯数, s))
            m.・前照灯数 = 0;
    }
    // Shape code 3 with no tick and a 後前軸重 of 0 gives 0; the same shape with a weight of 500 gives
    // 1. A value already set for a known model is left alone.
    if (unset(m.・速度検出, s)) {
        if (checkValue(f.LvCheck1[2]) == 1 || m.後前軸重 > 0)
            m.・速度検出 = 1;
        else
            m.・速度検出 = (m.形状コード == 1 || m.形状コード == 3 || m.形状コード == 21) ? 0 : 1;
    }
}

// A trailer has its engine, capacity and lamp values blanked whatever the boxes hold. The 9
// written here is also what unset() treats as not set, so the powered rules can derive lamps and
// speed detection again if the body shape changes.
void trailerShape(CarModelRec& m)
{
    m.原動機型式.clear();
    m.定員1 = 0;
    m.定員2 = 0;
    m.定員文字.clear();
    m.・燃料種類 = 9;
    m.排気量.clear();
    m.・エンジン = 9;
    m.右灯高さ = 0;
    m.左灯高さ = 0;
    m.・軸操舵 = 9;
    m.・前照灯数 = 9;
    m.・速度検出 = 9;
    m.オパシ車種 = 9;
}

} // namespace

// A Tag that gives no number yields code 0.
int CodeOf(const TextField& field)
{
    return vb::ValInt(field.Tag.left(5)).value_or(0);
}

QDateTime StoredDate(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : dao::zeroDate();
}

void RecordValues_CarModel(DoitSnapshot& snap)
{
    const DoitFields& f = snap.f;
    DoitState& s = snap.s;
    SharyoRec& sh = s.sharyoRec;
    CarModelRec& m = s.CurCarModel;

    // Padding to five digits comes before the test of the first digit: 91234 counts as starting
    // with 9, but 912 becomes 00912 and does not.
    const QString designation = vb::Format(vb::Val(f.imText1[13].Text), QStringLiteral("00000"));
    sh.車種DB = designation.startsWith(u'9') ? NoDesignationCarName : vb::Trim(f.imText1[8].Text);
    // The two texts are joined, not added: "12345" and "0001" give 123450001. Text that gives no
    // number is stored as 0.
    sh.車種コード = vb::ValInt(f.imText1[13].Text + f.imText1[21].Text).value_or(0);
    sh.型式指定 = f.imText1[13].Text;
    sh.類別区分 = f.imText1[21].Text;

    m.車種コード = sh.車種コード;
    m.型式指定 = sh.型式指定;
    m.類別区分 = sh.類別区分;
    m.車名コード = int16_t(CodeOf(f.imText1[8]));
    m.型式 = f.imText1[9].Text;
    m.形状コード = int16_t(CodeOf(f.imText1[7]));
    m.積載量1 = f.ImNumber1[2].Value;
    m.積載量2 = f.ImNumber1[3].Value;
    m.車両重量 = f.ImNumber1[4].Value;
    m.総重量1 = f.ImNumber1[5].Value;
    m.総重量2 = f.ImNumber1[6].Value;
    m.長さ = int16_t(f.ImNumber1[7].Value);
    m.幅 = int16_t(f.ImNumber1[8].Value);
    m.高さ = int16_t(f.ImNumber1[9].Value);
    m.排気量kw = s.DispUnitKw;
    m.前前軸重 = int16_t(f.ImNumber1[10].Value);
    m.前後軸重 = int16_t(f.ImNumber1[11].Value);
    m.後前軸重 = int16_t(f.ImNumber1[12].Value);
    m.後後軸重 = int16_t(f.ImNumber1[13].Value);
    m.・種別 = uint8_t(CodeOf(f.imText1[4]));
    m.通称名 = f.imText2[8].Text;
    for (int i = 0; i < 4; ++i)
        m.軸重不明[i] = checkValue(f.LvCheck1[i]);

    // Runs after the copies above because both branches overwrite some of them or derive from
    // them.
    if (s.ShapeKind == BodyFormTrailer)
        trailerShape(m);
    else
        poweredShape(snap);

    m.騒音規制年度 = f.CSComboBox1[1].Text;
    m.近接排気騒音基準値 = int16_t(f.ImNumber3.Value);
    // Without the tick the second set of dimensions is stored as 0, even if its boxes still hold
    // numbers.
    const bool twoRows = checkValue(f.LvCheck1[4]) == 1;
    m.長さ2 = twoRows ? int16_t(f.ImNumber1[14].Value) : 0;
    m.幅2 = twoRows ? int16_t(f.ImNumber1[15].Value) : 0;
    m.高さ2 = twoRows ? int16_t(f.ImNumber1[16].Value) : 0;
    if (settings::prtIni().KirokuboVersion() > 1) {
        // A hidden box may still hold a number, so it counts as 0.
        auto shown = [&](int i) { return f.ImNumber1[i].Visible ? f.ImNumber1[i].Value : 0; };
        m.定員3 = int16_t(shown(20));
        m.積載量3 = shown(21);
        m.車両重量2 = shown(22);
        m.総重量3 = shown(23);
    }
    if (sh.車種DB == NoDesignationCarName && !s.CarModelKnown)
        CarModel_SideSlipDefaults(m);
}

// For an expiry of 20 June the window opens on 6 May, one month and 14 days earlier. From 6 May to
// 20 June inclusive the next date is counted from the old expiry; from 21 June it is counted from
// today; before 6 May the stored date stays.
QDateTime InsuranceExpiry(const DoitSnapshot& snap, const QDate& today, const IndexRec& board)
{
    const DoitState& s = snap.s;
    const QDateTime kept = s.hokenRec.車検満了日;
    using namespace print;
    if (HasStep(board.進捗状況1, prog1::CertIssued | prog1::CertEntered | prog1::InsurancePrinted) ||
        HasStep(board.進捗状況2, prog2::InsuranceEntered))
        return kept;
    const QDate expiry = snap.f.imDate1[2].Value;
    if (!expiry.isValid() || isNoDate(expiry))
        return kept;
    const qint64 days = today.daysTo(expiry);
    const QDate start = expiry.addMonths(-1).addDays(-14);
    const int book = s.sharyoRec.記録簿;
    const int kind = s.CurCarModel.・種別;
    if (today >= start && days >= 0)
        return StoredDate(Manryo_NextDate(expiry, book, kind));
    if (days < 0)
        return StoredDate(Inspection_ValidFromToday(book, kind, today));
    return kept;
}

void RecordValues_Board(const DoitFields& f, IndexRec& ix)
{
    ix.受注番号 = vb::Trim(f.imText2[0].Text);
    // Both date and time must be valid; a date alone is stored as the zero date.
    ix.完成予定 = (f.ImDate2[1].Value.isValid() && f.ImTime2.isValid())
                      ? QDateTime(f.ImDate2[1].Value, f.ImTime2)
                      : dao::zeroDate();
    ix.受付日 = StoredDate(f.ImDate2[0].Value);
    ix.受付店舗 = f.imText2[1].Text;
    ix.受付者 = f.imText2[2].Text;
}

void RecordValues_BoardOwn(IndexRec& ix)
{
    SetSteps(ix.進捗状況1, print::prog1::Registered);
    ix.指示書番号 = QStringLiteral("0000000000");
}

void RecordValues_Fill(DoitSnapshot& snap, const QString& id, const QDate& today, const IndexRec& board)
{
    const DoitFields& f = snap.f;
    DoitState& s = snap.s;
    RecordValues_CarModel(snap);

    IndexRec& ix = s.indexRec;
    RecordValues_Board(f, ix);
    RecordValues_BoardOwn(ix);
    if (!s.IndexFound) {
        ix.汎用フラグ1 = 0;
        ix.汎用フラグ2 = 0;
    }

    KokyakuRec& k = s.kokyakuRec;
    k.受付店舗 = f.imText2[1].Text;
    k.受付者 = f.imText2[2].Text;
    k.使用者 = f.imText1[17].Text;
    k.使用者住所 = f.imText1[19].Text;
    k.依頼者 = f.imText1[14].Text;
    k.依頼者住所 = f.imText1[16].Text;
    k.依頼者郵便番号 = f.imText2[5].Text;
    k.依頼者電話 = f.imText2[6].Text;
    k.MailAdrs = f.imText2[7].Text;
    k.車両No = checkValue(f.LvCheck1[7]) == 0 ? id : FixedField_Rearrange(id, false);

    SharyoRec& sh = s.sharyoRec;
    sh.自事 = uint8_t(CodeOf(f.imText1[6]));
    sh.用途 = uint8_t(CodeOf(f.imText1[5]));
    sh.記録簿 = uint8_t(CodeOf(f.imText2[3]));
    sh.検査 = uint8_t(CodeOf(f.imText2[4]));
    sh.交付日 = StoredDate(f.imDate1[0].Value);
    sh.初度登録 = StoredDate(f.imDate1[1].Value);
    sh.初度登録月無効 = checkValue(f.LvCheck1[5]);
    sh.車台番号 = f.imText1[10].Text;
    sh.車検満了日 = StoredDate(f.imDate1[2].Value);
    // 1: the speedometer limits of cars produced from 平成19年1月1日; 0 the older ones (also without a date).
    sh.速度判定種別 = (f.imDate1[1].Value.isValid() && f.imDate1[1].Value >= QDate(2007, 1, 1)) ? 1 : 0;
    // Needs the first registration and vehicle kind already stored above; the range rule works on
    // this small record and its beam is copied back afterwards.
    BeamRecord beam{sh.初度登録.date(), sh.初度登録月無効, sh.識別灯種};
    YearMonth_Range(beam, s.CurCarModel.・種別, s.ShapeKind);
    sh.識別灯種 = uint8_t(beam.beam);

    HokenRec& h = s.hokenRec;
    h.初度登録 = sh.初度登録;
    h.初度登録月無効 = sh.初度登録月無効;
    h.用途 = sh.用途;
    // Takes the name from the box, not from 車種DB, which may hold the no-designation name instead.
    h.車名 = vb::Trim(f.imText1[8].Text);
    h.型式 = s.CurCarModel.型式;
    h.定員1 = s.CurCarModel.定員1;
    h.定員2 = s.CurCarModel.定員2;
    h.積載量1 = s.CurCarModel.積載量1;
    h.積載量2 = s.CurCarModel.積載量2;
    h.車両重量 = s.CurCarModel.車両重量;
    h.定員文字 = s.CurCarModel.定員文字;
    // Reads the record book and kind set above, and the old expiry still in this record, so it
    // must not move ahead of them.
    h.車検満了日 = InsuranceExpiry(snap, today, board);
    if (!HasStep(board.進捗状況1, print::prog1::InsurancePrinted) &&
        !HasStep(board.進捗状況2, print::prog2::InsuranceEntered))
        h.集計識別 = 0;
    h.使用本拠地 = vb::Trim(f.CSComboBox1[0].Text);
}

void RecordValues_ModelRows(DoitState& s, const IndexRec& board)
{
    ShashuRec_Sync(s.CurCarModel, s.shashuRec, true);
    CarModel_NormalizeSideSlip(s.shashuRec, 1);
    // With the equipment step done, an existing choice stays unless the opacity kind is 9, which
    // switches measuring off.
    if (!HasStep(board.進捗状況1, print::prog1::Equipment))
        s.kensaRec.オパシ計測 = 1;
    else if (s.shashuRec.オパシ車種 == 9)
        s.kensaRec.オパシ計測 = 0;
}

void RecordValues_KeepShown(DoitSnapshot& snap, const QString& id, const QDate& today)
{
    // Working on a copy leaves the loaded records untouched; only the opened rows change. The
    // board row comes from the original because the fill marks the copy's row as registered.
    DoitSnapshot shown = snap;
    RecordValues_Fill(shown, id, today, snap.s.indexRec);
    RecordValues_ModelRows(shown.s, snap.s.indexRec);
    DoitState::Opened& o = snap.s.opened;
    o.kokyakuShown = shown.s.kokyakuRec;
    o.sharyoShown = shown.s.sharyoRec;
    o.shashuShown = shown.s.shashuRec;
    o.hokenShown = shown.s.hokenRec;
    o.kensaShown = shown.s.kensaRec;
}

} // namespace lm::intake
