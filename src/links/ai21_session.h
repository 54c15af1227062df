#pragma once
// The one entry point of the dealer-host link: runs the exchanges of a mode over the BSC line or TCP,
// offers a retry after a failure, and after a successful exchange stores the answer into the job.

#include <QString>

namespace lm::links
{

enum Ai21Mode : int {
    Ai21ModeVehicle = 1,      // vehicle and customer data of an order number (the certificate screen)
    Ai21ModeInstructions = 8, // work instructions of the job (the record sheet)
    Ai21ModeParts = 16,       // replacement parts of the job (the record sheet)
};

struct Ai21SessionResult {
    int result = 0;       // -1 stored, 0 otherwise (failed, declined, interrupted)
    bool replace = false; // the user chose to replace the job's existing lines
    QString carId;        // mode 1 stored: the vehicle it stored (display form)
};

// Mode 1 keys the request by the first five characters of the typed order number; modes 8 and 16 by
// the stored order number of the job of `carId` (display form). The link's own messages are shown;
// nothing is raised.
Ai21SessionResult Ai21_Session(int mode, const QString& linkOrderNo = QString(),
                               const QString& carId = QString());
// The interrupt of a running line exchange (the screens' cancel buttons).
void Ai21_Interrupt();

} // namespace lm::links
