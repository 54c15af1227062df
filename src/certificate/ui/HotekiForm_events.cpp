// The certificate screen's controls and their rules: which event of which control runs which rule of
// the screen's modules, and how the state the rules return shows on the controls (caption labels, the
// 保 / 限 indicators, the insurance rows in their places, the colours of the entry fields and of the date
// findings) together with what they ask of the screen (the focus, keystrokes, a list dropped down, a
// beep).

#include "certificate/ui/HotekiForm.h"
#include "print/screen_picture.h"

#include "base/focus_passing.h"
#include "certificate/electronic/approvals.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/final_date.h"
#include "certificate/screen/kind_state.h"
#include "certificate/screen/name_select.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/entry_keys.h"
#include "controls/focus_return.h"
#include "controls/form_helpers.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/show_then_ask.h"
#include "platform/env/prompter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lm::certificate
{

namespace
{
// Colours as the program writes them (&HBBGGRR).
constexpr quint32 kEntryYellow = 0xC0FFFF;
constexpr quint32 kFindingBack = 0x0000FF, kFindingFore = 0xFFFFFF;
constexpr quint32 kWeekendBack = 0x00FFFF, kWeekendFore = 0x0000FF;
constexpr quint32 kIndicatorChosen = 0x000000, kIndicatorOther = 0xC0C0C0;
using print::kTwipsPerPixel;

quint32 systemColour(QPalette::ColorRole role)
{
    return vbColorOf(QApplication::palette().color(role));
}

// "imDate1_6" -> ("imDate1", 6); a name without index gives -1.
std::pair<QString, int> controlOf(const QWidget* w)
{
    const QString name = w->objectName();
    const int at = name.lastIndexOf(u'_');
    bool ok = false;
    const int index = at > 0 ? name.mid(at + 1).toInt(&ok) : -1;
    return ok ? std::pair{name.left(at), index} : std::pair{name, -1};
}

bool isEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// The back colour of an entry field: open or closed, or the mark of a date finding.
void entryColours(QWidget* w, bool enabled, int mark = kDateMarkNone)
{
    quint32 back = enabled ? kEntryYellow : systemColour(QPalette::Button);
    quint32 fore = systemColour(QPalette::WindowText);
    if (enabled && mark == kDateMarkFinding) {
        back = kFindingBack;
        fore = kFindingFore;
    } else if (enabled && mark == kDateMarkWeekend) {
        back = kWeekendBack;
        fore = kWeekendFore;
    }
    Ctl_ForceColors(w, back, fore);
}

void indicatorColour(QLabel* l, bool chosen)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vbColor(chosen ? kIndicatorChosen : kIndicatorOther));
    l->setPalette(p);
}
} // namespace

// ---- wiring ---------------------------------------------------------------------------------------------

void HotekiForm::wireEvents()
{
    // The values first: every rule a change runs finds the control's new value in the snapshot.
    followValues();
    // The focused command or row button shows cyan.
    auto* focusColour = new ButtonFocusColour(this);
    for (QPushButton* b : SSCommand1)
        focusColour->watch(b);
    for (QPushButton* b : SSCommand2)
        focusColour->watch(b);

    // Enter moves on from the entry fields as Tab does.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (qobject_cast<ImText*>(e) || qobject_cast<ImNumber*>(e) || qobject_cast<ImDate*>(e))
            EnterKey_SetMovesOn(e, true);

    for (size_t i = 0; i < imText1.size(); ++i) {
        imText1[i]->installEventFilter(this);
        connect(imText1[i], &ImText::Change, this, [this, i] { nameListChanged(int(i)); });
    }
    ImText5->installEventFilter(this);
    connect(ImText5, &ImText::Change, this,
            [this] { runRule([](HotekiSnapshot& snap) { Capacity_Change(snap.f); }); });
    for (size_t i = 0; i < ImNumber1.size(); ++i) {
        ImNumber1[i]->installEventFilter(this);
        connect(ImNumber1[i], &ImNumber::Change, this,
                [this, i] { runRule([i](HotekiSnapshot& snap) { ImNumber1_Change(snap.f, int(i)); }); });
    }
    for (ImNumber* n : imNumber2)
        n->installEventFilter(this);
    connect(imNumber2[0], &ImNumber::Change, this, [this] { runRule(Mileage_Change); });
    for (size_t i = 0; i < imDate1.size(); ++i) {
        imDate1[i]->installEventFilter(this);
        connect(imDate1[i], &ImDate::Change, this,
                [this, i] { runRule([i](HotekiSnapshot& snap) { Date_Change(snap, int(i)); }); });
        // The calendar closing hands the field back as entering it does: its colours, the insurance end
        // pre-typed with the start's month and day.
        connect(imDate1[i], &ImDate::CloseUp, this, [this, i] {
            const HotekiSettings& cfg = set_;
            runRule([&cfg, i](HotekiSnapshot& snap) { Date_GotFocus(snap, cfg, int(i)); }, true);
        });
    }
    for (size_t i = 0; i < CSComboBox1.size(); ++i) {
        CSComboBox1[i]->installEventFilter(this);
        connect(CSComboBox1[i], &QComboBox::activated, this, [this, i] { CSComboBox1_Click(int(i)); });
    }
    for (LvChoice* c : {LvChoice1, LvChoice2[1], LvChoice2[2], LvChoice2[3]})
        for (int k = 0; k < c->itemCount(); ++k)
            c->button(k)->installEventFilter(this);
    for (size_t i = 0; i < SSCheck1.size(); ++i) {
        SSCheck1[i]->installEventFilter(this);
        connect(SSCheck1[i], &QCheckBox::clicked, this, [this, i] { KindCheck_Click(int(i)); });
    }
    connect(SSCheck3, &QCheckBox::clicked, this, [this] { ShortenedCheck_Click(); });
    connect(SSCheck2, &QCheckBox::clicked, this, [this] { OdoCheck_Click(); });
    for (size_t i = 0; i < SSOption1.size(); ++i)
        connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { Channel_Click(int(i)); });
    for (size_t i = 0; i < SSCommand2.size(); ++i)
        connect(SSCommand2[i], &QPushButton::clicked, this, [this, i] { InsRow_Click(int(i)); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { PlanOk_Click(); });
    for (size_t i = 0; i < SSCommand4.size(); ++i)
        connect(SSCommand4[i], &QPushButton::clicked, this, [this, i] { HelpButton_Click(int(i)); });
    // A date left while the mouse is held on 中断 starts nothing.
    connect(SSCommand1[1], &QPushButton::pressed, this, [this] { snap_.s.AbortHeld = kTrue; });
    connect(SSCommand1[1], &QPushButton::released, this, [this] { snap_.s.AbortHeld = 0; });
}

void HotekiForm::runRule(const std::function<void(HotekiSnapshot&)>& rule, bool later)
{
    if (later) {
        QMetaObject::invokeMethod(
            this, [this, rule] { runRule(rule, false); }, Qt::QueuedConnection);
        return;
    }
    // Nothing runs while the screen is being filled or is going, nor for the controls' own echo of
    // the values a rule has just set.
    if (closed_ || applying_ || snap_.s.FirstActivate)
        return;
    HotekiSnapshot snap = snapshot();
    const std::array<QString, 13> textsBefore = fieldTexts();
    showingValues(snap, [&rule, &snap] { rule(snap); });
    take(snap, textsBefore);
}

void HotekiForm::showingValues(HotekiSnapshot& snap, const std::function<void()>& work)
{
    const ShowThenAsk shown([this, &snap] {
        if (!closed_)
            showFields(snap.f);
    });
    work();
}

// The events of the watched controls; true when the event is used up.
bool HotekiForm::controlEvent(QWidget* w, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool focusIn = type == QEvent::FocusIn;
    const bool focusOut = type == QEvent::FocusOut;
    if (focusIn || focusOut) {
        // A message box, a list or a popup over the screen takes the focus for a while: no field is
        // left or entered then.
        if (Focus_Passing(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        // A focus-in that arrives after a rule handed the focus on enters nothing: the control's rules
        // (its colours, a list dropped down, keys typed) are for the control the clerk is in.
        if (Focus_InNotHeld(w, event))
            return false;
    }
    auto* key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (key && key->key() == Qt::Key_Escape)
        return escapeKey();

    // A choice takes the focus in its items.
    if (auto* choice = qobject_cast<LvChoice*>(w->parentWidget())) {
        const int row = choice == LvChoice1 ? 0 : controlOf(choice).second;
        QWidget* now = QApplication::focusWidget();
        const bool within = now && now != w && now->parentWidget() == choice;
        if (key && isEnter(key)) {
            if (row == 0)
                SSCommand1[0]->setFocus(Qt::OtherFocusReason);
            else
                sendKeys(Keys_Repeat(KeyStep::Tab));
            return true;
        }
        if (row > 0 && focusIn && !within)
            runRule([row](HotekiSnapshot& snap) { InsChoice_GotFocus(snap, row); }, true);
        if (row > 0 && focusOut && !within)
            runRule([row](HotekiSnapshot& snap) { InsChoice_LostFocus(snap.f, row); }, true);
        return false;
    }

    const auto control = controlOf(w);
    const QString name = control.first;
    const int index = control.second;
    if (name == QLatin1String("imText1")) {
        if (focusIn)
            runRule([index](HotekiSnapshot& snap) { Text_GotFocus(snap.f, index); }, true);
        else if (focusOut)
            runRule([index](HotekiSnapshot& snap) { Text_LostFocus(snap.f, index); }, true);
        else if ((key && key->key() == Qt::Key_Down) || type == QEvent::MouseButtonPress) {
            if (!NameList_HasList(index))
                return false;
            const int i = index;
            QMetaObject::invokeMethod(
                this, [this, i] { NameList_Open(i); }, Qt::QueuedConnection);
            return key != nullptr;
        }
    } else if (name == QLatin1String("ImText5")) {
        if (focusIn)
            runRule([](HotekiSnapshot& snap) { ImText5_GotFocus(snap.f); }, true);
        else if (focusOut)
            runRule([](HotekiSnapshot& snap) { Capacity_LostFocus(snap); }, true);
    } else if (name == QLatin1String("ImNumber1")) {
        if (focusOut && index == 0)
            QMetaObject::invokeMethod(
                this, [this] { ImNumber1_LostFocus(0); }, Qt::QueuedConnection);
    } else if (name == QLatin1String("imNumber2")) {
        if (focusOut && index == 0)
            runRule([](HotekiSnapshot& snap) { Mileage_LostFocus(snap); }, true);
        else if (focusOut && index == 1)
            runRule([](HotekiSnapshot& snap) { PrintedMileage_LostFocus(snap); }, true);
    } else if (name == QLatin1String("imDate1")) {
        const HotekiSettings& cfg = set_;
        if (focusIn)
            runRule([&cfg, index](HotekiSnapshot& snap) { Date_GotFocus(snap, cfg, index); }, true);
        else if (focusOut)
            runRule([&cfg, index](HotekiSnapshot& snap) { Date_LostFocus(snap, cfg, index); }, true);
        else if ((key || type == QEvent::MouseButtonPress) && w->hasFocus() &&
                 snap_.f.imDate1Mark[size_t(index)] != kDateMarkNone)
            // Marked by a check run while it held the focus (the print pressed in the preview window):
            // the click or key that goes on in it enters it again.
            runRule([index](HotekiSnapshot& snap) { Date_EntryColour(snap.f, index); });
    } else if (name == QLatin1String("CSComboBox1")) {
        if (focusIn)
            runRule([index](HotekiSnapshot& snap) { CSComboBox1_GotFocus(snap, index); }, true);
        else if (focusOut)
            runRule([index](HotekiSnapshot& snap) { CSComboBox1_LostFocus(snap, index); }, true);
        else if (key && isEnter(key) && !CSComboBox1[size_t(index)]->view()->isVisible()) {
            sendKeys(Keys_Repeat(KeyStep::Tab));
            return true;
        }
    } else if (name == QLatin1String("SSCheck1")) {
        // Enter on the per-kind boxes moves on as Tab does.
        if (key && isEnter(key)) {
            sendKeys(Keys_Repeat(KeyStep::Tab));
            return true;
        }
    }
    return false;
}

// Esc: the planned-date panel closes while it is shown; otherwise 中断 is the screen's Esc button.
bool HotekiForm::escapeKey()
{
    if (Form_KeyDown(27))
        return true;
    QPushButton* abort = SSCommand1[1];
    if (!snap_.f.AbortIsCancel || snap_.f.PlannedDatePanelVisible || !abort->isVisible() ||
        !abort->isEnabled())
        return false;
    abort->click();
    return true;
}

// ---- the control rules ----------------------------------------------------------------------------------

void HotekiForm::CSComboBox1_Click(int index)
{
    const HotekiSettings& cfg = set_;
    runRule([&cfg, index](HotekiSnapshot& snap) { certificate::KindList_Click(snap, cfg, index); });
}

void HotekiForm::KindCheck_Click(int index)
{
    const HotekiSettings& cfg = set_;
    runRule([&cfg, index](HotekiSnapshot& snap) { certificate::KindCheck_Click(snap, cfg, index); });
}

void HotekiForm::ShortenedCheck_Click()
{
    const HotekiSettings& cfg = set_;
    runRule([&cfg](HotekiSnapshot& snap) { certificate::ShortenedCheck_Click(snap, cfg); });
}

void HotekiForm::OdoCheck_Click()
{
    runRule(certificate::OdoCheck_Click);
}

void HotekiForm::Channel_Click(int index)
{
    runRule([index](HotekiSnapshot& snap) { certificate::Channel_Click(snap, index); });
}

void HotekiForm::InsRow_Click(int index)
{
    runRule([index](HotekiSnapshot& snap) { certificate::InsRow_Click(snap, index); });
}

void HotekiForm::PlanOk_Click()
{
    const HotekiSettings& cfg = set_;
    runRule([&cfg](HotekiSnapshot& snap) { certificate::PlanOk_Click(snap, cfg); });
}

void HotekiForm::HelpButton_Click(int index)
{
    if (index >= 0 && index < int(SSCommand4.size()))
        certificate::HelpButton_Click(index, SSCommand4[size_t(index)]->text(), set_);
}

void HotekiForm::nameListChanged(int index)
{
    bool open = false;
    runRule([&open, index](HotekiSnapshot& snap) { open = NameList_OnChange(snap, index); });
    if (open)
        QMetaObject::invokeMethod(
            this, [this, index] { NameList_Open(index); }, Qt::QueuedConnection);
}

void HotekiForm::NameList_Open(int index)
{
    if (closed_ || snap_.s.FirstActivate || index < 0 || index >= int(imText1.size()))
        return;
    HotekiSnapshot snap = snapshot();
    const NameListRequest request = NameList_Prepare(snap, index);
    if (!request.open)
        return;
    // Just below the field (the use list where its own place is).
    ImText* field = imText1[size_t(index)];
    const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
    const int x = below.x() * kTwipsPerPixel;
    const int y = request.fixedY ? mapToGlobal(QPoint(0, 0)).y() * kTwipsPerPixel + request.yOffset
                                 : below.y() * kTwipsPerPixel + 30;
    const bool chosen =
        CodeField_Select(host().codeLists, x, y, request.title, request.kind, request.currentCode, field);
    const int selCode = chosen ? codeSelection().SelCode.toInt() : -1;
    snap = snapshot(); // the chosen entry the dialog wrote into the field has come in with its change
    NameList_Take(snap, index, request, chosen, selCode);
    // Compared with the texts as the list opened: the text kept (the keep entry) is no new text.
    take(snap, request.texts);
}

// ---- state -> widgets -----------------------------------------------------------------------------------

void HotekiForm::applyStates(const HotekiFields& f)
{
    for (size_t i = 0; i < Label1.size(); ++i)
        if (Label1[i])
            Label1[i]->setEnabled(f.Label1Enabled[i]);
    // The insurance rows' captions stand on the entry colour while the rows are open.
    for (int i = 32; i <= 43; ++i)
        Ctl_ForceColors(Label1[size_t(i)],
                        f.Label1Enabled[size_t(i)] ? kEntryYellow : systemColour(QPalette::Button),
                        systemColour(QPalette::WindowText));
    for (size_t i = 0; i < 2; ++i) {
        SSPanel2[i]->setEnabled(f.SSPanel2Enabled[i]);
        SSPanel3[i]->setEnabled(f.SSPanel3Enabled[i]);
        // Black for the kind chosen (保 or 限), grey for the other.
        indicatorColour(SSPanel2[i], f.HoGenChosen[0] == int(i));
        indicatorColour(SSPanel3[i], f.HoGenChosen[1] == int(i));
    }
    for (QLabel* l : Label3)
        l->setEnabled(f.WorkshopLinesEnabled);
    for (size_t i : {0u, 2u, 3u})
        SSPanel1[i]->setEnabled(f.SSPanel1Enabled[i]);
    for (size_t p = 6; p <= 8; ++p)
        SSPanel1Rows[p]->setEnabled(f.SSPanel1Enabled[p]);
    for (size_t i = 0; i < SSCommand2.size(); ++i)
        SSCommand2[i]->setEnabled(f.SSCommand2Enabled[i]);
    for (size_t i = 0; i < SSCommand4.size(); ++i)
        SSCommand4[i]->setEnabled(f.SSCommand4Enabled[i]);

    // Open fields on the entry colour, closed ones on the button face; the date findings in red with
    // white text, a final-application date on a weekend in yellow with red text.
    for (size_t i = 0; i < imText1.size(); ++i)
        entryColours(imText1[i], f.imText1[i].Enabled);
    entryColours(ImText5, f.ImText5.Enabled);
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        entryColours(ImNumber1[i], f.ImNumber1[i].Enabled);
    for (size_t i = 0; i < imNumber2.size(); ++i)
        entryColours(imNumber2[i], f.imNumber2[i].Enabled);
    for (size_t i = 0; i < imDate1.size(); ++i)
        entryColours(imDate1[i], f.imDate1[i].Enabled, f.imDate1Mark[i]);

    placeInsuranceRows(f);
}

// The row panels stand in the places InsRowPanel gives; each shows its place mark.
void HotekiForm::placeInsuranceRows(const HotekiFields& f)
{
    static const char* const marks[3] = {"①", "②", "③"};
    for (int place = 0; place < 3; ++place) {
        const int panel = f.InsRowPanel[size_t(place)];
        if (panel < 6 || panel > 8)
            continue;
        QGroupBox* box = SSPanel1Rows[size_t(panel)];
        QLayoutItem* there = insRows_->itemAtPosition(place, 0);
        if (!there || there->widget() != box) {
            insRows_->removeWidget(box);
            insRows_->addWidget(box, place, 0);
        }
        Label1[size_t(panel + 35)]->setText(QString::fromUtf8(marks[place]));
    }
    if (f.InsRowPanel != tabPanels_)
        chainInsuranceRows(f.InsRowPanel);
}

// Tab goes through the rows as they stand, top to bottom: each row's number, insurer, holder and paper or
// electronic choice, then the buttons of its place. The chain starts at the rows' own area, so what comes
// before and after the rows keeps its order.
void HotekiForm::chainInsuranceRows(const std::array<int, 3>& panels)
{
    QWidget* previous = insRows_->parentWidget();
    const auto next = [&previous](QWidget* w) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (size_t place = 0; place < 3; ++place) {
        const int panel = panels[place];
        if (panel < 6 || panel > 8)
            return;
        const size_t n = size_t(panel - 6);
        next(imText1[5 + 2 * n]);
        next(CSComboBox1[1 + n]);
        next(imText1[6 + 2 * n]);
        for (int k = 0; k < LvChoice2[1 + n]->itemCount(); ++k)
            next(LvChoice2[1 + n]->button(k));
        for (size_t b = 0; b < 3; ++b)
            next(SSCommand2[3 * place + b]);
    }
    tabPanels_ = panels;
}

// ---- what the rules ask of the screen -------------------------------------------------------------------

void HotekiForm::applyRequests()
{
    applyRequest(snap_.s.Request);
}

} // namespace lm::certificate
