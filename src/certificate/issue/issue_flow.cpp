#include "certificate/issue/issue_flow.h"

#include "base/messages.h"
#include "certificate/electronic/approvals.h"
#include "certificate/electronic/char_check.h"
#include "certificate/electronic/electronic_state.h"
#include "certificate/electronic/oss_link.h"
#include "certificate/electronic/required_check.h"
#include "certificate/issue/issue_store.h"
#include "certificate/issue/layout_upgrade.h"
#include "certificate/issue/number_items.h"
#include "certificate/print/paper_certificate.h"
#include "certificate/print/sticker_print.h"
#include "certificate/screen/date_checks.h"
#include "certificate/screen/hoteki_settings.h"
#include "jobs/intake/record_values.h"
#include "line/line_state.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/call_mode.h"
#include "recordbook/certificate_line.h"
#include "recordbook/print_run.h"
#include "recordbook/record_book_context.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_answers.h"
#include "store/job_db.h"

#include <QDir>
#include <QFile>

namespace lm::certificate
{

namespace
{

using lm::vb::kCrLf;
const QString kPrintTitle = QStringLiteral("保安基準適合証印字確認");
const QString kReprint = QStringLiteral("再印字");
constexpr int kCertificatePaper = 14;

int& testPrintSetting()
{
    return settings::prtIni().cond2.I[settings::prtinit::c2::kTestPrint];
}

bool hokkaido()
{
    return settings::sysIni().JurisdictionBureau() == 0;
}

bool electronic(const HotekiSnapshot& snap)
{
    return snap.f.SSCheck4[0].Value == 1;
}

bool yes(Prompter& asks, const QString& text, const QString& title, int buttons)
{
    return Msg_Question(asks, text, title, buttons) == AnsYes;
}

bool run(const std::function<bool(HotekiSnapshot&, const QString&)>& check, HotekiSnapshot& snap,
         const QString& caption)
{
    return !check || check(snap, caption);
}

bool run(const std::function<bool(HotekiSnapshot&)>& hook, HotekiSnapshot& snap)
{
    return !hook || hook(snap);
}

bool checksPass(HotekiSnapshot& snap, IssueHooks& hooks, const QString& caption)
{
    return run(hooks.checks.checkDates, snap, caption) && run(hooks.checks.checkMileage, snap, caption);
}

// The number as the confirmations and the record book show it, in full-width digits.
QString numberText(const HotekiSnapshot& snap)
{
    return recordbook::issueNumberText(snap.f.ImNumber1[0].Value, settings::sysIni().JurisdictionBureau());
}

QString fontSetting()
{
    return settings::prtIni().cond2.S[settings::prtinit::c2::kCertificateFont];
}

// The insurance rows are packed upward on request when an empty row lies above a filled one.
void askInsurancePackUp(Prompter& asks, HotekiSnapshot& snap)
{
    snap.s.InsPackUp = 0;
    const auto& flags = snap.s.PrtFlags; // the screen's own copy of the kind's print switches
    const size_t key = size_t(snap.s.CertKind * 21 + 17);
    if (key >= flags.size() || flags[key] != 1)
        return;
    bool filled[3];
    for (int place = 0; place < 3; ++place) {
        const InsuranceRow& r = snap.f.Ins[size_t(qBound(0, snap.f.InsRowPanel[size_t(place)] - 6, 2))];
        filled[place] = !(r.CertNo.trimmed() + r.Insurer.trimmed() + r.Holder.trimmed()).isEmpty();
    }
    if ((!filled[0] && (filled[1] || filled[2])) || (!filled[1] && filled[2]))
        snap.s.InsPackUp = yes(asks,
                               QStringLiteral("空っぽの保険欄があります｡") + kCrLf +
                                   QStringLiteral("上へ詰めて印字しますか？"),
                               QStringLiteral("保険欄の印字方法"), 4)
                               ? kTrue
                               : 0;
}

void askMaxLoad(HotekiSnapshot& snap, IssueHooks& hooks)
{
    snap.s.MaxLoadBracket = hooks.checks.askMaxLoad && hooks.checks.askMaxLoad(snap) ? kTrue : 0;
}

// A re-print of a paper certificate asks one question, once per press run: the next number (はい), the
// same number again (いいえ) or back to the board (キャンセル), with the paper to set, so that the print's
// own confirmation is not asked after it (`paperAsked`). False: the screen closes.
bool countUp(Prompter& asks, HotekiSnapshot& snap, bool& paperAsked)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    if (f.SSCommand1[Print].Caption != kReprint || s.CountUpAsked != 0)
        return true;
    if (electronic(snap)) {
        s.IssueNoNew = 0;
    } else {
        const QString next = vb::StrConv(QString::number(s.IssueNo + 1), vb::vbWide);
        int buttons = 3 + 256;
        const int answer =
            Msg_Question(asks,
                         QStringLiteral("これから印字する適合証の交付番号を ") + next +
                             QStringLiteral(" にしますか？") + kCrLf + QStringLiteral("「いいえ」で交付No.") +
                             numberText(snap) + QStringLiteral("のまま再印字します｡") + kCrLf +
                             QStringLiteral("間違って再印字を選んだ場合は「キャンセル」で処理を中断して") +
                             QStringLiteral("作業進捗画面へ戻ります｡") + kCrLf + kCrLf +
                             QStringLiteral("プリンターに適合証をセットし印字可状態にして下さい｡"),
                         QStringLiteral("交付番号カウントアップ確認"), buttons);
        if (answer == AnsYes) {
            s.IssueNo = s.MinIssueNo = s.IssueNo + 1;
            NumberField_Set(f.ImNumber1[0], s.IssueNo);
            f.SSCommand1[Register].Visible = true;
            f.SSCommand1[RegisterPrint].Visible = false;
            s.IssueNoNew = kTrue;
            s.RegisterShown = 0;
        } else if (answer == AnsNo) {
            s.IssueNoNew = 0;
        } else {
            return false;
        }
        paperAsked = true;
    }
    s.CountUpAsked = kTrue;
    return true;
}

bool confirmTestPrint(Prompter& asks, const HotekiSnapshot& snap)
{
    const QString title = QStringLiteral("【重要") +
                          (electronic(snap) ? QStringLiteral("電子") : QStringLiteral("紙")) +
                          QStringLiteral("】") + QStringLiteral("適合証と標章のテスト印字確認");
    return yes(asks,
               QStringLiteral("テスト印字ボタンを選択しました！") + kCrLf +
                   QStringLiteral("本物の適合証や標章を印字できますが") + kCrLf +
                   QStringLiteral("印字した事にはなりません！") + kCrLf +
                   QStringLiteral("テスト印字処理を続行しますか？"),
               title, 256);
}

bool confirmFinalDate(Prompter& asks, HotekiSnapshot& snap)
{
    const DateField& d = snap.f.imDate1[7];
    if (!d.Enabled || d.Value.isValid())
        return true;
    if (yes(asks,
            QStringLiteral("最終検査申請日が入力されていません！") + kCrLf +
                QStringLiteral("「ＯＫ」をクリックすると強制的に印字を実行します｡") + kCrLf +
                QStringLiteral("強制的に適合証を印字してよろしいですか？"),
            kPrintTitle, 256))
        return true;
    snap.s.Request.focus = HotekiField{HotekiControl::imDate1, 7};
    return false;
}

bool confirmPrint(Prompter& asks, const HotekiSnapshot& snap, bool test)
{
    const QString n = numberText(snap);
    QString text = test ? QStringLiteral("保安基準適合証（No.") + n + QStringLiteral("）") +
                              QStringLiteral("のテスト印字を行います｡") + kCrLf +
                              QStringLiteral("交付番号は加算されず印字済みにもなりません｡")
                        : QStringLiteral("保安基準適合証「交付No.") + n + QStringLiteral("」を印字します｡");
    text += kCrLf + QStringLiteral("プリンターに適合証をセットし印字可状態にして下さい｡");
    return Msg_Exclamation(asks, text, test ? QStringLiteral("保安基準適合証テスト印字確認") : kPrintTitle,
                           1) == AnsOk;
}

// A store refused over printed values changed elsewhere has said so itself.
void storeRefused(Prompter& asks, const HotekiSnapshot& snap)
{
    if (snap.s.PrintRefused)
        return;
    Msg_Exclamation(asks, QStringLiteral("データを登録できませんでした｡"), kPrintTitle, 0);
}

void notDelivered(Prompter& asks)
{
    Msg_Exclamation(asks,
                    QStringLiteral("保安基準適合証をプリンターへ送れませんでした｡") + kCrLf +
                        QStringLiteral("印字済みにはしません｡"),
                    kPrintTitle, 0);
}

// A real print that reached the printer or the PDF is marked issued, with its monthly count.
bool markPrinted(Prompter& asks, HotekiSnapshot& snap, bool test)
{
    if (test || Hoteki_MarkIssued(snap) == MarkResult::Marked)
        return true;
    Msg_Exclamation(asks,
                    QStringLiteral("保安基準適合証は印字しましたが印字済みの記録ができませんでした｡") +
                        kCrLf + QStringLiteral("交付実績にも加算していません｡"),
                    kPrintTitle, 0);
    return false;
}

enum class Printed { No, Yes };

// The paper certificate: stored first (outside 北海道 mode, where the store ran before the register
// print), then drawn on the printer or the PDF writer, then marked issued with the monthly count.
Printed printPaper(HotekiSnapshot& snap, int index, IssueHooks& hooks, bool test)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    if (hooks.checks.upgradeLayout)
        hooks.checks.upgradeLayout(snap);
    print::usePrinterTarget();
    if (!print::Printer_Select(kCertificatePaper, QStringLiteral("保安基準適合証"), p.FormPos[13],
                               p.FormPos[12], fontSetting()))
        return Printed::No;
    // In 北海道 mode the data was stored before the register print; a store that failed there is
    // repeated here, so no certificate is printed without its data.
    if (!test && (!hokkaido() || snap.s.RegisterShown == 0) && !hooks.ports.store(snap, index)) {
        print::Print_AbortDoc();
        storeRefused(*hooks.ports.prompter, snap);
        return Printed::No;
    }
    // The number printed, as the store took it (it moves on when another vehicle took it meanwhile).
    snap.f.ImNumber1[0].Tag = QString::number(snap.f.ImNumber1[0].Value);
    if (index == Print)
        snap.f.SSCommand1[TestPrint].Visible = false;
    if (!hooks.ports.printCertificate) {
        print::Print_AbortDoc();
        Msg_Exclamation(*hooks.ports.prompter,
                        QStringLiteral("保安基準適合証の印字はこの版に組み込まれていません｡"), kPrintTitle,
                        0);
        return Printed::No;
    }
    if (!hooks.ports.printCertificate(snap)) {
        notDelivered(*hooks.ports.prompter);
        return Printed::No;
    }
    return markPrinted(*hooks.ports.prompter, snap, test) ? Printed::Yes : Printed::No;
}

// The electronic certificate: stored first, then its page (the certificate and its copy) drawn on the
// printer or the PDF writer, then marked issued.
Printed printElectronic(HotekiSnapshot& snap, int index, IssueHooks& hooks, bool test)
{
    if (!test) {
        if (!hooks.ports.store(snap, index)) {
            line::CommPopup_Hide();
            storeRefused(*hooks.ports.prompter, snap);
            return Printed::No;
        }
        snap.f.SSCheck4[0].Enabled = false;
    }
    snap.f.ImNumber1[0].Tag = QString::number(snap.f.ImNumber1[0].Value);
    if (!hooks.ports.printElectronic) {
        Electronic_NotBuilt(snap);
        return Printed::No;
    }
    const ECopyPrinted page = hooks.ports.printElectronic(snap, nullptr);
    if (page == ECopyPrinted::NoPrinter)
        return Printed::No;
    if (index == Print)
        snap.f.SSCommand1[TestPrint].Visible = false;
    if (page != ECopyPrinted::Delivered) {
        notDelivered(*hooks.ports.prompter);
        return Printed::No;
    }
    return markPrinted(*hooks.ports.prompter, snap, test) ? Printed::Yes : Printed::No;
}

void printSticker(HotekiSnapshot& snap, IssueHooks& hooks, bool test)
{
    if (snap.f.SSCheck1[2].Value != 1 || !hooks.ports.printSticker)
        return;
    const QString title =
        test ? QStringLiteral("保安基準適合標章テスト印字確認") : QStringLiteral("保安基準適合標章印字確認");
    const QString text = (test ? QStringLiteral("保安基準適合標章のテスト印字を行います｡")
                               : QStringLiteral("保安基準適合標章を印字します｡")) +
                         kCrLf + QStringLiteral("プリンターに適合標章をセットし印字可状態にして下さい｡");
    if (Msg_Exclamation(*hooks.ports.prompter, text, title, 1) != AnsOk)
        return;
    const settings::PrtIniSettings& p = settings::prtIni();
    print::usePrinterTarget();
    if (!print::Printer_Select(kCertificatePaper, QStringLiteral("保安基準適合標章"), p.FormPos[39],
                               p.FormPos[38]))
        return;
    if (hooks.ports.printSticker(snap))
        snap.s.StickerPrinted = kTrue;
}

// The question of the record book's certificate column, asked once for the job under one number (kept
// with the job): a re-print under the same number neither asks it again nor prints the column a second
// time; a new number asks anew.
bool bookColumnWanted(const HotekiSnapshot& snap, const QString& title)
{
    const QString prompt = QStringLiteral("指定整備記録簿の適合証欄へ交付№等を印字しますか？");
    const QString same = prompt + u':' + QString::number(snap.f.ImNumber1[0].Value);
    if (JobAnswer_Kept(snap.s.HtkIndex.車両ID, same))
        return false;
    int buttons = 4;
    return JobQuestion_Once(snap.s.HtkIndex.車両ID, prompt, title, buttons, same) == AnsYes;
}

// The certificate column of the record book, offered once the book's completion section is printed.
void printBookColumn(HotekiSnapshot& snap, IssueHooks& hooks)
{
    const HotekiState& s = snap.s;
    const bool offered = settings::prt2Int(settings::prtinit::c2::kBookIssueNoPrint) == 1 ||
                         settings::prt2Int(settings::prtinit::c2::kBookLastApplication) == 1;
    const QString title = QStringLiteral("記録簿適合証欄印字");
    if (offered && intake::HasStep(s.HtkIndex.進捗状況1, print::prog1::BookCompletion) &&
        bookColumnWanted(snap, title)) {
        const int book = s.HtkSharyo.記録簿, inspect = s.HtkSharyo.検査;
        int periodic = 0;
        QString layout, picture;
        // The preview button stands for the screen: a missing picture disables it, and the chain's own
        // book is offered as at the record-book screen.
        const print::ButtonHandle previewButton{[&snap] { return snap.f.SSCommand1[4].Visible; },
                                                [&snap](bool on) { snap.f.SSCommand1[4].Enabled = on; }};
        if (print::Kiroku_SelectStyle(book, inspect, periodic, layout, picture, &previewButton, true, 0) &&
            Msg_Exclamation(*hooks.ports.prompter,
                            print::Kiroku_PrintConfirm(book, inspect, false, QString(), false, true, 0),
                            title, 1) == AnsOk) {
            const settings::PrtIniSettings& p = settings::prtIni();
            const int b = recordbook::OffsetBlock(book);
            const bool firm = print::printState().FirmBookChosen;
            const float x = p.KirokuboPos[size_t(firm ? 53 : b + 3)];
            const float y = p.KirokuboPos[size_t(firm ? 52 : b + 2)];
            const recordbook::BookSettings bs = recordbook::BookSettings_FromLoaded();
            const int paper =
                recordbook::Book_PaperIndex(inspect, {bs.SheetKind, bs.OtherSheetKind}, bs.KirokuboKind);
            print::usePrinterTarget();
            if (print::Printer_Select(paper, picture, x, y) && hooks.ports.printNumberItems)
                hooks.ports.printNumberItems(snap, QString::number(snap.f.ImNumber1[0].Value));
        }
    }
}

// The end of a print: a real one registers and counts no more, and the buttons are set for the next
// step.
void endOfPrint(HotekiSnapshot& snap, int index, bool test)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    s.CountUpAsked = 0;
    if (!test) {
        s.IssueNoNew = 0;
        s.IssuePending = 0;
    }
    if (electronic(snap))
        return;
    if (!test) {
        f.SSCommand1[Print].Caption = kReprint;
        f.SSCommand1[Print].Tag = kReprint;
        f.SSCommand1[Register].Visible = false;
    }
    if (hokkaido()) {
        s.Request.focus = HotekiField{HotekiControl::SSCommand1, 1};
    } else if (test) {
        s.Request.focus = HotekiField{HotekiControl::SSCommand1, index};
    } else {
        f.SSCommand1[RegisterPrint].Visible = true;
        s.Request.focus = HotekiField{HotekiControl::SSCommand1, 3};
    }
}

ScreenEnd pressAbandon(HotekiSnapshot& snap);

ScreenEnd pressPrint(HotekiSnapshot& snap, int index, IssueHooks& hooks)
{
    HotekiState& s = snap.s;
    const QString caption = snap.f.SSCommand1[size_t(index)].Caption;
    if (electronic(snap) && !run(hooks.checks.checkRequestChars, snap))
        return ScreenEnd::Stay;
    if (!checksPass(snap, hooks, caption))
        return ScreenEnd::Stay;
    snap.f.SSCheck4[0].Enabled = false;
    if (index == TestPrint)
        testPrintSetting() = 1;
    const bool test = testPrintSetting() != 0;
    bool paperAsked = false; // the re-print's question said to set the paper
    if (test) {
        if (!confirmTestPrint(*hooks.ports.prompter, snap))
            return ScreenEnd::Stay;
    } else {
        if (!countUp(*hooks.ports.prompter, snap, paperAsked))
            return ScreenEnd::Close;
        // 北海道: the data is stored and the register printed first; the screen's timer presses again.
        if (!electronic(snap) && hokkaido() && s.RegisterShown == 0) {
            if (hooks.ports.store(snap, index)) {
                s.MinimizeToRegister = 1;
                return ScreenEnd::Minimise;
            }
            if (s.PrintRefused)
                return ScreenEnd::Stay;
        }
        if (!confirmFinalDate(*hooks.ports.prompter, snap))
            return ScreenEnd::Stay;
    }
    if (s.MaxLoadAsked == 0)
        askMaxLoad(snap, hooks);
    s.MaxLoadAsked = 0;
    askInsurancePackUp(*hooks.ports.prompter, snap);
    if (!run(hooks.checks.confirmApprovals, snap) ||
        (!paperAsked && !confirmPrint(*hooks.ports.prompter, snap, test)))
        return ScreenEnd::Stay;
    if (electronic(snap)) {
        if (printElectronic(snap, index, hooks, test) != Printed::Yes)
            return ScreenEnd::Stay;
        printBookColumn(snap, hooks);
        endOfPrint(snap, index, test);
        // The screen's work is done: the request files it set aside go back and it closes.
        return pressAbandon(snap);
    }
    if (printPaper(snap, index, hooks, test) != Printed::Yes)
        return ScreenEnd::Stay;
    printSticker(snap, hooks, test);
    printBookColumn(snap, hooks);
    endOfPrint(snap, index, test);
    return ScreenEnd::Stay;
}

ScreenEnd pressRegister(HotekiSnapshot& snap, IssueHooks& hooks)
{
    if (electronic(snap)) {
        if (!run(hooks.checks.checkRequestChars, snap))
            return ScreenEnd::Stay;
        if (snap.f.SSPanel4[3].Approved && !run(hooks.checks.checkRequestData, snap))
            return ScreenEnd::Stay;
    } else if (hokkaido() && snap.s.RegisterShown == 0 && !checksPass(snap, hooks, QStringLiteral("登録"))) {
        return ScreenEnd::Stay;
    }
    return hooks.ports.store(snap, Register) ? ScreenEnd::Close : ScreenEnd::Stay;
}

// The request files the screen set aside go back to the upload folder, the picture with them; a newer
// file waiting under the same name stays. A file that cannot be moved back is reported and the screen
// stays open, since closing it would delete the held copy.
ScreenEnd pressAbandon(HotekiSnapshot& snap)
{
    const QString waitDir = settings::eHotekiIni().EHotekiWaitUploadDir;
    bool allBack = true;
    if (!snap.s.DelTmpDir.isEmpty() && !waitDir.isEmpty()) {
        const QDir held(snap.s.DelTmpDir);
        for (const QString& name :
             held.entryList({QStringLiteral("*.csv"), QStringLiteral("*.png")}, QDir::Files)) {
            try {
                HeldFile_Release(waitDir, snap.s.DelTmpDir, name);
            } catch (const HeldFileError& e) {
                HeldFile_Report(e);
                allBack = false;
            }
        }
    }
    return allBack ? ScreenEnd::Close : ScreenEnd::Stay;
}

void pressPreview(HotekiSnapshot& snap, IssueHooks& hooks)
{
    askMaxLoad(snap, hooks);
    snap.s.MaxLoadAsked = kTrue;
    askInsurancePackUp(*hooks.ports.prompter, snap);
    printer::PrintDevice* preview = hooks.ports.preview ? hooks.ports.preview() : nullptr;
    if (!preview)
        return;
    if (electronic(snap)) {
        if (hooks.ports.printElectronic)
            hooks.ports.printElectronic(snap, preview);
        else
            Electronic_NotBuilt(snap);
        return;
    }
    if (hooks.checks.upgradeLayout)
        hooks.checks.upgradeLayout(snap);
    print::usePreviewTarget(*preview);
    if (print::Printer_Select(kCertificatePaper, QStringLiteral("保安基準適合証"), -0.5f, -4.5f,
                              fontSetting()) &&
        hooks.ports.printCertificate)
        hooks.ports.printCertificate(snap);
}

// The send stores the certificate and hands the one-stop-service program to the board that follows,
// which starts it once the screen has closed.
ScreenOutcome<HotekiControl> pressSend(HotekiSnapshot& snap, IssueHooks& hooks)
{
    const QString title = QStringLiteral("電子保適連携アプリ");
    if (settings::eHotekiIni().OssPath.isEmpty()) {
        Msg_Info(*hooks.ports.prompter,
                 QStringLiteral("連携パスが設定されていません。") + kCrLf +
                     QStringLiteral("設定の確認をして下さい。"),
                 title, 0);
        return {};
    }
    if (electronic(snap) && !run(hooks.checks.checkRequestChars, snap))
        return {};
    if (!checksPass(snap, hooks, QStringLiteral("送信")))
        return {};
    ScreenOutcome<HotekiControl> outcome = ScreenOutcome<HotekiControl>::close();
    if (hooks.ports.store(snap, Send) &&
        yes(*hooks.ports.prompter,
            QStringLiteral("外部システムへ保適データを送信します。") + kCrLf +
                QStringLiteral("送信しても宜しいですか？"),
            QStringLiteral("送信確認"), 256) &&
        hooks.ports.sendOss)
        outcome.boardStarts = hooks.ports.sendOss(snap);
    return outcome;
}

void notBuiltMessage()
{
    Msg_Exclamation(QStringLiteral("電子保適証の処理はこの版に組み込まれていません｡"),
                    QStringLiteral("電子保適"), 0);
}

} // namespace

bool Electronic_NotBuilt(HotekiSnapshot&)
{
    notBuiltMessage();
    return false;
}

IssueHooks IssueHooks_Default(const CertificatePorts& ports)
{
    IssueHooks h;
    h.ports.prompter = &Prompter_Installed();
    h.checks.checkDates = [](HotekiSnapshot& snap, const QString& caption) {
        return Hoteki_CheckDates(snap, caption);
    };
    h.checks.checkMileage = [](HotekiSnapshot& snap, const QString& caption) {
        return Hoteki_CheckMileage(snap, caption);
    };
    h.ports.store = [picture = ports.writePicture](HotekiSnapshot& snap, int index) {
        return Hoteki_StoreIssued(snap, index, picture);
    };
    h.ports.printCertificate = [](HotekiSnapshot& snap) {
        const HotekiState& s = snap.s;
        return Hoteki_PrintCertificate(snap, {s.InsPackUp != 0, s.ContractorRight, s.MaxLoadBracket != 0},
                                       HotekiPrintSettings_ForScreen(s));
    };
    h.ports.printSticker = [](HotekiSnapshot& snap) {
        return Hoteki_PrintSticker(snap, HotekiPrintSettings_ForScreen(snap.s));
    };
    h.checks.upgradeLayout = Hoteki_UpgradeLayout;
    h.checks.askMaxLoad = [](HotekiSnapshot& snap) {
        const HotekiFields& f = snap.f;
        return print::MaxLoad_AskBracket(snap.s.HtkSharyo.用途, f.ImNumber1[2].Value, f.ImNumber1[7].Value,
                                         f.ImNumber1[3].Value, f.ImNumber1[4].Value, f.ImNumber1[8].Value);
    };
    h.ports.printNumberItems = [](HotekiSnapshot& snap, const QString& text) {
        return Hoteki_PrintNumberItems(snap, text);
    };
    h.checks.checkRequestChars = [](HotekiSnapshot& snap) { return EHoteki_CharCheck(snap); };
    h.checks.checkRequestData = [](HotekiSnapshot& snap) { return EHoteki_RequiredCheck(snap.f); };
    h.checks.confirmApprovals = [dialog = ports.approve](HotekiSnapshot& snap) {
        return Approval_AskPending(snap, HotekiSettings_Load(), dialog);
    };
    h.ports.printElectronic = [](HotekiSnapshot& snap, printer::PrintDevice* preview) {
        return ECopy_PrintPage(snap, preview);
    };
    h.ports.sendOss = [](HotekiSnapshot& snap) { return Oss_FileWrite(snap); };
    h.checks.editMode = [](HotekiSnapshot& snap) { EditMode_Click(snap, HotekiSettings_Load()); };
    return h;
}

ScreenOutcome<HotekiControl> IssueFlow_Click(HotekiSnapshot& snap, int index, IssueHooks& hooks)
{
    HotekiState& s = snap.s;
    s.Request.focus.reset();
    s.Stored = false;
    ScreenEnd end = ScreenEnd::Stay;
    std::optional<OssCommand> boardStarts;
    if (!hooks.ports.store)
        hooks.ports.store = [](HotekiSnapshot& snap, int i) { return Hoteki_StoreIssued(snap, i, {}); };
    // What was typed is kept once a store of this press went through.
    IssueHooks run = hooks;
    run.ports.store = [&store = hooks.ports.store](HotekiSnapshot& snap, int i) {
        const bool stored = store(snap, i);
        snap.s.Stored = snap.s.Stored || stored;
        return stored;
    };
    // A test print switches the mode on for its own press only.
    const int testPrint = testPrintSetting();
    try {
        switch (index) {
        case Register:
            end = pressRegister(snap, run);
            break;
        case Abandon:
            end = pressAbandon(snap);
            break;
        case Print:
        case TestPrint:
            end = pressPrint(snap, index, run);
            break;
        case RegisterPrint:
            s.RegisterOnUnload = 1;
            end = ScreenEnd::Close;
            break;
        case ShowPreview:
            pressPreview(snap, run);
            break;
        case Edit:
            if (run.checks.editMode)
                run.checks.editMode(snap);
            break;
        case Send: {
            const ScreenOutcome<HotekiControl> sent = pressSend(snap, run);
            end = sent.end;
            boardStarts = sent.boardStarts;
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        // A failure the accessors did not report (a layout file, the month file): the document is dropped.
        print::Print_AbortDoc();
        Msg_Critical(*hooks.ports.prompter, QString::fromUtf8(e.what()), kPrintTitle, 0);
    }
    testPrintSetting() = testPrint;
    AllDB_Close();
    ScreenOutcome<HotekiControl> outcome{end};
    outcome.boardStarts = boardStarts;
    return outcome;
}

ScreenOutcome<HotekiControl> Deferred_TimerFired(HotekiSnapshot& snap, IssueHooks& hooks)
{
    return IssueFlow_Click(snap, Print, hooks);
}

} // namespace lm::certificate
