/*
 * Finds the car model behind a designation and category number and settles engine kind, fuel and
 * displacement unit from the model text. ShashuCode_Check formats the typed pair and either asks
 * SystemCode_Next for a number or calls ShashuMst_Search, which tries one database after another
 * through ShashuMst_Read. ModelCode_EnterRule is a separate entry for the model field. They share
 * the snapshot: LookupCarModel is the working record of every lookup, CurCarModel the model in
 * use, and CarModelKnown tells whether the last search hit.
 */
#include "jobs/intake/carmodel_intake.h"

#include "base/messages.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/intake_common.h"
#include "jobs/intake/record_values.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"

namespace lm::intake
{

// Counts the category up and carries into the designation at 9999: 90000-0012 gives 90000-0013,
// and 90000-9999 gives 90001-0000. Text that is no number counts as 0. The results are zero-padded
// to five and four digits.
ModelCode SystemCode_After(const QString& highestKatashiki, const QString& highestRuibetsu)
{
    const int katashiki = highestKatashiki.trimmed().toInt();
    const int ruibetsu = highestRuibetsu.trimmed().toInt();
    if (ruibetsu >= 9999)
        return {QStringLiteral("%1").arg(katashiki + 1, 5, 10, QLatin1Char('0')), QStringLiteral("0000")};
    return {QStringLiteral("%1").arg(katashiki, 5, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(ruibetsu + 1, 4, 10, QLatin1Char('0'))};
}

// `lookup` serves as the read buffer, so its former content is not kept. Any result but DbOk, an
// empty database included, shows the message and returns none; callers must handle that.
std::optional<ModelCode> SystemCode_Next(CarModelRec& lookup)
{
    int msg = -1;
    if (CarModel_Lookup(CarModelLast, lookup, msg, NoDesignationCarName) != DbOk) {
        Msg_Exclamation(QStringLiteral("車種コード取得エラーです｡"), QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        return std::nullopt;
    }
    return SystemCode_After(lookup.型式指定, lookup.類別区分);
}

// copyNewDefaults names its members one by one, so a default added here reaches the current model
// only when it is added there too.
void CarModel_NewDefaults(CarModelRec& rec)
{
    rec.・前照灯数 = 9;
    rec.・速度検出 = 9;
    rec.・駐車位置 = 4;
    rec.・軸操舵 = 0;
    rec.・エンジン = 9;
    rec.・分離 = 9;
    rec.右灯高さ = 0;
    rec.左灯高さ = 0;
    rec.通称名.clear();
    CarModel_SideSlipDefaults(rec);
}

namespace
{

// The defaults of a new model into the same members of `dst`.
void copyNewDefaults(CarModelRec& dst, const CarModelRec& src)
{
    dst.・前照灯数 = src.・前照灯数;
    dst.・速度検出 = src.・速度検出;
    dst.・駐車位置 = src.・駐車位置;
    dst.・軸操舵 = src.・軸操舵;
    dst.・エンジン = src.・エンジン;
    dst.・分離 = src.・分離;
    dst.右灯高さ = src.右灯高さ;
    dst.左灯高さ = src.左灯高さ;
    dst.通称名 = src.通称名;
    dst.SST判定種別 = src.SST判定種別;
    dst.SSTフラグ1_保安 = src.SSTフラグ1_保安;
    dst.SST基準値1_保安 = src.SST基準値1_保安;
    dst.SSTフラグ2_保安 = src.SSTフラグ2_保安;
    dst.SST基準値2_保安 = src.SST基準値2_保安;
    dst.SSTフラグ1_社内 = src.SSTフラグ1_社内;
    dst.SST基準値1_社内 = src.SST基準値1_社内;
    dst.SSTフラグ2_社内 = src.SSTフラグ2_社内;
    dst.SST基準値2_社内 = src.SST基準値2_社内;
}

} // namespace

// Reads one database into LookupCarModel and returns kTrue on a hit, else 0. With `found` at 0 a
// hit also becomes the current and the shown model; with any other value those two stay as they
// are. `byDesignationOnly` accepts a record of another category.
int ShashuMst_Read(DoitSnapshot& snap, const QString& carName, const QString& katashiki,
                   const QString& ruibetsu, int byDesignationOnly, int found)
{
    DoitState& s = snap.s;
    s.LookupCarModel.車種コード = CarModel_Code(katashiki, ruibetsu).value_or(0);
    s.LookupCarModel.型式指定 = katashiki;
    s.LookupCarModel.類別区分 = ruibetsu;
    int msg = 0;
    const DbResult r = CarModel_Lookup(byDesignationOnly ? CarModelReadAnyCategory : CarModelRead,
                                       s.LookupCarModel, msg, carName, 0);
    if (r == DbOk) {
        if (!found) {
            CarModelRec_Copy(s.CurCarModel, s.LookupCarModel);
            // The boxes show this model from now on: what the clerk changes is judged against it.
            CarModelRec_Copy(s.ShownCarModel, s.LookupCarModel);
        }
        return kTrue;
    }
    // Only a plain miss brings in the defaults. Any other database error leaves the current model
    // alone, yet also returns 0, so the search goes on to the next name.
    if (r == DbNotFound) {
        CarModel_NewDefaults(s.LookupCarModel);
        if (!found)
            copyNewDefaults(s.CurCarModel, s.LookupCarModel);
    }
    return 0;
}

void ShashuMst_Search(DoitSnapshot& snap, const QString& katashiki, const QString& ruibetsu, int found)
{
    DoitState& s = snap.s;
    s.ShashuSearching = kTrue;
    s.CarModelKnown = 0;
    const QString label =
        QStringLiteral("型式指定･類別区分番号 [") + katashiki + u'-' + ruibetsu + QStringLiteral("] ");
    QString carName = vb::Trim(snap.f.imText1[8].Text);
    if (carName.isEmpty())
        carName = vb::Trim(s.sharyoRec.車種DB);
    // The vehicle's own database goes to the front. For a designation below 90000, car name A and
    // the list "B:A:C:" give "A:B:A:C:", which is tried as A, B, C.
    QString list = (carName.isEmpty() ? QString() : carName + u':') + settings::sysIni().CarModelDbList;
    if (katashiki.toInt() >= 90000)
        list = NoDesignationCarName + u':' + list;
    s.FoundKatashiki.clear();
    s.FoundRuibetsu.clear();
    const QStringList names = list.split(u':');

    // Walks the list (the last piece after the final colon is no item); a later name equal to the car
    // name is skipped.
    auto walk = [&](int byDesignationOnly) -> QString {
        for (int i = 0; i + 1 < names.size(); ++i) {
            const QString& name = names[i];
            if (i > 0 && name == carName)
                continue;
            if (ShashuMst_Read(snap, name, katashiki, ruibetsu, byDesignationOnly, found) == kTrue) {
                s.CarModelKnown = kTrue;
                s.FoundKatashiki = s.LookupCarModel.型式指定;
                s.FoundRuibetsu = s.LookupCarModel.類別区分;
                return name;
            }
        }
        return QString();
    };
    const QString crlf = QStringLiteral("\r\n");
    const QString title = QStringLiteral("車種ﾏｽﾀｰ検索");
    walk(0);
    if (!s.CarModelKnown && settings::sysIni().key.I[KeyCarModelResearch] == 1) {
        QString message = label + QStringLiteral("は登録されていません｡");
        const QString from = walk(1);
        if (s.CarModelKnown) {
            // The working record takes the requested numbers back, while FoundKatashiki and
            // FoundRuibetsu keep those of the record really read, which the message names.
            s.LookupCarModel.型式指定 = katashiki;
            s.LookupCarModel.類別区分 = ruibetsu;
            message += crlf + QStringLiteral("型式指定番号だけが一致する車種ﾏｽﾀｰを検索した結果") + crlf +
                       QStringLiteral("車種ﾏｽﾀｰ[") + from + QStringLiteral("] から型式指定･類別区分番号 [") +
                       s.FoundKatashiki + u'-' + s.FoundRuibetsu + QStringLiteral("] を読み込みました｡");
        }
        message += crlf + QStringLiteral("必要に応じて画面に表示されているﾃﾞｰﾀを修正して下さい｡") + crlf;
        message += carName.isEmpty()
                       ? QStringLiteral("これから指定する車名の") + label
                       : QStringLiteral("車種ﾏｽﾀｰ [") + carName + QStringLiteral("] の") + label;
        message += QStringLiteral("に登録されます｡");
        Msg_Exclamation(message, title);
    } else if (!s.CarModelKnown) {
        Msg_Exclamation(label + QStringLiteral("は登録されていません｡") + crlf +
                            QStringLiteral("これから指定する車名の") + label +
                            QStringLiteral("に登録されます｡"),
                        title);
        // What the reader took from the certificate stays; typed values of another model go.
        if (!s.CertReaderUsed)
            VehicleData_Clear(snap.f);
    }
    // Set for an exact hit and for one by designation alone; a miss does not reset it.
    if (s.CarModelKnown)
        s.ModelRulePending = kTrue;
    s.ShashuSearching = 0;
}

void VehicleData_Clear(DoitFields& f)
{
    // The Tag goes with the text. ModelCode_EnterRule compares the two, so a Tag left behind would
    // make the same model typed again pass as unchanged.
    for (int i : {7, 8, 9, 10, 11, 12, 20}) {
        f.imText1[size_t(i)].Text.clear();
        f.imText1[size_t(i)].Tag.clear();
    }
    f.ImText3.Text.clear();
    f.ImText3.Tag.clear();
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23})
        f.ImNumber1[size_t(i)].Value = 0;
    f.LvChoice1.clear();
}

// Returns false when the key is used up, which happens when the chooser ended without a choice.
// Text equal to its Tag is not worked on again unless the host was asked, and text without a
// hyphen is only remembered.
bool ModelCode_EnterRule(DoitSnapshot& snap, const ExhaustRelation& relation, int linkCpu,
                         const RegulationChooser& choose)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    TextField& model = f.imText1[9];
    const QString t = vb::Trim(model.Text);
    if (t == model.Tag && !s.HostRequested)
        return true;
    model.Tag = t;
    if (!t.contains(u'-') || s.DispUnitKw != 0 || s.ShapeKind == 1)
        return true;
    EngineKinds_Analyze(snap, relation);
    bool keyUsed = false;
    if (vb::ValInt(s.EngineKinds[0]).value_or(0) == 9) {
        const RegulationChoice c = choose ? choose(t, s.FuelCode) : RegulationChoice{};
        s.EngineKinds[0] = c.engineKind;
        if (!c.fuelCode.isEmpty())
            s.FuelCode = c.fuelCode;
        if (!c.chosen) {
            // With the Tag empty, the next Enter on the same text runs the rule again.
            model.Tag.clear();
            keyUsed = true;
            if (c.kw)
                f.LvChoice1 = QStringLiteral("2");
        }
    } else if ((vb::ValInt(s.FuelCode).value_or(0) == 9 || s.NewInput) && linkCpu < 49) {
        // A loaded vehicle keeps a fuel other than 9, and with linkCpu 49 or above the fuel is not
        // derived at all.
        s.FuelCode = Fuel_FromEngineKind(s.EngineKinds[0], relation);
    }
    s.CurCarModel.オパシ車種 = OpacityKind_Of(vb::ValInt(s.EngineKinds[0]).value_or(0));
    CodeField_SetSilent(QStringLiteral("燃料種類"), vb::ValInt(s.FuelCode).value_or(0), f.imText1[12]);
    // Fuels burnt in an engine whose size is given in litres.
    static const QList<int> litreFuels = {0, 1, 2, 4, 5, 7, 8};
    // This has to follow the fuel field's update, which it reads, and the chooser's "2", which a
    // fuel of this list turns into "1".
    if (litreFuels.contains(CodeOf(f.imText1[12])) && f.LvChoice1 != QStringLiteral("1"))
        f.LvChoice1 = QStringLiteral("1");
    return !keyUsed;
}

// Returns true when a model was found and the caller has fields to fill. Leaving field 13 only
// pads it, "123" to "00123"; the pair is judged on leaving field 21, where "5" becomes "0005".
// `key` may be null.
bool ShashuCode_Check(DoitSnapshot& snap, int codeFieldIndex, int* key)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    if (codeFieldIndex != 13 && codeFieldIndex != 21)
        return false;
    TextField& field = f.imText1[codeFieldIndex];
    const QString trimmed = vb::Trim(field.Text);
    field.Text = vb::Format(vb::Val(trimmed.isEmpty() ? QStringLiteral("0") : trimmed),
                            codeFieldIndex == 13 ? QStringLiteral("00000") : QStringLiteral("0000"));
    if (codeFieldIndex != 21)
        return false;
    TextField& k = f.imText1[13];
    TextField& r = f.imText1[21];
    // An unchanged pair ends here, so passing through the fields does not search again.
    if (k.Text + r.Text == k.Tag + r.Tag)
        return false;
    r.Tag = r.Text;

    bool fill = false;
    const qint64 code = vb::ValLong(k.Text + r.Text).value_or(0);
    const int katashiki = vb::ValInt(k.Text).value_or(0);
    const int ruibetsu = vb::ValInt(r.Text).value_or(0);
    auto noKey = [&] {
        if (key)
            *key = 0;
    };
    if (code != 0 && katashiki >= 90000 && ruibetsu > 0) {
        s.CarModelKnown = 0;
        const std::optional<ModelCode> next = SystemCode_Next(s.LookupCarModel);
        noKey();
        if (next) {
            const qint64 nextCode = vb::ValLong(next->joined()).value_or(0);
            // If the next free number is 90000-0013, then 90000-0012 is searched, 90000-0013 is
            // accepted without a search, and 90000-0014 is refused with both fields emptied.
            if (code < nextCode) {
                ShashuMst_Search(snap, k.Text, r.Text, 0);
                fill = s.CarModelKnown != 0;
            } else if (code > nextCode) {
                Msg_Critical(QStringLiteral("型式指定･類別区分番号 [") + k.Text + u'-' + r.Text +
                                 QStringLiteral("] は") + QStringLiteral("\r\n") +
                                 QStringLiteral("システム管理コードのため指定できません｡"),
                             QStringLiteral("車種ｺｰﾄﾞ指定ｴﾗｰ！"));
                k.Text.clear();
                r.Text.clear();
            }
        }
    } else if (code != 0) {
        // Both parts must be above zero: 00123-0000 is not searched and returns false.
        if (katashiki > 0 && ruibetsu > 0) {
            ShashuMst_Search(snap, k.Text, r.Text, 0);
            fill = s.CarModelKnown != 0;
        }
    } else {
        // Both fields zero or blank ask for a new number. It is filled in without a search, so the
        // result stays false.
        s.CarModelKnown = 0;
        const std::optional<ModelCode> next = SystemCode_Next(s.LookupCarModel);
        if (next) {
            k.Text = next->katashiki;
            r.Text = next->ruibetsu;
            s.CurCarModel.オパシ車種 = 9;
        } else {
            noKey();
        }
    }
    // Taken last, so that numbers assigned or emptied above count as already handled.
    k.Tag = k.Text;
    r.Tag = r.Text;
    return fill;
}

} // namespace lm::intake
