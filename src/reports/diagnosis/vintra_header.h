#pragma once
// The header of the older family's diagnosis and schedule sheets: reception date, requester, telephone,
// registration number, car name, model, first registration, distances and the company lines, each
// cut to its item's width and continued on the next numbered item where the layout has a chain. The
// older-family service screens start their job, load the sheet's layout and call one of the two
// headers before the body of the sheet; the first variant of the car diagnosis sheet's header reuses
// its requester block.

#include "store/car_model_master.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QString>
#include <QStringList>

namespace lm::reports
{

// The settings the header reads.
struct VintraHeaderSettings {
    bool chukoShinki = false; // the job has no plates yet (中古新規)
    int chukoShinkiPrint = 0; // [印字条件1] 中古新規印字: 1 prints the requester also then
    QStringList companies;    // [印字条件1] 記録簿会社名0-4
    int firmHeader = 0;       // [印字条件4] the firm's header switch (company lines of the DM settings)
    QStringList dmCompanies;  // [印字条件4] DM会社名0-3
    // From the settings in memory; `carIdDisp` tells a job without plates.
    static VintraHeaderSettings current(const QString& carIdDisp);
};

// What the header prints, besides the settings.
struct VintraHeaderInput {
    QString carIdDisp; // display form: office 1-4, class 6-8, kana 10, serial 12-15
    qint32 totalKm = 0;
    qint32 yearAvgKm = 0;
    KokyakuRec customer;
    SharyoRec vehicle;
    CarModelRec model;
};

// The registration number of a display-form ID as the sheets print it, in two parts and whole (single
// blanks between the parts); the class number goes before the office on old-style plates.
struct VintraRegNo {
    QString first, second, whole;
};
VintraRegNo VintraRegNo_Of(const QString& carIdDisp, bool oldPlate);

// The requester's name and address over their items ("依頼者氏名", "依頼者氏名1"-"3", "依頼者住所",
// "依頼者住所1"-"4"): a run of three blanks splits a text into a first line and the rest.
void Vintra_RequesterBlock(const QString& name, const QString& address);

// The header for the service-feature screens (company lines of the record books) and for the screens
// of all vehicles (the DM company lines, only with the firm's header switch).
void Print_Header1(const VintraHeaderInput& in, const VintraHeaderSettings& s);
void Print_Header2(const VintraHeaderInput& in, const VintraHeaderSettings& s);

} // namespace lm::reports
