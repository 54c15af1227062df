/*
 * Builds the register screen's controls and turns their signals and filtered events into calls of
 * the register_screen rules. The snapshot s_ is the shared state: a number box writes its value
 * into it on Change, run() hands it to a rule, apply() shows it again, and applyOutcome() then
 * moves the focus or closes. build() must come before wire(), and prepare() before the filling
 * that Form_Load queues. While firstActivate, applying_ or closing_ is set, run() drops the event,
 * so neither the filling nor a redraw can start a rule.
 */
#include "certificate/register/ui/DaichoForm.h"

#include "base/files.h"
#include "certificate/report/ui/HtkReportForm.h"
#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::certificate
{

namespace
{

// Returns the pointer it was given, so a control can be created, named and placed in one
// expression. The name is the array name and the index, such as SSFrame1_3, and helpCodeOf() looks
// controls up by it.
template <class W> W* namedRegister(W* w, const QString& name, int index)
{
    w->setObjectName(QStringLiteral("%1_%2").arg(name, QString::number(index)));
    return w;
}

// The help text of each frame and button that has one (the others show help text 0).
int helpCodeOf(const QString& objectName)
{
    // The keys must match the names that namedRegister() builds. A name without an entry, such as
    // SSCommand1_4 or SSFrame1_7, gives 0, the same text that showHelp(0) sets when the mouse
    // leaves.
    static const QHash<QString, int> codes = {
        {QStringLiteral("SSFrame1_3"), 1},   {QStringLiteral("SSFrame1_4"), 2},
        {QStringLiteral("SSFrame1_5"), 3},   {QStringLiteral("SSFrame1_6"), 4},
        {QStringLiteral("SSCommand1_0"), 5}, {QStringLiteral("SSCommand1_1"), 6},
        {QStringLiteral("SSCommand1_2"), 7}, {QStringLiteral("SSCommand1_3"), 8},
        {QStringLiteral("SSFrame1_1"), 9},
    };
    return codes.value(objectName, 0);
}

} // namespace

DaichoForm::DaichoForm() : Screen(ScreenId::DaichoForm)
{
    setWindowTitle(QStringLiteral("保安基準適合証交付簿"));
    showGuidePanel = true;
    // wire() dereferences the pointers that build() stores, so the order is fixed.
    build();
    wire();
}

DaichoForm::~DaichoForm()
{
    // The child widgets die in the base class destructor, after s_ and the other members are gone.
    // A child that still signalled then would run a lambda on destroyed members, so the
    // connections to this form are cut while the members still exist.
    closing_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

// The control arrays hold plain pointers. The widgets are created without a parent and get one
// from the layout they are put into, which then also settles who deletes them.
void DaichoForm::build()
{
    auto* top = new QVBoxLayout(this);
    // Frames 1 and 3 to 7 are created; entries 0 and 2 stay null, so a loop over SSFrame1 has to
    // test the pointer.
    auto frame = [this](int index, const QString& title) {
        SSFrame1[size_t(index)] = namedRegister(new QGroupBox(title), QStringLiteral("SSFrame1"), index);
        return SSFrame1[size_t(index)];
    };
    // Labels 3 to 7 are created; entries 0 to 2 stay null.
    auto label = [this](int index, const QString& text) {
        Label1[size_t(index)] = namedRegister(new QLabel(text), QStringLiteral("Label1"), index);
        return Label1[size_t(index)];
    };
    // Range, format and enabled state are not set here: apply() takes them from the snapshot entry
    // with the same index.
    auto number = [this](int index) {
        ImNumber1[size_t(index)] = namedRegister(new ImNumber, QStringLiteral("ImNumber1"), index);
        ImNumber1[size_t(index)]->setFixedWidth(110);
        return ImNumber1[size_t(index)];
    };
    auto option = [this](int index, const QString& text) {
        SSOption1[size_t(index)] = namedRegister(new QRadioButton(text), QStringLiteral("SSOption1"), index);
        return SSOption1[size_t(index)];
    };

    auto* registered = new QHBoxLayout(frame(1, QStringLiteral("登録済み交付番号")));
    for (int i = 0; i < 2; ++i) {
        SSPanel1[size_t(i)] = namedRegister(new QLabel, QStringLiteral("SSPanel1"), i);
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        SSPanel1[size_t(i)]->setMinimumWidth(90);
        SSPanel1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    registered->addWidget(new QLabel(QStringLiteral("現在")));
    registered->addWidget(SSPanel1[0]);
    registered->addWidget(new QLabel(QStringLiteral("から")));
    registered->addWidget(SSPanel1[1]);
    registered->addWidget(new QLabel(QStringLiteral("まで登録されています。")));
    registered->addStretch(1);
    top->addWidget(SSFrame1[1]);

    auto* mode = new QHBoxLayout(frame(3, QStringLiteral("印字（削除）方法")));
    mode->addWidget(option(0, QStringLiteral("指定した１行のみ印字する")));
    mode->addWidget(option(1, QStringLiteral("指定した複数行を印字する")));
    mode->addStretch(1);
    top->addWidget(SSFrame1[3]);

    auto* numbers = new QGridLayout(frame(4, QStringLiteral("印字（削除）する交付番号の範囲")));
    numbers->addWidget(label(3, QStringLiteral("開始交付番号")), 0, 0);
    numbers->addWidget(number(0), 0, 1);
    numbers->addWidget(label(5, QStringLiteral("だけ")), 0, 2);
    numbers->addWidget(label(4, QStringLiteral("終了交付番号")), 1, 0);
    numbers->addWidget(number(1), 1, 1);
    // Column 3 holds no control; it takes the spare width and keeps the boxes at the left.
    numbers->setColumnStretch(3, 1);
    top->addWidget(SSFrame1[4]);

    auto* middle = new QHBoxLayout;
    auto* row = new QGridLayout(frame(5, QStringLiteral("印字開始行")));
    row->addWidget(number(2), 0, 0);
    row->addWidget(label(6, QStringLiteral("指定範囲")), 0, 1);
    row->addWidget(option(4, QStringLiteral("表")), 1, 0);
    row->addWidget(option(5, QStringLiteral("裏")), 1, 1);
    row->setColumnStretch(2, 1);
    middle->addWidget(SSFrame1[5]);
    auto* subtotal = new QVBoxLayout(frame(6, QStringLiteral("小計印字欄")));
    subtotal->addWidget(option(2, QStringLiteral("印字しない")));
    subtotal->addWidget(option(3, QStringLiteral("印字する")));
    middle->addWidget(SSFrame1[6]);
    top->addLayout(middle);

    auto* info = new QHBoxLayout;
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignTop);
    info->addWidget(Picture1);
    imText1 = new QPlainTextEdit;
    imText1->setObjectName(QStringLiteral("imText1"));
    imText1->setReadOnly(true);
    // A click on the help text must not take the focus from a number box, as that would run the
    // box's leaving rule.
    imText1->setFocusPolicy(Qt::NoFocus);
    imText1->setMinimumSize(460, 110);
    info->addWidget(imText1, 1);
    top->addLayout(info);

    // The position in this table is the index that SSCommand1_Click() passes to Daicho_Command(),
    // so reordering the rows would change which command a button runs. The place on the screen is
    // independent of it: button 3 stands before button 2 in the deletion frame.
    const struct {
        const char16_t* caption;
        const char16_t* tip;
        const char16_t* picture;
    } buttons[] = {
        {u"印字", u"上記条件に従って保安基準適合証交付簿を印字します。", u"印刷.gif"},
        {u"中断", u"保安基準適合証交付簿印字処理を中断します。", u"中断.gif"},
        {u"一括削除", u"保安基準適合証交付簿印字用データと交付実績をリセットします。", u"削除.gif"},
        {u"指定削除", u"指定範囲の保安基準適合証交付簿データと交付実績を削除します。", u"削除.gif"},
        {u"枠(罫線)印字", u"用紙に枠(罫線)を印字します。", u"印刷.gif"},
    };
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = namedRegister(new QPushButton(QString::fromUtf16(buttons[i].caption)),
                                       QStringLiteral("SSCommand1"), i);
        b->setToolTip(QString::fromUtf16(buttons[i].tip));
        // The file name waits in a property until Form_Load() joins it with the picture folder and
        // loads the icon.
        b->setProperty("picture", QString::fromUtf16(buttons[i].picture));
        b->setMinimumHeight(40);
        SSCommand1[size_t(i)] = b;
    }
    auto* deletion = new QHBoxLayout(frame(7, QStringLiteral("台帳データ削除")));
    deletion->addWidget(label(7, QStringLiteral("印字後、｢指定削除｣又は｢一括削除｣で行なって下さい。")), 1);
    deletion->addWidget(SSCommand1[3]);
    deletion->addWidget(SSCommand1[2]);
    top->addWidget(SSFrame1[7]);

    auto* commands = new QHBoxLayout;
    SSCommand1[4]->setVisible(false); // register layout 1 only
    commands->addWidget(SSCommand1[4]);
    commands->addStretch(1);
    commands->addWidget(SSCommand1[0]);
    commands->addWidget(SSCommand1[1]);
    top->addLayout(commands);
}

void DaichoForm::wire()
{
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 5; ++i) {
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(SSCommand1[size_t(i)]);
        // The filter reports the mouse entering and leaving, from which the help text and
        // overCancel follow.
        SSCommand1[size_t(i)]->installEventFilter(this);
    }
    // Three groups: print mode, subtotal, side.
    for (const auto& [a, b] : {std::pair{0, 1}, {2, 3}, {4, 5}}) {
        // The id of a button in its group is its index in SSOption1. Checking option 3 clears
        // option 2 and leaves the print mode and the side as they are.
        auto* group = new QButtonGroup(this);
        group->addButton(SSOption1[size_t(a)], a);
        group->addButton(SSOption1[size_t(b)], b);
    }
    for (int i = 0; i < 6; ++i) {
        // clicked comes from the user, whereas setChecked() in apply() does not emit it. Showing
        // the snapshot therefore cannot start the option rule again.
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
        SSOption1[size_t(i)]->installEventFilter(this);
    }
    for (int i = 0; i < 3; ++i) {
        ImNumber* box = ImNumber1[size_t(i)];
        box->installEventFilter(this);
        // The box hands the number it took into the snapshot (typed, or as it settles on what it is shown).
        connect(box, &ImNumber::Change, this, [this, box, i] {
            // applying_ is not tested here, so a value the box settles on while apply() sets it
            // reaches the snapshot too. An empty box becomes nullopt, which is different from the
            // number 0.
            const QVariant v = box->Value();
            s_.number[size_t(i)].value =
                v.isNull() ? std::nullopt : std::optional<int32_t>(int32_t(v.toDouble()));
        });
        connect(box, &ImNumber::LostFocus, this,
                [this, i] { run([i](DaichoSnapshot& s) { return Number_LostFocus(s, i); }); });
        connect(box, &ImNumber::InvalidRange, this, [this, i] {
            // Shown once the focus has settled where the user sent it, then taken back.
            rangePending_ = i;
            // If a second box reports before the timer fires, its index replaces the first. The
            // first timer then shows the message for it, and the second finds nothing pending.
            QTimer::singleShot(0, this, [this] { showRangeMessage(); });
        });
    }
    for (QGroupBox* f : SSFrame1)
        if (f)
            f->installEventFilter(this);
}

// The mode has to be in the snapshot before Daicho_Open() receives it.
void DaichoForm::prepare(const HandOverOf<ScreenId::DaichoForm>& open)
{
    s_.formMode = int(open.mode);
    // Over the certificate screen of the 北海道 edition, which stays open underneath, the menus stay as
    // that screen set them.
    togglesMenus = !(settings::sysIni().JurisdictionBureau() == 0 && s_.formMode == kRegisterFromCertificate);
}

void DaichoForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    for (QPushButton* b : SSCommand1)
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, b->property("picture").toString()))));
    Picture1->setPixmap(QPixmap(Picture_Path(bmp, QStringLiteral("情報.gif"))));
    // Filled once on view: the opening's messages stand over the screen.
    QTimer::singleShot(0, this, [this] {
        // The screen can be closed between loading and this turn of the event loop; the filling is
        // then skipped.
        if (!closing_)
            fillOnView();
    });
}

void DaichoForm::fillOnView()
{
    // Qt stacks override cursors and one restore removes just the top one, so the loop empties the
    // stack before the opening can show a message.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const DaichoOutcome opened = Daicho_Open(s_);
    // The snapshot is shown even when the opening asks to close. The window is fitted afterwards,
    // because apply() shows or hides the deletion frame and the frame print button. If the start
    // number is read-only, the focus goes to the start row instead.
    apply();
    if (!applyOutcome(opened)) {
        fitWindow();
        placeInArea(4);
        (s_.number[0].readOnly ? ImNumber1[2] : ImNumber1[0])->setFocus();
    }
}

void DaichoForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set before anything else, so that focus changes during the closing run no more rules.
    closing_ = true;
    if (!togglesMenus)
        restoreCertificateScreen();
}

void DaichoForm::restoreCertificateScreen()
{
    // The certificate screen waits minimised with its print pending; coming back starts the print.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without an MDI frame around this form there is no area to search, and nothing is restored.
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return;
    for (QMdiSubWindow* w : area->subWindowList())
        if (w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::HotekiForm)) {
            // The screen is enabled at once but shown in the next turn of the event loop, after
            // this unload has returned. The subwindow is the timer's context, so the call is
            // dropped if it is destroyed first.
            w->widget()->setEnabled(true);
            QTimer::singleShot(0, w, [w] { w->showNormal(); });
        }
}

// The one path from an event to a rule, apart from the opening and the help texts. A rule takes
// the snapshot and returns an outcome.
template <class Rule> void DaichoForm::run(Rule rule)
{
    // applying_ stops feedback: when apply() disables the box that has the focus, the box loses
    // it, and that must not start the leaving rule in the middle of the redraw.
    if (closing_ || applying_ || s_.firstActivate)
        return;
    const DaichoOutcome outcome = rule(s_);
    // Shown before the outcome is applied, because a disabled control cannot take the focus. A
    // rule that enables a box and names it as the next focus depends on this order.
    apply();
    applyOutcome(outcome);
}

void DaichoForm::showRangeMessage()
{
    // Reached from the timer and from SSCommand1_Click(). Whichever comes first shows the message,
    // and the later call returns here.
    if (!rangePending_)
        return;
    const int box = *rangePending_;
    // Cleared before the rule runs, since its message may process events and let a queued timer
    // call this method again.
    rangePending_.reset();
    run([box](DaichoSnapshot& s) { return Number_OutOfRange(s, box); });
}

void DaichoForm::SSCommand1_Click(int index)
{
    // A click whose press took the focus from a box with a number out of its range and whose release came
    // before the box's message (a quick tap): the message comes first and the command does not run, as at
    // a slower click, whose press shows the message. 中断 closes as it does after a slower click.
    if (rangePending_ && index != 1) {
        showRangeMessage();
        return;
    }
    // For 中断 a range message may still be pending. Once the outcome has set closing_, the timer
    // clears it and run() drops the rule, so no message follows.
    run([index](DaichoSnapshot& s) { return Daicho_Command(s, index); });
}

void DaichoForm::SSOption1_Click(int index)
{
    // Option_Click() returns nothing, so the lambda supplies the outcome run() expects: the focus
    // stays.
    run([index](DaichoSnapshot& s) {
        Option_Click(s, index);
        return DaichoOutcome::stay();
    });
}

void DaichoForm::apply()
{
    // Covers the whole redraw, as changing ranges, values and enabled states can make the controls
    // signal.
    applying_ = true;
    for (int i = 0; i < 3; ++i) {
        const RegisterNumberBox& n = s_.number[size_t(i)];
        ImNumber* box = ImNumber1[size_t(i)];
        // The range comes before the value, so the new value meets its own range. Going from 1 to
        // 10 to a range of 1 to 50 with value 30, the other order would offer 30 to the old range.
        box->setRange(n.min, n.max);
        box->setDisplayFormat(n.displayFormat);
        // Sets the value when one side is empty and the other is not, or when the numbers differ.
        // An empty box against 12 is set; a box holding 12 against 12 is left alone and reports no
        // needless change.
        if (box->Value().isNull() != !n.value.has_value() || (n.value && box->Value().toDouble() != *n.value))
            box->setValue(n.value ? QVariant(*n.value) : QVariant());
        box->setReadOnly(n.readOnly);
        box->setEnabled(n.enabled);
        QPalette p = box->palette();
        // Grey for a box that cannot be typed into, and white set explicitly otherwise, so that a
        // box that becomes editable again loses the grey.
        p.setColor(QPalette::Base,
                   n.readOnly || !n.enabled ? palette().color(QPalette::Button) : QColor(Qt::white));
        box->setPalette(p);
    }
    SSPanel1[0]->setText(s_.firstPanel);
    SSPanel1[1]->setText(s_.lastPanel);
    Label1[4]->setEnabled(s_.endLabelEnabled);
    Label1[5]->setText(s_.afterStart);
    Label1[6]->setText(s_.rowRange.isEmpty() ? QStringLiteral("指定範囲") : s_.rowRange);
    // The three fields hold indexes into SSOption1 itself, not positions within their group: 0 or
    // 1, 2 or 3, 4 or 5.
    SSOption1[size_t(s_.printMode)]->setChecked(true);
    SSOption1[size_t(s_.subtotalOption)]->setChecked(true);
    SSOption1[size_t(s_.sideOption)]->setChecked(true);
    SSOption1[1]->setEnabled(s_.severalRowsEnabled);
    SSOption1[4]->setEnabled(s_.sideEnabled);
    SSOption1[5]->setEnabled(s_.sideEnabled);
    SSFrame1[6]->setEnabled(s_.subtotalEnabled);
    SSCommand1[2]->setVisible(s_.deleteVisible);
    SSCommand1[3]->setVisible(s_.deleteVisible);
    SSFrame1[7]->setVisible(s_.deleteVisible);
    SSCommand1[4]->setVisible(s_.frameVisible);
    // Setting the same text again would throw away the scroll position.
    if (imText1->toPlainText() != s_.help)
        imText1->setPlainText(s_.help);
    applying_ = false;
}

void DaichoForm::closeByOutcome()
{
    // Closed once the event that asked for it is over; no command runs meanwhile.
    if (closing_)
        return;
    // Set at once, although the closing itself is queued. A second request returns above and
    // queues no second close, and the control whose handler is still running is not destroyed
    // under it.
    closing_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

void DaichoForm::showHelp(int code)
{
    if (s_.firstActivate)
        return;
    // Written to the snapshot as well as to the control; otherwise the next apply() would put the
    // older text back.
    s_.help = Daicho_HelpText(s_, code);
    imText1->setPlainText(s_.help);
}

// Returning true swallows the event, which happens for the Enter key in a number box or on an
// option. The rest goes on to the base class.
bool DaichoForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || closing_)
        return Screen::eventFilter(watched, event);
    const QString name = w->objectName();
    switch (event->type()) {
    case QEvent::Enter:
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QPushButton*>(w)) {
            showHelp(helpCodeOf(name));
            // The rules see no widgets, so the snapshot tells them whether the mouse is over 中断.
            if (w == SSCommand1[1])
                s_.overCancel = true;
        }
        break;
    case QEvent::Leave:
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QPushButton*>(w)) {
            showHelp(0);
            if (w == SSCommand1[1])
                s_.overCancel = false;
        }
        break;
    case QEvent::FocusIn:
        // The filter sees the event before the box does. The zero timer lets the box finish taking
        // the focus before the rule runs and perhaps moves it on.
        for (int i = 0; i < 3; ++i)
            if (w == ImNumber1[size_t(i)])
                QTimer::singleShot(
                    0, this, [this, i] { run([i](DaichoSnapshot& s) { return Number_GotFocus(s, i); }); });
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad; both move on.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        for (int i = 0; i < 3; ++i)
            if (w == ImNumber1[size_t(i)]) {
                // The focus moves on; leaving the box then takes the typed value and runs its rules.
                run([i](DaichoSnapshot& s) { return Number_Enter(s, i); });
                return true;
            }
        for (int i = 0; i < 6; ++i)
            if (w == SSOption1[size_t(i)]) {
                run([i](DaichoSnapshot& s) { return Option_Enter(s, i); });
                return true;
            }
        break;
    }
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::certificate
