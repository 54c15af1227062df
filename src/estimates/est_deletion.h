#pragma once
// The deletion of issued estimates: the conditions of the screen as one bound WHERE over D概算見積, the
// list they select in the chosen order, and the deletion of every listed estimate with its lines in one
// transaction.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::estimates
{

struct EstDelConditions {
    QString numberFrom, numberTo; // imText1(0), imText1(1)
    QDate dateFrom, dateTo;       // imDate1(0), imDate1(1): invalid when the box holds no date
    QString customer;             // imText1(2)
    std::array<QString, 4> plate; // imText1(3..6): office, class, kana, serial
    QString person;               // Combo1's text
    bool any = true;              // いずれかの条件 (OR), else 全ての条件 (AND)
};

struct EstWhere {
    QString sql; // empty: every estimate
    QVariantList params;
};
// The stored vehicle ID of the four plate boxes.
QString EstDel_PlateId(const std::array<QString, 4>& plate);
// The conditions in their order, joined by OR or AND, every value bound. `toNumberDate` is the issue date
// of the estimate numbered numberTo (none: no number condition when numberTo stands alone).
EstWhere Estimates_Where(const EstDelConditions& c, const std::optional<QDate>& toNumberDate);

// A row of the list.
struct EstDelRow {
    int32_t number = 0;
    QDate issued;
    QString plate;    // 車両No
    QString customer; // 顧客名
    QString person;   // 担当者
};
// The list columns (見積No, 発行年月日, 車両No, 顧客名, 担当者) by which a heading click sorts.
QString EstDel_SortColumn(int column);
// The estimates the conditions select, in the order of the sort column. Throws DbError (source 概算見積,
// table D概算見積).
QVector<EstDelRow> EstDel_Search(const EstDelConditions& c, int sortColumn);
// Deletes the estimates of the numbers with their lines in one transaction. True when done; false after
// the report under "発行済み見積書の削除", with nothing deleted.
bool EstDel_Delete(const QVector<int32_t>& numbers);

} // namespace lm::estimates
