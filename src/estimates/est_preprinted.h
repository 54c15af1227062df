#pragma once
// The shop's own pre-printed estimate sheet: the header values at the named items of the layout 見積書
// (customer, estimate date, delivery date and hour, registration or chassis number, car name, model,
// first registration, type designation, mileage, company lines, person in charge). An item the layout
// lacks prints nothing.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace lm::estimates
{

struct EstPreprintData {
    QString customer, address, phone; // 依頼者, 依頼者住所, 依頼者電話
    QString issueDate;                // the issue-date panel (an era date text)
    bool hasJob = false;              // the vehicle is on the board
    QDateTime delivery;               // 完成予定 of the job (invalid or the zero date: none)
    QString office;                   // imText1(0)
    QString regNo;                    // EstRegNoDisp
    QString chassis;                  // 車台番号
    QString carName, model, firstRegistration, typeDesignation; // SSPanel1(11), (10), (12), (15)
    int vehicleKind = 0;                                        // ・種別 (2 light vehicle)
    int32_t mileage = 0;
    QStringList company; // KirokuboCompany 0 to 4
    QString person;      // Combo1(1)
};

// One value of the sheet: its item, its text, and whether it ends at the item's X.
struct EstPreprintItem {
    QString item;
    QString value;
    bool right = false;
};

// The values in the order the sheet is filled.
QVector<EstPreprintItem> EstPreprint_Items(const EstPreprintData& d);
// Prints them on the current target (layout 見積書 loaded) and ends the document.
void EstPrint_Preprinted(const EstPreprintData& d);

} // namespace lm::estimates
