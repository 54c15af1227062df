#include "masters/car_model_display.h"

#include "masters/car_model_save.h"
#include "store/row_edit.h"
#include "store/row_write.h"

#include "masters/car_model_rules.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/car_model_master.h"
#include "store/db_wait.h"
#include "store/wheelbase_master.h"
#include "vehicle/value_formats.h"

namespace lm::masters
{

namespace
{

const QString kDisplayTable = QStringLiteral("M車種");

class FillGuard
{
public:
    // The analyses the fill runs on the way (a unit set from the row) ask nothing: the one that may ask is
    // the fill's own, once the row's codes are in.
    explicit FillGuard(CmState& s) : s_(s), was_(s.FillingFields), quiet_(s.RegulationQuiet)
    {
        s_.FillingFields = true;
        s_.RegulationQuiet = true;
    }
    ~FillGuard()
    {
        s_.FillingFields = was_;
        s_.RegulationQuiet = quiet_;
    }
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;

private:
    CmState& s_;
    bool was_;
    bool quiet_;
};

std::optional<double> numberOf(const CmRow& row, const char* column)
{
    const QVariant v = row.value(QString::fromUtf8(column));
    if (v.isNull())
        return std::nullopt;
    return vb::CDbl(v);
}

int codeOr(const CmRow& row, const char* column, int whenNull)
{
    const auto v = numberOf(row, column);
    return v ? int(*v) : whenNull;
}

// A value read against its limit: below the limit it is taken, anything else (Null included) is the limit.
double capped(const CmRow& row, const char* column, double limit)
{
    const auto v = numberOf(row, column);
    return v && *v < limit ? *v : limit;
}

QString cellText(const CmRow& row, const char* column)
{
    const QVariant v = row.value(QString::fromUtf8(column));
    return v.isNull() ? QString() : v.toString();
}

// Stores a normal value into the row, noting the column when the stored value differs.
class Normaliser
{
public:
    Normaliser(CmRow& row, QHash<QString, QVariant>& changes) : row_(row), changes_(changes) {}
    void set(const char* column, const QVariant& value)
    {
        const QString name = QString::fromUtf8(column);
        const QVariant stored = row_.value(name);
        bool differs = stored.isNull();
        if (!differs) {
            if (value.typeId() == QMetaType::Float)
                differs = vb::CSng(vb::CDbl(stored)) != value.toFloat();
            else
                differs = vb::CDbl(stored) != value.toDouble();
        }
        const QVariant toStore =
            value.typeId() == QMetaType::Float ? QVariant(double(value.toFloat())) : value;
        row_.values.insert(name, toStore);
        if (differs)
            changes_.insert(name, toStore);
    }

private:
    CmRow& row_;
    QHash<QString, QVariant>& changes_;
};

// The shown size: the value divided by 10 when the mm rule takes it as millimetres (the fraction kept).
void showSizes(CmFields& f, double l, double w, double h, int lengthField)
{
    const bool mmWidth = w >= 1000, mmHeight = h >= 1000;
    f.ImNumber1[size_t(lengthField)].Value = l >= 1000 && (mmWidth || mmHeight) ? l / 10 : l;
    f.ImNumber1[size_t(lengthField + 1)].Value = mmWidth ? w / 10 : w;
    f.ImNumber1[size_t(lengthField + 2)].Value = mmHeight ? h / 10 : h;
}

// (オパシ車種, ・エンジン) written back for the fuels 1 and 8 from the exhaust code in force.
std::pair<int, int> opacityWriteBack(int exhaust)
{
    switch (exhaust) {
    case 3:
    case 10:
        return {0, 3};
    case 4:
    case 11:
        return {1, 4};
    case 8:
    case 14:
        return {4, 8};
    case 12:
        return {2, 10};
    case 13:
        return {3, 11};
    case 15:
        return {5, 12};
    default:
        return {9, 9};
    }
}

void sideSlip(CmSnapshot& s, const CmEnv& env, const CmRow& row, Normaliser& n)
{
    // A limit with either column Null falls back to the configured limit: the lower one negative, the
    // upper one positive.
    auto limit = [&](const char* flag, const char* value, int fallbackFlag, int standard) {
        const auto fl = numberOf(row, flag), v = numberOf(row, value);
        if (!fl || !v)
            return std::pair<int, float>{fallbackFlag, vb::CSng(env.SideSlipLimit[size_t(standard)])};
        return std::pair<int, float>{int(*fl), vb::CSng(*v)};
    };
    auto [f1, v1] = limit("SSTフラグ1_保安", "SST基準値1_保安", 1, 0);
    auto [f2, v2] = limit("SSTフラグ2_保安", "SST基準値2_保安", 2, 0);
    auto [f3, v3] = limit("SSTフラグ1_社内", "SST基準値1_社内", 1, 1);
    auto [f4, v4] = limit("SSTフラグ2_社内", "SST基準値2_社内", 2, 1);
    int dirS = 0, dirI = 0;
    float centreS = 0, halfS = 0, centreI = 0, halfI = 0;
    SignedPairs_Normalize(f1, v1, f2, v2, f3, v3, f4, v4, dirS, centreS, halfS, dirI, centreI, halfI, 0);
    n.set("SSTフラグ1_保安", f1);
    n.set("SST基準値1_保安", v1);
    n.set("SSTフラグ2_保安", f2);
    n.set("SST基準値2_保安", v2);
    n.set("SSTフラグ1_社内", f3);
    n.set("SST基準値1_社内", v3);
    n.set("SSTフラグ2_社内", f4);
    n.set("SST基準値2_社内", v4);
    Cm_SetDirection(s, env, 2, dirS);
    Cm_SetNumber(s, env, 21, double(centreS));
    Cm_SetNumber(s, env, 22, double(halfS));
    Cm_SetDirection(s, env, 3, dirI);
    Cm_SetNumber(s, env, 23, double(centreI));
    Cm_SetNumber(s, env, 24, double(halfI));
}

// Whether the row display may ask for the regulation of the row's model code: never for the row the
// opening shows, and once per model while the screen is open, so that moving back to a row or the
// display after a save does not ask again what the clerk already answered or put aside.
bool regulationMayBeAsked(CmSnapshot& s, const CmRow& row)
{
    if (s.s.Opening)
        return false;
    const QString key = s.s.CarName + QChar(u'\t') + QString::number(row.rowid) + QChar(u'\t') +
                        row.value(QStringLiteral("型式")).toString().trimmed();
    if (s.s.RegulationAsked.contains(key))
        return false;
    s.s.RegulationAsked.insert(key);
    return true;
}

} // namespace

QHash<QString, QVariant> Row_Fill(CmSnapshot& s, const CmEnv& env, CmRow& row)
{
    QHash<QString, QVariant> changes;
    Normaliser n(row, changes);
    FillGuard guard(s.s);
    CmFields& f = s.f;
    CmState& st = s.s;

    // The key panels show the row's own key: a number typed for an add never stands above another row.
    st.PendingTypeNo.clear();
    f.SSPanel1 = {cellText(row, "型式指定"), cellText(row, "類別区分")};
    Cm_CodeInto(s, env, 1, QStringLiteral("車名"), codeOr(row, "車名コード", 9999), 9999);
    f.imText1[2].Text = cellText(row, "通称名");
    f.imText1[3].Text = cellText(row, "型式");
    f.imText1[3].Tag = f.imText1[3].Text;
    Cm_CodeInto(s, env, 4, QStringLiteral("車体形状"), codeOr(row, "形状コード", 9999), 9999);
    st.ShapeKind = Cm_TagNumber(f.imText1[4]);
    f.imText1[6].Text = cellText(row, "原動機型式").trimmed();
    Cm_CodeInto(s, env, 10, QStringLiteral("種別"), codeOr(row, "・種別", 9), 9);

    // Each value up to the marker the master holds when it does not know the value.
    const std::pair<const char*, double> firstValues[] = {
        {"定員1", kCapacityUnknown},         {"定員2", kCapacityUnknown},
        {"積載量1", kLoadUnknown},           {"積載量2", kLoadUnknown},
        {"車両重量", kVehicleWeightUnknown}, {"総重量1", kGrossWeightUnknown},
        {"総重量2", kGrossWeightUnknown}};
    for (int i = 0; i < 7; ++i)
        f.ImNumber1[size_t(i + 1)].Value = capped(row, firstValues[i].first, firstValues[i].second);
    for (const char* size : {"長さ", "幅", "高さ", "長さ2", "幅2", "高さ2"})
        if (!numberOf(row, size))
            n.set(size, 0);
    auto size = [&](const char* c) { return numberOf(row, c).value_or(0); };
    showSizes(f, size("長さ"), size("幅"), size("高さ"), 8);
    showSizes(f, size("長さ2"), size("幅2"), size("高さ2"), 18);
    f.imText2.Text = cellText(row, "定員文字");
    if (env.BrakeUnitCount == 1) {
        QString model = f.imText1[3].Text;
        int16_t wheelbase = int16_t(f.ImNumber1[11].Value);
        Wheelbase_Lookup(model, f.imText1[1].Text, wheelbase, 0);
        f.ImNumber1[11].Value = wheelbase;
    }
    const char* axles[] = {"前前軸重", "前後軸重", "後前軸重", "後後軸重"};
    for (int i = 0; i < 4; ++i)
        f.ImNumber1[size_t(12 + i)].Value = capped(row, axles[i], 32767);
    f.ImNumber1[16].Value = capped(row, "左灯高さ", vb::CSng(999.8));
    f.ImNumber1[17].Value = capped(row, "右灯高さ", vb::CSng(999.8));

    // The displacement: "47.0kw" is 47.0 with the unit kW.
    const QString displacement = cellText(row, "排気量").trimmed();
    const bool kw = displacement.contains(QStringLiteral("kw"));
    f.imText1[7].Tag = kw ? displacement.left(displacement.size() - 2) : displacement;
    f.imText1[7].Text = f.imText1[7].Tag;
    Cm_SetUnit(s, env, kw ? 1 : 0);
    if (const auto shown = Displacement_Format(
            f.imText1[7].Tag.isEmpty() ? f.imText1[7].Text : f.imText1[7].Tag, f.LvChoice1))
        f.imText1[7].Text = *shown;

    Cm_CodeInto(s, env, 5, QStringLiteral("前照灯数"), codeOr(row, "・前照灯数", 9), 9);
    Cm_CodeInto(s, env, 8, QStringLiteral("燃料種類"), codeOr(row, "・燃料種類", 9), 9);
    st.FuelCode = f.imText1[8].Tag.left(5);
    const int engine = codeOr(row, "・エンジン", 9);
    const int fuel = vb::ValInt(st.FuelCode).value_or(0);
    if (fuel == 1 || fuel == 8) {
        int opacity = codeOr(row, "オパシ車種", 9);
        if (opacity < 0 || opacity > 5)
            opacity = Cm_OpacityOfEngine(engine);
        Cm_CodeInto(s, env, 9, QStringLiteral("オパシメーター"), opacity, 9);
        const int k = Cm_TagCode(f.imText1[9]);
        st.ExhaustCode = k != 9 ? Cm_Code5(k + 10) : Cm_Code5(9);
    } else {
        Cm_CodeInto(s, env, 9, QStringLiteral("エンジン"), engine, 9);
        st.ExhaustCode = f.imText1[9].Tag.left(5);
        f.imText1[9].ToolTip.clear();
    }
    st.ExhaustCandidates = {st.ExhaustCode};
    st.KatashikiState = 1;
    Cm_CodeInto(s, env, 11, Cm_SpeedKind(s), codeOr(row, "・速度検出", 9), 9);
    Cm_CodeInto(s, env, 12, QStringLiteral("駐車位置"), codeOr(row, "・駐車位置", 9), 9);
    Cm_CodeInto(s, env, 13, QStringLiteral("軸操舵"),
                f.ImNumber1[13].Value == 0 ? 0 : codeOr(row, "・軸操舵", 9), 9);
    f.iCheck2 = codeOr(row, "四輪操舵", 0);
    Cm_CodeInto(s, env, 14, QStringLiteral("分離"), codeOr(row, "・分離", 9), 9);
    if (f.LvCheck1Visible) {
        Cm_SetCheck(s, env, 0);
        if (!numberOf(row, "SST判定種別"))
            n.set("SST判定種別", 0);
        else
            Cm_SetCheck(s, env, codeOr(row, "SST判定種別", 0));
        f.LvCheck1Tag = QString::number(codeOr(row, "SST判定種別", 0));
    }
    // The fields of the model as shown: the groups of its shape and the heights of its headlamp count.
    ShapeGroups_Apply(s);
    HeadlampHeights_Apply(s, env);

    if (vb::Val(st.ExhaustCode) == 9 || vb::Val(st.FuelCode) == 9) {
        f.imText1[3].Tag.clear();
        st.RegulationQuiet = !regulationMayBeAsked(s, row);
        ModelCode_Analyze(s, env);
        st.RegulationQuiet = true;
        s.v.KeyCancelled = false;
    }
    const int fuelNow = vb::ValInt(st.FuelCode).value_or(0);
    n.set("・燃料種類", fuelNow);
    if (fuelNow == 1 || fuelNow == 8) {
        const auto [opacity, engineCode] = opacityWriteBack(vb::ValInt(st.ExhaustCode).value_or(0));
        n.set("オパシ車種", opacity);
        n.set("・エンジン", engineCode);
    } else {
        n.set("・エンジン", vb::ValInt(st.ExhaustCode).value_or(0));
        n.set("オパシ車種", 9);
    }
    sideSlip(s, env, row, n);
    const std::pair<int, const char*> third[] = {
        {0, "定員3"}, {25, "積載量3"}, {26, "車両重量2"}, {27, "総重量3"}};
    for (const auto& [field, column] : third)
        f.ImNumber1[size_t(field)].Value = numberOf(row, column).value_or(0);
    return changes;
}

void Row_Disp(CmSnapshot& s, const CmEnv& env, CmList& list)
{
    if (!s.v.Frame1Enabled || s.s.DisplayHold || s.s.CarNames.isEmpty() || list.current < 0)
        return;
    try {
        if (list.gridRow(list.current).型式指定.isNull())
            return;
        if (Db_WaitUnlocked(CmList_Path(list.carName)) == 0)
            return;
        std::optional<CmRow> row = CmList_Row(list, list.current);
        if (!row || row->value(QStringLiteral("型式指定")).isNull())
            return;
        const CmRow read = *row;
        const QHash<QString, QVariant> changes = Row_Fill(s, env, *row);
        // The row as stored once the display is done: made normal, unless another workstation changed
        // those columns since the read (then as read).
        const CmRow& stored = changes.isEmpty() || CmRow_Write(list.carName, read, changes) ? *row : read;
        CmOpened opened;
        opened.carName = list.carName;
        opened.rowid = row->rowid;
        opened.shown = CarModel_ShownColumns(s);
        for (const auto& [column, value] : opened.shown)
            opened.stored.push_back({column, stored.value(column)});
        opened.wheelbaseRead = env.BrakeUnitCount == 1;
        opened.wheelbase = s.f.ImNumber1[11].Value;
        opened.wheelbaseModel = s.f.imText1[3].Text;
        opened.wheelbaseCar = s.f.imText1[1].Text;
        s.s.Opened = opened;
    } catch (const std::exception&) {
        // A row another workstation holds, a value out of range: the display ends here, the row unchanged.
    }
}

bool CmRow_Write(const QString& carName, const CmRow& read, const QHash<QString, QVariant>& changes)
{
    RowValues asRead, normal;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        asRead.push_back({it.key(), read.value(it.key())});
        normal.push_back({it.key(), it.value()});
    }
    auto db = CmList_Open(carName, false);
    // Only over the values just read: a column another workstation wrote meanwhile keeps its value.
    const RowGuard g = Row_SaveIfUnchanged(
        *db, asRead, [&] { return CmRow_Stored(*db, read.rowid, changes.keys()); },
        [&] { Row_UpdateColumns(*db, kDisplayTable, normal, QStringLiteral("rowid = ?"), {read.rowid}); });
    db->close();
    return g.outcome == RowGuard::Saved;
}

} // namespace lm::masters
