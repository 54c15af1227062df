/*
 * Runs the follow-up maintenance screen, from choosing a vehicle to registering its schedule or
 * cancelling. The plate boxes are joined into a vehicle id, Vehicle_Lookup reads that vehicle's
 * records into the shared job and view, and leaving the mileage box works out the averages and
 * schedule and fills the tabs. Register then passes the job on to be saved. Focus changes drive
 * most of these steps, so the flags for first activation, look-up in progress and changed mileage
 * keep handlers from running too early or twice.
 */
#include "service/screens/ui/AfterMenteForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/focus_return.h"
#include "controls/twips.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "service/screens/skr_save.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

const QString kAfterTitle = QStringLiteral("後日整備");
const QString kMileageTag = QStringLiteral("総走行距離");

} // namespace

// Only the controls are made here. Records and settings are read from Form_Load onwards.
AfterMenteForm::AfterMenteForm() : SkrScheduleScreen(ScreenId::AfterMenteForm, SkrScreen::FollowUp)
{
    setWindowTitle(kAfterTitle);
    build();
}

QWidget* AfterMenteForm::mileageBox() const
{
    return ImNumber1;
}

// Creates the header's controls and lays them out. It must run before the rest of build(), which
// connects signals of the mileage box made here.
QWidget* AfterMenteForm::buildHeader()
{
    QGridLayout* g = nullptr;
    QGroupBox* frame = headerFrame(g);
    for (int i = 0; i < 14; ++i)
        SSPanel1[size_t(i)] = valuePanel(frame, i, 70);
    const int widths[4] = {83, 40, 27, 50};
    auto* plate = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* t = new ImText(frame);
        t->setObjectName(QStringLiteral("imText1_%1").arg(i));
        t->setFixedWidth(widths[i] + 20);
        imText1[size_t(i)] = t;
        plate->addWidget(t);
        // Enter, arrow, hover and focus handling for the plate boxes all sit in eventFilter, which
        // sees nothing of a box without this.
        t->installEventFilter(this);
        t->setAttribute(Qt::WA_Hover);
        connect(t, &QLineEdit::textChanged, this, [this, i] { imText1_Change(i); });
    }
    imText1[0]->setMaxLength(8);
    imText1[1]->setMaxLength(3);
    imText1[2]->setMaxLength(2);
    imText1[3]->setMaxLength(4);
    ImNumber1 = mileageBoxBuild(frame);
    ImNumber1->installEventFilter(this);
    inspectorListBuild(frame);
    const auto cap = [frame](const char16_t* text) { return new QLabel(QString::fromUtf16(text), frame); };
    g->addWidget(cap(u"受付"), 0, 0);
    g->addWidget(SSPanel1[0], 0, 1);
    g->addWidget(cap(u"お客様名"), 0, 2);
    g->addWidget(SSPanel1[1], 0, 3, 1, 3);
    g->addWidget(cap(u"登録No."), 0, 6);
    g->addLayout(plate, 0, 7);
    g->addWidget(cap(u"住所"), 1, 0);
    g->addWidget(SSPanel1[2], 1, 1, 1, 3);
    g->addWidget(SSPanel1[3], 1, 4, 1, 2);
    g->addWidget(cap(u"総走行距離"), 1, 6);
    g->addWidget(ImNumber1, 1, 7);
    g->addWidget(cap(u"お電話（自宅）"), 2, 0);
    g->addWidget(SSPanel1[10], 2, 1);
    g->addWidget(cap(u"（勤務先）"), 2, 2);
    g->addWidget(SSPanel1[11], 2, 3);
    g->addWidget(cap(u"FAX"), 2, 4);
    g->addWidget(SSPanel1[12], 2, 5);
    g->addWidget(cap(u"受注番号"), 2, 6);
    g->addWidget(SSPanel1[4], 2, 7);
    g->addWidget(cap(u"車名"), 3, 0);
    g->addWidget(SSPanel1[6], 3, 1);
    g->addWidget(cap(u"型式"), 3, 2);
    g->addWidget(SSPanel1[7], 3, 3);
    g->addWidget(cap(u"初度登録"), 3, 4);
    g->addWidget(SSPanel1[8], 3, 5);
    g->addWidget(cap(u"点検者"), 3, 6);
    g->addWidget(Combo1[3], 3, 7);
    g->addWidget(cap(u"年間平均走行距離"), 4, 0);
    g->addWidget(SSPanel1[9], 4, 1);
    g->addWidget(cap(u"Eﾒｰﾙ"), 4, 2);
    g->addWidget(SSPanel1[13], 4, 3, 1, 3);
    // This panel has no place in the grid, so it is hidden to keep it from showing at the frame's
    // corner. It still exists for code that goes through all the panels by index.
    SSPanel1[5]->hide();
    previousHintBuild(frame, g);
    return frame;
}

void AfterMenteForm::build()
{
    QVBoxLayout* box = screenColumn(buildHeader());
    buildTabs(box, QStringLiteral("整備スケジュールと検査機器による検査結果"),
              QStringLiteral("【 検査機器による検査項目 】"), false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char16_t* captions[] = {u" 登録", u" 中断"};
    const char16_t* tips[] = {u"表示されている内容を登録します。", u"後日整備処理を中断します。"};
    // The position is also the number given to SSCommand1_Click: 0 registers, 1 cancels.
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] =
            commandButton(i, captions[i], tips[i], [this](int b) { SSCommand1_Click(b); });
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    // Only the cancel button is watched: eventFilter notes when the pointer is over it, so that
    // leaving the mileage box for it starts no checks.
    SSCommand1[1]->installEventFilter(this);
    box->addLayout(buttons);
    connect(ImNumber1, &ImNumber::Change, this, &AfterMenteForm::ImNumber1_Change);
    connect(ImNumber1, &ImNumber::LostFocus, this, &AfterMenteForm::ImNumber1_LostFocus);
    clampOutOfRange(ImNumber1,
                    [](double limit, bool lower) { AfterMente_MileageRange(limit, lower, kMileageTag); });
}

void AfterMenteForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("登録.gif")))));
    SSCommand1[1]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("中断.gif")))));
    // Set before the screen is shown, because showing it can already move the focus, and the focus
    // handlers must stay idle until a vehicle has been chosen.
    firstActivate_ = true;
    showAndActivate([this] { Form_Activate(); });
}

// Runs the start-up once: sets up the engine, fills the lists, then takes the vehicle from the
// board or asks for one in the search dialog.
void AfterMenteForm::Form_Activate()
{
    if (!beginFirstActivation())
        return;
    after.mileageChanged = after.vehicleLoaded = false;
    SkrEngine& e = job_.engine;
    // Without a working engine there is nothing to show, so the screen closes before any list is
    // filled.
    if (!Skr_EngineSetUp(job_)) {
        loading_ = false;
        closeScreen();
        return;
    }
    schedule->model->reload();
    conditions->fill(e);
    Combo1[3]->addItems(e.inspectors);
    Combo1[3]->setCurrentIndex(-1);
    schedule->setMonthScale(true);
    SSTab1->setCurrentIndex(0);
    QString display, stored;
    // The exchange empties `picked_`, so a vehicle handed over by the board is used for one start
    // only.
    if (const std::optional<PickedVehicle> picked = std::exchange(picked_, std::nullopt)) {
        // The board's vehicle search has chosen the vehicle.
        stored = RegNo_Convert(picked->carId, 1);
        display = picked->carIdDisp.isEmpty() ? picked->carId : picked->carIdDisp;
    } else {
        VehicleSearchDialog dialog(this, SearchFromAfterMaintenance);
        dialog.setSindanLimit(settings::prtIni().SindanLimit());
        dialog.setScheduleSwitch(true);
        dialog.setScheduleVariant(settings::prtIni().SindanLimit());
        dialog.exec();
        // No vehicle was chosen. The screen stays open with empty boxes for typing a plate. The
        // first-activation flag is dropped before the focus moves, because the empty office box
        // opens its list only when that flag is off.
        if (dialog.resultCode() != 0) {
            for (ImText* t : imText1)
                t->clear();
            loading_ = false;
            firstActivate_ = false;
            imText1[0]->setFocus();
            return;
        }
        stored = dialog.searchCarId();
        display = dialog.carIdDisp();
    }
    // Filling the boxes fires imText1_Change, which is how the vehicle id needed by Vehicle_Lookup
    // gets set.
    fillBoxes(display, stored);
    loading_ = false;
    firstActivate_ = false;
    // This focus change also queues a look-up. The direct call below runs first, and once it has
    // loaded the vehicle the queued one finds the same id and does nothing.
    ImNumber1->setFocus();
    Vehicle_Lookup();
}

// The boxes are set one after another and the id is joined again on each change, so it is complete
// only after the fourth.
void AfterMenteForm::fillBoxes(const QString& display, const QString& storedId)
{
    bool classFirst = false;
    const std::array<QString, 4> boxes = Plate_Boxes(display, storedId, classFirst);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(boxes[size_t(i)]);
}

// Keeps the joined vehicle id in step with the four boxes. Every path that changes a plate box,
// typed or set by code, comes through here.
void AfterMenteForm::imText1_Change(int index)
{
    if (index == 0) {
        // 中古新規 in the first box stands in for a plate, so the two middle boxes are emptied and
        // locked. Any other text unlocks them again.
        const bool usedNew = imText1[0]->text() == QStringLiteral("中古新規");
        for (int i : {1, 2}) {
            if (usedNew)
                imText1[size_t(i)]->clear();
            imText1[size_t(i)]->setReadOnly(usedNew);
        }
    }
    if (index == 3) {
        const QString normal = Serial_Normalize(imText1[3]->text());
        // Setting the normalized text calls this handler again, and that inner call joins the id,
        // hence the return. The recursion ends only because normalizing a normalized serial must
        // leave it unchanged.
        if (normal != imText1[3]->text()) {
            imText1[3]->setText(normal);
            return;
        }
    }
    const QString joined =
        RegNo_Join({imText1[0]->text(), imText1[1]->text(), imText1[2]->text(), imText1[3]->text()});
    if (joined != after.vehicleId)
        after.vehicleId = joined;
}

// Opens the office list near the plate boxes, its position given in twips from the screen's
// corner. The first five characters of the box's tag are passed as a number, 0 if they are none. A
// choice moves the focus to the next box.
void AfterMenteForm::officePick()
{
    const QPoint at = mapToGlobal(QPoint(0, 0));
    if (CodeField_Select(host().codeLists, Twips_FromPixels(at.x()) + 8520, Twips_FromPixels(at.y()) + 1500,
                         QStringLiteral("支局名"), QStringLiteral("支局名"),
                         imText1[0]->Tag().left(5).toInt(), imText1[0]))
        imText1[1]->setFocus();
}

// Reads the records of the vehicle in the boxes and shows the header. The schedule stays empty
// until the mileage box is left.
void AfterMenteForm::Vehicle_Lookup()
{
    // The records are read again only for another vehicle: a focus change alone keeps the grid's edits.
    if (after.lookingUp || after.vehicleId.trimmed().isEmpty() || after.vehicleId == after.loadedId)
        return;
    // Set while the look-up runs, because a message shown by it can move the focus and start this
    // method again.
    after.lookingUp = true;
    job_.carId = after.vehicleId;
    // Tells the look-up whether a text fits the address panel. The floor of 200 pixels keeps a
    // panel that has not been laid out yet from counting as too narrow.
    const auto fits = [this](const QString& text) {
        return SSPanel1[2]->fontMetrics().horizontalAdvance(text) <= std::max(SSPanel1[2]->width(), 200);
    };
    const LookupFinish found = AfterMente_Lookup(job_, view_, fits);
    after.lookingUp = false;
    // The outcome may have closed the screen, so nothing more is shown then. `loadedId` is set
    // only after a successful load, which lets the same plate be tried again after a failed one.
    if (applyOutcome(found.outcome) || !found.loaded)
        return;
    after.loadedId = after.vehicleId;
    after.vehicleLoaded = true;
    // The rows and the three choices still belong to the vehicle before. -1 means nothing is
    // chosen.
    for (int r = 0; r < job_.engine.partCount(); ++r)
        job_.engine.grid.clearRow(r);
    job_.engine.condition = job_.engine.difficulty = job_.engine.vehicleClass = -1;
    showHeader();
    {
        // Without the blocker, setting the range and value would run ImNumber1_Change as if the
        // clerk had typed a mileage.
        QSignalBlocker block(ImNumber1);
        ImNumber1->setRange(view_.mileageMinimum, 999999);
        ImNumber1->setValue(double(job_.mileage));
    }
    ImNumber1->setToolTip(view_.header.mileageTip);
    // The stored mileage counts as entered: leaving the box shows the vehicle.
    after.mileageChanged = true;
    conditions->showChoices(job_.engine);
    schedule->refresh(job_);
}

// Shows the header from the view alone. The shared panels come first, then those this screen fills
// itself.
void AfterMenteForm::showHeader()
{
    const SkrHeader& h = view_.header;
    showHeaderPanels(h, SSPanel1.data());
    SSPanel1[0]->setText(h.receptionDate.toString());
    SSPanel1[9]->setText(h.annual);
    SSPanel1[10]->setText(h.phone);
    SSPanel1[13]->setText(h.mail);
    // The empty style takes the red away again when the next vehicle does not need it.
    Label6[3]->setStyleSheet(h.previousKmRed ? QStringLiteral("color: red") : QString());
}

// Redraws the header and all tabs from the job and the view, so both must have been worked out
// before.
void AfterMenteForm::showAll()
{
    showHeader();
    conditions->showChoices(job_.engine);
    judges->showJudges(view_.judges, false);
    visual->showMarks(job_.engine, view_.itemNames);
    visual->showWear(job_.engine);
    schedule->refresh(job_);
}

void AfterMenteForm::ImNumber1_Change()
{
    // An emptied box keeps the last mileage in the engine and does not count as a change.
    if (ImNumber1->Value().isNull())
        return;
    job_.engine.totalKm = vb::CLng(ImNumber1->Value().toDouble());
    after.mileageChanged = true;
}

// Leaving the mileage box is what builds the schedule: check the annual distance, work out the
// averages, load the display, restore the stored choices and show it all.
void AfterMenteForm::ImNumber1_LostFocus()
{
    // When the pointer is over the cancel button the clerk is leaving, so no check or message gets
    // in the way. The change flag stays set, and the work is done the next time the box is left.
    if (cancelHover_ || !after.mileageChanged || !after.vehicleLoaded || firstActivate_)
        return;
    // Cleared before the checks, since a message or focus change below can fire this handler
    // again, and the second call must then stop at the test above.
    after.mileageChanged = false;
    const double value = ImNumber1->Value().toDouble();
    applyFocus(AfterMente_CheckAnnual(job_, value).focus);
    // The averages must be worked out before the next line formats the annual distance they leave
    // in the engine.
    AfterMente_Averages(job_, value);
    view_.header.annual = vb::Format(double(job_.engine.annualKm), QStringLiteral("#####0"));
    SSPanel1[9]->setText(view_.header.annual);
    // The choices are reset so that only those stored for this vehicle are applied below. A stored
    // -1 is skipped and stays unchosen.
    job_.engine.condition = job_.engine.difficulty = job_.engine.vehicleClass = -1;
    if (applyOutcome(AfterMente_Display(job_, view_)))
        return;
    const StoredConditions c = Skr_StoredConditions(job_, print::prog1::DiagPrinted);
    const int choices[3] = {c.condition, c.difficulty, c.vehicleClass};
    for (int i = 0; i < 3; ++i)
        if (choices[i] >= 0)
            Condition_Chosen(job_, i, choices[i]);
    showAll();
}

// A choice needs a mileage. Without one it is taken back, the clerk is told, and the focus goes to
// the mileage box.
void AfterMenteForm::Combo1_Click(int index, int choice)
{
    if (ImNumber1->text().trimmed().isEmpty()) {
        Combo1[size_t(index)]->setCurrentIndex(-1);
        AfterMente_MileageEntered(false);
        ImNumber1->setFocus();
        return;
    }
    apply(Condition_Chosen(job_, index, choice));
}

// Empties the screen for another vehicle. The engine's rows, choices, marks and wear values are
// reset along with the controls, because the tabs are redrawn from the engine and would otherwise
// show the old vehicle again.
void AfterMenteForm::Screen_Clear()
{
    after.vehicleId.clear();
    // With the loaded id gone, entering the same plate again reads its records afresh.
    after.loadedId.clear();
    for (ImText* t : imText1)
        t->clear();
    for (int i = 0; i <= 13; ++i)
        if (i != 4 || settings::sysIni().OrderNoDigits() != 0)
            SSPanel1[size_t(i)]->clear();
    {
        QSignalBlocker block(ImNumber1);
        ImNumber1->setValue(QVariant());
    }
    judges->clear();
    SkrEngine& e = job_.engine;
    e.condition = e.difficulty = e.vehicleClass = -1;
    conditions->showChoices(e);
    for (int r = 0; r < e.partCount(); ++r) {
        e.grid.clearRow(r);
        e.work.PartRow[r].Months = 0;
        e.work.PartRow[r].BarColor = kBarWhite;
    }
    e.totalCaption.clear();
    schedule->refresh(job_);
    schedule->apply(job_, SkrRequest{{}, false, false, 0, ColName});
    schedule->setMonthScale(false);
    // Marks are reset to one blank each, not to an empty text.
    e.itemMark.fill(QStringLiteral(" "));
    e.StateMarkText.fill(QStringLiteral(" "));
    e.wear.fill(0);
    visual->showMarks(e, view_.itemNames);
    visual->showWear(e);
    // The office box is empty now, so gaining the focus can open the office list through
    // eventFilter.
    imText1[0]->setFocus();
}

// Handles the keys, hover and focus of the plate boxes, the mileage box and the cancel button.
// Returning true swallows a key; everything else goes on to the base screen.
bool AfterMenteForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // A focus-in the control no longer holds (a rule run as it was entered handed the focus on) enters
    // nothing: no list opens and no look-up runs for a box the clerk is not in.
    if (Focus_InNotHeld(watched, event))
        return Screen::eventFilter(watched, event);
    for (int i = 0; i < 4; ++i) {
        if (watched != imText1[size_t(i)])
            continue;
        // Any of the four boxes shows the hint, but it is always placed at the first one. It needs
        // a loaded vehicle.
        if ((t == QEvent::Enter || t == QEvent::Leave) && after.vehicleLoaded) {
            showPrevious(imText1[0], t == QEvent::Enter);
        } else if (t == QEvent::FocusOut) {
            Focus_Passes(watched, event);
        } else if (t == QEvent::FocusIn) {
            // The focus the office list gives back when it closes opens no second list.
            const bool back = Focus_Passes(watched, event);
            // The list opens from a zero timer, so the focus event is finished before another
            // window takes the focus.
            if (i == 0 && imText1[0]->text().isEmpty() && !firstActivate_ && !back)
                QTimer::singleShot(0, this, [this] { officePick(); });
            else if ((i == 1 || i == 2) && imText1[size_t(i)]->isReadOnly())
                QTimer::singleShot(0, this, [this] { focusNextChild(); });
        } else if (t == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter walks through the boxes and on to the mileage. With 中古新規 in the first box the
            // locked middle boxes pass the focus on by themselves, so it ends up in the serial
            // box.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (i < 3)
                    imText1[size_t(i + 1)]->setFocus();
                else
                    ImNumber1->setFocus();
                return true;
            }
            if (key == Qt::Key_Down && i == 0) {
                officePick();
                return true;
            }
        } else if (t == QEvent::MouseButtonPress && i == 0 && !imText1[0]->text().isEmpty()) {
            QTimer::singleShot(0, this, [this] { officePick(); });
        }
    }
    if (watched == SSCommand1[1] && (t == QEvent::Enter || t == QEvent::Leave))
        cancelHover_ = t == QEvent::Enter;
    // Going to the mileage box is the sign that the plate is complete. Vehicle_Lookup itself
    // returns at once if that vehicle is already loaded.
    if (watched == ImNumber1 && t == QEvent::FocusIn && !firstActivate_)
        QTimer::singleShot(0, this, [this] { Vehicle_Lookup(); });
    if (watched == ImNumber1 && t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving on to the tabs takes the focus from the mileage box, which starts the
            // calculation in ImNumber1_LostFocus.
            SSTab1->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

// Cancel closes the screen without registering anything.
void AfterMenteForm::SSCommand1_Click(int index)
{
    if (index == 1) {
        closeScreen();
        return;
    }
    if (index != 0)
        return;
    const AfterOutcome outcome = AfterMenteFlow_Register(
        job_, after, !imText1[3]->text().isEmpty(), Combo1[3]->currentText(), ImNumber1->Value().toDouble());
    // The focus is placed first, because applying the outcome may close the screen.
    applyFocus(outcome.focus);
    applyOutcome(outcome.outcome);
}

// Any other value leaves the focus where it is.
void AfterMenteForm::applyFocus(AfterFocus focus)
{
    if (focus == AfterFocus::Plate)
        imText1[0]->setFocus();
    else if (focus == AfterFocus::Mileage)
        ImNumber1->setFocus();
}

} // namespace lm::service
