/*
 * Loads and saves the lists that convert car and body-shape names, either from a database table
 * or, for the e-JIBAI kind, from an INI file. Both saves compare the edited rows with the list as
 * it was loaded, pairing them by index, so the two lists must keep the same order. What is stored
 * is read again at the time of writing, and a value changed by another workstation in the meantime
 * stops the whole save. Database failures leave as DbError, while the INI writer answers through
 * its out parameters.
 */
#include "masters/name_conversion.h"

#include "base/messages.h"
#include "store/row_edit.h"
#include "store/row_write.h"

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
// These are base names: openOrRaise adds ".mdb" for the path, and the bare name becomes the source
// of a DbError.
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
        return dao::Database::openKept(Master_FilePath(source + QStringLiteral(".mdb")), readOnly);
    } catch (const dao::DaoError&) {
        // Whatever the reason, a failed open is told as DbNotOpened. The split between locked and
        // other errors applies to later steps, through raiseFrom.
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
    // These characters would change how the INI line is read back: "=" ends the key, brackets mark
    // a section, a leading ";" makes a comment and a line break splits the entry. A ";" further
    // inside the name is accepted.
    return !key.trimmed().isEmpty() && !key.contains(u'=') && !key.contains(u'[') && !key.contains(u']') &&
           !key.startsWith(u';') && !key.contains(u'\r') && !key.contains(u'\n');
}

} // namespace

QString NameConv_Table(int kind)
{
    // Every kind other than NcShape gets the car-name table, so NcEJibai does too.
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
        // The rows come from the car master, not from the file, so keys in the file without a
        // master name are not listed. A missing file, a missing key and a blank value all fall
        // back to the narrow form, for example カローラ is offered as ｶﾛｰﾗ. The choices stay empty.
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
    // The master table carries the same name with an "M" in front, so 車体形状 takes its choices from
    // M車体形状.
    out.choices = masterNames(QStringLiteral("M") + table);
    auto db = openOrRaise(kConv, table, true);
    try {
        auto rs = db->openQuery(QStringLiteral("SELECT \"名称2\", \"名称1\" FROM ") + db->qualified(table) +
                                QStringLiteral(" ORDER BY rowid"));
        // The query selects 名称2 before 名称1, so column 0 is the source name and column 1 the
        // converted one.
        for (; !rs.eof(); rs.moveNext())
            out.rows.push_back({rs.value(0).toString(), rs.value(1).toString()});
    } catch (const dao::DaoError& e) {
        raiseFrom(e, kConv, table);
    }
    db->close();
    return out;
}

bool NameConv_Save(int kind, const QVector<NcRow>& loaded, const QVector<NcRow>& rows)
{
    const QString path = Master_FilePath(kConv + QStringLiteral(".mdb"));
    // The wait comes before the database is opened for writing. An answer of 0 ends the save with
    // nothing touched.
    if (Db_WaitUnlocked(path) == 0)
        return false;
    const QString table = NameConv_Table(kind);
    auto db = openOrRaise(kConv, table, false);
    const QString column = QStringLiteral("名称1");
    try {
        dao::Transaction t = db->beginTrans();
        const QString q = db->qualified(table);
        // The source name matches as a value, whatever characters it holds; the first row of it only.
        const QString first = QStringLiteral("(SELECT rowid FROM ") + q +
                              QStringLiteral(" WHERE \"名称2\" = ? ORDER BY rowid LIMIT 1)");
        // Rows without a partner in loaded are not saved, since there is no earlier value to
        // compare them with.
        for (int i = 0; i < rows.size() && i < loaded.size(); ++i) {
            const NcRow& r = rows[i];
            if (r.converted == loaded[i].converted)
                continue;
            const QString source = vb::Trim(r.source);
            // The guard gets the value the screen loaded, a read of the value stored now and the
            // update. Both statements pick the row through the same subselect, so the row that is
            // checked is also the one written, even when several rows share a source name.
            const RowGuard g = Row_SaveIfUnchanged(
                *db, RowValues{{column, loaded[i].converted}},
                [&]() -> std::optional<RowValues> {
                    auto rs = db->openQuery(QStringLiteral("SELECT \"名称1\" FROM ") + q +
                                                QStringLiteral(" WHERE rowid = ") + first,
                                            {source});
                    // Answering with the loaded value makes the missing row look unchanged, so it
                    // does not refuse the save. The update then matches nothing, because the
                    // subselect yields NULL.
                    if (rs.eof())
                        return RowValues{{column, loaded[i].converted}}; // no row of that name: skipped
                    return RowValues{{column, rs.value(0).toString()}};
                },
                [&] {
                    db->execute(QStringLiteral("UPDATE ") + q +
                                    QStringLiteral(" SET \"名称1\" = ? WHERE rowid = ") + first,
                                {r.converted, source});
                });
            Row_ThrowIfFailed(g);
            if (g.outcome != RowGuard::Saved) {
                // The rollback also undoes rows already updated in this loop: if rows 0 and 3 were
                // edited and row 3 is refused, row 0 keeps its old value too. The connection is
                // closed before the message, so the database is not held while the user reads it.
                t.rollback();
                db->close();
                Msg_Exclamation(
                    Row_RefusalText(g, QStringLiteral("【") + r.source + QStringLiteral("】の変換後の名称")),
                    QStringLiteral("自動変換ﾃﾞｰﾀﾍﾞｰｽ更新"));
                return false;
            }
        }
        t.commit();
    } catch (const dao::DaoError& e) {
        // The transaction object belongs to the try block, so it is already destroyed when the
        // connection is closed here.
        db->close();
        raiseFrom(e, kConv, table);
    }
    db->close();
    return true;
}

QStringList NameConv_WriteIni(const QVector<NcRow>& loaded, const QVector<NcRow>& rows, const QString& file,
                              bool* ok, QStringList* changedElsewhere, ini::WriteReport* report)
{
    QStringList refused, conflicts;
    // An empty list skips the writer altogether and is reported as success.
    bool written = true;
    if (!rows.isEmpty())
        written = ini::EditProfileKeys(
            file,
            [&](const ini::ProfileView& now) {
                // Both lists are rebuilt from nothing on each call, so running this function again
                // would not double their entries.
                refused.clear();
                conflicts.clear();
                QList<ini::ProfileKey> keys;
                for (int i = 0; i < rows.size(); ++i) {
                    const NcRow& r = rows[i];
                    if (!keyIsSafe(r.source) || r.converted.contains(u'\r') || r.converted.contains(u'\n')) {
                        refused << r.source;
                        continue;
                    }
                    const std::optional<QString> stored = now.value(kSection, r.source);
                    // A row beyond the loaded list counts as edited. An unedited row is still
                    // written when the file lacks its key, which is how a first save fills the
                    // file with the offered names.
                    const bool edited = i >= loaded.size() || r.converted != loaded[i].converted;
                    if (stored && !edited)
                        continue; // the file's value stays, whatever another workstation wrote
                    // The value the screen showed for a key the file holds: its own, or the offered one.
                    const QString shown = stored && !stored->trimmed().isEmpty() ? stored->trimmed()
                                                                                 : NameConv_Narrow(r.source);
                    // The stored value goes through the same trim and fallback as in
                    // NameConv_Load, so an untouched key compares equal. If the screen loaded ｶﾛｰﾗ
                    // and the file now holds ｶﾛｰﾗ2, the edited row is a conflict.
                    if (stored && i < loaded.size() && shown != loaded[i].converted)
                        conflicts << r.source;
                    keys.push_back({kSection, r.source, r.converted, QStringLiteral("車名 ") + r.source});
                }
                // One conflict empties the whole key list. The result in ok does not tell this, so
                // a caller has to look at changedElsewhere as well.
                return conflicts.isEmpty() ? keys : QList<ini::ProfileKey>();
            },
            report);
    if (ok)
        *ok = written;
    if (changedElsewhere)
        *changedElsewhere = conflicts;
    return refused;
}

} // namespace lm::masters
