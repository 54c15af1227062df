#include "jobs/record_sheet/master_tables.h"

#include "base/config_paths.h"
#include "base/ini_access.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"

#include <limits>

namespace lm::seibi
{

namespace
{

QString entryOf(const QString& table, const QString& description)
{
    return table + u';' + description;
}

// Every table with its Description, in the database's order; tables without one are left out.
QVector<std::pair<QString, QString>> describedTables(dao::Database& db)
{
    QVector<std::pair<QString, QString>> out;
    for (const QString& table : db.tableNames()) {
        const QString d = db.tableDescription(table);
        if (!d.isEmpty())
            out.append({table, d});
    }
    return out;
}

QStringList workEntries(const SheetState& s, dao::Database& db)
{
    static const QStringList kNeverOffered = {
        QStringLiteral("M作業８６"), QStringLiteral("M作業８７"), QStringLiteral("M作業８８"),
        QStringLiteral("M作業８９"), QStringLiteral("M作業９０"), QStringLiteral("M作業９１"),
        QStringLiteral("M作業９２"), QStringLiteral("M作業９３"), QStringLiteral("M作業９５"),
        QStringLiteral("M作業９６"), QStringLiteral("M作業９７"), QStringLiteral("M作業９８"),
        QStringLiteral("M作業９９"), QStringLiteral("M目視８０"), QStringLiteral("M目視８１"),
        QStringLiteral("M目視８２")};
    const bool requestsOnly = s.inputMode == ModeIrai;
    const QString custom = QStringLiteral("カスタム");
    const auto tables = describedTables(db);
    QStringList out;
    for (const auto& [table, description] : tables) {
        if (table == QStringLiteral("M作業１３")) {
            if (s.inputMode == ModeSiji || requestsOnly)
                out << entryOf(table, description);
        } else if (!kNeverOffered.contains(table) && !description.contains(custom) && !requestsOnly) {
            out << entryOf(table, description);
        }
    }
    if (!requestsOnly)
        for (const auto& [table, description] : tables)
            if (description.contains(custom))
                out << entryOf(table, description);
    return out;
}

QStringList partsEntries(SheetState& s, dao::Database& db)
{
    const auto tables = describedTables(db);
    const QString word = PartLink_KindWord(s.kind());
    const QString linked = QStringLiteral("関連付け"), custom = QStringLiteral("カスタム");
    QStringList out;
    for (const auto& [table, description] : tables) {
        if (word.isEmpty() || !description.contains(word))
            continue;
        s.partLinks.clear();
        PartLinks_Read(s, cfgpath::join(s.set.DataDir, QStringLiteral("BUHIN.ini")),
                       PartLink_Section(s.kind()));
        if (!s.partLinks.isEmpty())
            out << entryOf(table, description);
        break;
    }
    for (const auto& [table, description] : tables)
        if (!description.contains(linked) && !description.contains(custom))
            out << entryOf(table, description);
    for (const auto& [table, description] : tables)
        if (description.contains(custom) && !description.contains(linked))
            out << entryOf(table, description);
    return out;
}

} // namespace

QString PartLink_Section(int kind)
{
    static const QString kSections[5] = {QStringLiteral("自家用乗用"), QStringLiteral("自家用貨物"),
                                         QStringLiteral("事業用"), QStringLiteral("二輪"),
                                         QStringLiteral("トレーラー")};
    return kind >= 0 && kind <= 4 ? kSections[kind] : QString();
}

QString PartLink_KindWord(int kind)
{
    static const QString kWords[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"),
                                      QStringLiteral("事業用"), QStringLiteral("オートバイ"),
                                      QStringLiteral("トレーラー")};
    return kind >= 0 && kind <= 4 ? kWords[kind] : QString();
}

void PartLinks_Read(SheetState& s, const QString& iniPath, const QString& section)
{
    static const QString kSymbols[3] = {QStringLiteral("_"), QStringLiteral("i"), QStringLiteral("L")};
    const QString source = QStringLiteral("BUHIN.ini");
    const QString countText =
        ini::GetPrivateProfileString(section, QStringLiteral("登録数"), QString(), iniPath);
    const int count = ini::GetPrivateProfileInt(section, QStringLiteral("登録数"), 0, iniPath);
    if (count > std::numeric_limits<int16_t>::max() || count < std::numeric_limits<int16_t>::min())
        throw DbError(6, source,
                      QStringLiteral("オーバーフローしました。(") + section + QStringLiteral(" 登録数=") +
                          countText + u')');
    s.partLinks.clear();
    for (int n = 1; n <= count; ++n) {
        const QString no = QString::number(n);
        PartLink link;
        link.code =
            IniStr_Get(section, QStringLiteral("部品コード") + no, QStringLiteral("NotFound"), iniPath);
        link.position = ini::GetPrivateProfileInt(section, QStringLiteral("目視番号") + no, 0, iniPath);
        const int symbol = ini::GetPrivateProfileInt(section, QStringLiteral("記号") + no, 0, iniPath);
        if (symbol < 0 || symbol > 2)
            throw DbError(9, source,
                          QStringLiteral("インデックスが有効範囲にありません。(") + section +
                              QStringLiteral(" 記号") + no + u'=' + QString::number(symbol) + u')');
        link.mark = kSymbols[symbol];
        link.name = IniStr_Get(section, QStringLiteral("部品名") + no, QStringLiteral("NotFound"), iniPath);
        s.partLinks.append(link);
    }
}

QStringList MasterTables_Load(SheetState& s, const QString& path, int list)
{
    auto db = dao::Database::open(path, true);
    QStringList entries;
    try {
        if (list == 0)
            entries = workEntries(s, *db);
        else if (list == 1)
            entries = partsEntries(s, *db);
    } catch (...) {
        db->close();
        throw;
    }
    db->close();
    return entries;
}

QString MasterEntry_Table(const QString& entry)
{
    return entry.section(u';', 0, 0);
}

} // namespace lm::seibi
