/*
 * Runs the system settings screen around one snapshot, snap_, from which apply() draws all pages.
 * followValues() ties each control to its field, so a typed or chosen value is in the snapshot
 * before the matching rule reads it. connectEvents() sends user actions through rule(), which
 * changes dependent fields and then redraws everything. Form_Activate() fills the snapshot once,
 * and SSCommand0_Click() registers or cancels it. applying_ marks a redraw, so that drawing never
 * sets off the rules, while the followers keep working during it.
 */
#include "setup/ui/SysIniForm.h"
#include "controls/form_helpers.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/focus_passing.h"
#include "base/messages.h"
#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "controls/value_follow.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_link.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_ports.h"
#include "setup/sysini_register.h"
#include "setup/sysini_share.h"
#include "setup/sysini_tools.h"
#include "setup/ui/setup_widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{

void showCheck(QCheckBox* box, const SysCheck& c)
{
    // Any value other than 0 shows as ticked. setChecked() does not emit clicked, so drawing a box
    // never starts the rule connected to it.
    box->setChecked(c.value != 0);
    box->setEnabled(c.enabled);
}

void showPlainNumber(ImNumber* field, int value, int min, int max, bool enabled)
{
    showNumber(field, value, QStringLiteral("###0"), min, max);
    field->setEnabled(enabled);
    setGreyed(field, !enabled);
}

// Each name serves as both code and text, so "A" becomes "A;A" and the list's code value is the
// name itself.
QStringList rowsOf(const QStringList& names)
{
    QStringList rows;
    for (const QString& n : names)
        rows << n + u';' + n;
    return rows;
}

} // namespace

SysIniForm::SysIniForm(SetupPorts ports) : Screen(ScreenId::SysIniForm), ports_(std::move(ports))
{
    guardsEntries = true;
    setWindowTitle(QStringLiteral("動作環境"));
    build();
}

// The common way from a control to the screen: the new value is already in the snapshot, f adjusts
// what depends on it, and apply() shows the result. It does nothing during a redraw or before the
// first fill, when the snapshot does not yet hold the stored settings.
template <class F> void SysIniForm::rule(F&& f)
{
    if (applying_ || firstActivation_)
        return;
    f();
    apply();
}

// The signals are picked by who causes them. clicked, activated and editingFinished come from the
// user and not from setters, while a tab widget's currentChanged also follows setCurrentIndex(),
// which is why the tab handlers look at applying_.
void SysIniForm::connectEvents()
{
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        if (!applying_)
            SSTab1_Click(page);
    });
    connect(SSTab1->tabBar(), &QTabBar::tabBarDoubleClicked, this,
            [this] { SSTab1_DblClick(QApplication::keyboardModifiers()); });
    // Not every slot of the 19 holds a box, so each pointer is tested before it is connected.
    for (int i = 0; i < 19; ++i)
        if (iCheck3[size_t(i)])
            connect(iCheck3[size_t(i)], &QCheckBox::clicked, this,
                    [this, i] { rule([this, i] { Aids_CheckChange(snap_, i); }); });
    // The same entry chosen again is no change: it would load the host boxes afresh over what was typed.
    connect(CSComboBox4, &QComboBox::activated, this, [this] {
        // linkShown_ is the code apply() drew last, while snap_.linkCode already holds the new
        // choice. The two differ only after a real change.
        if (snap_.linkCode != linkShown_)
            rule([this] { LinkPage_Relayout(snap_); });
    });
    connect(ImText4Log, &QLineEdit::editingFinished, this,
            [this] { rule([this] { Link_LogDirLeave(snap_, snap_.logDir); }); });
    connect(SSCommand4Log, &QPushButton::clicked, this, [this] {
        const QString chosen =
            Folder_Browse(snap_.LinkSystemName + QStringLiteral("と連動させる通信ログ保存フォルダーを\r\n"
                                                                "指定して下さい｡"),
                          this, snap_.logDir);
        // The browsed folder goes through the same check as a path typed into the box.
        Link_LogDirLeave(snap_, chosen);
        apply();
    });
    // The kind chosen again is no change: no second question about the work-instruction sheet.
    connect(CSComboBox1[1], &QComboBox::activated, this, [this] {
        if (snap_.hhcKind != kindShown_)
            rule([this] { Basic_KindChange(snap_); });
    });
    connect(CSComboBox1[2], &QComboBox::activated, this,
            [this] { rule([this] { Basic_JurisdictionChange(snap_); }); });
    for (int i = 0; i < BcCount; ++i)
        connect(LvCheck1[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { rule([this, i] { Basic_CheckChange(snap_, i); }); });
    // The three buttons stand for the option values 4 to 6, so the second one passes 5. apply()
    // subtracts the 4 again to find the button.
    for (int i = 0; i < 3; ++i)
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { rule([this, i] { Basic_FontOption(snap_, 4 + i); }); });
    connect(ImNumber1, &ImNumber::LostFocus, this,
            [this] { rule([this] { Basic_IntervalLeave(snap_, QString::number(snap_.interval)); }); });
    // A typed interval outside the box's range (5 seconds, 5000) is the page's to correct and to name,
    // not refused in silence by the box.
    connect(ImNumber1, &ImNumber::InvalidRange, this, [this](double typed) {
        // The cast cuts off decimals, so a typed 5.5 reaches the rule as "5".
        rule([this, typed] { Basic_IntervalLeave(snap_, QString::number(qint64(typed))); });
    });
    connect(CSComboBox5, &QComboBox::activated, this, [this] { rule([this] { Line_KindChange(snap_); }); });
    for (QRadioButton* r : LvChoice5)
        connect(r, &QRadioButton::clicked, this, [this] { rule([this] { Line_ProtocolChange(snap_); }); });
    for (int i = 0; i < LoCount; ++i)
        connect(iCheck5[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { rule([this, i] { Line_OptionChange(snap_, i); }); });
    for (int i = 0; i < 4; ++i)
        connect(ImText5[size_t(i)], &QLineEdit::editingFinished, this,
                [this, i] { rule([this, i] { Line_FolderLeave(snap_, i, snap_.folder[size_t(i)]); }); });
    // The rule gets the new count together with the one apply() drew last, which the snapshot no
    // longer holds in maxReserve once the box has handed its value over.
    connect(ImNumber5[2], &ImNumber::LostFocus, this,
            [this] { rule([this] { ReserveCount_Leave(snap_, snap_.maxReserve, snap_.maxReserveShown); }); });
    // Takes no snapshot and changes none, so there is nothing to redraw and rule() is not needed.
    connect(ImNumber5[2], &ImNumber::InvalidRange, this, [](double) { ReserveCount_OutOfRange(); });
    for (int i = 0; i < 4; ++i)
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!applying_)
            rule([this, tab] { Masters_TabChange(snap_, tab); });
    });
    // iCheck4 is shared by two groups: slots 1 to 4 belong to the link page's checks in linkCheck,
    // those from TcEcoExchange to 11 to the tools in tool.
    for (int i = TcEcoExchange; i <= 11; ++i)
        connect(iCheck4[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { rule([this, i] { Tools_CheckChange(snap_, i); }); });
    connect(ImText4Eco, &QLineEdit::editingFinished, this,
            [this] { rule([this] { Tools_EcoDirLeave(snap_, snap_.ecoDir); }); });
    connect(ImText4Reader, &QLineEdit::editingFinished, this,
            [this] { rule([this] { Tools_ReaderDirLeave(snap_, snap_.readerDir); }); });
    const std::pair<QPushButton*, int> browse[2] = {{SSCommand4[3], 0}, {SSCommand4[4], 1}};
    for (const auto& [button, which] : browse)
        connect(button, &QPushButton::clicked, this, [this, which] {
            const QString prompt =
                which == 0 ? QStringLiteral("エコ診断システムと連動させるフォルダーを指定して下さい｡")
                           : QStringLiteral("車検証読取ツールと連動させる中間ファイル位置を指定して下さい｡");
            QString& text = which == 0 ? snap_.ecoDir : snap_.readerDir;
            // Only stored and shown at this point. The leave rule for the folder runs when the
            // browse button passes the focus on, in eventFilter().
            text = Folder_Browse(prompt, this, text);
            apply();
        });
    connect(SSCommand4[5], &QPushButton::clicked, this, [this] { SysIni_PhotoSettings(ports_.companions); });
    for (int i = 0; i < 5; ++i)
        connect(SSCommand5[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand5_Click(i); });
    for (int i = 0; i < 2; ++i) {
        // The list and the number box both end in the same rule, because whichever of them is in
        // use has already put its port into ChosenPorts.
        connect(PortList[size_t(i)], &QComboBox::activated, this,
                [this, i] { rule([this, i] { Ports_Chosen(snap_, i, snap_.ChosenPorts[size_t(i)]); }); });
        connect(ImNumber5[size_t(i)], &ImNumber::LostFocus, this,
                [this, i] { rule([this, i] { Ports_Chosen(snap_, i, snap_.ChosenPorts[size_t(i)]); }); });
    }
    connect(iCheck6Share, &QCheckBox::clicked, this, [this] { rule([this] { Share_Change(snap_); }); });
    connect(iCheck6Compact, &QCheckBox::clicked, this,
            [this] { rule([this] { Backup_CompactChange(snap_); }); });
    connect(iCheck6[1], &QCheckBox::clicked, this, [this] { rule([this] { Backup_ExitChange(snap_); }); });
    for (int i = 0; i < 2; ++i) {
        connect(ImText6[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            rule([this, i] { Backup_Leave(snap_, i, snap_.backupPath[size_t(i)], FolderProbe::program()); });
        });
        connect(SSCommand6[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand6_Click(i); });
    }
}

void SysIniForm::Form_Load()
{
    Form_LockDropDowns(this);
    firstActivation_ = true;
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

void SysIniForm::closeByOutcome()
{
    // filled_ tells whether Form_Activate() got past its fill. If it did not, the close is queued
    // and runs from the event loop after the activation has returned, so the form is not closed
    // underneath its own method.
    if (filled_) {
        Screen::closeByOutcome();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Screen_Close(this); }, Qt::QueuedConnection);
}

void SysIniForm::Form_Activate()
{
    // Every activation puts the window back in its place; only the first fills the pages.
    placeInArea(4);
    if (!firstActivation_)
        return;
    // An empty result means the snapshot is filled. A result with an outcome is applied while
    // filled_ is still false, which sends closeByOutcome() down its queued path.
    const std::optional<ScreenOutcome<>> end = SysIni_Fill(snap_, SysIniContext::current());
    firstActivation_ = false;
    // A master that could not be read (reported) ends it: nothing here can be edited safely.
    if (applyOutcome(end))
        return;
    filled_ = true;
    // What 登録 would write now, as the controls show it: only what is changed from here on is written.
    apply();
    SysIni_Opened(snap_);
    folderTips();
    fitWindow();
    placeInArea(4);
}

// The tips are more than help texts: the browse handlers of the line and backup folders use the
// button's tip as the dialog's prompt. It has to run after apply(), which puts the first two line
// folder labels in place, since the tips are built from the label texts.
void SysIniForm::folderTips()
{
    const auto tip = [](const QString& label, QWidget* box, QWidget* button) {
        const QString text = label + QStringLiteral("を指定して下さい");
        box->setToolTip(text);
        button->setToolTip(text);
    };
    tip(QStringLiteral("通信ログ保存フォルダー"), ImText4Log, SSCommand4[0]);
    tip(QStringLiteral("【連動フォルダー】"), ImText4Eco, SSCommand4[3]);
    tip(QStringLiteral("中間ファイル位置"), ImText4Reader, SSCommand4[4]);
    for (int i = 0; i < 4; ++i)
        tip(Label5f[size_t(i)]->text(), ImText5[size_t(i)], SSCommand5[size_t(1 + i)]);
    const char16_t* backups[2] = {u"データベースのバックアップ先", u"設定ファイルのバックアップ先"};
    for (int i = 0; i < 2; ++i)
        tip(QString::fromUtf16(backups[i]), ImText6[size_t(i)], SSCommand6[size_t(i)]);
}

bool SysIniForm::eventFilter(QObject* watched, QEvent* event)
{
    // A browse button losing the focus to another control checks its box again, as leaving the box does
    // (not when a dialog or another window takes the focus).
    if (event->type() == QEvent::FocusOut && !applying_ && !firstActivation_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!Focus_Passing(reason)) {
            // SSCommand5[0] is the fetch button, so the folder buttons sit one place higher:
            // folder 2 belongs to SSCommand5[3].
            for (int i = 0; i < 4; ++i)
                if (watched == SSCommand5[size_t(1 + i)])
                    rule([this, i] { Line_FolderLeave(snap_, i, snap_.folder[size_t(i)]); });
            for (int i = 0; i < 2; ++i)
                if (watched == SSCommand6[size_t(i)])
                    rule([this, i] {
                        Backup_Leave(snap_, i, snap_.backupPath[size_t(i)], FolderProbe::program());
                    });
            if (watched == SSCommand4[0])
                rule([this] { Link_LogDirLeave(snap_, snap_.logDir); });
            if (watched == SSCommand4[3])
                rule([this] { Tools_EcoDirLeave(snap_, snap_.ecoDir); });
            if (watched == SSCommand4[4])
                rule([this] { Tools_ReaderDirLeave(snap_, snap_.readerDir); });
        }
    }
    // The checks only run alongside the event. It is passed on in every case, so the base class
    // still sees each focus change.
    return Screen::eventFilter(watched, event);
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void SysIniForm::followValues()
{
    // The lambdas below capture what this name refers to, the member snap_, so they stay valid
    // after this method has returned.
    SysIniSnapshot& s = snap_;
    Value_Follow(this, CSComboBox1[0], s.printer, Value_Code);
    Value_Follow(this, CSComboBox1[1], s.hhcKind, Value_Code);
    Value_Follow(this, CSComboBox1[2], s.jurisdiction, Value_Code);
    Value_Follow(this, CSComboBox1[3], s.fontText, [](const CSComboBox& c) { return c.currentText(); });
    for (int i = 0; i < BcCount; ++i)
        Value_Follow(this, LvCheck1[size_t(i)], s.check[size_t(i)].value);
    Value_Follow(this, LvChoice1[1], s.workAutoAddMarks);
    Value_Follow(this, ImNumber1, s.interval, Value_Whole);
    Value_Follow(this, CSComboBox5, s.lineKind, Value_Code);
    // A negative number means that neither button is chosen and is stored as an empty string;
    // otherwise the protocol is "0" or "1".
    Options_Follow(this, {LvChoice5[0], LvChoice5[1]},
                   [&s](int chosen) { s.protocol = chosen < 0 ? QString() : QString::number(chosen); });
    for (int i = 0; i < LoCount; ++i)
        Value_Follow(this, iCheck5[size_t(i)], s.line[size_t(i)].value);
    // A port is the list's entry while the lists are in use (an entry without a code keeps the port),
    // else the number box's (0 while it is empty).
    for (size_t i = 0; i < 2; ++i) {
        Value_Follow(this, PortList[i], s.ChosenPorts[i], [&s](const CSComboBox& list) -> std::optional<int> {
            if (!s.portLists || list.codeValue().isEmpty())
                return std::nullopt;
            return list.codeValue().toInt();
        });
        Value_Follow(this, ImNumber5[i], s.ChosenPorts[i], [&s](const ImNumber& box) -> std::optional<int> {
            if (s.portLists)
                return std::nullopt;
            return Value_Whole(box).value_or(0);
        });
    }
    Value_Follow(this, ImNumber5[2], s.maxReserve, Value_Whole);
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, ImText5[i], s.folder[i], Value_Trimmed);
    for (size_t i = 0; i < 19; ++i)
        Value_Follow(this, iCheck3[i], s.aid[i].value);
    // The list counts from 0 while the snapshot holds years: code 4 stands for 7 years. An empty
    // code converts to 0 and so gives 3.
    Value_Follow(this, CSComboBox3[0], s.idleYears,
                 [](const CSComboBox& c) { return c.codeValue().toInt() + 3; });
    Value_Follow(this, CSComboBox3[1], s.partsTable, Value_Code);
    Value_Follow(this, CSComboBox3[2], s.workTable, Value_Code);
    Value_Follow(this, ImNumber3[1], s.partsDigits, Value_Whole);
    Value_Follow(this, ImNumber3[2], s.workDigits, Value_Whole);
    // Only the second button of each pair is followed. Ticked it means order 2, unticked order 1,
    // so the first button needs no follower.
    const auto nameOrder = [](const QAbstractButton& b) { return b.isChecked() ? 2 : 1; };
    Value_Follow(this, LvChoice3[0][1], s.partsOrder, nameOrder);
    Value_Follow(this, LvChoice3[1][1], s.workOrder, nameOrder);
    Value_Follow(this, ImText3, s.recallUrl);
    Value_Follow(this, CSComboBox4, s.linkCode, Value_Code);
    for (size_t i = 1; i <= 4; ++i)
        Value_Follow(this, iCheck4[i], s.linkCheck[i].value);
    // The host's boxes count only while the link uses them.
    const auto whileHost = [&s](auto value) { return s.hostEnabled ? std::optional(value) : std::nullopt; };
    // No value means the field is left alone. The name, folder and numbers in the snapshot thus
    // survive while their boxes are disabled, whatever the boxes show.
    Value_Follow(this, ImText4Host, s.hostName,
                 [whileHost](const QLineEdit& b) { return whileHost(b.text().trimmed()); });
    Value_Follow(this, ImText4Log, s.logDir, [whileHost](const QLineEdit& b) { return whileHost(b.text()); });
    for (size_t i = 0; i < 2; ++i)
        Value_Follow(this, ImNumber4[i], i == 0 ? s.portNo : s.timeOut,
                     [&s](const ImNumber& box) { return s.hostEnabled ? Value_Whole(box) : std::nullopt; });
    for (size_t i = TcEcoExchange; i <= 11; ++i)
        Value_Follow(this, iCheck4[i], s.tool[i].value);
    Value_Follow(this, ImText4Eco, s.ecoDir);
    Value_Follow(this, ImText4Reader, s.readerDir);
    for (size_t g = 0; g < 3; ++g)
        Options_Follow(this, {ReaderOption[g].begin(), ReaderOption[g].end()}, s.readerOption[g]);
    for (size_t i = 0; i < 2; ++i)
        Value_Follow(this, ImText6[i], s.backupPath[i], Value_Trimmed);
    Value_Follow(this, iCheck6[0], s.exitCloses.value);
    Value_Follow(this, iCheck6[1], s.backupOnExit.value);
    Value_Follow(this, iCheck6[2], s.removableMedia.value);
    Value_Follow(this, iCheck6[5], s.confirmBackup.value);
    Value_Follow(this, iCheck6Share, s.share.value);
    Value_Follow(this, iCheck6Compact, s.compact.value);
    Value_Follow(this, ImText6Share, s.sharedDbText);
}

// Redraws every page from the snapshot, whichever field changed, so a rule need not know which
// controls depend on it. applying_ holds back the rules and tab handlers but not the followers,
// which may write to snap_ throughout. The values drawn therefore have to come from the copy s.
void SysIniForm::apply()
{
    applying_ = true;
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot (a list
    // cleared before its rows go in), and what it settles on last is what it hands in.
    const SysIniSnapshot s = snap_;
    showCombo(CSComboBox1[0], rowsOf(s.printers), s.printer, true, false);
    showCombo(CSComboBox1[1], Basic_HhcRows(), s.hhcKind, true, false);
    showCombo(CSComboBox1[2], Basic_JurisdictionRows(), s.jurisdiction, true, false);
    QStringList fontRows = rowsOf(s.fonts);
    // A font that is not in the list gets a row of its own, so that the stored name can still be
    // shown and chosen.
    if (!s.fonts.contains(s.fontText))
        fontRows << s.fontText + u';' + s.fontText;
    showCombo(CSComboBox1[3], fontRows, s.fontText, s.fontEnabled, !s.fontEnabled);
    for (int i = 0; i < BcCount; ++i)
        showCheck(LvCheck1[size_t(i)], s.check[size_t(i)]);
    LvCheck1[BcAllMarks]->setToolTip(s.allMarksTip);
    // fontOption must lie between 4 and 6 here, since it is used as an index after the
    // subtraction.
    SSOption1[size_t(s.fontOption - 4)]->setChecked(true);
    LvChoice1[s.workAutoAddMarks == 1 ? 1 : 0]->setChecked(true);
    for (QRadioButton* r : LvChoice1)
        r->setEnabled(s.workAutoAddMarksEnabled);
    SSFrame1[5]->setEnabled(s.workAutoAddFrameEnabled);
    SSFrame1[8]->setEnabled(s.workGroupEnabled);
    showPlainNumber(ImNumber1, s.interval, 10, 3600, s.intervalEnabled);

    // The eight lists are the left and right list of four tabs, in that order. One is refilled
    // only when its rows differ, because clear() would also drop the selection that
    // SSCommand2_Click() works on.
    for (int i = 0; i < 8; ++i) {
        QListWidget* list = List2[size_t(i)];
        QStringList shown;
        for (int r = 0; r < list->count(); ++r)
            shown << list->item(r)->text();
        if (shown != s.masterList[size_t(i)]) {
            list->clear();
            list->addItems(s.masterList[size_t(i)]);
        }
    }
    if (SSTab2->currentIndex() != s.masterTab)
        SSTab2->setCurrentIndex(s.masterTab);
    SSPanel0->setText(s.masterNotice);
    SSPanel0->setVisible(s.page == 1 && !s.masterNotice.isEmpty());

    for (int i = 0; i < 19; ++i)
        if (iCheck3[size_t(i)])
            showCheck(iCheck3[size_t(i)], s.aid[size_t(i)]);
    static const QStringList years{QStringLiteral("0;  3"), QStringLiteral("1;  4"), QStringLiteral("2;  5"),
                                   QStringLiteral("3;  6"), QStringLiteral("4;  7"), QStringLiteral("5;  8"),
                                   QStringLiteral("6;  9"), QStringLiteral("7; 10")};
    showCombo(CSComboBox3[0], years, QString::number(s.idleYears - 3), s.idleYearsEnabled,
              !s.idleYearsEnabled);
    showNumber(ImNumber3[0], s.legalCount, QStringLiteral("#,##0"), 0, 9999999);
    // From here to the end of the loop, index 0 is the parts master and 1 the work master. The
    // work group's flag also switches SSFrame1[8] above, so both places change together.
    const bool masterGroup[2] = {s.partsGroupEnabled, s.workGroupEnabled};
    const QStringList* tables[2] = {&s.partsTables, &s.workTables};
    const QString* table[2] = {&s.partsTable, &s.workTable};
    const int digits[2] = {s.partsDigits, s.workDigits}, orders[2] = {s.partsOrder, s.workOrder};
    for (int m = 0; m < 2; ++m) {
        SSFrame3[size_t(3 + m)]->setEnabled(masterGroup[m]);
        showCombo(CSComboBox3[size_t(1 + m)], *tables[m], *table[m], masterGroup[m], !masterGroup[m]);
        showPlainNumber(ImNumber3[size_t(1 + m)], digits[m], 1, 15, masterGroup[m]);
        LvChoice3[size_t(m)][orders[m] == 2 ? 1 : 0]->setChecked(true);
    }
    SSFrame3[5]->setTitle(s.learnCaption);
    SSFrame3[5]->setEnabled(s.learnFrameEnabled);
    ImText3->setText(s.recallUrl);
    showCombo(CSComboBox4, s.linkRows, s.linkCode, s.linkListEnabled, !s.linkListEnabled);
    for (int i = 1; i <= 4; ++i)
        showCheck(iCheck4[size_t(i)], s.linkCheck[size_t(i)]);
    ImText4Host->setText(s.hostName);
    ImText4Log->setText(s.logDir);
    for (QWidget* w : {static_cast<QWidget*>(ImText4Host), static_cast<QWidget*>(ImText4Log),
                       static_cast<QWidget*>(SSCommand4Log)}) {
        w->setEnabled(s.hostEnabled);
        setGreyed(w, !s.hostEnabled);
    }
    // While the host is in use, the port starts at 1 and the time-out at 95. Otherwise the lower
    // limit is 0, so that an unset 0 fits the disabled box.
    showPlainNumber(ImNumber4[0], s.portNo, s.hostEnabled ? 1 : 0, 65535, s.hostEnabled);
    showPlainNumber(ImNumber4[1], s.timeOut, s.hostEnabled ? 95 : 0, 3600, s.hostEnabled);
    // Has to follow showPlainNumber(), which sets the plain format each time. Port 80 then reads
    // 00080.
    ImNumber4[0]->setDisplayFormat(QStringLiteral("00000"));
    ImNumber4[1]->setDisplayFormat(QStringLiteral("0000"));
    for (int i = TcEcoExchange; i <= 11; ++i)
        showCheck(iCheck4[size_t(i)], s.tool[size_t(i)]);
    const std::pair<QLineEdit*, std::pair<QPushButton*, bool>> boxes[2] = {
        {ImText4Eco, {SSCommand4[3], s.ecoDirEnabled}},
        {ImText4Reader, {SSCommand4[4], s.readerOptionsEnabled}}};
    ImText4Eco->setText(s.ecoDir);
    ImText4Reader->setText(s.readerDir);
    for (const auto& [box, button] : boxes) {
        box->setEnabled(button.second);
        button.first->setEnabled(button.second);
        setGreyed(box, !button.second);
    }
    for (int g = 0; g < 3; ++g) {
        SSFrame4[size_t(4 + g)]->setEnabled(s.readerOptionsEnabled);
        for (size_t b = 0; b < 4; ++b)
            if (QRadioButton* r = ReaderOption[size_t(g)][b]) {
                // An auto-exclusive radio button that is ticked cannot be unticked by
                // setChecked(false). Lifting the exclusivity for the moment lets a group show no
                // choice at all, when the stored option matches none of its buttons. Groups may
                // have fewer than four buttons, hence the pointer test.
                r->setAutoExclusive(false);
                r->setChecked(s.readerOption[size_t(g)] == int(b));
                r->setAutoExclusive(true);
            }
    }
    Label7->setEnabled(s.tool[TcScanner].value != 0);
    SSFrame4[3]->setEnabled(s.photoFrameEnabled);
    SSCommand4[5]->setEnabled(s.photoSettingsEnabled);

    showCombo(CSComboBox5, Line_KindRows(), s.lineKind, true, false);
    // No protocol chosen (no line, a question put off) shows neither option: the group lets go of its
    // choice for that, so that the next rules see none and ask again.
    QButtonGroup* protocols = LvChoice5[0]->group();
    protocols->setExclusive(false);
    for (int i = 0; i < 2; ++i) {
        LvChoice5[size_t(i)]->setEnabled(s.protocolEnabled);
        // An empty protocol equals neither "0" nor "1", so both buttons end up unticked.
        LvChoice5[size_t(i)]->setChecked(s.protocol == QString::number(i));
    }
    protocols->setExclusive(true);
    for (int i = 0; i < LoCount; ++i)
        showCheck(iCheck5[size_t(i)], s.line[size_t(i)]);
    showPlainNumber(ImNumber5[2], s.maxReserve, 0, 250, s.maxReserveEnabled);
    // Kept for ReserveCount_Leave(), which is given this count beside the newly entered one. It
    // goes into snap_ because s is only the copy being drawn.
    snap_.maxReserveShown = s.maxReserve;
    for (int i = 0; i < 2; ++i) {
        // Both controls are drawn, but portLists lets only one be seen. The followers test the
        // same flag, so a listed port of 20, which does not fit the box's 0 to 16, is not replaced
        // by what the hidden box shows.
        showPlainNumber(ImNumber5[size_t(i)], s.ChosenPorts[size_t(i)], 0, 16, s.portEnabled[size_t(i)]);
        showCombo(PortList[size_t(i)], s.portRows[size_t(i)], QString::number(s.ChosenPorts[size_t(i)]),
                  s.portEnabled[size_t(i)], !s.portEnabled[size_t(i)]);
        ImNumber5[size_t(i)]->setVisible(!s.portLists);
        PortList[size_t(i)]->setVisible(s.portLists);
        SSFrame5[size_t(4 + i)]->setTitle(s.portCaption[size_t(i)]);
        SSFrame5[size_t(4 + i)]->setEnabled(s.portFrame[size_t(i)]);
    }
    SSFrame5[2]->setEnabled(s.portFramesEnabled);
    SSFrame5[3]->setEnabled(s.portFramesEnabled);
    SSCommand5[0]->setEnabled(s.fetchEnabled);
    Label5Fetch->setEnabled(s.fetchEnabled);
    SSPanel5->setEnabled(s.fetchEnabled);
    QPalette panel = SSPanel5->palette();
    panel.setColor(QPalette::Window, s.fetchEnabled ? QColor(255, 0, 0) : palette().color(QPalette::Button));
    SSPanel5->setPalette(panel);
    showFetchLook();
    // Started only when it is not running: start() on an active timer begins its interval anew,
    // and frequent redraws would keep pushing the next blink back.
    if (s.blinkTimer != Timer0->isActive())
        s.blinkTimer ? Timer0->start() : Timer0->stop();
    SSFrame5[6]->setEnabled(s.folderFrameEnabled);
    for (int i = 0; i < 4; ++i) {
        ImText5[size_t(i)]->setText(s.folder[size_t(i)]);
        ImText5[size_t(i)]->setEnabled(s.folderEnabled[size_t(i)]);
        SSCommand5[size_t(1 + i)]->setEnabled(s.folderEnabled[size_t(i)]);
        setGreyed(ImText5[size_t(i)], !s.folderEnabled[size_t(i)]);
    }
    for (int i = 0; i < 2; ++i)
        Label5f[size_t(i)]->setText(s.folderLabel[size_t(i)]);

    for (int i = 0; i < 2; ++i) {
        ImText6[size_t(i)]->setText(s.backupPath[size_t(i)]);
        ImText6[size_t(i)]->setEnabled(s.backupPathEnabled[size_t(i)]);
        SSCommand6[size_t(i)]->setEnabled(s.backupPathEnabled[size_t(i)]);
        setGreyed(ImText6[size_t(i)], !s.backupPathEnabled[size_t(i)]);
    }
    showCheck(iCheck6[0], s.exitCloses);
    showCheck(iCheck6[1], s.backupOnExit);
    showCheck(iCheck6[2], s.removableMedia);
    showCheck(iCheck6[5], s.confirmBackup);
    showCheck(iCheck6Share, s.share);
    showCheck(iCheck6Compact, s.compact);
    ImText6Share->setText(s.sharedDbText);
    ImText6Share->setEnabled(s.share.value != 0);
    setGreyed(ImText6Share, s.share.value == 0);
    // Changing the page emits currentChanged. As applying_ is still up, SSTab1_Click() is not
    // entered and cannot call apply() from within itself.
    if (SSTab1->currentIndex() != s.page)
        SSTab1->setCurrentIndex(s.page);
    // Taken from snap_ and not from s, as the followers may have settled on another value while
    // the lists were drawn. The next activated signal is compared with these two.
    kindShown_ = snap_.hhcKind;
    linkShown_ = snap_.linkCode;
    applying_ = false;
}

void SysIniForm::showFetchLook()
{
    // The blinking look of the fetch button (cyan, red and bold) or its normal one; the focus colour of a
    // focused button stays.
    const SysIniSnapshot& s = snap_;
    if (!SSCommand5[0]->hasFocus()) {
        QPalette look = palette();
        if (s.fetchAlert) {
            look.setColor(QPalette::Button, QColor(0, 255, 255));
            look.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        }
        SSCommand5[0]->setPalette(look);
    }
    // The weight changes even while the button has the focus, so the alert can still be seen there
    // although the colours are left alone.
    QFont bold = SSCommand5[0]->font();
    bold.setBold(s.fetchAlert);
    SSCommand5[0]->setFont(bold);
}

// The page's own rules run first, so that one redraw shows their result. The caution comes after
// apply(), when the page it concerns is already drawn.
void SysIniForm::SSTab1_Click(int page)
{
    snap_.page = page;
    Ports_PageShown(snap_, page);
    if (page == 1)
        Masters_TabChange(snap_, snap_.masterTab);
    if (page == 4)
        ReserveCountBox_Set(snap_, false);
    apply();
    LinkPage_Caution(snap_, page);
    SSCommand0[0]->setFocus();
}

void SysIniForm::SSTab1_DblClick(Qt::KeyboardModifiers modifiers)
{
    // The signal's tab index is not used; the current page decides. Shift and Ctrl must both be
    // held on page 3, and then the link list is opened for choosing.
    if (SSTab1->currentIndex() != 3 || !(modifiers & Qt::ShiftModifier) || !(modifiers & Qt::ControlModifier))
        return;
    snap_.linkListEnabled = true;
    apply();
}

void SysIniForm::SSCommand6_Click(int index)
{
    const FolderProbe probe = FolderProbe::program();
    const QString title = SSCommand6[size_t(index)]->toolTip();
    for (;;) {
        // Read anew in each round, since Backup_Browsed() works on the snapshot and may have
        // changed the path. Choosing the folder already set looks the same as cancelling, and both
        // are passed on as an empty string.
        const QString current = snap_.backupPath[size_t(index)];
        const QString chosen = Folder_Browse(title, this, current);
        // The dialog gives its default back when it is cancelled: the destination stays.
        if (Backup_Browsed(snap_, index, chosen == current ? QString() : chosen, probe))
            break;
    }
    apply();
}

void SysIniForm::SSCommand2_Click(int index)
{
    if (firstActivation_)
        return;
    const int tab = snap_.masterTab;
    // Buttons 0 and 1 work on the left list, 2 and 3 on the right one. On tab 1, button 2 gives 2
    // * 1 + 1, which is list 3.
    QListWidget* list = List2[size_t(2 * tab + (index >= 2 ? 1 : 0))];
    QList<int> selected;
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->isSelected())
            selected << r;
    // 削除 works only when the right list has a current entry.
    if (index == 2 && list->currentRow() < 0)
        return;
    // Runs before the redraw, because the selected row numbers refer to the lists as they are
    // shown now.
    Masters_Command(snap_, index, selected);
    apply();
    // If the command left the left list's rows unchanged, apply() did not refill it and the old
    // selection would still stand, so it is cleared here.
    if (index <= 1) {
        List2[size_t(2 * tab)]->clearSelection();
        List2[size_t(2 * tab)]->setCurrentRow(-1);
    }
}

void SysIniForm::SSCommand5_Click(int index)
{
    if (firstActivation_)
        return;
    if (index == 0) {
        Ports_Fetch(snap_);
    } else {
        // Button 0 fetches the ports, so buttons 1 to 4 map to folders 0 to 3.
        const int box = index - 1;
        QString chosen = Folder_Browse(SSCommand5[size_t(index)]->toolTip(), this, snap_.folder[size_t(box)]);
        Line_FolderLeave(snap_, box, chosen);
        // Reads the folder back from the snapshot instead of using chosen, because the leave rule
        // just before may have stored something else.
        if (box == 2)
            Line_ComputerBrowsed(snap_, snap_.folder[2],
                                 [](const QString& file) { return cfgpath::exists(file); });
    }
    apply();
}

void SysIniForm::SSCommand0_Click(int index)
{
    if (firstActivation_)
        return;
    // When no openPorts function was handed in, one that answers false takes its place, so the
    // sink always gets something it can call.
    const SysIniSink sink =
        SysIniSink::program(ports_.openPorts ? ports_.openPorts : [](int&, int&) { return false; });
    if (index == 1) {
        // 中断 drops what was typed only when the clerk says so.
        if (!mayDropEntries())
            return;
        SysIni_Cancel(snap_, sink);
        Screen_Close(this);
        return;
    }
    if (index != 0)
        return;
    const ScreenOutcome<> end = SysIniFlow_Register(snap_, sink);
    // Registering works on the snapshot, so it is drawn again before the outcome is looked at. If
    // the form stays open, it already shows the state that the request below refers to.
    apply();
    if (applyOutcome(end))
        return;
    // Reached only when the outcome did not close the form; a request left in the snapshot has no
    // use on a closed one.
    applyRequest(snap_.request);
}

void SysIniForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Form_Load() handed over a test of this flag together with the activation. The cancel
    // argument is not touched, so this method never holds up a close.
    closed_ = true;
    Timer0->stop();
    // Every close, registered or not, puts the stored settings back into memory.
    SysIni_Closed(ports_.companions);
}

} // namespace lm::setup
