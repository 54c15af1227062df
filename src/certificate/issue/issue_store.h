#pragma once
// Storing an issued conformity certificate: the screen's values into the job records (progress, customer,
// car model, vehicle, insurance and certificate rows), the issue register, the visit's inspection row and
// the weight-tax tally, in one workspace transaction on a copy of the screen's records; and, after the
// certificate was printed, the issued mark with the monthly issue count in a commit of their own.

#include "certificate/hoteki_snapshot.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace lm::certificate
{

// Stores what the screen shows for the pressed button (0 登録, 2 印字, 7 送信). True when committed; the
// screen's records then become the stored ones. A refused or failing write rolls everything back, leaves
// the screen's records as they were and answers false (the accessor has shown its message), so the save
// can simply be repeated. The register step (F台帳, F検査) runs for a new number printed (index 2) and
// notes the number for the monthly count, which the print adds with the issued mark.
// After the commit an electronic certificate whose issuer approved it gets its request file in the
// wait-upload folder (not for 送信); with 交付者別PC確認 1 `picture` then saves the certificate's picture
// under the given path beside it. A failing file is reported and the result stays true.
bool Hoteki_StoreIssued(HotekiSnapshot& screen, int index,
                        const std::function<bool(HotekiSnapshot&, const QString&)>& picture = {});

// The columns of each record the certificate prints from the screen's boxes and the store records, the
// vehicle's mileage of visit `slot`: a print refuses, before anything is stored or printed, one the clerk
// left as shown that another workstation changed since the screen opened.
struct CertificatePrinted {
    QStringList customer, carModel, vehicle, insurance;
};
CertificatePrinted Hoteki_PrintedColumns(int slot);

enum class MarkResult {
    Marked, // the issued bit (and the monthly count of a pending number) committed
    Failed, // nothing changed: the job is not marked and the month file is as it was
};

// After the certificate reached the printer or the PDF: sets 進捗状況1 0x1000000 (and for an electronic
// certificate 進捗状況2 0x8000000) on the job's row as stored now and adds a pending number to the monthly
// count, committed together. When the commit fails the count is taken back, so the month file and the row
// stay as they were.
MarkResult Hoteki_MarkIssued(HotekiSnapshot& screen);

} // namespace lm::certificate
