#pragma once
// Plate offices (支局名) and the prefecture each lies in, and the search address the postal-code lookup
// starts from when the address field is still empty.

#include <QString>
#include <QStringList>

namespace lm
{

// The 111 plate offices the prefecture table knows, in table order.
QStringList plateOfficeNames();

// Prefecture of a plate office ("品川" -> "東京都"); empty for a name the table lacks ("中古新規", "").
// The office name is trimmed and compared exactly. 富士山 lies in two prefectures: the shop's own
// address decides (山梨県 when its company lines name a Yamanashi place, else 静岡県).
QString GetAdministrativeDivisions(const QString& branchOffice, const QStringList& companyLines);

// The address the postal-code lookup searches: the typed address, or for an empty address field the
// prefecture and city of the plate office ("品川" -> "東京都品川区"; empty when the office is unknown).
QString MailNo_SearchAddress(const QString& officeText, const QString& addressText,
                             const QStringList& companyLines);

} // namespace lm
