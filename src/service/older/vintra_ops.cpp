/*
 * Puts the two families' engine routines behind the single VintraOps interface. Two stateless
 * structs each name a record type and forward to the matching engine routines; the template OpsOf
 * takes one of them as F and owns the record set. A call enters through a virtual method, reaches
 * its family's routine through F, and has the engine and the records added on the way. One record
 * set serves the reads, the calculations and the write, so what one call changes in it the next
 * one sees.
 */
#include "service/older/vintra_ops.h"

namespace lm::service
{

namespace
{

// The engine's routines of each family, by the record they serve.
struct Feature {
    using Rec = Service7y0Rec;
    static int recalc(const VintraEngine& e, VintraGrid& g, int r, Rec& rec, const VintraWear& w)
    {
        return e.Row_Recalc1(g, r, rec, w);
    }
    static void meter(const VintraEngine& e, VintraGrid& g, int r, int m, const Rec& rec)
    {
        e.Meter_Set1(g, r, m, rec);
    }
    static void commit(const VintraEngine& e, VintraGrid& g, VintraPopup& p, int b, Rec& rec,
                       const VintraWear& w, const VintraEngine::DataSet& ds)
    {
        e.EditPrompt_Commit1(g, p, b, rec, w, ds);
    }
    // This family's click routine also needs the label rows and the state letters; they are
    // supplied here so that the signature OpsOf calls stays the same for both families.
    static VintraEngine::ClickFocus click(const VintraEngine& e, VintraGrid& g, int r, int c, Rec& rec,
                                          VintraPopup& p, const VintraWear& w,
                                          std::array<QString, 31>& label1, const VintraEngine::DataSet& ds)
    {
        return e.Grid_Click1(g, r, c, rec, p, w, VintraEngine::Vintra_LabelRows(),
                             VintraEngine::Vintra_StateLetters(), label1, ds);
    }
    static VintraHeader header(VintraEngine& e, VintraRecords<Rec>& x, bool inShop)
    {
        return e.Header_Set1(x.index, x.customer, x.vehicle, x.service, x.model, inShop);
    }
    static VintraJudges judges(const VintraEngine& e, VintraRecords<Rec>& x, bool s, int body, int stage,
                               VintraWear& w)
    {
        return e.Judge_Set1(s, x.model, x.kensa, x.service, body, stage, w);
    }
    static void brake(const VintraEngine& e, VintraGrid& g, int kind, VintraBrakeView& v)
    {
        e.BrakeEntry_Setup1(g, kind, v);
    }
    static bool scheduleRead(VintraRecords<Rec>& x) { return Vintra_ScheduleRead(x); }
    static bool followRead(VintraRecords<Rec>& x) { return Vintra_FollowRead(x); }
};

// Has to offer the same static names and parameter lists as Feature, because OpsOf calls either
// one through F.
struct AllVehicles {
    using Rec = AftMenteRec;
    static int recalc(const VintraEngine& e, VintraGrid& g, int r, Rec& rec, const VintraWear& w)
    {
        return e.Row_Recalc2(g, r, rec, w);
    }
    static void meter(const VintraEngine& e, VintraGrid& g, int r, int m, const Rec& rec)
    {
        e.Meter_Set2(g, r, m, rec);
    }
    static void commit(const VintraEngine& e, VintraGrid& g, VintraPopup& p, int b, Rec& rec,
                       const VintraWear& w, const VintraEngine::DataSet& ds)
    {
        e.EditPrompt_Commit2(g, p, b, rec, w, ds);
    }
    // label1 is left unnamed because Grid_Click2 does not take it; a click here leaves the
    // caller's array as it was.
    static VintraEngine::ClickFocus click(const VintraEngine& e, VintraGrid& g, int r, int c, Rec& rec,
                                          VintraPopup& p, const VintraWear& w, std::array<QString, 31>&,
                                          const VintraEngine::DataSet& ds)
    {
        return e.Grid_Click2(g, r, c, rec, p, w, ds);
    }
    static VintraHeader header(VintraEngine& e, VintraRecords<Rec>& x, bool inShop)
    {
        return e.Header_Set2(x.index, x.customer, x.vehicle, x.service, x.model, inShop);
    }
    static VintraJudges judges(const VintraEngine& e, VintraRecords<Rec>& x, bool s, int body, int stage,
                               VintraWear& w)
    {
        return e.Judge_Set2(s, x.model, x.kensa, x.service, body, stage, w);
    }
    static void brake(const VintraEngine& e, VintraGrid& g, int kind, VintraBrakeView& v)
    {
        e.BrakeEntry_Setup2(g, kind, v);
    }
    static bool scheduleRead(VintraRecords<Rec>& x) { return Vintra_ScheduleRead(x); }
    static bool followRead(VintraRecords<Rec>& x) { return Vintra_FollowRead(x); }
};

template <class F> class OpsOf final : public VintraOps
{
public:
    explicit OpsOf(VintraEngine& e) : e_(e) {}
    QString& carId() override { return x_.carId; }
    IndexRec& index() override { return x_.index; }
    KokyakuRec& customer() override { return x_.customer; }
    SharyoRec& vehicle() override { return x_.vehicle; }
    CarModelRec& model() override { return x_.model; }
    KensaRec& kensa() override { return x_.kensa; }
    bool inShop() const override { return x_.inShop; }
    int visitSlot() const override { return x_.visitSlot; }
    // A row outside the state array reads as 0, which callers cannot tell from a stored 0. The
    // sign is tested before the cast, which would turn -1 into a huge index.
    uint8_t state(int row) const override
    {
        return row >= 0 && size_t(row) < x_.service.交換状態.size() ? x_.service.交換状態[size_t(row)] : 0;
    }
    uint8_t drivingStyle() const override { return x_.service.使用条件; }
    bool scheduleRead() override { return F::scheduleRead(x_); }
    bool followRead() override { return F::followRead(x_); }
    DbResult write(const VintraSave& save, const QString& title) override
    {
        return Vintra_Write(x_, save, title);
    }
    void recalc(VintraGrid& g, int row, const VintraWear& w) override
    {
        // The recalculation runs first: its result feeds the meter routine, which also reads the
        // record as the recalculation left it.
        const int m = F::recalc(e_, g, row, x_.service, w);
        F::meter(e_, g, row, m, x_.service);
    }
    VintraEngine::ClickFocus click(VintraGrid& g, int row, int column, VintraPopup& p, const VintraWear& w,
                                   std::array<QString, 31>& label1, const VintraEngine::DataSet& ds) override
    {
        return F::click(e_, g, row, column, x_.service, p, w, label1, ds);
    }
    void commit(VintraGrid& g, VintraPopup& p, int button, const VintraWear& w,
                const VintraEngine::DataSet& ds) override
    {
        F::commit(e_, g, p, button, x_.service, w, ds);
    }
    VintraHeader header(bool inShop) override { return F::header(e_, x_, inShop); }
    VintraJudges judges(bool scheduleScreen, int bodyShapeNo, int stage, VintraWear& w) override
    {
        return F::judges(e_, x_, scheduleScreen, bodyShapeNo, stage, w);
    }
    // The kind comes from the model record, so that record has to be filled before this call.
    void brakeSetup(VintraGrid& g, VintraBrakeView& v) override { F::brake(e_, g, x_.model.・エンジン, v); }
    void partLabels(VintraGrid& g, const QStringList& marks, std::array<QString, 31>& label0,
                    std::array<QString, 31>& label1) override
    {
        // Decided at compile time: for AftMenteRec the call is dropped and both label arrays stay
        // untouched.
        if constexpr (std::is_same_v<typename F::Rec, Service7y0Rec>)
            e_.PartLabels_Set(g, marks, x_.service, label0, label1);
    }
    VintraSheetParts sheetParts(const VintraGrid& g, int lastIndex) const override
    {
        VintraSheetParts p;
        // lastIndex is inclusive, and the grid or the state array can end the run sooner: with
        // lastIndex 4 and at least five rows in both, rows 0 to 4 give five entries; with -1 the
        // lists stay empty.
        for (int r = 0; r <= lastIndex && r < g.data.size() && size_t(r) < x_.service.交換状態.size(); ++r) {
            // The four lists grow together, so entry r of each belongs to row r; a row not in use
            // is added as false, not skipped.
            p.inUse << (g.data[r][0].toInt() != 0);
            p.names << e_.PartNames[size_t(r)];
            p.states << x_.service.交換状態[size_t(r)];
            p.due << Vintra_Date(x_.service.交換予定日[size_t(r)]);
        }
        return p;
    }
    void reset() override
    {
        // The ID is copied out before the whole set is replaced, or it would be lost with the
        // rest.
        const QString id = x_.carId;
        x_ = VintraRecords<typename F::Rec>{};
        x_.carId = id;
    }

private:
    // Borrowed, not owned: the engine has to outlive this object.
    VintraEngine& e_;
    VintraRecords<typename F::Rec> x_;
};

} // namespace

// The family is read once, here; a family other than ServiceFeature gets the AftMenteRec routines.
std::unique_ptr<VintraOps> VintraOps_Make(VintraEngine& engine)
{
    if (engine.family() == VintraFamily::ServiceFeature)
        return std::make_unique<OpsOf<Feature>>(engine);
    return std::make_unique<OpsOf<AllVehicles>>(engine);
}

} // namespace lm::service
