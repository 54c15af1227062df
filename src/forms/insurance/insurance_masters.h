#pragma once
// What the compulsory-insurance application reads and reorders in the masters: the classes and premiums
// of a premium table for one island kind (table and period columns from fixed lists only), the class's
// e-JIBAI code, the move of a chosen class to the head of its island kind, the insurers with their agency
// codes, and the e-JIBAI code tables. A failure is thrown as DbError with the source and table the
// screen's message names.

#include "forms/insurance/insurance_rules.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace lm::forms
{

inline const QString kPremiumTable = QStringLiteral("M保険料");
inline const QString kRevisedPremiumTable = QStringLiteral("M保険料新");

// The table of a start date: M保険料新 from the revision date on (a revision date of 0 keeps M保険料).
QString PremiumTable_Wanted(const QDate& start, double revisionSerial);

// The one form of a premium class name, in which it is stored and looked up: without the half- or
// full-width blanks around it.
QString PremiumClass_Name(const QString& name);
// The classes of a table for an island kind, in 優先度 order. Source "保険料", the table.
QStringList PremiumClasses_Read(const QString& table, int islandKind);
// The premium of a class for a period (its column named by the period's text, "12ヶ月"); nothing when the
// table has no such class, 0 for an empty cell. Only the two tables and the seven period columns are
// read; any other name reads nothing.
std::optional<double> Premium_Read(const QString& table, int islandKind, const QString& className,
                                   const QString& periodText);
// The class's 車種コード (e-JIBAI); nothing when the class is missing. Source "保険料", the table.
std::optional<QString> PremiumClass_Code(const QString& table, int islandKind, const QString& className);
// Gives the class 優先度 1 within its island kind, the classes ahead of it one place down, after
// numbering the kind's rows 1 … n; the other island kinds stay. Waits for other computers first (false,
// nothing changed, when the user gives up). Source "保険料", the table.
bool PremiumClass_MoveToTop(const QString& table, int islandKind, const QString& className);

// The insurers of M損保 in 優先度 order (rows without a name left out). Source "各種マスター", "M損保".
QVector<InsurerRow> Insurers_Read();
// The agency codes of an insurer (four, blank when none); the row found by its exact name. Source
// "各種ﾏｽﾀｰ", "M損保".
QStringList Insurer_AgencyCodes(const QString& name);

// A table of 自賠責(eJIBAI).mdb as (名称, コード) in table order, rows without a name left out.
QVector<QPair<QString, QString>> EJibaiTable_Read(const QString& table);
// The コード of the row of that name; empty when none.
QString EJibaiCode_Of(const QString& table, const QString& name);
// The code of an office of M支局名 by its name; nothing when the office is missing.
std::optional<QString> OfficeCode_Of(const QString& name);

} // namespace lm::forms
