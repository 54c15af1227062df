/*
 * Decides what the paper chooser offers and what happens once it closes. Settings are copied into
 * a small struct, a plan is made from the mode and that struct, and the exit plan turns the chosen
 * option into a screen to open, upload files to make or a service page to show. Both plans read
 * the same lists, so an option's number means the same in the window and at the exit. The last
 * functions open the service page and report a failure to the user.
 */
#include "forms/paper_choice.h"

#include "base/messages.h"
#include "base/web_address.h"
#include "platform/process/process.h"
#include "settings/ehoteki_settings.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

namespace lm::forms
{

namespace
{

const QString kPowerOfAttorney = QStringLiteral("委任状");
const QString kRequest = QStringLiteral("申請依頼書");

// The light-vehicle lists offer the application request in place of the power of attorney when it is
// the one printed.
QString attorneyCaption(const PaperSettings& s)
{
    return s.requestForm == 0 ? kPowerOfAttorney : kRequest;
}

// Option captions and the screens they open, per list of mode 0 to 3.
struct ListEntry {
    // A null caption marks an unused place in the list; such a place has no screen either.
    const char16_t* caption;
    std::optional<ScreenId> form;
};
using ListTable = std::array<ListEntry, kPaperOptions>;

// The outer index is the mode and the inner one the option number. Caption and screen stand in one
// entry so that reordering a list cannot part them. Modes 2 and 3 are the light-vehicle lists,
// which PaperPlan_Make recognises by the mode being 2 or more.
const std::array<ListTable, 4>& paperLists()
{
    static const std::array<ListTable, 4> lists{{
        {{{u"専用第３号様式", ScreenId::OCRForm3S},
          {u"第３号様式", ScreenId::OCRForm3_2005},
          {u"第１号様式", ScreenId::OCRForm1},
          {u"委任状", ScreenId::IninPrtForm},
          {nullptr, std::nullopt}}},
        {{{u"第１号様式", ScreenId::OCRForm1},
          {u"第３号様式", ScreenId::OCRForm3_2005},
          {u"委任状", ScreenId::IninPrtForm},
          {nullptr, std::nullopt},
          {nullptr, std::nullopt}}},
        {{{u"軽専用第２号様式", ScreenId::OCRFormK2S_2009},
          {u"軽第３号様式", ScreenId::OCRFormK3_2009},
          {u"軽第１号様式", ScreenId::OCRFormK1_2009},
          {u"軽第２号様式", ScreenId::OCRFormK2_2009},
          {u"委任状", ScreenId::IninPrtForm}}},
        {{{u"軽第１号様式", ScreenId::OCRFormK1_2009},
          {u"軽第２号様式", ScreenId::OCRFormK2_2009},
          {u"軽第３号様式", ScreenId::OCRFormK3_2009},
          {u"委任状", ScreenId::IninPrtForm},
          {nullptr, std::nullopt}}},
    }};
    return lists;
}

// The bounds must match the four lists, since callers use the mode as an index after this test.
bool isPaperList(int formMode)
{
    return formMode >= 0 && formMode <= 3;
}

} // namespace

PaperSettings PaperSettings::current()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    PaperSettings s;
    s.powerOfAttorney = p.cond4.I[settings::prtinit::c4::kPowerOfAttorney];
    s.requestForm = p.cond4.I[settings::prtinit::c4::kRequestForm];
    s.issuerOtherPc = e.IssuerOtherPc;
    s.serviceUrl = e.Url;
    return s;
}

int PaperPlan::hiddenCount() const
{
    int n = 0;
    for (const PaperOption& o : options)
        n += o.visible() ? 0 : 1;
    return n;
}

// Gives the first option that is both visible and enabled, or -1 when there is none, so the caller
// must check before using it as an index.
int PaperPlan::focusOption() const
{
    for (int i = 0; i < kPaperOptions; ++i)
        if (options[size_t(i)].visible() && options[size_t(i)].enabled)
            return i;
    return -1;
}

PaperPlan PaperPlan_Make(int formMode, const PaperSettings& s)
{
    PaperPlan plan;
    if (isPaperList(formMode)) {
        plan.caption = QStringLiteral("OCR申請書用紙選択");
        plan.label = QStringLiteral("印刷する用紙を選択して下さい。");
        const bool light = formMode >= 2;
        for (int i = 0; i < kPaperOptions; ++i) {
            const ListEntry& entry = paperLists()[size_t(formMode)][size_t(i)];
            if (!entry.caption)
                continue;
            PaperOption& o = plan.options[size_t(i)];
            o.caption = QString::fromUtf16(entry.caption);
            // Options other than the power of attorney need no further setting. The test compares
            // the caption text, so the wording in the lists must stay equal to the constant.
            if (o.caption != kPowerOfAttorney)
                continue;
            // The caption must be settled before the enabling, which depends on it. In a light
            // list with requestForm 1 the option becomes 申請依頼書 and is enabled even if
            // powerOfAttorney is 0. With requestForm 0 it stays 委任状 and follows powerOfAttorney.
            // The other lists ignore requestForm.
            if (light)
                o.caption = attorneyCaption(s);
            // The power of attorney is offered only when it can be printed, the application request
            // only when it is the one printed.
            o.enabled = o.caption == kRequest ? s.requestForm != 0 : s.powerOfAttorney != 0;
        }
    } else if (formMode == kOnlineMenuMode) {
        plan.caption = QStringLiteral("オンライン保適証メニュー");
        plan.label = QStringLiteral("実行する処理を選択して下さい。");
        plan.options[0].caption = QStringLiteral("アップロードファイル生成");
        plan.options[1].caption = QStringLiteral("処理結果確認");
        // With the issuer on another PC this one does not log in to the service.
        if (s.issuerOtherPc == 0)
            plan.options[2].caption = QStringLiteral("オンライン保適証ログイン");
    }
    return plan;
}

std::optional<ScreenId> PaperOption_Form(int formMode, int option)
{
    // An option such as -1, for nothing chosen, gives no screen, just as an unused place does.
    if (!isPaperList(formMode) || option < 0 || option >= kPaperOptions)
        return {};
    return paperLists()[size_t(formMode)][size_t(option)].form;
}

ScreenOutcome<> PaperChooser_Command(int index, int& paperChoice)
{
    // The first button, index 0, gives 1, the value PaperExit_Plan acts on. With another value
    // that function opens nothing and brings the menus back.
    paperChoice = index + 1;
    return ScreenOutcome<>::close();
}

PaperExit PaperExit_Plan(int formMode, int paperChoice, int option, const PaperSettings& s)
{
    PaperExit exit;
    if (paperChoice == 1 && isPaperList(formMode)) {
        exit.openForm = PaperOption_Form(formMode, option);
    } else if (paperChoice == 1 && formMode == kOnlineMenuMode) {
        if (option == 0) {
            exit.makeUploadFiles = true;
            // Making the upload files also leads to the service page, unless the issuer sits on
            // another PC.
            exit.openServicePage = s.issuerOtherPc == 0;
        } else if (option == 1) {
            exit.openForm = ScreenId::eHotekiCheckForm;
        } else if (option == 2) {
            // The issuer setting is not tested again here: PaperPlan_Make gives this option a
            // caption only when issuerOtherPc is 0.
            exit.openServicePage = true;
        }
    }
    // Unless a screen takes the menus over they come back, also when a list without options chose
    // nothing: they must not stay off with no screen open.
    exit.restoreMenus = !exit.openForm;
    return exit;
}

bool ServicePage_OpenOnDesktop(const QString& url)
{
    return process::openWithDesktop(url);
}

bool ServicePage_Open(const QString& url, const PageOpener& open)
{
    const QString title = QStringLiteral("オンライン保適証ログイン");
    const QString crLf = QStringLiteral("\r\n");
    // The address is tested before the opener is called, so a wrong setting gets a message naming
    // the ini entry to correct, not a browser failure.
    if (!Url_IsWeb(url)) {
        Msg_Exclamation(QStringLiteral("オンライン保適証サービスのアドレスが正しくありません｡") + crLf +
                            QStringLiteral("eHoteki.iniの[電子保適] URLにhttp://またはhttps://で始まる"
                                           "アドレスを設定して下さい｡"),
                        title);
        return false;
    }
    // An empty opener counts as a failure and leads to the message below, which shows the address
    // for opening by hand.
    if (open && open(url.trimmed()))
        return true;
    Msg_Exclamation(QStringLiteral("オンライン保適証のページを開けませんでした｡") + crLf + url.trimmed() +
                        crLf + QStringLiteral("ブラウザーでこのアドレスを開いて下さい｡"),
                    title);
    return false;
}

} // namespace lm::forms
