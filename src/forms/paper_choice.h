#pragma once
// The paper chooser's rules as plain values: which options a list shows (by the opener's mode and the
// settings), and what the chooser does when it closes. The chooser screen only applies them.

#include "base/screen_id.h"
#include "base/screen_outcome.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lm::forms
{

inline constexpr int kPaperOptions = 5;
// mode of the progress board's online conformity-certificate menu.
inline constexpr int kOnlineMenuMode = 10;
// How much an option takes of the chooser's height, in twips; a hidden option gives it back.
inline constexpr int kOptionStepTwips = 480;

// The settings the lists depend on.
struct PaperSettings {
    int powerOfAttorney = 0; // PRTINIT.ini [印字条件4] 委任状: the power of attorney can be printed
    int requestForm = 0;     // [印字条件4] 依頼書: the application request is printed in its place
    int issuerOtherPc = 0; // eHoteki.ini [電子保適] 交付者別PC確認: the issuer confirms on another PC
    QString serviceUrl;    // eHoteki.ini [電子保適] URL: the service's login page

    // The values loaded now.
    static PaperSettings current();
};

struct PaperOption {
    QString caption; // empty: the option is hidden
    bool enabled = true;
    bool visible() const { return !caption.isEmpty(); }
};

struct PaperPlan {
    QString caption; // the window's caption
    QString label;   // the instruction above the options
    std::array<PaperOption, kPaperOptions> options;

    int hiddenCount() const;
    // The option that takes the focus: the first one shown and enabled (-1 when there is none).
    int focusOption() const;
};

// The list of a mode (0 registered vehicle, 1 registered 中古新規, 2 light vehicle, 3 light 中古新規,
// 10 the online menu; any other value an empty list).
PaperPlan PaperPlan_Make(int formMode, const PaperSettings& settings);

// The screen that an option of the lists of mode 0 to 3 opens (none for anything else).
std::optional<ScreenId> PaperOption_Form(int formMode, int option);

// What the chooser does when it closes.
struct PaperExit {
    std::optional<ScreenId> openForm; // a screen opened in the chooser's mode: it takes the menus over
    bool makeUploadFiles = false;     // the upload files of the electronic certificates are made first
    bool openServicePage = false;     // the service's page (after the upload files only when they were made)
    bool restoreMenus = false;        // the menus come back
};

// `paperChoice` is 1 when 確定 closed the chooser, 2 for 中断, 0 for any other way; `option` the selected
// option.
PaperExit PaperExit_Plan(int formMode, int paperChoice, int option, const PaperSettings& settings);
// 確定 (0) and 中断 (1): the chooser closes, and its closing carries out the button's choice, which
// `paperChoice` takes (1 確定, 2 中断).
ScreenOutcome<> PaperChooser_Command(int index, int& paperChoice);

// Hands the service's page to the desktop; false when no program took it.
using PageOpener = std::function<bool(const QString& url)>;
// The desktop's "Open".
bool ServicePage_OpenOnDesktop(const QString& url);

// Opens the service's page through `open` when the address is a web address (http or https); anything
// else is refused with a message, since the desktop would run or open whatever the setting names. A page
// the desktop could not open is reported too, so the clerk is not left waiting for a browser.
// True when the page was opened.
bool ServicePage_Open(const QString& url, const PageOpener& open);

} // namespace lm::forms
