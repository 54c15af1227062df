/*
 * Drives a maintenance screen that its variants share: it moves data between the state s_ and the
 * widgets and leaves loading, computing and commands to the Vintra functions. activate opens the
 * state and then takes one of two ways, scheduleActivate for a vehicle already known or
 * followActivate, which may ask for one. The show methods draw from s_, so s_ has to be brought up
 * to date before they run. A button click goes the other way: readWear runs first, then the
 * command.
 */
#include "service/older/ui/VintraScreen.h"

#include "service/older/ui/AftMent7y0Form1.h"
#include "service/older/ui/AftMent7y0Form2.h"
#include "service/older/ui/SKR7y0Form1.h"
#include "service/older/ui/SKR7y0Form2.h"
#include "service/older/ui/VintraGridModel.h"

#include "base/ext_process.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/form_helpers.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/screen_close.h"
#include "service/older/vintra_commands.h"
#include "service/screens/skr_load.h"
#include "service/screens/ui/skr_widgets.h"
#include "settings/prtinit_settings.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace lm::service
{

VintraScreen::VintraScreen(const VintraVariant& variant, VintraPorts ports)
    : Screen(variant.screen), s_(variant), ports_(std::move(ports))
{
    s_.boardPlate = ports_.board.plate();
    setWindowTitle(variant.caption);
    build();
}

VintraScreen::~VintraScreen() = default;

// Sets both colour pairs because labels draw with Window and WindowText, entry fields with Base
// and Text. Without autoFillBackground a label would let its parent's background show.
void VintraScreen::paint(QWidget* w, qint32 back, qint32 fore)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColor(quint32(back)));
    p.setColor(QPalette::Base, vbColor(quint32(back)));
    p.setColor(QPalette::WindowText, vbColor(quint32(fore)));
    p.setColor(QPalette::Text, vbColor(quint32(fore)));
    w->setPalette(p);
}

// ---- life of the screen ---------------------------------------------------------------------------

void VintraScreen::Form_Load()
{
    Form_LockDropDowns(this, DropDownSwitches{});
    placeInArea(10);
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { activate(); });
}

void VintraScreen::Form_Unload(int& cancel)
{
    (void)cancel;
    closed_ = true;
}

// Only the first call closes. The zero timer lets the running handler return before Screen_Close
// runs; by then closed_ already stops activate and the commands other than 1.
void VintraScreen::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

void VintraScreen::activate()
{
    if (closed_)
        return;
    placeInArea(10);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The vehicle search of the first activation activates the window again when it closes.
    if (!s_.firstActivate || activating_)
        return;
    // Set back on every way out, also when the opening fails. firstActivate is then still true, so
    // the next activation tries again.
    const QScopedValueRollback<bool> activating(activating_, true);
    cancelPending_ = false;
    if (applyOutcome(VintraLoad_Open(s_)))
        return;
    SSCommand1[2]->setVisible(s_.printShown);
    if (s_.variant.followUp)
        followActivate();
    else
        scheduleActivate();
}

void VintraScreen::scheduleActivate()
{
    if (applyOutcome(VintraLoad_Schedule(s_, vehicle_.id)))
        return;
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(s_.plate.text[size_t(i)]);
    showAll();
    SSTab1->setCurrentIndex(0);
    s_.firstActivate = false;
    startStyle(s_.ops->index().進捗状況1);
    // A total of 45000 with an annual 0 leads to field 1, a total of 0 to field 0; with both known
    // the focus is not moved here.
    if (s_.engine.TotalKm != 0 && s_.engine.AnnualKm == 0) {
        ImNumber1_Change(0);
        ImNumber1[1]->setFocus();
    } else if (s_.engine.TotalKm == 0) {
        ImNumber1[0]->setFocus();
    }
}

void VintraScreen::followActivate()
{
    if (applyOutcome(VintraLoad_FollowOpen(s_)))
        return;
    QString display, stored;
    // The exchange empties picked_, so a vehicle chosen on the board is used for one opening only.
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
        // Any code but 0 leaves both strings empty, which below means that no vehicle was chosen.
        if (dialog.resultCode() == 0) {
            stored = dialog.searchCarId();
            display = dialog.carIdDisp();
        }
    }
    if (!display.isEmpty()) {
        fillPlate(display, stored);
        ImNumber1[0]->setFocus();
    }
    updateDiagramTab();
    SSTab1->setCurrentIndex(0);
    s_.firstActivate = false;
    if (display.isEmpty()) {
        // No vehicle chosen: the plate is typed, starting with the office's list.
        imText1[0]->setFocus();
        // setFocus gives no focus while the window is inactive, so the handler is called only if
        // the field really has it.
        if (imText1[0]->hasFocus())
            imText1_GotFocus(0);
    }
}

// The load sequence of a follow-up screen: the vehicle of the plate fields.
void VintraScreen::loadVehicle()
{
    // The emptied mileage takes any total again.
    for (ImNumber* n : ImNumber1) {
        // Widening the range must not pass for an entry, hence the blocker.
        QSignalBlocker b(n);
        n->setRange(0, 9999999);
    }
    // showAll comes first, so readWear works on fields that already hold this vehicle.
    const auto shown = [this] {
        showAll();
        readWear();
    };
    // The screen stands as the load last showed it: the fields are not set again under the focus the
    // notice gives back.
    if (applyOutcome(VintraLoad_Follow(s_, shown)))
        return;
    if (s_.vehicleLoaded)
        ImNumber1[0]->setFocus();
}

// The driving style a loaded vehicle starts with, the grid shown and the drawn rows computed.
void VintraScreen::startStyle(int32_t progress)
{
    // The order matters: readWear goes before the computation, showRows and showStyles after it so
    // that they draw its result.
    readWear();
    Vintra_StartStyle(s_, progress);
    showRows();
    showStyles();
    WaitSeconds(0.5f);
}

void VintraScreen::fillPlate(const QString& display, const QString& stored)
{
    const std::array<QString, 4> boxes = Vintra_PlateOf(display, stored);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(boxes[size_t(i)]);
}

// ---- showing the snapshot ---------------------------------------------------------------------------

void VintraScreen::showAll()
{
    showHead();
    showHeader();
    showDiagram();
    showJudges();
    showBrakes();
    showStyles();
    showRows();
    updateDiagramTab();
}

void VintraScreen::showHead()
{
    Label2[4]->setText(s_.head.caption);
    // The thirteen months go to Label2 6 to 18: k = 0 to 6, k = 12 to 18. Without monthsShown they
    // are blanked.
    for (int k = 0; k < 13; ++k)
        Label2[size_t(6 + k)]->setText(s_.monthsShown ? QString::number(s_.head.months[size_t(k)])
                                                      : QString());
    refreshMeters();
}

void VintraScreen::showHeader()
{
    const VintraHeader& h = s_.header;
    imText1[4]->setText(h.requester);
    imText1[5]->setText(h.chassis);
    imText1[6]->setText(h.phone);
    if (s_.order.enabled) {
        SSFrame1_1->setEnabled(true);
        Label4_0->setText(s_.order.caption);
    }
    imText1[7]->setText(h.orderNo);
    // The format is set before the date; an empty one keeps the format in use.
    if (!h.firstRegistrationFormat.isEmpty())
        imDate1->setDisplayFormat(h.firstRegistrationFormat);
    // An invalid date goes in as an empty variant, not as a variant holding an invalid QDate.
    imDate1->setValue(h.firstRegistration.isValid() ? QVariant(h.firstRegistration) : QVariant());
    showMileage();
    imText1[9]->setText(h.staff);
}

void VintraScreen::showDiagram()
{
    if (!s_.serviceFeature())
        return;
    // items may hold fewer than 31 entries; with 28, positions 28 to 30 get an empty name instead
    // of reading past the end.
    for (int i = 0; i < 31; ++i) {
        Label0[size_t(i)]->setText(s_.label0[size_t(i)]);
        Label1[size_t(i)]->setText(s_.label1[size_t(i)]);
        itemName[size_t(i)]->setText(i < s_.items.size() ? s_.items[i].name : QString());
    }
}

void VintraScreen::showJudges()
{
    // Null slots are passed over. Blocked signals keep shown values from counting as typed ones.
    for (int i = 0; i < 8; ++i)
        if (imNumber2[size_t(i)]) {
            QSignalBlocker b(imNumber2[size_t(i)]);
            imNumber2[size_t(i)]->setValue(s_.wear.value[size_t(i)]);
        }
    // Judgement c puts its caption in Label3 24 + c and gives 17 + c the same colours: c = 2 uses
    // 26 and 19.
    for (int c = 0; c < 6; ++c) {
        const VintraJudge& j = s_.judges[size_t(c)];
        Label3[size_t(24 + c)]->setText(j.caption);
        paint(Label3[size_t(24 + c)], j.back, j.fore);
        paint(Label3[size_t(17 + c)], j.back, j.fore);
    }
}

void VintraScreen::showBrakes()
{
    const VintraBrakeView& v = s_.brakes;
    for (int f = 0; f < 4; ++f)
        if (SSFrame3[size_t(f)]) {
            SSFrame3[size_t(f)]->setTitle(v.caption[size_t(f)]);
            SSFrame3[size_t(f)]->setEnabled(v.frameEnabled[size_t(f)]);
        }
    for (int i = 0; i < 8; ++i)
        if (imNumber2[size_t(i)]) {
            imNumber2[size_t(i)]->setEnabled(v.entryEnabled[size_t(i)]);
            // A field closed to entry is greyed as well as disabled.
            paint(imNumber2[size_t(i)], v.entryEnabled[size_t(i)] ? kVintraWhite : kVintraGrey, 0);
        }
    imText1[8]->setText(s_.usageHint);
    hint_->setText(s_.usageHint);
}

// ---- buttons ----------------------------------------------------------------------------------------

void VintraScreen::SSCommand1_Click(int index)
{
    // Runs for each button, before the closed_ check, so a command starts from the fields as they
    // stand.
    readWear();
    // A closing screen runs no command but its close.
    if (closed_ && index != 1)
        return;
    // The screens of all vehicles show their computed rows from the top before the print run asks.
    const auto shown = [this] {
        {
            // The bar goes to the top without its signals; showHead and showRows below draw the
            // new state.
            QSignalBlocker b(TDBGrid1->verticalScrollBar());
            TDBGrid1->verticalScrollBar()->setValue(0);
        }
        showHead();
        showRows();
        WaitSeconds(0.5f);
    };
    // shown is only handed over here; whether and when it runs is up to the command.
    applyOutcome(VintraCmd_Click(s_, index, ports_, shown));
}

} // namespace lm::service
