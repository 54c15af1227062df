#include "service/masters/mst2_rules.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "service/screens/skr_load.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/row_write.h"
#include "store/service_masters.h"

namespace lm::service
{

namespace
{

const QString kPartInfoTitle = QStringLiteral("部品別情報保守");
const QString kDbTitle = QStringLiteral("ｻｸﾚﾑ各種情報");
using lm::vb::kCrLf;

QString sysinitPath()
{
    return cfgpath::join(settings::paths().DataDir, settings::sysinit::kFileName);
}

// The keys of the pairs in [ﾏｽﾀｰ関係] by their place in the key list.
int keyIndex(Thickness t, int which)
{
    const int first = t == Thickness::Tyre  ? settings::sysinit::kTyreNew
                      : t == Thickness::Pad ? settings::sysinit::kPadNew
                                            : settings::sysinit::kLiningNew;
    return first + which;
}

QString keyName(int index)
{
    static const QStringList keys = settings::splitKeys(settings::sysinit::kSysIniKeyList);
    return keys.value(index);
}

QString singleText(double v)
{
    return QString::number(float(v), 'g', 7);
}

QList<ini::ProfileKey> thicknessKeys(const QVector<Thickness>& pairs)
{
    QList<ini::ProfileKey> keys;
    for (const Thickness t : pairs)
        for (int which = 0; which < 2; ++which) {
            const int k = keyIndex(t, which);
            keys << ini::ProfileKey{settings::sysinit::kMasters, keyName(k),
                                    singleText(settings::sysIni().key.R[k])};
        }
    return keys;
}

ini::ProfileKey labourKey(int32_t rate)
{
    return {settings::sysinit::kService, settings::sysinit::kLabourRate, QString::number(rate)};
}

// The thickness keys the screen changed since it loaded (see Mst2Data::thicknessShown).
bool writeKeys(const QList<ini::ProfileKey>& keys, ini::Baseline& shown)
{
    const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{sysinitPath(), keys, &shown}});
    if (r.status == ini::WriteStatus::Failed) {
        Msg_Exclamation(QStringLiteral("SYSINIT.iniに書き込めませんでした｡"), kPartInfoTitle);
        return false;
    }
    if (!settings::Registration_Told(r, kPartInfoTitle, {&shown}))
        return false;
    shown.settle(r);
    return true;
}

// The per-part tables: the table, the stem of its value columns, the list of each stem.
struct PartTable {
    QString table;
    QStringList stems;
};
const PartTable kTables[3] = {
    {QStringLiteral("N交換時期"), {QStringLiteral("交換期間"), QStringLiteral("交換距離")}},
    {QStringLiteral("N部品代"), {QStringLiteral("部品代")}},
    {QStringLiteral("N作業時間"), {QStringLiteral("作業時間")}}};

const QVector<MstCells>& cellsOf(const Mst2Data& d, int table)
{
    return table == 0 ? d.interval : table == 1 ? d.price : d.workTime;
}

qint64 cellValue(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? vb::ValLong(v.toString()).value_or(0) : 0;
}

// A cell another workstation changed since the load: the part it belongs to.
struct ChangedElsewhere {
    QString part;
};

void writeTable(dao::Database& db, const Mst2Data& d, int t)
{
    const PartTable& pt = kTables[t];
    const QVector<MstCells>& cells = cellsOf(d, t);
    const QVector<MstCells>* loaded = d.loaded ? &(*d.loaded)[size_t(t)] : nullptr;
    const QString table = db.qualified(pt.table);
    const QString partRow = QStringLiteral("rowid = (SELECT rowid FROM ") + table +
                            QStringLiteral(" WHERE \"部品コード\" = ? ORDER BY rowid LIMIT 1)");
    const QString rowOfPart = QStringLiteral(" WHERE ") + partRow;
    for (int i = 0; i < d.partCodes.size(); ++i) {
        const int row = t == 0 ? 2 * i : i;
        if (row >= cells.size() || cells[row][0].toString().isEmpty())
            continue;
        RowValues mine, base;
        for (int s = 0; s < pt.stems.size(); ++s)
            for (int k = 1; k <= 10; ++k) {
                const QString column = pt.stems[s] + QString::number(k);
                mine.push_back({column, cellValue(cells[row + s][size_t(k + 1)])});
                if (loaded && row + s < loaded->size())
                    base.push_back({column, cellValue((*loaded)[row + s][size_t(k + 1)])});
            }
        const QStringList changed = loaded ? Row_Changed(base, mine) : QStringList();
        const QStringList columns = Row_Columns(mine);
        // The part's row as stored now, a Null value as 0 as the screen shows it.
        std::optional<RowValues> now;
        {
            dao::Recordset rs = db.openQuery(QStringLiteral("SELECT * FROM ") + table + rowOfPart,
                                             {d.partCodes[i]}, pt.table);
            if (!rs.eof()) {
                now = Row_ValuesIn(rs, columns);
                for (auto& [column, value] : *now)
                    value = cellValue(value);
            }
        }
        if (now && loaded && changed.isEmpty())
            continue; // nothing changed here: what is stored stays
        if (now && loaded && !Row_Changed(Row_Only(base, changed), Row_Only(*now, changed)).isEmpty())
            throw ChangedElsewhere{cells[row][0].toString().trimmed()};
        if (now) {
            Row_UpdateColumns(db, pt.table, loaded ? Row_Only(mine, changed) : mine, partRow,
                              {d.partCodes[i]});
            continue;
        }
        // A part the table lacks: its row is added whole, keyed by its code, which the read above found free.
        Row_InsertColumns(db, pt.table, RowValues{{QStringLiteral("部品コード"), d.partCodes[i]}} + mine);
    }
}

void reportDao(const dao::DaoError& e, const QString& table)
{
    if (e.isLockError())
        Err_Raise(DbLocked, QStringLiteral("****"), table);
    else
        Err_Raise(DbTableError, QStringLiteral("ｻｸﾚﾑ(M)"), table);
    DbError_Report(kDbTitle);
}

} // namespace

int32_t Mst2_LabourRate()
{
    return Skr_LabourRateRead();
}

Mst2LoadFinish Mst2_Load(Mst2Data& d)
{
    ServiceMasters m;
    ServiceMasterFailure f;
    const DbResult r = ServiceMasters_Load(m, f);
    if (r == DbNotOpened || (r != DbOk && f.table.isEmpty())) {
        Err_Raise(DbNotOpened, QStringLiteral("ｻｸﾚﾑ(M)"), QString());
        DbError_Report(kDbTitle);
        return {ScreenOutcome<>::close()};
    }
    if (r != DbOk) {
        Err_Raise(r == DbLocked ? DbLocked : DbTableError,
                  r == DbLocked ? QStringLiteral("****") : QStringLiteral("ｻｸﾚﾑ(M)"), f.table);
        DbError_Report(kDbTitle);
        return {ScreenOutcome<>::closeWhen(r != DbLocked)};
    }
    d = Mst2Data{};
    const QVector<ServiceNameRow>* names[3] = {&m.conditions, &m.classes, &m.difficulties};
    const QString tables[3] = {QStringLiteral("N運転条件"), QStringLiteral("N車格"),
                               QStringLiteral("N難易度")};
    for (int t = 0; t < 3; ++t)
        for (const ServiceNameRow& n : *names[t]) {
            if (n.code < 1 || n.code > 10) {
                Err_Raise(DbTableError, QStringLiteral("ｻｸﾚﾑ(M)"), tables[t]);
                DbError_Report(kDbTitle);
                return {ScreenOutcome<>::close()};
            }
            d.panels[size_t(10 * t + n.code - 1)] = u' ' + n.name;
        }
    if (m.parts.isEmpty()) {
        Msg_Critical(QStringLiteral("部品名が登録されていないため処理を中断します。") + kCrLf +
                         QStringLiteral("部品名登録後、再度実行してください。"),
                     kPartInfoTitle);
        return {ScreenOutcome<>::close()};
    }
    const int n = int(m.parts.size());
    d.partCount = n;
    d.interval = QVector<MstCells>(2 * n);
    d.price = QVector<MstCells>(n);
    d.workTime = QVector<MstCells>(n);
    for (const ServicePart& p : m.parts) {
        if (p.name.isEmpty())
            continue;
        const int i = int(d.partCodes.size());
        d.partCodes << p.code;
        d.interval[2 * i][0] = p.name;
        d.interval[2 * i + 1][0] = QString();
        d.interval[2 * i][1] = QStringLiteral("期間");
        d.interval[2 * i + 1][1] = QStringLiteral("距離");
        d.price[i][0] = p.name;
        d.workTime[i][0] = p.name;
    }
    for (const ServiceInterval& iv : m.intervals)
        if (const int i = int(d.partCodes.indexOf(iv.partCode)); i >= 0)
            for (int k = 0; k < 10; ++k) {
                d.interval[2 * i][size_t(k + 2)] = iv.months[size_t(k)];
                d.interval[2 * i + 1][size_t(k + 2)] = iv.km[size_t(k)];
            }
    for (const ServicePartValues& v : m.prices)
        if (const int i = int(d.partCodes.indexOf(v.partCode)); i >= 0)
            for (int k = 0; k < 10; ++k)
                d.price[i][size_t(k + 2)] = v.v[size_t(k)];
    for (const ServicePartValues& v : m.workTimes)
        if (const int i = int(d.partCodes.indexOf(v.partCode)); i >= 0)
            for (int k = 0; k < 10; ++k)
                d.workTime[i][size_t(k + 2)] = v.v[size_t(k)];
    d.thicknessShown =
        ini::Baseline(sysinitPath(), thicknessKeys({Thickness::Tyre, Thickness::Pad, Thickness::Lining}));
    d.labourRate = Mst2_LabourRate();
    d.labourShown = ini::Baseline(sysinitPath(), {labourKey(d.labourRate)});
    d.loaded = std::array<QVector<MstCells>, 3>{d.interval, d.price, d.workTime};
    return {ScreenOutcome<>::stay(), true};
}

Mst2Inputs Mst2_RowInputs(const Mst2Data& d, int tab, int row)
{
    Mst2Inputs in;
    const QVector<MstCells>& rows = d.rows(tab);
    if (row < 0 || row >= rows.size())
        return in;
    const int m = tab == 0 ? row - row % 2 : row;
    in.part = u' ' + rows[m][0].toString();
    for (int k = 1; k <= 10; ++k) {
        if (tab == 0) {
            in.values[size_t(2 * (k - 1))] = cellValue(rows[m][size_t(k + 1)]);
            in.values[size_t(2 * (k - 1) + 1)] = cellValue(rows[m + 1][size_t(k + 1)]);
        } else {
            in.values[size_t(k - 1)] = cellValue(rows[m][size_t(k + 1)]);
        }
    }
    return in;
}

Thickness Mst2_Thickness(const QString& caption)
{
    if (caption.contains(QStringLiteral("タイヤ")))
        return Thickness::Tyre;
    if (caption.contains(QStringLiteral("パッド")))
        return Thickness::Pad;
    if (caption.contains(QStringLiteral("ライニング")))
        return Thickness::Lining;
    return Thickness::None;
}

std::array<float, 2> Mst2_ThicknessValues(Thickness t)
{
    if (t == Thickness::None)
        return {0, 0};
    const auto& r = settings::sysIni().key.R;
    return {float(r[keyIndex(t, 0)]), float(r[keyIndex(t, 1)])};
}

void Mst2_SetThickness(Thickness t, int which, float value)
{
    if (t != Thickness::None)
        settings::sysIni().key.R[keyIndex(t, which)] = value;
}

std::optional<std::array<float, 2>> Mst2_ThicknessShown(const QString& caption)
{
    const Thickness t = Mst2_Thickness(caption);
    if (t == Thickness::None)
        return std::nullopt;
    return Mst2_ThicknessValues(t);
}

void Mst2_ThicknessTyped(const QString& caption, int which, const QVariant& value)
{
    if (!value.isNull())
        Mst2_SetThickness(Mst2_Thickness(caption), which, float(value.toDouble()));
}

namespace
{

// The six thicknesses as held, with `pair` taken from its boxes.
std::array<QVariant, 6> heldThicknesses(Thickness pair, const std::array<QVariant, 2>& boxes)
{
    std::array<QVariant, 6> values;
    for (const Thickness t : {Thickness::Tyre, Thickness::Pad, Thickness::Lining})
        for (int which = 0; which < 2; ++which) {
            const int k = keyIndex(t, which);
            values[size_t(k - settings::sysinit::kTyreNew)] =
                t == pair ? boxes[size_t(which)] : QVariant(settings::sysIni().key.R[k]);
        }
    return values;
}

} // namespace

std::optional<settings::WearRefusal> Mst2_ThicknessCheck(Thickness t, const std::array<QVariant, 2>& boxes)
{
    if (t == Thickness::None)
        return std::nullopt;
    const std::optional<settings::WearRefusal> r = settings::WearLimits_Check(heldThicknesses(t, boxes));
    // Only a fault of this pair refuses its 変更: the other pairs are checked when they are stored.
    return r && r->field / 2 == (keyIndex(t, 0) - settings::sysinit::kTyreNew) / 2 ? r : std::nullopt;
}

std::optional<ScreenOutcome<Mst2Control>> Mst2Flow_Change(Mst2Data& d, int tab, int row,
                                                          const QString& partCaption,
                                                          const std::array<QVariant, 2>& thicknessBoxes,
                                                          std::array<double, 20>& inputs)
{
    const Thickness t = tab == 0 ? Mst2_Thickness(partCaption) : Thickness::None;
    if (const auto refused = Mst2_ThicknessCheck(t, thicknessBoxes)) {
        Msg_Exclamation(refused->message, QStringLiteral("交換時期変更"));
        ScreenOutcome<Mst2Control> stay;
        stay.request.focus = Control<Mst2Control>{Mst2Control::ImNumber3, refused->field % 2};
        return stay;
    }
    Mst2_Change(d, tab, row, partCaption, inputs);
    return std::nullopt;
}

bool Mst2_Change(Mst2Data& d, int tab, int row, const QString& partCaption, std::array<double, 20>& inputs)
{
    const QString titles[3] = {QStringLiteral("交換時期変更"), QStringLiteral("部品代金登録"),
                               QStringLiteral("作業時間変更")};
    const QString kinds[3] = {QStringLiteral("運転条件"), QStringLiteral("車格"), QStringLiteral("難易度")};
    QVector<MstCells>& rows = tab == 0 ? d.interval : tab == 1 ? d.price : d.workTime;
    if (partCaption.trimmed().isEmpty() || row < 0 || row >= rows.size()) {
        Msg_Exclamation(QStringLiteral("正しい部品を選択してください。"), titles[tab]);
        inputs.fill(0);
        return false;
    }
    if (tab == 0)
        if (const Thickness t = Mst2_Thickness(partCaption); t != Thickness::None)
            writeKeys(thicknessKeys({t}), d.thicknessShown);
    const int m = tab == 0 ? row - row % 2 : row;
    for (int k = 1; k <= 10; ++k) {
        const QString& panel = d.panels[size_t(10 * tab + k - 1)];
        const bool set = tab == 1 ? !panel.trimmed().isEmpty() : !panel.isEmpty();
        const int a = tab == 0 ? 2 * (k - 1) : k - 1;
        const int b = tab == 0 ? a + 1 : a;
        if (set) {
            rows[m][size_t(k + 1)] = qint64(inputs[size_t(a)]);
            if (tab == 0)
                rows[m + 1][size_t(k + 1)] = qint64(inputs[size_t(b)]);
            continue;
        }
        if (inputs[size_t(a)] != 0 || inputs[size_t(b)] != 0)
            Msg_Exclamation(QStringLiteral("No.") + QString::number(k) + QStringLiteral("は") + kinds[tab] +
                                QStringLiteral("がｾｯﾄされていないため") + kCrLf +
                                QStringLiteral("登録できません。"),
                            titles[tab]);
        inputs[size_t(a)] = inputs[size_t(b)] = 0;
        rows[m][size_t(k + 1)] = qint64(0);
        if (tab == 0)
            rows[m + 1][size_t(k + 1)] = qint64(0);
    }
    d.changed = true;
    return true;
}

ScreenOutcome<> Mst2_Register(Mst2Data& d, int32_t labourRate)
{
    if (Msg_Question(QStringLiteral("書き換えられた情報を全て登録します。") + kCrLf +
                         QStringLiteral("よろしいですか。"),
                     kPartInfoTitle) != 6)
        return ScreenOutcome<>::stay();
    if (const auto refused = settings::WearLimits_Check(heldThicknesses(Thickness::None, {}))) {
        Msg_Exclamation(refused->message, kPartInfoTitle);
        return ScreenOutcome<>::stay();
    }
    // Only the thickness keys changed on this screen are written: another screen's stored meanwhile stay.
    if (!writeKeys(thicknessKeys({Thickness::Tyre, Thickness::Pad, Thickness::Lining}), d.thicknessShown))
        return ScreenOutcome<>::stay();
    const QString path = cfgpath::join(storeState().DataBaseDir, QStringLiteral("サクレム(M).mdb"));
    if (Db_WaitUnlocked(path) == 0)
        return ScreenOutcome<>::stay();
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(path);
    } catch (const dao::DaoError&) {
        Err_Raise(DbNotOpened, QStringLiteral("ｻｸﾚﾑ(M)"), QString());
        DbError_Report(kDbTitle);
        return ScreenOutcome<>::close();
    }
    // The three tables change together or not at all.
    int t = 0;
    try {
        dao::Transaction tr = db->beginTrans();
        for (t = 0; t < 3; ++t)
            writeTable(*db, d, t);
        tr.commit();
    } catch (const dao::DaoError& e) {
        db.reset();
        reportDao(e, kTables[std::min(t, 2)].table);
        return ScreenOutcome<>::closeWhen(!e.isLockError());
    } catch (const ChangedElsewhere& c) {
        db->close();
        Msg_Exclamation(Row_RefusalText(RowGuard{RowGuard::Changed}, QStringLiteral("【") + c.part + u'】'),
                        kPartInfoTitle);
        return ScreenOutcome<>::stay();
    }
    db->close();
    // The rate only when the clerk changed it from the one shown: another workstation's rate stays.
    const ini::WriteReport r =
        ini::WriteFiles({ini::FileWrite{sysinitPath(), {labourKey(labourRate)}, &d.labourShown}});
    if (r.status == ini::WriteStatus::Failed) {
        Msg_Exclamation(QStringLiteral("工賃単価をSYSINIT.iniに書き込めませんでした｡"), kPartInfoTitle);
        return ScreenOutcome<>::stay();
    }
    if (!settings::Registration_Told(r, kPartInfoTitle, {&d.labourShown}))
        return ScreenOutcome<>::stay();
    d.labourShown.settle(r);
    return ScreenOutcome<>::close();
}

bool Mst2_Cancel(const Mst2Data& d)
{
    if (!d.changed)
        return true;
    int buttons = 256;
    return Msg_Question(
               QStringLiteral("ﾃﾞｰﾀの変更及び追加された場合、書き換えられた情報は全て無効になります。") +
                   kCrLf + QStringLiteral("よろしいですか。"),
               kPartInfoTitle, buttons) == 6;
}

} // namespace lm::service
