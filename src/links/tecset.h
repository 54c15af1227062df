#pragma once
// The Toyota TECSET link: the request runs TECSET's batch program for a vehicle and waits (bounded) for
// it; its XML result is read and checked into the module's result, stored into the job's index, vehicle
// and inspection records in one transaction, and at the completion stage archived under Stock, where
// old day folders are purged.

#include "base/config_paths.h"

#include <QList>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace lm::links
{

// The vehicle key of the batch's command line and result file; "" when the display-form ID gives a key
// with other characters than kanji, kana, letters, digits, "_" and the full-width blank of an empty kana.
QString Tecset_VehicleKey(const QString& carIdDisp);

struct TecsetInspection {
    QString name;                   // the element's attribute 0 (the item name of an other item)
    QString inspector0, inspector1; // attribute 1: the acceptance mark's hexadecimal code
    QString engineer0, engineer1;   // attribute 1: the maintenance mark's code (may be empty)
    QString outputChar;
};

struct TecsetResult {
    std::array<QString, 4> registration; // branch office, two classifications, serial
    QString status;
    std::vector<TecsetInspection> inspections, others;
    std::array<std::pair<QString, QString>, 9> depth, brake; // wheel code and value by position 0 to 7
    QString mileage, acceptanceDate, upgradingDate;
    QString acceptMarks, maintMarks, otherAcceptMarks, otherMaintMarks;
};
TecsetResult& tecsetResult();
void Tecset_ClearResult();

// Reads and checks a result file into tecsetResult(); false after the one message of the first failed
// check ("注意ﾒｯｾｰｼﾞ").
bool Tecset_ReadXml(const QString& path);
// Stores the result into the job of the vehicle; false after its message.
bool Tecset_StoreResult(const QString& carIdDisp);

// The batch program and the work folder of its results, mapped to this system's folders.
struct TecsetPaths {
    QString program;
    QString workDir;
};
TecsetPaths Tecset_Paths(const QList<cfgpath::Mount>& mounts);
// The result file of a key in the work folder.
QString Tecset_ResultFile(const TecsetPaths& p, const QString& key);
// Moves the result file into the archive and purges the archive's day folders 31 to 36 days old.
void Tecset_ArchiveXml(const QString& resultFile);
void Tecset_PurgeStock();

// The whole request, its outcome told to the user. The batch may run for at most `limit` ms.
void Tecset_DataRequest(const QString& carIdDisp, const QList<cfgpath::Mount>& mounts);
void Tecset_DataRequest(const QString& carIdDisp);
void Tecset_SetWaitLimit(int ms);

} // namespace lm::links
