#pragma once
// What the older-family screens do with the record of their family: the engine's routines ending in 1
// over Service7y0Rec or those ending in 2 over AftMenteRec, the reads and the save, and the gathering of
// the sheets. The screen holds one of the two and stays free of the record type.

#include "service/older/vintra_data.h"
#include "service/older/vintra_print.h"

#include <memory>

namespace lm::service
{

class VintraOps
{
public:
    virtual ~VintraOps() = default;
    // The records every screen reads, whatever the family.
    virtual QString& carId() = 0;
    virtual IndexRec& index() = 0;
    virtual KokyakuRec& customer() = 0;
    virtual SharyoRec& vehicle() = 0;
    virtual CarModelRec& model() = 0;
    virtual KensaRec& kensa() = 0;
    virtual bool inShop() const = 0;
    virtual int visitSlot() const = 0;
    virtual uint8_t state(int row) const = 0;
    virtual uint8_t drivingStyle() const = 0;

    virtual bool scheduleRead() = 0;
    virtual bool followRead() = 0;
    virtual DbResult write(const VintraSave& save, const QString& title) = 0;

    // Row_Recalc and Meter_Set of the family.
    virtual void recalc(VintraGrid& g, int row, const VintraWear& w) = 0;
    virtual VintraEngine::ClickFocus click(VintraGrid& g, int row, int column, VintraPopup& p,
                                           const VintraWear& w, std::array<QString, 31>& label1,
                                           const VintraEngine::DataSet& dataSet) = 0;
    virtual void commit(VintraGrid& g, VintraPopup& p, int button, const VintraWear& w,
                        const VintraEngine::DataSet& dataSet) = 0;
    virtual VintraHeader header(bool inShop) = 0;
    virtual VintraJudges judges(bool scheduleScreen, int bodyShapeNo, int stage, VintraWear& w) = 0;
    virtual void brakeSetup(VintraGrid& g, VintraBrakeView& v) = 0;
    virtual void partLabels(VintraGrid& g, const QStringList& marks, std::array<QString, 31>& label0,
                            std::array<QString, 31>& label1) = 0;
    // The schedule sheet's parts from the grid and the record.
    virtual VintraSheetParts sheetParts(const VintraGrid& g, int lastIndex) const = 0;
    // A fresh record set for another vehicle.
    virtual void reset() = 0;
};

std::unique_ptr<VintraOps> VintraOps_Make(VintraEngine& engine);

} // namespace lm::service
