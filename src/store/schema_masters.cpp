// Declarations of the master databases: columns in the order their records and readers use them.

#include "store/schema_masters.h"

#include "store/juryo_tally.h"
#include "store/schema_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::schema
{
namespace
{

using T = dao::ColumnType;

Column col(const char* name, T type = T::Text, int size = 0)
{
    return Column{QString::fromUtf8(name), type, size};
}

Table carModelTable()
{
    return Table{QStringLiteral("M車種"),
                 QStringLiteral("車種マスター"),
                 0,
                 {col("車種コード", T::Long),
                  col("車名コード", T::Integer),
                  col("型式"),
                  col("形状コード", T::Integer),
                  col("原動機型式"),
                  col("定員1", T::Integer),
                  col("定員2", T::Integer),
                  col("積載量1", T::Long),
                  col("積載量2", T::Long),
                  col("車両重量", T::Long),
                  col("総重量1", T::Long),
                  col("総重量2", T::Long),
                  col("長さ", T::Integer),
                  col("幅", T::Integer),
                  col("高さ", T::Integer),
                  col("排気量"),
                  col("前前軸重", T::Integer),
                  col("前後軸重", T::Integer),
                  col("後前軸重", T::Integer),
                  col("後後軸重", T::Integer),
                  col("右灯高さ", T::Single),
                  col("左灯高さ", T::Single),
                  col("・種別", T::Byte),
                  col("・前照灯数", T::Byte),
                  col("・速度検出", T::Byte),
                  col("・駐車位置", T::Byte),
                  col("・軸操舵", T::Byte),
                  col("・エンジン", T::Byte),
                  col("・燃料種類", T::Byte),
                  col("・分離", T::Byte),
                  col("装備2", T::Long),
                  col("通称名"),
                  col("定員文字"),
                  col("型式指定", T::Text, 5),
                  col("類別区分", T::Text, 4),
                  col("SST判定種別", T::Byte),
                  col("騒音規制年度"),
                  col("騒音判定基準", T::Byte),
                  col("軸重不明", T::Text, 4),
                  col("長さ2", T::Integer),
                  col("幅2", T::Integer),
                  col("高さ2", T::Integer),
                  col("オパシ車種", T::Byte),
                  col("SSTフラグ1_保安", T::Integer),
                  col("SST基準値1_保安", T::Single),
                  col("SSTフラグ2_保安", T::Integer),
                  col("SST基準値2_保安", T::Single),
                  col("SSTフラグ1_社内", T::Integer),
                  col("SST基準値1_社内", T::Single),
                  col("SSTフラグ2_社内", T::Integer),
                  col("SST基準値2_社内", T::Single),
                  col("定員3", T::Integer),
                  col("積載量3", T::Long),
                  col("車両重量2", T::Long),
                  col("総重量3", T::Long),
                  col("四輪操舵", T::Integer),
                  col("近接排気騒音基準値", T::Integer),
                  col("更新日", T::Date)},
                 {}};
}

Table wheelbaseTable()
{
    return Table{QStringLiteral("Mホイールベース"),
                 QStringLiteral("ホイールベース"),
                 0,
                 {col("型式"), col("車名"), col("ホイールベース", T::Integer), col("更新日", T::Date)},
                 {{QStringLiteral("型式"), QStringLiteral("車名")}}};
}

Table prefectureTable()
{
    return Table{QStringLiteral("Q都道府県"),
                 QStringLiteral("都道府県"),
                 0,
                 {col("都道府県コード", T::Text, 2), col("都道府県名"), col("管轄コード", T::Integer),
                  col("支局管轄")},
                 {{QStringLiteral("都道府県コード")}}};
}

Table setTable()
{
    // The item columns (positions 5 to 10) are read by position: work items of the two column groups,
    // then part codes and quantities of group 0, then of group 1.
    return Table{QStringLiteral("Mセット"),
                 QStringLiteral("セットマスター"),
                 0,
                 {col("テーブル名"), col("種別", T::Byte), col("受入目視記号", T::Memo),
                  col("シビア目視記号", T::Memo), col("完検目視記号", T::Memo), col("作業1", T::Memo),
                  col("作業2", T::Memo), col("部品1", T::Memo), col("数量1", T::Memo), col("部品2", T::Memo),
                  col("数量2", T::Memo), col("OBD診断目視記号", T::Memo)},
                 {{QStringLiteral("テーブル名")}}};
}

QVector<Table> variousMasterTables()
{
    return {Table{QStringLiteral("Mディーラー"),
                  QStringLiteral("ディーラー"),
                  0,
                  {col("コード", T::Long), col("名称"), col("住所")},
                  {{QStringLiteral("コード")}}},
            Table{QStringLiteral("M損保"),
                  QStringLiteral("損保会社"),
                  0,
                  {col("損保会社名"), col("優先度", T::Integer)},
                  {}}};
}

QVector<Table> conversionTables()
{
    QVector<Table> tables;
    for (const char* name : {"自事", "用途", "種別", "燃料種類"})
        tables << Table{QString::fromUtf8(name),
                        QString::fromUtf8(name),
                        0,
                        {col("コード1", T::Integer), col("コード2", T::Integer)},
                        {}};
    for (const char* name : {"車名", "車体形状"})
        tables << Table{
            QString::fromUtf8(name), QString::fromUtf8(name), 0, {col("名称1"), col("名称2")}, {}};
    return tables;
}

QVector<Table> estimateTables()
{
    QVector<Table> tables{
        Table{QStringLiteral("D概算見積"),
              QStringLiteral("概算見積"),
              0,
              {col("車両ID", T::Text, 12), col("見積No", T::Long), col("車両No", T::Text, 15)},
              {}}};
    for (const char* name : {"D基本料金", "D整備料金", "D諸費用", "D値引き", "Dその他"})
        tables << Table{QString::fromUtf8(name), QString::fromUtf8(name), 0, {col("見積No", T::Long)}, {}};
    return tables;
}

QVector<Table> tallyTables()
{
    return {JuryoShukei_TableDecl(),
            Table{QStringLiteral("M登録印紙"), QStringLiteral("登録印紙"), 0, {col("額面", T::Long)}, {}}};
}

QStringList columnsOf(dao::Database& db, const QString& table)
{
    QStringList names;
    auto rs = db.openQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (; !rs.eof(); rs.moveNext())
        names << rs.value(0).toString();
    return names;
}

int addMissingColumns(dao::Database& db, const Table& table)
{
    const QStringList present = columnsOf(db, table.name);
    int created = 0;
    for (const Column& c : table.columns) {
        if (present.contains(c.name))
            continue;
        db.execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
                       .arg(table.name, c.name, declaredType(c)));
        ++created;
    }
    return created;
}

} // namespace

QVector<Table> carModelTables()
{
    return {carModelTable()};
}

QVector<Table> addressTables()
{
    return {Table{QStringLiteral("M市区郡"),
                  QStringLiteral("市区郡"),
                  0,
                  {col("都道府県コード", T::Text, 2), col("市区郡コード", T::Text, 3), col("市区郡名")},
                  {{QStringLiteral("都道府県コード"), QStringLiteral("市区郡コード")}}},
            Table{QStringLiteral("M町村小字"),
                  QStringLiteral("町村小字"),
                  0,
                  {col("都道府県コード", T::Text, 2), col("市区郡コード", T::Text, 3),
                   col("町村小字コード", T::Text, 7), col("町村小字名")},
                  {{QStringLiteral("都道府県コード"), QStringLiteral("市区郡コード"),
                    QStringLiteral("町村小字コード")}}}};
}

QVector<MasterDecl> masterDatabases(const QString& sagyoMstFile, const QString& buhinMstFile)
{
    return {
        {QStringLiteral("車種/該当なし.mdb"), carModelTables()},
        {QStringLiteral("車種/ホイールベース.mdb"), {wheelbaseTable()}},
        {QStringLiteral("住所/都道府県.mdb"), {prefectureTable()}},
        {QStringLiteral("住所/新都道府県.mdb"), {prefectureTable()}},
        {QStringLiteral("セットマスター.mdb"), {setTable()}},
        {QStringLiteral("各種マスター.mdb"), variousMasterTables() + codeMasterTables()},
        {QStringLiteral("各種コード.mdb"), codeTables()},
        {QStringLiteral("各種変換.mdb"), conversionTables()},
        {QStringLiteral("概算見積.mdb"), estimateTables()},
        {QStringLiteral("重量税集計.mdb"), tallyTables()},
        {sagyoMstFile, workMasterTables()},
        {buhinMstFile, partsMasterTables()},
    };
}

int Schema_CreateDatabase(const QString& path, const QVector<Table>& tables)
{
    int created = 0;
    if (!QFileInfo::exists(path)) {
        // An empty file is an empty SQLite database; the layer opens only files that exist.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw dao::DaoError(dao::ErrPathNotFound, QStringLiteral("cannot create %1").arg(path));
        file.close();
        ++created;
    }
    auto db = dao::Database::open(path);
    for (const Table& table : tables) {
        if (db->hasTable(table.name)) {
            created += addMissingColumns(*db, table);
            continue;
        }
        db->execute(createTableSql(table));
        for (const QString& sql : createIndexSql(table))
            db->execute(sql);
        ++created;
    }
    db->close();
    return created;
}

int Schema_CreateMasters(const QString& folder, const QString& sagyoMstFile, const QString& buhinMstFile)
{
    int created = 0;
    for (const MasterDecl& decl : masterDatabases(sagyoMstFile, buhinMstFile))
        created += Schema_CreateDatabase(folder + u'/' + decl.file, decl.tables);
    return created;
}

} // namespace lm::schema
