#pragma once
// Declarations of the code database 各種コード.mdb, of the code masters of 各種マスター.mdb and of the
// table families of the work and parts masters. The masters list (schema_masters) takes its tables from
// here; the shipped-data loader asks for the family of a table that only the data names.

#include "store/schema.h"

namespace lm::schema
{

// 各種コード.mdb: one table per code-list kind (コード, 名称, 番号, 優先度) and the exhaust-regulation
// title tables エンジン and オパシメーター.
QVector<Table> codeTables();

// The code masters kept in 各種マスター.mdb: M支局名, M車名, M車体形状 and the shop's staff and shop
// lists.
QVector<Table> codeMasterTables();

// The fixed tables of the work master: request items (M作業１３), mark work tables and visual-item
// tables.
QVector<Table> workMasterTables();
// The fixed tables of the parts master: the record-book parts tables M部品９５ to M部品９９.
QVector<Table> partsMasterTables();

// The declaration of the table `name` of the work master (`parts` false) or of the parts master
// (`parts` true): a fixed table's own, else an ordinary work or parts table under that name (every
// table of those masters that is not a fixed one belongs to the ordinary family).
Table itemMasterTable(const QString& name, bool parts);

// The code-list kinds that 各種コード.mdb keeps as コード/名称/番号/優先度 tables, table name = kind.
const QStringList& codeKinds();

// The two-digit table number as full-width digits ("８６" for 86).
QString wideTableNumber(int number);

} // namespace lm::schema
