// Declarations of the code tables and of the work and parts master families.

#include "store/schema_codes.h"

#include "platform/dao/dao.h"

namespace lm::schema
{
namespace
{

using T = dao::ColumnType;

Column codeTableColumn(const char* name, T type = T::Text, int size = 0)
{
    return Column{QString::fromUtf8(name), type, size};
}

QVector<QStringList> keyOn(const char* column)
{
    return {{QString::fromUtf8(column)}};
}

// A code-list table: the code, its display name, the number of its code text and the list position.
Table codeKindTable(const QString& kind)
{
    return Table{kind,
                 kind,
                 0,
                 {codeTableColumn("コード", T::Integer), codeTableColumn("名称"),
                  codeTableColumn("番号", T::Integer), codeTableColumn("優先度", T::Integer)},
                 keyOn("コード")};
}

// A title table of the measurement criteria: the row's code, its title and its identification.
Table titleTable(const char* name, const char* codeColumn)
{
    return Table{QString::fromUtf8(name),
                 QString::fromUtf8(name),
                 0,
                 {codeTableColumn(codeColumn, T::Integer), codeTableColumn("項目名"),
                  codeTableColumn("識別", T::Integer)},
                 keyOn(codeColumn)};
}

Table namedCodeMaster(const char* name, T codeType, int codeSize = 0)
{
    return Table{QString::fromUtf8(name),
                 QString(),
                 0,
                 {codeTableColumn("コード", codeType, codeSize), codeTableColumn("名称"),
                  codeTableColumn("優先度", T::Integer)},
                 keyOn("コード")};
}

Table workTable(const QString& name)
{
    return Table{name,
                 QString(),
                 0,
                 {codeTableColumn("コード"), codeTableColumn("指示名", T::Text, 50),
                  codeTableColumn("工賃", T::Long), codeTableColumn("優先度", T::Integer)},
                 keyOn("コード")};
}

Table markWorkTable(const QString& name)
{
    return Table{name,
                 QString(),
                 0,
                 {codeTableColumn("コード", T::Text, 3), codeTableColumn("指示名", T::Text, 50),
                  codeTableColumn("工賃", T::Long)},
                 keyOn("コード")};
}

Table visualItemTable(const QString& name, bool withFlags)
{
    Table t{name,
            QString(),
            0,
            {codeTableColumn("コード"), codeTableColumn("指示名", T::Text, 50)},
            keyOn("コード")};
    if (withFlags)
        for (const char* flag : {"記録簿印字", "自家用乗用", "自家用貨物", "事業用", "トレーラー"})
            t.columns << codeTableColumn(flag, T::Byte);
    return t;
}

Table partsTable(const QString& name)
{
    return Table{name,
                 QString(),
                 0,
                 {codeTableColumn("コード"), codeTableColumn("部品名", T::Text, 40),
                  codeTableColumn("単価", T::Long), codeTableColumn("優先度", T::Integer)},
                 keyOn("コード")};
}

const QVector<int>& markTableNumbers()
{
    static const QVector<int> numbers{86, 87, 88, 89, 90, 91, 92, 93, 95, 96, 97, 98, 99};
    return numbers;
}

} // namespace

QString wideTableNumber(int number)
{
    QString digits = QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + u'０');
    return digits;
}

const QStringList& codeKinds()
{
    static const QStringList kinds{
        QStringLiteral("種別"), QStringLiteral("用途"), QStringLiteral("自事"), QStringLiteral("燃料種類"),
        QStringLiteral("検査"), QStringLiteral("記録簿"), QStringLiteral("記録簿2007"),
        QStringLiteral("記録簿2018"), QStringLiteral("記録簿2021"), QStringLiteral("前照灯数"),
        QStringLiteral("速度検出"), QStringLiteral("速度検出２"), QStringLiteral("駐車位置"),
        QStringLiteral("軸操舵"), QStringLiteral("分離"),
        // The directions and signs that the result review screen offers for a corrected value.
        QStringLiteral("上下"), QStringLiteral("左右"), QStringLiteral("＋－"), QStringLiteral("ＩＮＯＵＴ"),
        // Where the conformity certificate's names and addresses are taken from (nine and six sources).
        QStringLiteral("保適氏名"), QStringLiteral("保適住所"),
        // Whose name and address the OCR sheets, the insurance application and the weight-tax slip take
        // (0 使用者, 1 依頼者, 2 クリア).
        QStringLiteral("氏名２"), QStringLiteral("住所２"),
        // The work a reservation books and how the vehicle comes in.
        QStringLiteral("予約検査"), QStringLiteral("入庫方法"),
        // Where the power of attorney's delegator is taken from (user, requester, examinee, clear).
        QStringLiteral("使用者の氏名"), QStringLiteral("使用者の住所")};
    return kinds;
}

QVector<Table> codeTables()
{
    QVector<Table> tables;
    for (const QString& kind : codeKinds())
        tables << codeKindTable(kind);
    tables << titleTable("エンジン", "エンジン") << titleTable("オパシメーター", "車種");
    return tables;
}

QVector<Table> codeMasterTables()
{
    QVector<Table> tables{namedCodeMaster("M支局名", T::Text, 4), namedCodeMaster("M車名", T::Integer),
                          namedCodeMaster("M車体形状", T::Integer)};
    // The number of a body shape's code text: 0 none, 1 trailer, 2 two-wheeler, 3 with a second row.
    tables[2].columns << codeTableColumn("種類", T::Byte);
    for (const char* name : {"M受付店舗", "M受付者", "M検査員", "M整備主任者"})
        tables << namedCodeMaster(name, T::Integer);
    return tables;
}

QVector<Table> workMasterTables()
{
    QVector<Table> tables{visualItemTable(QStringLiteral("M目視８０"), true),
                          visualItemTable(QStringLiteral("M目視８１"), true),
                          visualItemTable(QStringLiteral("M目視８２"), false),
                          workTable(QStringLiteral("M作業１３"))};
    for (int n : markTableNumbers())
        tables << markWorkTable(QStringLiteral("M作業") + wideTableNumber(n));
    return tables;
}

QVector<Table> partsMasterTables()
{
    QVector<Table> tables;
    for (int n = 95; n <= 99; ++n)
        tables << partsTable(QStringLiteral("M部品") + wideTableNumber(n));
    return tables;
}

Table itemMasterTable(const QString& name, bool parts)
{
    const QString wanted = dao::normalizedName(name);
    for (const Table& t : parts ? partsMasterTables() : workMasterTables())
        if (dao::normalizedName(t.name) == wanted) {
            Table found = t;
            found.name = name;
            return found;
        }
    return parts ? partsTable(name) : workTable(name);
}

} // namespace lm::schema
