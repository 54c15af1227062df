#include "masters/car_model_save.h"

#include "base/messages.h"
#include "masters/car_model_bulk.h"
#include "masters/car_model_rules.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/db_wait.h"
#include "store/job_db.h"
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

// Finds the row of the key in the whole table: by the two texts, failing that by 車種コード.
bool findKey(dao::Recordset& rs, const QString& t, const QString& r)
{
    if (rs.findFirst({{QStringLiteral("型式指定"), t}, {QStringLiteral("類別区分"), r}}))
        return true;
    const QString digits = QString::number(qint64(vb::Val(t))) +
                           QStringLiteral("%1").arg(qint64(vb::Val(r)), 4, 10, QChar(u'0'));
    return rs.findFirst(QStringLiteral("車種コード"), digits.toLongLong());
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

void propagate(CmSnapshot& s, CmList& list, const QString& t,
               const QVector<std::pair<QString, QVariant>>& written)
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
            CarModel_PropagateShared(*db, t, CarModel_Carried(written), false, listed);
            db->close();
            list.forgetPages(); // the sister rows show what they took
        }
    } catch (const std::exception& e) {
        failed(e);
    }
    s.v.Status.clear();
    s.v.Frame1Enabled = true;
}

// Writes the row and, with one brake tester per line, the wheelbase: both or neither.
void writeRow(CmSnapshot& s, const CmEnv& env, const QString& carName, bool add,
              const QVector<std::pair<QString, QVariant>>& columns)
{
    const QString t = s.f.SSPanel1[0], r = s.f.SSPanel1[1];
    std::optional<dao::Transaction> wheelbaseTrans;
    if (env.BrakeUnitCount == 1)
        wheelbaseTrans.emplace(DaoWs().beginTrans());
    auto db = CmList_Open(carName, false);
    dao::Transaction trans = db->beginTrans();
    {
        auto rs = db->openRecordset(kSaveTable, dao::dbDenyWrite);
        if (!add && findKey(rs, t, r))
            rs.edit();
        else
            rs.addNew();
        for (const auto& [column, value] : columns)
            rs.setValue(column, value);
        rs.update();
    }
    if (env.BrakeUnitCount == 1) {
        QString model = s.f.imText1[3].Text;
        int16_t wheelbase = vb::CInt(s.f.ImNumber1[11].Value);
        Wheelbase_Lookup(model, s.f.imText1[1].Text, wheelbase, 1);
    }
    trans.commit();
    if (wheelbaseTrans)
        wheelbaseTrans->commit();
    db->close();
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
    s.v.Focus = QStringLiteral("TDBGrid1");
}

} // namespace

QVector<std::pair<QString, QVariant>> CarModel_SaveColumns(const CmSnapshot& s)
{
    const CmFields& f = s.f;
    const QString t = f.SSPanel1[0], r = f.SSPanel1[1];
    QVector<std::pair<QString, QVariant>> c;
    c.push_back({QStringLiteral("車種コード"), vb::CLng(QVariant(t + r))});
    c.push_back({QStringLiteral("型式指定"), t});
    c.push_back({QStringLiteral("類別区分"), r});
    const std::pair<const char*, bool> firstRow[] = {
        {"定員1", false},  {"定員2", false},  {"積載量1", true}, {"積載量2", true}, {"車両重量", true},
        {"総重量1", true}, {"総重量2", true}, {"長さ", false},   {"幅", false},     {"高さ", false}};
    for (int i = 0; i < 10; ++i) {
        const double v = f.ImNumber1[size_t(i + 1)].Value;
        c.push_back({QString::fromUtf8(firstRow[i].first),
                     firstRow[i].second ? QVariant(vb::CLng(v)) : QVariant(vb::CInt(v))});
    }
    const char* axles[] = {"前前軸重", "前後軸重", "後前軸重", "後後軸重"};
    for (int i = 0; i < 4; ++i)
        c.push_back({QString::fromUtf8(axles[i]), vb::CInt(f.ImNumber1[size_t(12 + i)].Value)});
    c.push_back({QStringLiteral("右灯高さ"), double(vb::CSng(f.ImNumber1[17].Value))});
    c.push_back({QStringLiteral("左灯高さ"), double(vb::CSng(f.ImNumber1[16].Value))});
    c.push_back({QStringLiteral("通称名"), f.imText1[2].Text});
    c.push_back({QStringLiteral("型式"), f.imText1[3].Text});
    c.push_back({QStringLiteral("原動機型式"), f.imText1[6].Text});
    c.push_back({QStringLiteral("排気量"),
                 f.imText1[7].Text + (f.LvChoice1 == 1 ? QStringLiteral("kw") : QString())});
    c.push_back({QStringLiteral("車名コード"), fieldCode(f.imText1[1])});
    c.push_back({QStringLiteral("形状コード"), fieldCode(f.imText1[4])});
    const std::pair<const char*, int> kinds[] = {{"・種別", 10},     {"・前照灯数", 5}, {"・速度検出", 11},
                                                 {"・駐車位置", 12}, {"・軸操舵", 13},  {"・燃料種類", 8}};
    for (const auto& [column, field] : kinds)
        c.push_back({QString::fromUtf8(column), int(vb::CByte(double(fieldCode(f.imText1[size_t(field)]))))});
    // The exhaust field holds an opacity-meter kind for the fuels measured by opacity.
    const int k = vb::CByte(double(fieldCode(f.imText1[9])));
    const int fuel = vb::CByte(double(fieldCode(f.imText1[8])));
    if (fuel == 1 || fuel == 8) {
        static const int engineOfOpacity[] = {3, 4, 10, 11, 8, 12};
        const bool known = k >= 0 && k <= 5;
        c.push_back({QStringLiteral("オパシ車種"), known ? k : 9});
        c.push_back({QStringLiteral("・エンジン"), known ? engineOfOpacity[k] : 9});
    } else {
        c.push_back({QStringLiteral("・エンジン"), k});
        c.push_back({QStringLiteral("オパシ車種"), 9});
    }
    c.push_back({QStringLiteral("・分離"), int(vb::CByte(double(fieldCode(f.imText1[14]))))});
    c.push_back({QStringLiteral("装備2"), 0});
    c.push_back({QStringLiteral("定員文字"), f.imText2.Text});
    const char* sizes2[] = {"長さ2", "幅2", "高さ2"};
    for (int i = 0; i < 3; ++i)
        c.push_back({QString::fromUtf8(sizes2[i]), vb::CInt(f.ImNumber1[size_t(18 + i)].Value)});
    c.push_back({QStringLiteral("SST判定種別"), int(vb::CByte(double(f.LvCheck1)))});
    // Each criterion as its lower and upper limit, each a sign flag and a magnitude.
    int f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    int dirS = f.CSComboBox1[2].Code, dirI = f.CSComboBox1[3].Code;
    float centreS = vb::CSng(f.ImNumber1[21].Value), halfS = vb::CSng(f.ImNumber1[22].Value);
    float centreI = vb::CSng(f.ImNumber1[23].Value), halfI = vb::CSng(f.ImNumber1[24].Value);
    SignedPairs_Normalize(f1, v1, f2, v2, f3, v3, f4, v4, dirS, centreS, halfS, dirI, centreI, halfI, 1);
    c.push_back({QStringLiteral("SSTフラグ1_保安"), f1});
    c.push_back({QStringLiteral("SST基準値1_保安"), double(v1)});
    c.push_back({QStringLiteral("SSTフラグ2_保安"), f2});
    c.push_back({QStringLiteral("SST基準値2_保安"), double(v2)});
    c.push_back({QStringLiteral("SSTフラグ1_社内"), f3});
    c.push_back({QStringLiteral("SST基準値1_社内"), double(v3)});
    c.push_back({QStringLiteral("SSTフラグ2_社内"), f4});
    c.push_back({QStringLiteral("SST基準値2_社内"), double(v4)});
    c.push_back({QStringLiteral("四輪操舵"), vb::CInt(double(f.iCheck2))});
    c.push_back({QStringLiteral("定員3"), vb::CInt(f.ImNumber1[0].Value)});
    c.push_back({QStringLiteral("積載量3"), vb::CLng(f.ImNumber1[25].Value)});
    c.push_back({QStringLiteral("車両重量2"), vb::CLng(f.ImNumber1[26].Value)});
    c.push_back({QStringLiteral("総重量3"), vb::CLng(f.ImNumber1[27].Value)});
    return c;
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
    bool found = false;
    try {
        columns = CarModel_SaveColumns(s);
        auto db = CmList_Open(carName, true);
        {
            auto rs = db->openRecordset(kSaveTable, dao::dbReadOnly);
            found = findKey(rs, t, r);
        }
        db->close();
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    const QString verb = found ? QStringLiteral("変更") : QStringLiteral("追加");
    if (!yes(QStringLiteral("型式指定･類別区分番号 [") + t + u'-' + r + QStringLiteral("] を") + verb +
                 QStringLiteral("してよろしいですか？"),
             kSaveTitle, 4))
        return;
    try {
        writeRow(s, env, carName, !found, columns);
    } catch (const std::exception& e) {
        failed(e);
        return;
    }
    CarList_Load(s, env, list, {});
    if (carName != kCmNoDesignation)
        propagate(s, list, t, columns);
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
            {
                auto rs = db->openRecordset(kSaveTable, dao::dbReadOnly);
                found = findKey(rs, t, r);
            }
            db->close();
        }
        if (!found) {
            Msg_Exclamation(key + QStringLiteral(" は") +
                                QStringLiteral("登録されていないため削除できません｡"),
                            kDeleteTitle, 0);
            return;
        }
        if (!yes(key + QStringLiteral(" ") + QStringLiteral(" を削除してよろしいですか？"), kDeleteTitle,
                 256))
            return;
        auto db = CmList_Open(carName, false);
        {
            auto rs = db->openRecordset(kSaveTable, dao::dbDenyWrite);
            if (findKey(rs, t, r))
                rs.remove();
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
