#include "masters/name_conversion.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_error.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

#include <QFile>

namespace lm::masters
{

namespace
{

const QString kSection = QStringLiteral("車名変換");
const QString kMasters = QStringLiteral("各種マスター");
const QString kConv = QStringLiteral("各種変換");

// A failure of one step as the program's error: a held table or database as 9, any other as 2.
[[noreturn]] void raiseFrom(const dao::DaoError& e, const QString& source, const QString& table)
{
    throw DbError::fromResult(e.isLockError() ? DbLocked : DbTableError, source, table);
}

std::shared_ptr<dao::Database> openOrRaise(const QString& source, const QString& table, bool readOnly)
{
    try {
        return dao::Database::open(Master_FilePath(source + QStringLiteral(".mdb")), readOnly);
    } catch (const dao::DaoError&) {
        throw DbError::fromResult(DbNotOpened, source, table);
    }
}

// The names of a master of 各種マスター.mdb in 優先度 order.
QStringList masterNames(const QString& table)
{
    auto db = openOrRaise(kMasters, table, true);
    QStringList names;
    try {
        auto rs = db->openQuery(QStringLiteral("SELECT \"名称\" FROM ") + db->qualified(table) +
                                QStringLiteral(" ORDER BY \"優先度\""));
        for (; !rs.eof(); rs.moveNext())
            names << rs.value(0).toString();
    } catch (const dao::DaoError& e) {
        raiseFrom(e, kMasters, table);
    }
    db->close();
    return names;
}

bool keyIsSafe(const QString& key)
{
    return !key.trimmed().isEmpty() && !key.contains(u'=') && !key.contains(u'[') && !key.contains(u']') &&
           !key.startsWith(u';') && !key.contains(u'\r') && !key.contains(u'\n');
}

} // namespace

QString NameConv_Table(int kind)
{
    return kind == NcShape ? QStringLiteral("車体形状") : QStringLiteral("車名");
}

QString NameConv_IniPath()
{
    return settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini");
}

QString NameConv_Narrow(const QString& name)
{
    return vb::StrConv(name, vb::vbKatakana + vb::vbNarrow);
}

NcList NameConv_Load(int kind)
{
    NcList out;
    if (kind == NcEJibai) {
        const QString file = NameConv_IniPath();
        const bool there = QFile::exists(file);
        for (const QString& name : masterNames(QStringLiteral("M車名"))) {
            QString value =
                there ? ini::GetPrivateProfileString(kSection, name, QString(), file).trimmed() : QString();
            if (value.isEmpty())
                value = NameConv_Narrow(name);
            out.rows.push_back({name, value});
        }
        return out;
    }
    const QString table = NameConv_Table(kind);
    out.choices = masterNames(QStringLiteral("M") + table);
    auto db = openOrRaise(kConv, table, true);
    try {
        auto rs = db->openQuery(QStringLiteral("SELECT \"名称2\", \"名称1\" FROM ") + db->qualified(table) +
                                QStringLiteral(" ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext())
            out.rows.push_back({rs.value(0).toString(), rs.value(1).toString()});
    } catch (const dao::DaoError& e) {
        raiseFrom(e, kConv, table);
    }
    db->close();
    return out;
}

bool NameConv_Save(int kind, const QVector<NcRow>& rows)
{
    const QString path = Master_FilePath(kConv + QStringLiteral(".mdb"));
    if (Db_WaitUnlocked(path) == 0)
        return false;
    const QString table = NameConv_Table(kind);
    auto db = openOrRaise(kConv, table, false);
    try {
        dao::Transaction t = db->beginTrans();
        const QString q = db->qualified(table);
        // The source name matches as a value, whatever characters it holds; the first row of it only.
        const QString update = QStringLiteral("UPDATE ") + q +
                               QStringLiteral(" SET \"名称1\" = ? WHERE rowid = (SELECT rowid FROM ") + q +
                               QStringLiteral(" WHERE \"名称2\" = ? ORDER BY rowid LIMIT 1)");
        for (const NcRow& r : rows)
            db->execute(update, {r.converted, vb::Trim(r.source)});
        t.commit();
    } catch (const dao::DaoError& e) {
        db->close();
        raiseFrom(e, kConv, table);
    }
    db->close();
    return true;
}

QStringList NameConv_WriteIni(const QVector<NcRow>& rows, const QString& file, bool* ok,
                              ini::WriteReport* report)
{
    QList<ini::ProfileKey> keys;
    QStringList refused;
    for (const NcRow& r : rows) {
        if (!keyIsSafe(r.source) || r.converted.contains(u'\r') || r.converted.contains(u'\n'))
            refused << r.source;
        else
            keys.push_back({kSection, r.source, r.converted, QStringLiteral("車名 ") + r.source});
    }
    ini::WriteReport r;
    if (!keys.isEmpty())
        r = ini::WriteFiles({ini::FileWrite{file, keys}});
    if (ok)
        *ok = r.ok();
    if (report)
        *report = r;
    return refused;
}

} // namespace lm::masters
