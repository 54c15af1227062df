/*
 * Works out as plain values how the certificate screen starts; nothing here touches a widget.
 * Activation_Plan gathers the choices, and an empty car id in its input counts as a new job when
 * it calls OrderNo_Setup. First_Focus tests its conditions in order of precedence, and
 * FirstFocus_Outcome turns the pick into a focus request. Only Activation_ResetState writes to
 * anything passed in.
 */
#include "jobs/intake/activation_plan.h"

#include "jobs/intake/doit_screen.h"

namespace lm::intake
{

bool OutsideLink_Configured(const DoitSettings& c)
{
    return c.LinkCpuKind != 0 && c.LinkCpu != 36;
}

ActivationPlan Activation_Plan(const DoitSettings& c, const ActivationInput& in)
{
    ActivationPlan p;
    p.hidePrint = (c.HhcType == 5 || c.HhcType == 6) && in.printVisible;
    p.readerWatch = (c.QrLink == 1 || c.WebCamLink == 1) && in.readerToolFound;
    p.autoWeight = c.AutoWeightCalc == 1 ? QStringLiteral("1") : QStringLiteral("0");
    p.inspectionKindCode0 = in.formMode == 0;
    p.carId = in.openerCarId;
    p.linked = OutsideLink_Configured(c);
    // carId must be filled first, since its being empty is what makes the job a new one here.
    p.orderNo = OrderNo_Setup(c, p.carId.isEmpty());
    return p;
}

void Activation_ResetState(DoitState& s)
{
    s.LoadedCarId.clear();
    s.HostRequested = 0;
    s.ShashuSearching = 0;
    s.ModelRulePending = 0;
    s.ShapeKind = 0;
    s.DispUnitKw = 0;
    // ModelCode_EnterRule acts on a 9: it turns to the regulation chooser while the first engine
    // kind is 9, and may derive a fuel of 9 from the engine kind.
    s.FuelCode = QStringLiteral("00009");
    s.EngineKinds[0] = QStringLiteral("00009");
    s.EngineKindCount = 1;
    s.IntakeCheckPending = kTrue;
    s.AxleSumOver = 0;
    s.IntakeCancelled = 0;
    s.PrevMileage = 0;
}

OrderNoSetup OrderNo_Setup(const DoitSettings& c, bool newInput)
{
    OrderNoSetup o;
    o.title = c.OrderNoTitleLong;
    if (!OutsideLink_Configured(c)) {
        // Without a link the number is typed only for the weight-tax tally.
        const bool open = c.OrderNoWithoutLink == 1 && c.JuryoTallyOn;
        o.frameEnabled = o.fieldEnabled = open;
        o.colour = open ? FieldColour::Window : FieldColour::ButtonFace;
        return o;
    }
    o.frameEnabled = true;
    const auto covered = [&o] {
        o.fieldReadOnly = true;
        o.fieldEnabled = false;
        o.colour = FieldColour::ButtonFace;
        o.requestCovers = true;
    };
    if (!newInput) {
        // A loaded vehicle keeps the number it came with.
        o.fieldReadOnly = true;
        o.fieldEnabled = false;
        o.colour = FieldColour::ButtonFace;
        return o;
    }
    o.requestEnabled = true;
    // System 21 covers the field whatever the search key. System 33 does so only with a non-zero
    // key, so 33 with key 0 gets a field to type in.
    if (c.LinkCpu == 21) {
        covered();
    } else if (c.LinkCpu == 33 && c.LinkSearchKey != 0) {
        o.title = QStringLiteral(" ") + c.LinkSystemName;
        covered();
    } else {
        // The colour stays Keep on this path, so OrderNo_WindowColour returns none.
        o.fieldReadOnly = false;
        o.fieldEnabled = true;
    }
    return o;
}

ReaderOfferPlan Reader_Offer(const DoitSettings& c, bool newInput, bool readerButtonEnabled, int extExitCode,
                             bool scanSetUpAvailable)
{
    ReaderOfferPlan r;
    if (!newInput || !readerButtonEnabled)
        return r;
    const int kind = ReaderKind_For(c.QrLink, c.WebCamLink, c.ScannerLink);
    // Exit code 1 with kind 2 applies the scan at once; exit code 0, or no set-up to apply it,
    // leads to the question.
    if (extExitCode > 0 && kind == 2 && scanSetUpAvailable) {
        r.offer = ReaderOffer::ApplyScan;
        return r;
    }
    r.offer = ReaderOffer::Ask;
    r.question = kind == 1 ? QStringLiteral("車検証のQRコードを読み取りますか？")
                           : QStringLiteral("車検証をスキャナーで読み取りますか？");
    return r;
}

FirstFocus First_Focus(const DoitSettings& c, const FocusInput& in)
{
    if (!in.newInput)
        return c.LinkCpu == 37 && in.hostRequested ? FirstFocus::IssueDate : FirstFocus::Register;
    if (in.readerRequested)
        return in.officeBlank ? FirstFocus::Office : FirstFocus::IssueDate;
    if (in.certReaderUsed)
        return FirstFocus::IssueDate;
    // System 37 skips this test, so a new job that gets this far starts at the office even with
    // search key 0.
    if (OutsideLink_Configured(c) && c.LinkCpu != 37)
        return c.LinkSearchKey == 0 ? FirstFocus::OrderNo : FirstFocus::Office;
    return FirstFocus::Office;
}

ScreenOutcome<DoitControl> FirstFocus_Outcome(FirstFocus where)
{
    ScreenOutcome<DoitControl> first;
    switch (where) {
    case FirstFocus::Office:
        first.request.focus = DoitField{DoitControl::imText1, 0};
        break;
    case FirstFocus::IssueDate:
        first.request.focus = DoitField{DoitControl::imDate1, 0};
        break;
    case FirstFocus::OrderNo:
        first.request.focus = DoitField{DoitControl::imText2, 0};
        break;
    case FirstFocus::Register:
        first.request.focus = DoitField{DoitControl::SSCommand1, 0};
        break;
    }
    return first;
}

std::optional<bool> OrderNo_WindowColour(const OrderNoSetup& o)
{
    if (o.colour == FieldColour::Keep)
        return std::nullopt;
    return o.colour == FieldColour::Window;
}

} // namespace lm::intake
