/*
 * Shows the power of attorney or request and hands the clerk's actions to the rules, with state_
 * as the record of what was entered. A control's signal usually goes through run, which applies a
 * rule to state_ and then has apply copy the state back to the controls; applying_ stops signals
 * caused by that copying from starting another round. Form_Load opens the variant and its layout,
 * the first Form_Activate reads the job's records, and Form_Unload sets closed_, after which late
 * events run no more rules. The event filter adds the selection lists, double clicks and the Enter
 * key.
 */
#include "forms/attorney/ui/IninPrtForm.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/reading_capture.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "settings/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace lm::forms
{

namespace
{

// Line ends are first reduced to LF and then expanded, so a text that already has CR LF does not
// get a doubled CR.
QString attorneyCrLf(const QString& plain)
{
    return QString(plain)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\n', QStringLiteral("\r\n"));
}

// These four fields are QPlainTextEdit, the other two ImText. The casts in this class rely on that
// split, so a change here must match build.
bool multiLine(int index)
{
    return index == 0 || index == 1 || index == 3 || index == 5;
}

} // namespace

IninPrtForm::IninPrtForm() : Screen(ScreenId::IninPrtForm)
{
    guardsEntries = true;
    build();
    // Places the list two pixels below the field, in screen coordinates times 15: a point at 100,
    // 200 is passed on as 1500, 3000.
    state_.listPlace = [this](int field) {
        QWidget* w = imText1[size_t(field)];
        return w->mapToGlobal(QPoint(0, w->height() + 2)) * 15;
    };
}

void IninPrtForm::build()
{
    auto* grid = new QGridLayout(this);
    // The empty captions 0, 4 and 6 are filled by apply with the title, the registration and the
    // chassis number.
    const char16_t* labels[8] = {
        u"", u"代理人", u"委　任　事　項", u"登　 録　 番　 号", u"", u"車　 台　 番　 号", u"", u"委任者"};
    for (int i = 0; i < 8; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromUtf16(labels[i]), this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    QFont title = Label1[0]->font();
    title.setPointSizeF(16);
    title.setBold(true);
    title.setUnderline(true);
    Label1[0]->setFont(title);
    Label1[0]->setAlignment(Qt::AlignCenter);
    grid->addWidget(Label1[0], 0, 0, 1, 4);
    for (int i = 0; i < 6; ++i) {
        QWidget* w = nullptr;
        if (multiLine(i)) {
            auto* e = new QPlainTextEdit(this);
            // Tab leaves the field instead of being typed into it.
            e->setTabChangesFocus(true);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Mouse events of a text editor arrive at its viewport, so the filter has to watch
            // that as well as the editor itself.
            e->viewport()->installEventFilter(this);
            e->setFixedHeight(48);
            PlainEntry_AfterEdit(this, e, [this, i, e] {
                if (applying_)
                    return;
                const QString text = attorneyCrLf(e->toPlainText());
                run([i, text](AttorneyState& st) {
                    // The name has a rule of its own because emptying it also clears the reading;
                    // the other texts are just stored.
                    if (i == 5)
                        Attorney_NameChange(st, text);
                    else
                        st.fields[size_t(i)].Text = text;
                });
            });
            w = e;
        } else {
            auto* e = new ImText(this);
            // textEdited reports typing but not setText, so the texts apply writes do not come
            // back through here.
            connect(e, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                run([i, text](AttorneyState& st) {
                    if (i == 2)
                        Attorney_MatterChange(st, text);
                    else
                        st.fields[size_t(i)].Text = text;
                });
            });
            w = e;
        }
        w->setObjectName(QStringLiteral("imText1_%1").arg(i));
        w->setMinimumWidth(360);
        w->installEventFilter(this);
        imText1[size_t(i)] = w;
    }
    // The reading of the delegator's name, as the input method showed it before converting.
    new ReadingCapture(imText1[5], [this](const QString& reading) {
        if (!closed_)
            run([reading](AttorneyState& st) { Attorney_Reading(st, reading); });
    });
    const char16_t* checks[4] = {u"住 所", u"氏 名", u"住 所", u"氏名"};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf16(checks[i]), this);
        c->setObjectName(QStringLiteral("SSCheck1_%1").arg(i));
        c->setToolTip(QStringLiteral("印字する必要が無い場合はチェックを外して下さい"));
        // clicked stays silent when apply sets the check by program. The switch is stored first
        // because Attorney_CheckClick reads it from the state.
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) {
            run([i, on](AttorneyState& st) {
                st.SSCheck1[size_t(i)] = on ? 1 : 0;
                Attorney_CheckClick(st, i);
            });
        });
        SSCheck1[size_t(i)] = c;
    }
    for (int i = 0; i < kAttorneyMatters; ++i) {
        auto* o = new QRadioButton(this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Without auto-exclusion apply can show no option chosen, as a 中古新規 job needs at its
        // start. A click on the chosen option unchecks its button for a moment, but
        // Attorney_OptionClick sets the value again and apply restores the mark.
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this,
                [this, i] { run([i](AttorneyState& st) { Attorney_OptionClick(st, i); }); });
        o->installEventFilter(this);
        Option1[size_t(i)] = o;
    }
    imDate1 = new ImDate(this);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    // No other control depends on the date, so it is stored without a rule; the guard keeps the
    // setValue in apply from writing back into the state.
    connect(imDate1, &ImDate::Change, this, [this] {
        if (!applying_)
            state_.submitted = imDate1->Value().toDate();
    });
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(SSCheck1[0], 1, 1);
    grid->addWidget(imText1[0], 1, 2, 1, 2);
    grid->addWidget(SSCheck1[1], 2, 1);
    grid->addWidget(imText1[1], 2, 2, 1, 2);
    grid->addWidget(Label1[2], 3, 0);
    auto* options = new QHBoxLayout;
    for (QRadioButton* o : Option1)
        options->addWidget(o);
    grid->addLayout(options, 3, 1, 1, 3);
    grid->addWidget(imText1[2], 4, 1, 1, 3);
    grid->addWidget(Label1[3], 5, 0);
    grid->addWidget(Label1[4], 5, 1, 1, 3);
    grid->addWidget(Label1[5], 6, 0);
    grid->addWidget(Label1[6], 6, 1, 1, 3);
    grid->addWidget(imDate1, 7, 2);
    grid->addWidget(Label1[7], 8, 0);
    grid->addWidget(SSCheck1[2], 8, 1);
    grid->addWidget(imText1[3], 8, 2, 1, 2);
    grid->addWidget(SSCheck1[3], 9, 1);
    grid->addWidget(imText1[4], 9, 2, 1, 2);
    grid->addWidget(imText1[5], 10, 2, 1, 2);
    auto* note =
        new QLabel(QStringLiteral("様式によっては対応できない又は対応する必要の無い項目があります｡"), this);
    note->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(note, 11, 0, 1, 4);
    auto* focusColour = new ButtonFocusColour(this);
    const char16_t* buttons[2] = {u" 印字", u" 中断"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(buttons[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        SSCommand1[size_t(i)] = b;
        grid->addWidget(b, 12, 2 + i);
    }
}

// Returns the text of a multi-line field with the CR LF line ends of the state, so that apply can
// compare the two directly.
QString IninPrtForm::fieldText(int index) const
{
    if (auto* e = qobject_cast<QPlainTextEdit*>(imText1[size_t(index)]))
        return attorneyCrLf(e->toPlainText());
    return static_cast<ImText*>(imText1[size_t(index)])->text();
}

void IninPrtForm::setFieldText(int index, const QString& text)
{
    if (auto* e = qobject_cast<QPlainTextEdit*>(imText1[size_t(index)]))
        e->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        static_cast<ImText*>(imText1[size_t(index)])->setText(text);
}

void IninPrtForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("印刷.gif")))));
    SSCommand1[1]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("中断.gif")))));
    opened_ = Attorney_Open(state_, AttorneySettings::current(), int(open_.mode), open_.vehicle.id);
    // The close waits for the event loop, so Form_Load has returned by then. Until it happens,
    // opened_ being false keeps Form_Activate from reading the job.
    if (!opened_) {
        QTimer::singleShot(0, this, [this] { Screen_Close(this); });
        return;
    }
    setWindowTitle(state_.caption);
    // Shows title, options and tool tips already now; the job's texts follow with the first
    // activation.
    apply();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->adjustSize();
        placeInArea(4);
    }
    Screen_ShowActivated(
        this, [] { return false; }, [this] { Form_Activate(); });
}

void IninPrtForm::Form_Activate()
{
    if (closed_ || !opened_)
        return;
    // Override cursors are stacked, so they are taken off one by one until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        sub && !sub->isMinimized() && !sub->isMaximized())
        placeInArea(4);
    // On later activations only the cursor and the placing above are dealt with; the fields keep
    // what was typed.
    if (!state_.firstActivate)
        return;
    // The state is shown even after a failed read, and the form then closes. The call clears
    // firstActivate in both cases, so this part is not repeated.
    const bool filled = Attorney_FirstActivate(state_, env::now().date());
    apply();
    if (!filled)
        Screen_Close(this);
}

void IninPrtForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // From here on run and the buttons return at once, also when a single-shot timer queued
    // earlier still fires.
    closed_ = true;
    showGuidePanel = true;
    keepBoard = false;
}

void IninPrtForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    if (index == 1) {
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            Screen_Close(this);
        return;
    }
    applyOutcome(Attorney_Print(state_)); // printed: closing asks nothing
}

void IninPrtForm::run(const std::function<void(AttorneyState&)>& rule)
{
    // applying_ turns away rules started by signals that apply itself causes, closed_ those that
    // arrive after the unload.
    if (applying_ || closed_)
        return;
    rule(state_);
    apply();
}

void IninPrtForm::apply()
{
    applying_ = true;
    Label1[0]->setText(state_.title);
    Label1[4]->setText(state_.registration);
    Label1[6]->setText(state_.chassis);
    Label1[2]->setEnabled(state_.mattersEnabled);
    for (int i = 0; i < 6; ++i) {
        const AttorneyField& f = state_.fields[size_t(i)];
        QWidget* w = imText1[size_t(i)];
        // Written only when different: setting the same text again would reset the cursor while
        // the clerk is typing. Texts a rule has changed, such as an appended reading, reach the
        // screen here.
        if (fieldText(i) != f.Text)
            setFieldText(i, f.Text);
        w->setEnabled(f.Enabled);
        w->setToolTip(f.ToolTip);
    }
    for (int i = 0; i < kAttorneyMatters; ++i) {
        const AttorneyOption& o = state_.Option1[size_t(i)];
        Option1[size_t(i)]->setText(o.Caption);
        Option1[size_t(i)]->setChecked(o.Value);
        Option1[size_t(i)]->setEnabled(o.Enabled);
        Option1[size_t(i)]->setToolTip(o.ToolTip);
    }
    for (int i = 0; i < 4; ++i)
        SSCheck1[size_t(i)]->setChecked(state_.SSCheck1[size_t(i)] != 0);
    // Two empty dates compare equal and nothing is written; a date that became empty is passed as
    // an empty QVariant.
    if (imDate1->Value().toDate() != state_.submitted)
        imDate1->setValue(state_.submitted.isValid() ? QVariant(state_.submitted) : QVariant());
    applying_ = false;
    // The focus moves only after the fields were enabled above, since a disabled control cannot
    // take it: choosing その他 may enable the matter field and ask for the focus in one step. The
    // request is then cleared so that the next apply leaves the focus alone.
    if (state_.focusField >= 0) {
        imText1[size_t(state_.focusField)]->setFocus();
        state_.focusField = -1;
    }
}

bool IninPrtForm::eventFilter(QObject* watched, QEvent* event)
{
    // The delegator's address and name open their selection list on the Down key or a mouse press,
    // in the editor or its viewport.
    for (int i : {3, 5}) {
        auto* field = static_cast<QPlainTextEdit*>(imText1[size_t(i)]);
        if ((watched != field && watched != field->viewport()) || closed_)
            continue;
        const bool down =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
        if (down || event->type() == QEvent::MouseButtonPress) {
            // The list opens from the event loop, once the handling of this key or press is over.
            QTimer::singleShot(0, this, [this, i] {
                run([this, i](AttorneyState& st) { Attorney_List(st, i, host().codeLists); });
            });
            // The Down key is used up here, while a mouse press goes on to the editor, which
            // places its cursor.
            return down;
        }
    }
    // A double click runs the option's rule too, and the event still goes on to the button.
    if (auto* o = qobject_cast<QRadioButton*>(watched); o && event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kAttorneyMatters; ++i)
            if (Option1[size_t(i)] == o)
                run([i](AttorneyState& st) { Attorney_OptionClick(st, i); });
    }
    // In the multi-line fields Enter moves to the next control, where the editor alone would break
    // the line; Ctrl with Enter inserts the break instead. Both are used up here so the editor
    // does not act on them a second time.
    for (int i = 0; i < 6; ++i)
        if (watched == imText1[size_t(i)] && multiLine(i) && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (key->modifiers() & Qt::ControlModifier) {
                    static_cast<QPlainTextEdit*>(imText1[size_t(i)])->insertPlainText(QStringLiteral("\n"));
                    return true;
                }
                focusNextChild();
                return true;
            }
        }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::forms
