#pragma once
// The database-maintenance object: mode 0 deletes the data of vehicles that have not come in for
// 識別年数 years (one transaction per vehicle; vehicles on the board stay), mode 1 checks each car-model
// database and records that the rebuild was done in F_SHASHU_MAKE.LOG of the program folder.

#include <QDate>
#include <QString>
#include <QStringList>

namespace lm
{

class DbMaintenance
{
public:
    int Width = 0, Height = 0; // owner window size in twips (for its progress window)
    int Mode = 0;
    // Runs the maintenance; returns when it has ended.
    void Run(int arg = 0);

    // What the last run did.
    int deleted = 0, inShop = 0, failed = 0;
    QStringList checked; // car-model databases checked (mode 1)
};

// The vehicles of F顧客 whose latest reception lies more than `years` years before `today` (vehicles
// without any reception date are not taken), in display form.
QStringList DbMaintenance_OldVehicles(int years, const QDate& today);

} // namespace lm
