#pragma once
// The one form a date takes on the screens, by kind of field. Every date a screen shows is an era date
// (令和 …), as the inspection certificate, the record books and the certificates write it: a day
// "令和 08年12月29日", a month "令和 08年12月", a year "令和 08年". No screen shows the Western year; the
// documents keep the forms their sheets print.

#include <QString>

namespace lm
{

class ImDate;

enum class DateKind { Day, Month, Year };

// The display pattern of a kind ("ggg ee年mm月dd日", "ggg ee年mm月", "ggg ee年").
QString DateForm_Pattern(DateKind kind);
// Shows the field's date in the form of its kind.
void DateForm_Apply(ImDate* field, DateKind kind);

} // namespace lm
