/*
 * Maps the name of a code list to the database file, table and columns that hold its entries.
 * Three small builders each fix one column layout, declare() runs them over literal names, and
 * CodeTable_All keeps the result for CodeTable_Find to search. The list is built on the first call
 * and is const from then on, so a pointer returned by a search stays good for the run of the
 * program.
 */
#include "store/code_tables.h"

#include "platform/vb/vb.h"

namespace lm
{
namespace
{

// Kind and table name differ in this layout: 支局名 is read from M支局名. The empty sixth member says
// that these tables have no number column.
CodeTableDecl masterKind(const QString& kind, const QString& table)
{
    return {kind,
            QStringLiteral("各種マスター.mdb"),
            table,
            QStringLiteral("コード"),
            QStringLiteral("名称"),
            QString(),
            QStringLiteral("優先度")};
}

// The kind doubles as the table name, and this is the one layout that names a number column.
CodeTableDecl codeKind(const QString& kind)
{
    return {kind,
            QStringLiteral("各種コード.mdb"),
            kind,
            QStringLiteral("コード"),
            QStringLiteral("名称"),
            QStringLiteral("番号"),
            QStringLiteral("優先度")};
}

// Callers must ask for these by the table name itself, such as M目視８０. Neither a number nor a list
// position exists here, so both members stay empty.
CodeTableDecl visualItemKind(const QString& table)
{
    return {table,
            QStringLiteral("作業マスター.mdb"),
            table,
            QStringLiteral("コード"),
            QStringLiteral("指示名"),
            QString(),
            QString()};
}

QVector<CodeTableDecl> declare()
{
    QVector<CodeTableDecl> all;
    // Kinds kept in the shop's own masters.
    for (const auto& [kind, table] : {std::pair{QStringLiteral("支局名"), QStringLiteral("M支局名")},
                                      std::pair{QStringLiteral("車名"), QStringLiteral("M車名")},
                                      std::pair{QStringLiteral("車体形状"), QStringLiteral("M車体形状")},
                                      std::pair{QStringLiteral("受付店舗"), QStringLiteral("M受付店舗")},
                                      std::pair{QStringLiteral("受付者"), QStringLiteral("M受付者")},
                                      std::pair{QStringLiteral("検査員"), QStringLiteral("M検査員")},
                                      std::pair{QStringLiteral("整備主任者"), QStringLiteral("M整備主任者")}})
        all.append(masterKind(kind, table));
    // Fixed code tables, one table per kind.
    for (const QString& kind :
         {QStringLiteral("種別"), QStringLiteral("用途"), QStringLiteral("自事"), QStringLiteral("燃料種類"),
          QStringLiteral("検査"), QStringLiteral("記録簿"), QStringLiteral("記録簿2007"),
          QStringLiteral("記録簿2018"), QStringLiteral("記録簿2021"), QStringLiteral("前照灯数"),
          QStringLiteral("速度検出"), QStringLiteral("速度検出２"), QStringLiteral("駐車位置"),
          QStringLiteral("軸操舵"), QStringLiteral("分離")})
        all.append(codeKind(kind));
    // Visual-inspection item tables of the work master.
    for (const QString& table :
         {QStringLiteral("M目視８０"), QStringLiteral("M目視８１"), QStringLiteral("M目視８２")})
        all.append(visualItemKind(table));
    return all;
}

} // namespace

const QVector<CodeTableDecl>& CodeTable_All()
{
    static const QVector<CodeTableDecl> all = declare();
    return all;
}

const CodeTableDecl* CodeTable_Find(const QString& kind)
{
    // Both sides are narrowed, so a caller's 速度検出2 finds the kind declared as 速度検出２. Two kinds
    // that differed only in width would collide, and the one declared first would win.
    const QString wanted = vb::StrConv(kind, vb::vbNarrow);
    for (const CodeTableDecl& decl : CodeTable_All()) {
        if (vb::StrConv(decl.kind, vb::vbNarrow) == wanted)
            return &decl;
    }
    return nullptr;
}

} // namespace lm
