// Declarations of the master databases: columns in the order their records and readers use them.

#include "store/schema_masters.h"

#include "store/car_model_fields.h"
#include "store/estimate_tables.h"
#include "store/juryo_tally.h"
#include "store/schema_codes.h"
#include "store/service_masters.h"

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
    // One model per type-designation and classification number: the system codes that the intake takes
    // from the next free number rely on the index to stay distinct between workstations. A key not found
    // by its two numbers is looked for by its model code: that search has an index of its own.
    return Table{QStringLiteral("M車種"),
                 QStringLiteral("車種マスター"),
                 0,
                 CarModel_MasterColumns(),
                 {{QStringLiteral("型式指定"), QStringLiteral("類別区分")}},
                 {{QStringLiteral("車種コード")}}};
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

// The jurisdictions that the address master offers, one row each.
Table jurisdictionTable()
{
    return Table{QStringLiteral("M支局管轄"),
                 QStringLiteral("支局管轄"),
                 0,
                 {col("支局管轄")},
                 {{QStringLiteral("支局管轄")}}};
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

// A weight-tax rate table: yen per year (and per weight unit for the weighted classes) by vehicle class,
// for private and for business use.
Table weightTaxRateTable(const char* name, const char* description)
{
    return Table{QString::fromUtf8(name),
                 QString::fromUtf8(description),
                 0,
                 {col("車種"), col("自家用", T::Integer), col("営業用", T::Integer)},
                 {{QStringLiteral("車種")}}};
}

// A premium table of 保険料.mdb: a class name is unique within its island kind, and may stand once in
// each kind with premiums of its own.
Table premiumTable(const QString& name, const QString& description)
{
    Table t{name, description, 0, {}, {{QStringLiteral("車種"), QStringLiteral("離島識別")}}};
    t.columns << col("車種", T::Text, 50);
    for (const char* period : {"1ヶ月", "12ヶ月", "13ヶ月", "24ヶ月", "25ヶ月", "36ヶ月", "37ヶ月"})
        t.columns << col(period, T::Long);
    t.columns << col("車種コード", T::Text, 10) << col("優先度", T::Integer) << col("離島識別", T::Byte);
    return t;
}

QVector<Table> variousMasterTables()
{
    return {Table{QStringLiteral("Mディーラー"),
                  QStringLiteral("ディーラー"),
                  0,
                  {col("コード", T::Long), col("名称"), col("住所")},
                  {{QStringLiteral("コード")}}},
            // The agency codes and the formal name came after the other columns: readers name them.
            Table{QStringLiteral("M損保"),
                  QStringLiteral("損保会社"),
                  0,
                  {col("損保会社名"), col("優先度", T::Integer), col("損保会社コード", T::Text, 10),
                   col("代理店コード１", T::Text, 20), col("代理店コード２", T::Text, 20),
                   col("代理店コード３", T::Text, 20), col("代理店コード４", T::Text, 20),
                   col("正式社名", T::Text, 40)},
                  {}},
            weightTaxRateTable("M重量税本則税率", "重量税(エコカー)"),
            weightTaxRateTable("M重量税13年未満", "重量税(エコカー以外)"),
            weightTaxRateTable("M重量税13年経過", "重量税(13年経過車)"),
            weightTaxRateTable("M重量税18年経過", "重量税(18年経過車)"),
            // The rates the estimates count: yen a year (and a weight unit) by vehicle kind.
            Table{QStringLiteral("M重量税"),
                  QStringLiteral("重量税"),
                  0,
                  {col("車種"), col("自家用", T::Long), col("営業用", T::Long)},
                  {{QStringLiteral("車種")}}}};
}

// The e-JIBAI code tables: insurers, special uses, base locations and vehicle classes by name and code;
// a base location also carries its code of the JA mutual-aid form.
QVector<Table> eJibaiTables()
{
    QVector<Table> tables;
    for (const char* name : {"損保会社", "特種用途", "本拠地", "損保車種"})
        tables << Table{QString::fromUtf8(name),
                        QString::fromUtf8(name),
                        0,
                        {col("名称"), col("コード", T::Text, 10)},
                        {{QStringLiteral("名称")}}};
    tables[2].columns << col("JAコード", T::Text, 10);
    return tables;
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

QVector<Table> tallyTables()
{
    return {JuryoShukei_TableDecl(),
            Table{QStringLiteral("M登録印紙"), QStringLiteral("登録印紙"), 0, {col("額面", T::Long)}, {}}};
}

} // namespace

QVector<Table> premiumTables()
{
    return {premiumTable(QStringLiteral("M保険料"), QStringLiteral("自賠責保険料")),
            premiumTable(QStringLiteral("M保険料新"), QStringLiteral("自賠責保険料(改正後)"))};
}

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
        {QStringLiteral("住所/都道府県.mdb"), {prefectureTable(), jurisdictionTable()}},
        {QStringLiteral("住所/新都道府県.mdb"), {prefectureTable(), jurisdictionTable()}},
        // The empty templates that a new jurisdiction's database is copied from (2- and 3-digit city codes).
        {QStringLiteral("住所/新規.mdb"), addressTables()},
        {QStringLiteral("住所/新新規.mdb"), addressTables()},
        {QStringLiteral("セットマスター.mdb"), {setTable()}},
        // Step 2: M損保 gains 損保会社コード, the insurer code that the e-JIBAI return names. Step 3: M損保
        // gains the four agency codes and the formal name; the weight-tax rate tables join it. Step 4: the
        // estimates' weight-tax rates M重量税.
        {QStringLiteral("各種マスター.mdb"), variousMasterTables() + codeMasterTables(), 4},
        // Step 2: 本拠地 gains JAコード.
        {QStringLiteral("自賠責(eJIBAI).mdb"), eJibaiTables(), 2},
        // Step 2: the reservations' work kinds (予約検査) and arrival methods (入庫方法).
        {QStringLiteral("各種コード.mdb"), codeTables(), 2},
        {QStringLiteral("各種変換.mdb"), conversionTables()},
        // Step 2: the headers and lines gain every column, the unique estimate number and the searches by
        // vehicle and by number; the item masters and the persons in charge join them.
        {QStringLiteral("概算見積.mdb"), Estimate_TableDecls(), EstimateDbVersion},
        {QStringLiteral("重量税集計.mdb"), tallyTables()},
        {sagyoMstFile, workMasterTables()},
        {buhinMstFile, partsMasterTables()},
        // Step 2: N部品名 gains 単位, and the name and per-part tables of the service screens join it.
        {QStringLiteral("サクレム(M).mdb"), ServiceMaster_TableDecls(), 2},
    };
}

int Schema_CreateDatabase(const QString& path, const QVector<Table>& tables, int version)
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
    // One database in one transaction: a failure leaves it as it was.
    dao::Transaction t = db->beginTrans();
    created += Schema_CreateTables(*db, tables);
    if (db->schemaVersion() < version)
        db->setSchemaVersion(version);
    t.commit();
    db->close();
    return created;
}

int Schema_CreateMasters(const QString& folder, const QString& sagyoMstFile, const QString& buhinMstFile)
{
    int created = 0;
    for (const MasterDecl& decl : masterDatabases(sagyoMstFile, buhinMstFile))
        created += Schema_CreateDatabase(folder + u'/' + decl.file, decl.tables, decl.version);
    return created;
}

} // namespace lm::schema
