#pragma once
// The certificate screen's command buttons (SSCommand1: 0 登録, 1 中断, 2 印字, 3 台帳印字, 4 preview,
// 5 テスト印字, 6 編集, 7 送信) as one flow over the screen's snapshot: the checks and questions, the store,
// the print job on the printer or the PDF writer, the issued mark with the monthly count, the sticker and
// the record book's certificate column. The screen forwards its click here and applies what the snapshot
// asks of it afterwards (close, focus, minimise for the register print). The 北海道 deferred print is a
// small state machine whose steps the screen calls from its window events and its timer.

#include "base/screen_outcome.h"
#include "certificate/electronic/approvals.h"
#include "certificate/hoteki_snapshot.h"
#include "certificate/print/ecopy_print.h"
#include "platform/env/prompter.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::certificate
{

// What the certificate's rules and flows reach of the program's dialogs and pictures: the ID/password
// dialog of the approvals and the writer of the electronic request's picture. The program hands its own
// (app::Certificate_Ports()) to the screen's registration; unset, nobody is approved and no picture is
// written.
struct CertificatePorts {
    ApprovalDialog approve;
    ECopyPictureWriter writePicture;
};

// The certificate's own checks and questions the flow runs: the entry side's checks (they pass when not
// filled in), the approvals still pending, the layout upgrade, the max-load question, the electronic
// request's checks and the edit mode. A test may stand one in.
struct IssueChecks {
    std::function<bool(HotekiSnapshot&, const QString& caption)> checkDates;   // Hoteki_CheckDates
    std::function<bool(HotekiSnapshot&, const QString& caption)> checkMileage; // Hoteki_CheckMileage
    std::function<bool(HotekiSnapshot&)> confirmApprovals;                     // Hoteki_ConfirmApprovals
    std::function<void(HotekiSnapshot&)> upgradeLayout;                        // Hoteki_UpgradeLayout
    std::function<bool(HotekiSnapshot&)> askMaxLoad;                           // MaxLoad_AskBracket
    // The electronic certificate (request file, required data, edit mode). A step not built yet answers
    // "not built" and refuses.
    std::function<bool(HotekiSnapshot&)> checkRequestChars;
    std::function<bool(HotekiSnapshot&)> checkRequestData;
    std::function<void(HotekiSnapshot&)> editMode;
};

// What the flow reaches outside the certificate's rules: the prompter that asks and tells the clerk (the
// program's asks the installed one at each question), the store of the issued certificate, the prints
// (each ends its own document and answers whether it reached the printer or the PDF), the one-stop-service
// send, and the screen's preview.
struct IssuePorts {
    Prompter* prompter = &Prompter_Installed();
    std::function<bool(HotekiSnapshot&, int index)> store; // Hoteki_StoreIssued
    std::function<bool(HotekiSnapshot&)> printCertificate; // Hoteki_PrintCertificate
    std::function<bool(HotekiSnapshot&)> printSticker;     // Hoteki_PrintSticker
    // The record book's certificate column on the open record-book document (Hoteki_PrintNumberItems).
    std::function<bool(HotekiSnapshot&, const QString& numberText)> printNumberItems;
    // The electronic certificate's page (the certificate and its copy) on the printer, or on the preview
    // when one is given (ECopy_PrintPage).
    std::function<ECopyPrinted(HotekiSnapshot&, printer::PrintDevice* preview)> printElectronic;
    std::function<std::optional<OssCommand>(HotekiSnapshot&)> sendOss;
    // The screen's preview, the target of button 4 (none: the preview is not offered).
    std::function<printer::PrintDevice*()> preview;
};

// What the issue flow runs: the certificate's checks and the outside world's ports.
struct IssueHooks {
    IssueChecks checks;
    IssuePorts ports;
};

// The hooks of this program: the store, the layout upgrade, the max-load question, the record-book column
// and the electronic refusals; the entry side's checks and the certificate and sticker prints are filled
// in by the screen. The store writes the electronic request's picture and the pending approvals are
// asked through `ports`.
IssueHooks IssueHooks_Default(const CertificatePorts& ports = {});

// The electronic certificate is not built yet: the message and false.
bool Electronic_NotBuilt(HotekiSnapshot& snap);

// The screen's buttons by index.
enum IssueButton : int {
    Register = 0,
    Abandon = 1,
    Print = 2,
    RegisterPrint = 3,
    ShowPreview = 4,
    TestPrint = 5,
    Edit = 6,
    Send = 7
};

// The press of button `index`. The outcome says how the screen ends: it closes, or (北海道) it is
// minimised, then disabled, while the register prints; the focus it takes (a button, a date ...) is left in
// the snapshot's Request as by the entry rules, and whether the press stored the certificate in its
// state's Stored.
ScreenOutcome<HotekiControl> IssueFlow_Click(HotekiSnapshot& snap, int index, IssueHooks& hooks);

// 北海道 mode's deferred print: the screen's resize rule (Hoteki_Resize) opens the register and starts the
// timer; after kDeferredPrintDelayMs its tick calls Deferred_TimerFired.
inline constexpr int kDeferredPrintDelayMs = 500;
// The timer's tick: the print button is pressed again; the data stored before the register print is not
// stored a second time.
ScreenOutcome<HotekiControl> Deferred_TimerFired(HotekiSnapshot& snap, IssueHooks& hooks);

} // namespace lm::certificate
