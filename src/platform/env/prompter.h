#pragma once
// Every message box of the program goes through one prompter. The program installs the widget prompter
// (standard boxes and the program's own custom box); tests install a scripted prompter that records what
// was asked and answers as the test chose.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm
{

// Icon values of the standard message boxes.
enum MsgIcon : int {
    IconNone = 0,
    IconCritical = 16,
    IconQuestion = 32,
    IconExclamation = 48,
    IconInformation = 64
};

// Answer codes, as the callers compare them.
enum MsgAnswer : int {
    AnsOk = 1,
    AnsCancel = 2,
    AnsAbort = 3,
    AnsRetry = 4,
    AnsIgnore = 5,
    AnsYes = 6,
    AnsNo = 7
};

struct MessageRequest {
    bool custom = false; // false: standard box; true: the program's own box
    QString title;
    QString text;         // lines separated by CR LF
    int icon = IconNone;  // 16, 32, 48, 64 or another value (no icon)
    int buttons = 0;      // standard: button and default-button bits; custom: button set 0, 1, 3, 4
    QStringList captions; // custom box: captions replacing the set's own (empty: the set's)
    QString watchPath;    // custom box: lock file whose release closes the box by itself
    // Custom box with a watched lock file: whether the other computers have let it go.
    std::function<bool()> released;
    int centreX = -1; // custom box: centre point in twips (-1: centred on the main window)
    int centreY = -1;
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    // Shows the message and returns the answer code.
    virtual int ask(const MessageRequest& request) = 0;
    // The platform's default beep (and MessageBeep with a sound type).
    virtual void beep(int soundType = 0) { (void)soundType; }
    // The main window's status panel: the text in its colours, 0xAARRGGBB (none: the system's button-text
    // and button-face colours). A prompter without a main window shows nothing.
    virtual void showStatus(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back)
    {
        (void)text;
        (void)fore;
        (void)back;
    }
    // Empties the status panel if it still shows `text` (a note whose time is over); a text shown since
    // stays.
    virtual void withdrawStatus(const QString& text) { (void)text; }
    // The main window's busy popup of a transfer: a title and two lines, shown until hidden. A prompter
    // without a main window shows nothing.
    virtual void showBusy(const QString& title, const QString& line1, const QString& line2)
    {
        (void)title;
        (void)line1;
        (void)line2;
    }
    virtual void hideBusy() {}
    // The notice of a wait on something outside that has not answered yet (the keychain): `text` while
    // it lasts, an empty text once the answer came. A prompter without a main window shows nothing.
    virtual void showWaitNotice(const QString& text) { (void)text; }
};

// The installed prompter. Without one (companion tools), a fallback logs the message and answers the
// first button; a box that watches a lock file waits for its release, at most the unattended limit, and
// then answers Cancel.
Prompter& prompter();
void setPrompter(Prompter* p);
// Asks the installed prompter, first letting go what must not stay held while a question waits for the
// clerk: the store's shared read locks, which would hold up the other workstations' writes for as long
// as the box is open. Every question of the program goes through here.
int Prompter_Ask(const MessageRequest& request);
// The same on a prompter handed to a flow as its port, the releases run first as well.
int Prompter_Ask(Prompter& to, const MessageRequest& request);
// The program's port: a prompter that asks, at each question, the one installed at that moment (the
// main window's, or a screen's that shows its values first), so a flow handed it asks as the program
// does. A flow's ports default to it; a test hands its own.
Prompter& Prompter_Installed();
// A release that Prompter_Ask runs before each question (registered once by the holder).
void Prompter_AddRelease(std::function<void()> release);
void setUnattendedWaitLimitMs(int ms);

} // namespace lm
