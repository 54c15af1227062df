#pragma once
// The certificate screen's side of the outside links that is no widget: the order-number lookup among
// the jobs on the board, the help lines of the reader and request buttons, the reader's confirmation, and
// the question of the automatic-weight default.

#include "jobs/intake/doit_settings.h"

#include <QString>
#include <optional>

namespace lm::intake
{

// The plate of the job whose stored order number ends with the typed one.
struct OrderNoJob {
    QString office, classNo, kana, serial;
};
// The first job of the board (in the table's order) whose 受注番号 ends with `orderNo` over its last
// digits - 3 characters; nothing when none does or after the message of a database failure.
std::optional<OrderNoJob> OrderNo_Find(const QString& orderNo, int digits);

// The confirmation before a reader run (empty texts without a reader link).
struct ReaderQuestion {
    QString title, text;
};
ReaderQuestion Reader_Question(const DoitSettings& c);

// The help lines of the command buttons when they take the focus (index 1 cancel, 2 reader, 3 print) and
// of the request button.
std::pair<QString, QString> CommandHelp(const DoitSettings& c, int index);
QString RequestHelp(const DoitSettings& c);

// The question of the automatic-weight default for the box's state ("1" ticked).
QString AutoWeight_Question(const QString& ticked, const DoitSettings& c);

} // namespace lm::intake
