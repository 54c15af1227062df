#include "masters/car_model_save.h"

#include "base/messages.h"
#include "masters/car_model_bulk.h"
#include "masters/car_model_rules.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/row_write.h"
#include "store/wheelbase_master.h"
#include "vehicle/value_formats.h"

namespace lm::masters
{

namespace
{

const QString kSaveTable = QStringLiteral("M車種");
using lm::vb::kCrLf;
const QString kSaveTitle = QStringLiteral("車種ﾏｽﾀｰ更新");
const QString kDeleteTitle = QStringLiteral("車種ﾏｽﾀｰ削除");

// The code of a code field for its column: a Tag without a number there is an error of the save.
int fieldCode(const CmText& field)
{
    return vb::CInt(QVariant(field.Tag.left(5)));
}

// The columns the save carries to the sister rows (the headlamp heights only into rows that hold 0).
const QStringList& carriedColumns()
{
    static const QStringList names = {QStringLiteral("車名コード"),      QStringLiteral("形状コード"),
                                      QStringLiteral("原動機型式"),      QStringLiteral("右灯高さ"),
                                      QStringLiteral("左灯高さ"),        QStringLiteral("・種別"),
                                      QStringLiteral("・前照灯数"),      QStringLiteral("・速度検出"),
                                      QStringLiteral("・駐車位置"),      QStringLiteral("・軸操舵"),
                                      QStringLiteral("・分離"),          QStringLiteral("SST判定種別"),
                                      QStringLiteral("SSTフラグ1_保安"), QStringLiteral("SST基準値1_保安"),
                                      QStringLiteral("SSTフラグ2_保安"), QStringLiteral("SST基準値2_保安"),
                                      QStringLiteral("SSTフラグ1_社内"), QStringLiteral("SST基準値1_社内"),
                                      QStringLiteral("SSTフラグ2_社内"), QStringLiteral("SST基準値2_社内"),
                                      QStringLiteral("四輪操舵")};
    return names;
}

void failed(const std::exception& e)
{
    Msg_Exclamation(Cm_ErrorText(e) + kCrLf + QStringLiteral("作業を中断します｡"),
                    QStringLiteral("注意ﾒｯｾｰｼﾞ"), 0);
}

bool yes(const QString& prompt, const QString& title, int buttons)
{
    return Msg_Question(prompt, title, buttons) == AnsYes;
}

void propagate(CmSnapshot& s, CmList& list, const QString& t, const QVector<CarModelShared>& carried)
{
    if (!yes(QStringLiteral("型式指定№で共通するデータを違う類別区分№へ反映しますか？") + kCrLf +
                 QStringLiteral("但し対象となる件数によっては時間がかかるかもしれません｡"),
             kSaveTitle, 4))
        return;
    s.v.Status =
        QStringLiteral("型式指定№で共通するデータを違う類別区分№へ反映中です｡ しばらくお待ち下さい｡");
    s.v.Frame1Enabled = false;
    try {
        const QStringList listed = CmList_CategoriesOf(list, t);
        if (!listed.isEmpty()) {
            auto db = CmList_Open(list.carName, false);
            CarModel_PropagateShared(*db, t, carried, false, listed);
            db->close();
            list.forgetPages(); // the sister rows show what they took
        }
    } catch (const std::exception& e) {
        failed(e);
    }
    s.v.Status.clear();
    s.v.Frame1Enabled = true;
}

// The row of the key as stored now (the columns asked for), with its rowid, found as the save finds it: by
// the two texts, failing that by 車種コード. Nullopt when there is none.
std::optional<std::pair<qint64, RowValues>> storedRow(dao::Database& db, const QString& t, const QString& r,
                                                      const QStringList& columns)
{
    const QString select = QStringLiteral("SELECT rowid AS \"rowid\", * FROM ") + db.qualified(kSaveTable);
    const auto found = [&](const QString& where,
                           const QVariantList& params) -> std::optional<std::pair<qint64, RowValues>> {
        auto rs = db.openQuery(select + QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1"),
                               params, kSaveTable);
        if (rs.eof())
            return std::nullopt;
        return std::pair<qint64, RowValues>{rs.value(0).toLongLong(), Row_ValuesIn(rs, columns)};
    };
    if (auto row = found(QStringLiteral("\"型式指定\" = ? AND \"類別区分\" = ?"), {t, r}))
        return row;
    const QString digits = QString::number(vb::ValLong(t).value_or(0)) +
                           QStringLiteral("%1").arg(vb::ValLong(r).value_or(0), 4, 10, QChar(u'0'));
    return found(QStringLiteral("\"車種コード\" = ?"), {digits.toLongLong()});
}

// What a save came to.
struct CmSaveEnd {
    enum Kind { Saved, Refused } kind = Saved;
    QString message; // Refused: the message for the clerk
};

// The wheelbase, with one brake tester per line, when the save adds the model or its field or key fields
// changed since the display (inside the workspace transaction the caller holds).
void storeWheelbase(const CmSnapshot& s, const CmEnv& env, const CmOpened* opened)
{
    if (env.BrakeUnitCount != 1)
        return;
    if (opened && opened->wheelbaseRead && opened->wheelbase == s.f.ImNumber1[11].Value &&
        opened->wheelbaseModel == s.f.imText1[3].Text && opened->wheelbaseCar == s.f.imText1[1].Text)
        return;
    QString model = s.f.imText1[3].Text;
    int16_t wheelbase = vb::CInt(s.f.ImNumber1[11].Value);
    Wheelbase_Lookup(model, s.f.imText1[1].Text, wheelbase, 1);
}

// The change of the shown model: the columns the clerk changed since the display, over the row as stored
// now; refused when another workstation changed one of them, or the key, or deleted the row meanwhile.
CmSaveEnd changeRow(const CmSnapshot& s, const CmEnv& env, const CmOpened& opened, const RowValues& columns)
{
    const QString t = s.f.SSPanel1[0], r = s.f.SSPanel1[1];
    const QStringList edited = Row_Changed(opened.shown, columns);
    QStringList compared = edited;
    compared << QStringLiteral("型式指定") << QStringLiteral("類別区分");
    const RowValues written = Row_Only(columns, edited);
    std::optional<dao::Transaction> wheelbaseTrans;
    if (env.BrakeUnitCount == 1)
        wheelbaseTrans.emplace(DaoWs().beginTrans());
    auto db = CmList_Open(opened.carName, false);
    const RowGuard g = Row_SaveIfUnchanged(
        *db, Row_Only(opened.stored, compared),
        [&] { return CmRow_Stored(*db, opened.rowid, Row_Columns(Row_Only(opened.stored, compared))); },
        [&] {
            Row_UpdateColumns(*db, kSaveTable, written, QStringLiteral("rowid = ?"), {opened.rowid});
            storeWheelbase(s, env, &opened);
        });
    db->close();
    Row_ThrowIfFailed(g);
    if (g.outcome != RowGuard::Saved)
        return {CmSaveEnd::Refused,
                Row_RefusalText(g, QStringLiteral("型式指定･類別区分番号 [") + t + u'-' + r + u']')};
    if (wheelbaseTrans)
        wheelbaseTrans->commit();
    return {};
}

// The add of a new key: every car-name database of the list is taken for writing, in one order for every
// workstation, while the key is looked for in each and the row is added, so that two workstations adding
// one key into two databases cannot both store it.
CmSaveEnd addRow(const CmSnapshot& s, const CmEnv& env, const QString& carName, const RowValues& columns)
{
    const QString t = s.f.SSPanel1[0], r = s.f.SSPanel1[1];
    QStringList names = CmList_CarNames();
    if (!names.contains(carName))
        names << carName;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return CmList_Path(a) < CmList_Path(b); });
    std::optional<dao::Transaction> wheelbaseTrans;
    if (env.BrakeUnitCount == 1)
        wheelbaseTrans.emplace(DaoWs().beginTrans());
    struct Held {
        QString name;
        std::shared_ptr<dao::Database> db;
        std::optional<dao::Transaction> trans;
    };
    std::vector<Held> held;
    const auto closeAll = [&] {
        for (Held& h : held) {
            h.trans.reset();
            h.db->close();
        }
    };
    try {
        for (const QString& name : names) {
            Held& h = held.emplace_back(Held{name, CmList_Open(name, false), std::nullopt});
            h.trans.emplace(h.db->beginTrans());
        }
        for (Held& h : held) {
            if (storedRow(*h.db, t, r, {}).has_value()) {
                closeAll();
                return {CmSaveEnd::Refused, KeyDup_Text({CmDuplicate::Found, h.name}, t, r)};
            }
        }
        for (Held& h : held) {
            if (h.name != carName)
                continue;
            auto rs = h.db->openRecordset(kSaveTable, dao::dbDenyWrite);
            rs.addNew();
            for (const auto& [column, value] : columns)
                rs.setValue(column, value);
            rs.update();
            rs.close();
            storeWheelbase(s, env, nullptr);
            h.trans->commit();
        }
    } catch (...) {
        closeAll();
        throw;
    }
    closeAll();
    if (wheelbaseTrans)
        wheelbaseTrans->commit();
    return {};
}

// The values the sister rows take: the saved row's shared columns as stored now.
QVector<CarModelShared> storedShared(const QString& carName, const QString& t, const QString& r)
{
    auto db = CmList_Open(carName, true);
    const auto row = storedRow(*db, t, r, carriedColumns());
    db->close();
    return row ? CarModel_Carried(row->second) : QVector<CarModelShared>();
}

void showSaved(CmSnapshot& s, CmList& list, const CmListHooks& hooks, const QString& t, const QString& r)
{
    try {
        const int at = CmList_Find(list, t, r);
        if (at >= 0)
            list.current = at;
    } catch (const std::exception&) {
        // the list stays on its first row
    }
    if (hooks.showCurrent && list.current >= 0)
        hooks.showCurrent(s, list);
    s.v.Focus = CmField{CmControl::TDBGrid1, 0};
}

} // namespace

namespace
{

// The save's columns from the fields. A code field whose code is missing or not a number, or a value too
// large for its column, throws; with `tolerant` its columns are Null instead (the fields as a display
// showed them, for the comparison of the save).
QVector<std::pair<QString, QVariant>> saveColumns(const CmSnapshot& s, bool tolerant)
{
    const CmFields& f = s.f;
    const QString t = f.SSPanel1[0], r = f.SSPanel1[1];
    QVector<std::pair<QString, QVariant>> c;
    const auto add = [&](const QString& column, const std::function<QVariant()>& value) {
        if (!tolerant) {
            c.push_back({column, value()});
            return;
        }
        try {
            c.push_back({column, value()});
        } catch (const std::exception&) {
            c.push_back({column, QVariant()});
        }
    };
    const auto byte = [](const CmText& field) { return int(vb::CByte(double(fieldCode(field)))); };
    add(QStringLiteral("車種コード"), [&] { return QVariant(vb::CLng(QVariant(t + r))); });
    add(QStringLiteral("型式指定"), [&] { return QVariant(t); });
    add(QStringLiteral("類別区分"), [&] { return QVariant(r); });
    const std::pair<const char*, bool> firstRow[] = {
        {"定員1", false},  {"定員2", false},  {"積載量1", true}, {"積載量2", true}, {"車両重量", true},
        {"総重量1", true}, {"総重量2", true}, {"長さ", false},   {"幅", false},     {"高さ", false}};
    for (int i = 0; i < 10; ++i) {
        const double v = f.ImNumber1[size_t(i + 1)].Value;
        add(QString::fromUtf8(firstRow[i].first),
            [&] { return firstRow[i].second ? QVariant(vb::CLng(v)) : QVariant(vb::CInt(v)); });
    }
    const char* axles[] = {"前前軸重", "前後軸重", "後前軸重", "後後軸重"};
    for (int i = 0; i < 4; ++i)
        add(QString::fromUtf8(axles[i]),
            [&] { return QVariant(vb::CInt(f.ImNumber1[size_t(12 + i)].Value)); });
    add(QStringLiteral("右灯高さ"), [&] { return QVariant(double(vb::CSng(f.ImNumber1[17].Value))); });
    add(QStringLiteral("左灯高さ"), [&] { return QVariant(double(vb::CSng(f.ImNumber1[16].Value))); });
    add(QStringLiteral("通称名"), [&] { return QVariant(f.imText1[2].Text); });
    add(QStringLiteral("型式"), [&] { return QVariant(f.imText1[3].Text); });
    add(QStringLiteral("原動機型式"), [&] { return QVariant(f.imText1[6].Text); });
    add(QStringLiteral("排気量"),
        [&] { return QVariant(f.imText1[7].Text + (f.LvChoice1 == 1 ? QStringLiteral("kw") : QString())); });
    add(QStringLiteral("車名コード"), [&] { return QVariant(fieldCode(f.imText1[1])); });
    add(QStringLiteral("形状コード"), [&] { return QVariant(fieldCode(f.imText1[4])); });
    const std::pair<const char*, int> kinds[] = {{"・種別", 10},     {"・前照灯数", 5}, {"・速度検出", 11},
                                                 {"・駐車位置", 12}, {"・軸操舵", 13},  {"・燃料種類", 8}};
    for (const auto& [column, field] : kinds)
        add(QString::fromUtf8(column), [&] { return QVariant(byte(f.imText1[size_t(field)])); });
    // The exhaust field holds an opacity-meter kind for the fuels measured by opacity.
    static const int engineOfOpacity[] = {3, 4, 10, 11, 8, 12};
    const auto opacityFuel = [&] {
        const int fuel = byte(f.imText1[8]);
        return fuel == 1 || fuel == 8;
    };
    const auto known = [&] {
        const int k = byte(f.imText1[9]);
        return k >= 0 && k <= 5;
    };
    add(QStringLiteral("・エンジン"), [&] {
        const int k = byte(f.imText1[9]);
        return QVariant(opacityFuel() ? (known() ? engineOfOpacity[k] : 9) : k);
    });
    add(QStringLiteral("オパシ車種"), [&] {
        const int k = byte(f.imText1[9]);
        return QVariant(opacityFuel() && known() ? k : 9);
    });
    add(QStringLiteral("・分離"), [&] { return QVariant(byte(f.imText1[14])); });
    add(QStringLiteral("装備2"), [] { return QVariant(0); });
    add(QStringLiteral("定員文字"), [&] { return QVariant(f.imText2.Text); });
    const char* sizes2[] = {"長さ2", "幅2", "高さ2"};
    for (int i = 0; i < 3; ++i)
        add(QString::fromUtf8(sizes2[i]),
            [&] { return QVariant(vb::CInt(f.ImNumber1[size_t(18 + i)].Value)); });
    add(QStringLiteral("SST判定種別"), [&] { return QVariant(int(vb::CByte(double(f.LvCheck1)))); });
    // Each criterion as its lower and upper limit, each a sign flag and a magnitude.
    int f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    int dirS = f.CSComboBox1[2].Code, dirI = f.CSComboBox1[3].Code;
    float centreS = vb::CSng(f.ImNumber1[21].Value), halfS = vb::CSng(f.ImNumber1[22].Value);
    float centreI = vb::CSng(f.ImNumber1[23].Value), halfI = vb::CSng(f.ImNumber1[24].Value);
    SignedPairs_Normalize(f1, v1, f2, v2, f3, v3, f4, v4, dirS, centreS, halfS, dirI, centreI, halfI, 1);
    add(QStringLiteral("SSTフラグ1_保安"), [&] { return QVariant(f1); });
    add(QStringLiteral("SST基準値1_保安"), [&] { return QVariant(double(v1)); });
    add(QStringLiteral("SSTフラグ2_保安"), [&] { return QVariant(f2); });
    add(QStringLiteral("SST基準値2_保安"), [&] { return QVariant(double(v2)); });
    add(QStringLiteral("SSTフラグ1_社内"), [&] { return QVariant(f3); });
    add(QStringLiteral("SST基準値1_社内"), [&] { return QVariant(double(v3)); });
    add(QStringLiteral("SSTフラグ2_社内"), [&] { return QVariant(f4); });
    add(QStringLiteral("SST基準値2_社内"), [&] { return QVariant(double(v4)); });
    add(QStringLiteral("四輪操舵"), [&] { return QVariant(vb::CInt(double(f.iCheck2))); });
    add(QStringLiteral("定員3"), [&] { return QVariant(vb::CInt(f.ImNumber1[0].Value)); });
    add(QStringLiteral("積載量3"), [&] { return QVariant(vb::CLng(f.ImNumber1[25].Value)); });
    add(QStringLiteral("車両重量2"), [&] { return QVariant(vb::CLng(f.ImNumber1[26].Value)); });
    add(QStringLiteral("総重量3"), [&] { return QVariant(vb::CLng(f.ImNumber1[27].Value)); });
    return c;
}

} // namespace

QVector<std::pair<QString, QVariant>> CarModel_SaveColumns(const CmSnapshot& s)
{
    return saveColumns(s, false);
}

QVector<std::pair<QString, QVariant>> CarModel_ShownColumns(const CmSnapshot& s)
{
    return saveColumns(s, true);
}

bool CarModel_Unsaved(const CmSnapshot& s, bool typed)
{
    if (!typed)
        return false;
    if (!s.s.Opened)
        return true;
    return !Row_Changed(s.s.Opened->shown, CarModel_ShownColumns(s)).isEmpty();
}

QVector<CarModelShared> CarModel_Carried(const QVector<std::pair<QString, QVariant>>& written)
{
    QVector<CarModelShared> out;
    for (const auto& [column, value] : written) {
        if (!carriedColumns().contains(column))
            continue;
        const bool height = column == QStringLiteral("右灯高さ") || column == QStringLiteral("左灯高さ");
        out.push_back({column, value, height});
    }
    return out;
}

void CarModel_Save(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    if (!SysCode_Guard(s, 1))
        return;
    const QString carName = s.s.CarName;
    const QString path = CmList_Path(carName);
    if (Db_WaitUnlocked(path) == 0)
        return;
    const QString t = s.f.SSPanel1[0], r = s.f.SSPanel1[1];
    QVector<std::pair<QString, QVariant>> columns;
    std::optional<qint64> found;
    try {
        columns = CarModel_SaveColumns(s);
        auto db = CmList_Open(carName, true);
        if (const auto row = storedRow(*db, t, r, {}))
            found = row->first;
        db->close();
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    // A stored key is changed only as the row display showed it; one stored meanwhile by another workstation
    // under a key this screen prepared for an add, or held by another car name, is refused.
    const std::optional<CmOpened>& opened = s.s.Opened;
    const bool shown = found && opened && opened->carName == carName && opened->rowid == *found;
    CmDuplicate duplicate = found && !shown ? CmDuplicate{CmDuplicate::Found, carName} : CmDuplicate{};
    if (!found)
        duplicate = KeyDup_Find(t, r);
    if (duplicate.kind != CmDuplicate::Free) {
        Msg_Exclamation(KeyDup_Text(duplicate, t, r), kSaveTitle, 0);
        return;
    }
    const QString verb = found ? QStringLiteral("変更") : QStringLiteral("追加");
    if (!yes(QStringLiteral("型式指定･類別区分番号 [") + t + u'-' + r + QStringLiteral("] を") + verb +
                 QStringLiteral("してよろしいですか？"),
             kSaveTitle, 4))
        return;
    CmSaveEnd end;
    try {
        end = found ? changeRow(s, env, *opened, columns) : addRow(s, env, carName, columns);
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    if (end.kind == CmSaveEnd::Refused) {
        // What was typed stays; the list shows the stored row when the clerk moves to it.
        Msg_Exclamation(end.message, kSaveTitle, 0);
        return;
    }
    CarList_Load(s, env, list, {});
    if (carName != kCmNoDesignation) {
        QVector<CarModelShared> carried;
        try {
            carried = storedShared(carName, t, r);
        } catch (const std::exception& e) {
            failed(e);
        }
        if (!carried.isEmpty())
            propagate(s, list, t, carried);
    }
    showSaved(s, list, hooks, t, r);
}

void CarModel_Delete(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    if (list.count() == 0)
        return;
    if (!SysCode_Guard(s, 4))
        return;
    const QString carName = s.s.CarName;
    if (Db_WaitUnlocked(CmList_Path(carName)) == 0)
        return;
    const QString t = s.f.SSPanel1[0], r = s.f.SSPanel1[1];
    const QString key = QStringLiteral("型式指定･類別区分番号 [") + t + u'-' + r + u']';
    try {
        bool found = false;
        {
            auto db = CmList_Open(carName, true);
            found = storedRow(*db, t, r, {}).has_value();
            db->close();
        }
        if (!found) {
            Msg_Exclamation(key + QStringLiteral(" は") +
                                QStringLiteral("登録されていないため削除できません｡"),
                            kDeleteTitle, 0);
            return;
        }
        // A model without a type designation that a vehicle still names would hand its key to another
        // vehicle's model at the next renumbering.
        if (carName == kCmNoDesignation) {
            if (const QStringList users = CarModel_JobsUsing(t, r); !users.isEmpty()) {
                Msg_Exclamation(CarModelInUse_Text(key, users), kDeleteTitle, 0);
                return;
            }
        }
        if (!yes(key + QStringLiteral(" ") + QStringLiteral(" を削除してよろしいですか？"), kDeleteTitle,
                 256))
            return;
        auto db = CmList_Open(carName, false);
        {
            dao::Transaction trans = db->beginTrans();
            const auto row = storedRow(*db, t, r, {});
            // A vehicle that took the model while the question was open keeps it.
            const QStringList users = carName == kCmNoDesignation ? CarModel_JobsUsing(t, r) : QStringList();
            if (!users.isEmpty()) {
                trans.rollback();
                db->close();
                Msg_Exclamation(CarModelInUse_Text(key, users), kDeleteTitle, 0);
                return;
            }
            // The model the display showed, changed on another workstation since, stays: the refusal
            // names each value as stored now.
            const std::optional<CmOpened>& shown = s.s.Opened;
            if (row && shown && shown->carName == carName && shown->rowid == row->first) {
                const auto now = storedRow(*db, t, r, Row_Columns(shown->stored));
                if (const QStringList changed =
                        Row_ChangedNow(shown->stored, now ? now->second : RowValues{});
                    !changed.isEmpty()) {
                    trans.rollback();
                    db->close();
                    Msg_Exclamation(Row_DeleteRefusalText(changed), kDeleteTitle, 0);
                    return;
                }
            }
            if (row)
                Row_DeleteKeyed(*db, kSaveTable, {{QStringLiteral("rowid"), row->first}});
            trans.commit();
        }
        db->close();
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    CarList_Load(s, env, list, hooks);
}

void SSCommand1_Click(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int index)
{
    switch (index) {
    case 0:
    case 3:
    case 4:
        Panel_Open(s, env, list, hooks, index);
        break;
    case 1:
        CarModel_Save(s, env, list, hooks);
        break;
    case 2:
        CarModel_Delete(s, env, list, hooks);
        break;
    case 5:
        if (const QString name = s.f.imText1[2].Text.trimmed(); !name.isEmpty())
            CommonName_Unify(s, env, list, hooks, name);
        break;
    default:
        break;
    }
}

} // namespace lm::masters
