#pragma once
// The direct-mail result list on continuous paper: a heading that repeats the search in words, then one
// block per vehicle of the output list (registration, customer, address and contacts, car, and by kind
// the planned parts with their expected mileage or the due month), separated by dashed lines.

#include "mail/dm_gather.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace lm::mail
{

struct DmListInput {
    DmOutSource source;
    QVector<DmRow> rows;
    QVector<int> outRows;  // row numbers to print in order; -1 an empty position
    QVector<DmPart> parts; // the part list (names and selection) the schedules are filled into
    QDate startMonth, endMonth;
    QDate today; // the averages of vehicles measured from their first registration
    // A vehicle whose data could not be gathered, or a failure of the print: the screen's error message.
    std::function<void(const QString& description)> reportError;
};

struct DmListRun {
    int blocks = 0;       // vehicles printed
    bool stopped = false; // a record read failed: nothing was handed over and the screen is to close
    bool handedOver = false;
};

// Prints the list on the document the caller opened (Printer_Select) and ends the document.
DmListRun DmList_Print(const DmListInput& in);

} // namespace lm::mail
