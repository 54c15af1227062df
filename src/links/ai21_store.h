#pragma once
// Storing what the dealer host answered: the four vehicle blocks as a new visit of the job (index,
// customer and vehicle rows, the history shifted when a sixth visit comes), the work instructions into
// the visit's work lines and the replacement parts into its parts lines, each in one transaction.

#include "links/ai21_link.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace lm
{
struct IndexRec;
}

namespace lm::links
{

// The vehicle blocks as the job's records take them.
struct Ai21Vehicle {
    QString carId;        // display form
    QString serialText;   // the registration serial field, narrowed and trimmed
    bool serialOk = true; // the serial is a whole number of up to four digits (else nothing is stored)
    QString orderNo;
    QDate reception; // null when the answer has none (today then)
    QDate firstReg, expiry;
    QDateTime completion;      // zero date when none
    QString completionWarning; // the message for a time that cannot be used (00:00 is used)
    uint8_t kiroku = 9;
    std::optional<int32_t> mileage; // nothing when the field is no whole number of up to six digits
    QString mileageText;            // the trimmed field
    QString receptionist, shop;     // as received
    QString requester, postCode, requesterAddress, phone;
    QString user, userAddress;
    QString chassis, designation, category;
    int32_t carModelCode = 0;
    // What was cut of a name, an address or the chassis number to what its box takes, one line a field.
    QStringList cutWarnings;
};

// Reads the vehicle from the store's blocks 1 to 4.
Ai21Vehicle Ai21_VehicleOf(const Ai21Store& s);
// "1234567" -> "123-4567", padded with blanks to eight characters.
QString Ai21_PostCode(const QString& field);
// A date from its year, month and day texts; nothing for blanks, zeros or a day the calendar lacks.
QDate Ai21_Date(const QString& year, const QString& month, const QString& day);

// The storing steps; each shows its own messages and returns true when the data were stored, when there
// was nothing to store or when the user kept the existing data. `replace` is set when the user chose to
// replace lines the job already had (the record sheet then takes them). The lines go to the job `job`
// (its vehicle's visit).
bool Ai21_VehicleStore(const Ai21Store& s);
bool Ai21_InstrStore(const Ai21Store& s, const IndexRec& job, const QString& systemName, bool& replace);
bool Ai21_PartsStore(const Ai21Store& s, const IndexRec& job, const QString& systemName, bool& replace);

// The link's database error box (does not set WorkAbort).
void Ai21_DbErrorShow(int code, const QString& source, const QString& table, const QString& description,
                      const QString& title);

} // namespace lm::links
