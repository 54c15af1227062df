#pragma once
// The maintenance-fee group from the job's service data: the service parts with their work times and
// prices from サクレム(M).mdb, the job's diagnosis (Fサービス) and service estimate (F見積), the
// maintenance-fee window's parts list with its marks, the technical fee of a part at a difficulty and its
// price at a vehicle class, the registration of the marked parts as the group's lines, and the buttons
// 今回整備 and 後日整備.

#include "estimates/est_lines.h"
#include "store/service_masters.h"
#include "store/service_table.h"

#include <QStringList>

namespace lm::estimates
{

// An entry of the difficulty or vehicle-class list and the column (0 to 9) of its values.
struct EstSvcEntry {
    QString name;
    int column = 0;
};

struct EstService {
    int partCount = 0;                                // SvcPartCount
    QVector<int16_t> partCode;                        // SvcPartCode
    QVector<std::array<int32_t, 10>> workTime, price; // EstSvcWorkTime, EstSvcPrice
    QVector<EstRow> parts;                            // EstSvcParts: state, name, fee, quantity, price, -
    QVector<EstRow> lines;                            // EstSvcLines: the list as last registered
    QVector<EstSvcEntry> difficulties, classes;       // CSComboBox7(0), CSComboBox7(1)
    std::array<int, 2> pick{-1, -1};                  // EstSvcPick
    int32_t laborRate = 0;                            // SvcLaborRate, yen per hour
    int lastCol = -1, lastRow = -1;                   // the list's remembered cell (-1 none)
};

// The service parts (at most 24, in the masters' order), the two lists (entries in table order whose
// コード is 1 to 10; others are not offered), the work times and prices by part code (rows of unknown parts
// skipped), and the job's diagnosis and service estimate carried over.
EstService EstService_Load(const ServiceMasters& masters, const ServiceRec& diagnosis,
                           const ServiceEstRec& estimate, int32_t laborRate);
QStringList EstService_Names(const QVector<EstSvcEntry>& entries);

// The technical fee: the labour rate times the work time (minutes) ÷ 60, up to the next multiple of 100
// (a whole hundred stays).
int32_t EstSvc_Fee(int32_t laborRate, int32_t minutes);
// The fee of part r at the difficulty entry d; the parts price text of a quantity and a price.
int32_t EstSvc_PartFee(const EstService& s, int r, int d);
QString EstSvc_PartsPriceText(double quantity, int32_t price);

// Shows the window: the list becomes a copy of the last registered list; no cell is remembered.
void EstSvcWindow_Open(EstModel& m, EstService& s);
// The list's current cell changed to (col, row) with the lists at d and k (-1 none): a first click on the
// mark column toggles the part. Returns the current column the list takes, or -1 to leave it.
int EstSvcWindow_CellChanged(EstModel& m, EstService& s, int col, int row, int d, int k);
// A list's choice changed (which 0 difficulty, 1 vehicle class; -1 changes nothing).
void EstSvcWindow_ListChanged(EstModel& m, EstService& s, int which, int index);
// Whether a double-click on (col, row) of the list opens the amount input.
bool EstSvcWindow_CanEdit(const EstModel& m, int col, int row);
// 登録: group 2 becomes the marked parts, in parts order; the list and the lists' choices are kept. False,
// changing nothing, when a total would pass the digits its printed box holds (the message says which).
bool EstSvcWindow_Register(EstModel& m, EstService& s, int d, int k);
// 今回整備 (later false: states 1 and 7) or 後日整備 (true: 2 and 8): group 2 from the diagnosis.
void EstSvc_FromDiagnosis(EstModel& m, const EstService& s, bool later);
// The list back to no marks and no values (新規, a reload), the lists' choices to none.
void EstSvcList_Clear(EstService& s);

} // namespace lm::estimates
