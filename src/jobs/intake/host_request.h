#pragma once
// The certificate screen's side of the outside links that is no widget: the order-number lookup among
// the jobs on the board, the help lines of the reader and request buttons, the reader's confirmation, and
// the question of the automatic-weight default.

#include "jobs/intake/doit_settings.h"
#include "links/qr_data.h"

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

// ---- the link commands as flows (their questions through the prompter) -------------------------------

// The reader button before a reader run: the confirmation (yes/no); true when the reader is to run.
bool ReaderFlow_Confirm(const DoitSettings& c);

// The QR file read and planned over the screen's plate (a supplement read after the host's data when
// `afterHost`); a plate of another vehicle is told (the mismatch message) and nothing is planned, as for a
// file cut short or holding a value the room of its field (`room`) cannot take, or one the reading failed on.
std::optional<links::QrPlan> QrFlow_Plan(const QString& path, bool afterHost, bool productMode,
                                         const links::QrPlate& plate,
                                         const std::function<links::QrRoom(links::QrField, int)>& room);

// The request button's order number (half-width): fewer than 5 characters are refused with the message;
// true when the request may go out.
bool OrderNoFlow_Check(const DoitSettings& c, const QString& orderNo);

// After the host's data came in, with a QR reader or web camera linked: whether the certificate's QR code
// is to be read for the rest (the question, yes/no).
bool QrAfterHostFlow_Ask(const DoitSettings& c);

// The automatic-weight default button for the box's state ("1" ticked): the question, then the default
// written to SYSINIT.ini and taken into the settings only once the file holds it (otherwise the clerk is
// told and nothing changes). True when the default changed (the button goes grey).
bool AutoWeightFlow_SetDefault(DoitSettings& c, const QString& ticked);

} // namespace lm::intake
