#pragma once
// The rows of a work or parts master table as the master screens list them (the maintenance screen, the
// part-link screen's parts grid, the set patterns' master lists): read on a connection of their own,
// ordered by the families' own columns, optionally narrowed to the names that contain a typed text
// (matched literally). The table must be one of the file's own tables; every identifier is quoted.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::masters
{

struct TableInfo {
    QString name;
    QString description; // empty: the table is never offered
};
// The tables of a master file in its order with their Descriptions; throws dao::DaoError when the file
// cannot be read.
QVector<TableInfo> MasterTables_Read(const QString& path);

struct MasterRow {
    QString code; // null: the row has no code
    QString name;
    qint64 price = 0;
    std::array<int, 5> flags{}; // the visual items' flags, when the table has them
};
struct MasterRows {
    bool ok = false;
    bool inUse = false; // the table is held by another user (3008, 3027, 3262)
    QString error;      // otherwise, the failure's text
    QVector<MasterRow> rows;
    int count = 0; // all rows of the table, by the count query
};

struct RowQuery {
    QString path, table;
    QString nameColumn;   // 指示名 or 部品名
    QString priceColumn;  // 工賃, 単価 or empty
    QStringList order;    // of コード, 指示名, 部品名, 優先度 (others are ignored)
    QString nameContains; // empty: every row
};
MasterRows MasterRows_Load(const RowQuery& query);

} // namespace lm::masters
