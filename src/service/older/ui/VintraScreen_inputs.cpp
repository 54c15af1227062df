// The inputs' events of the older-family screens: the mileage and its checks, the wear entries, the
// driving styles, the judgement cells, the follow-up plate and the header fields' pick lists.

#include "base/text_helpers.h"
#include "service/older/ui/VintraGridModel.h"
#include "service/older/ui/VintraScreen.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/focus_return.h"
#include "lmstool/ui/code_field.h"
#include "platform/vb/vb.h"
#include "service/screens/ui/skr_widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace lm::service
{

// Carries what the user enters into the snapshot, lets the engine or a command work on it and
// shows what comes back. eventFilter turns focus, key and mouse events into handler calls, while
// the signals wired by the builders bring changes and range errors. Values written back by
// showMileage and applyPlate are blocked from signalling, so they do not start the handlers again.
// While cancelPending_ is set, the range check, the wear update and the mileage check on leaving
// are skipped.
void VintraScreen::readWear()
{
    for (int i = 0; i < 8; ++i) {
        ImNumber* n = imNumber2[size_t(i)];
        // An entry without a control counts as 0.0 with an empty text, so all eight places are
        // always filled.
        s_.wear.value[size_t(i)] = n ? n->Value().toDouble() : 0.0;
        s_.wearText[size_t(i)] = n ? n->text() : QString();
    }
    s_.header.staff = imText1[9]->text();
}

void VintraScreen::showMileage()
{
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker b(ImNumber1[size_t(i)]);
        ImNumber1[size_t(i)]->setValue(s_.mileage.field[size_t(i)]);
    }
}

void VintraScreen::updateDiagramTab()
{
    if (s_.variant.family != VintraFamily::ServiceFeature)
        return;
    // One zero field is enough to lock the tab: 50,000, 10,000 and 0 leave it disabled.
    bool all = true;
    for (double km : s_.mileage.field)
        all = all && km != 0;
    SSTab1->setTabEnabled(1, all);
}

void VintraScreen::ImNumber1_Change(int index)
{
    cancelPending_ = false;
    // All three fields are read, not just the changed one, because the command works on the whole
    // set and showMileage then writes the whole set back.
    for (int i = 0; i < 3; ++i)
        s_.mileage.field[size_t(i)] = ImNumber1[size_t(i)]->Value().toDouble();
    Vintra_MileageChanged(s_, index);
    showMileage();
    updateDiagramTab();
}

void VintraScreen::ImNumber1_GotFocus(int index)
{
    cancelPending_ = false;
    // A changed plate only marks the reload; entering a mileage field is what carries it out. The
    // rest of the entry handling is skipped that time.
    if (s_.variant.followUp && s_.reloadNeeded && !s_.firstActivate) {
        loadVehicle();
        return;
    }
    if (index == 2) {
        SSTab1->setFocus();
        return;
    }
    s_.mileageWarned = false;
    if (index == 1) {
        // The annual average cannot exceed the total; a derived value above it (a young car) stays.
        const double total = ImNumber1[0]->Value().toDouble();
        const double current = ImNumber1[1]->Value().toDouble();
        // Set at each entry because the total may have changed. A total of 8,000 with an average
        // of 12,000 gives a limit of 12,000; a total of 50,000 gives 50,000.
        ImNumber1[1]->setRange(0, std::max(total, current));
    }
}

void VintraScreen::ImNumber1_LostFocus(int index)
{
    if (cancelPending_ || s_.firstActivate || closed_)
        return;
    if (s_.variant.followUp && !s_.vehicleLoaded)
        return;
    for (int i = 0; i < 3; ++i)
        s_.mileage.field[size_t(i)] = ImNumber1[size_t(i)]->Value().toDouble();
    if (s_.engine.Mileage_Leave(index, s_.mileage, s_.mileageWarned)) {
        TDBGrid1->scrollToTop();
        // Selecting the current style again runs the style command with the new mileage, and its
        // callback redraws rows.
        Picture3_Click(s_.engine.DriveCond);
    }
}

void VintraScreen::Number_OutOfRange(int group, int index, double typed)
{
    if (cancelPending_)
        return;
    ImNumber* n = group == 1   ? ImNumber1[size_t(index)]
                  : group == 2 ? imNumber2[size_t(index)]
                               : ImNumber3[size_t(index)];
    VintraEngine::RangeFocus f{};
    const double v = s_.engine.Input_RangeError(group == 1, typed, n->MinValue(), n->MaxValue(),
                                                ImNumber1[0]->Value().toDouble(), f);
    // Signals are not blocked here, so the Change handlers can take over the corrected value.
    n->setValue(v);
    if (f == VintraEngine::RangeFocus::TotalKm)
        ImNumber1[0]->setFocus();
    else if (f == VintraEngine::RangeFocus::Field)
        n->setFocus();
}

void VintraScreen::imNumber2_Change(int index)
{
    if (cancelPending_)
        return;
    // The entries must be in the snapshot before the row is recomputed from it.
    readWear();
    Data_Set1(s_.engine.Wear_Row(index));
}

void VintraScreen::imNumber2_GotFocus(int index)
{
    cancelPending_ = false;
    int first = 0, line = 0;
    const int row = s_.engine.Wear_Focus(index, first, line);
    if (row < 0)
        return;
    // Column 2 is used because column 1 is hidden, and a view does not scroll to a hidden cell.
    TDBGrid1->scrollTo(model_->index(first, 2), QAbstractItemView::PositionAtTop);
    TDBGrid1->setCurrentIndex(model_->index(row, 2));
}

void VintraScreen::Picture3_Click(int index)
{
    readWear();
    Vintra_SelectStyle(s_, index, [this](int r) { Data_Set1(r); });
    showStyles();
}

void VintraScreen::showStyles()
{
    for (int i = 0; i < 3; ++i)
        paint(Label6[size_t(i)], s_.styleBack[size_t(i)], 0);
}

void VintraScreen::Label6_Click(int index)
{
    // With no annual mileage the style is not selected; its frame just takes the focus.
    if (s_.engine.AnnualKm != 0)
        Picture3_Click(index);
    else
        Picture3[size_t(index)]->setFocus();
}

void VintraScreen::Label3_Click(int index)
{
    if (s_.variant.followUp || s_.firstActivate)
        return;
    int cell = index;
    const std::optional<uint32_t> bits =
        s_.engine.Judge_Toggle(cell, s_.judges, s_.ops->kensa(), s_.ops->model().・エンジン, s_.stage);
    if (!bits)
        return;
    s_.judgeBits = *bits;
    // From here cell must be a verdict label, 24 to 29. Cell 26 gives judgement 2 and item label
    // 19.
    const int c = cell - 24;
    Label3[size_t(cell)]->setText(s_.judges[size_t(c)].caption);
    paint(Label3[size_t(cell)], s_.judges[size_t(c)].back, s_.judges[size_t(c)].fore);
    paint(Label3[size_t(cell - 7)], s_.judges[size_t(c)].back, s_.judges[size_t(c)].fore);
}

void VintraScreen::imText1_Change(int index)
{
    if (index == 9)
        s_.header.staff = imText1[9]->text();
    if (!s_.variant.followUp || index > 3)
        return;
    for (int i = 0; i < 4; ++i)
        s_.plate.text[size_t(i)] = imText1[size_t(i)]->text();
    bool changed = false;
    s_.engine.RegNo_Change(index, s_.plate, s_.carId, changed);
    // The flag is only ever raised here, so a later keystroke that changes nothing cannot cancel a
    // reload still due.
    if (changed)
        s_.reloadNeeded = true;
    applyPlate();
}

void VintraScreen::applyPlate()
{
    for (int i = 0; i < 4; ++i) {
        ImText* t = imText1[size_t(i)];
        // Unchanged fields are left alone, so the one being typed in is not rewritten at every
        // key.
        if (t->text() != s_.plate.text[size_t(i)]) {
            QSignalBlocker b(t);
            t->setText(s_.plate.text[size_t(i)]);
        }
        t->setReadOnly(s_.plate.readOnly[size_t(i)]);
        paint(t, s_.plate.back[size_t(i)], 0);
    }
}

bool VintraScreen::opensOnFocus(int index) const
{
    // On the all-vehicles follow-up screen the staff list opens at every entry, elsewhere only
    // while the field is blank.
    if (index == 9)
        return (s_.variant.family == VintraFamily::AllVehicles && s_.variant.followUp) ||
               vb::Trim(imText1[9]->text()).isEmpty();
    return index == 0 && s_.variant.followUp && imText1[0]->text().isEmpty();
}

void VintraScreen::imText1_GotFocus(int index, bool back)
{
    cancelPending_ = false;
    // The focus a pick list gives back to its field opens no second list, whether it comes back while the
    // list closes or once its window is active again.
    if (closed_ || picking_)
        return;
    if (index == 0 || index == 9) {
        // The list opens once the focus has settled, so a mouse press that gave the field its focus and
        // opens the list itself opens it only once.
        if (!back && opensOnFocus(index)) {
            pendingPick_ = index;
            QTimer::singleShot(0, this, [this, index] {
                // pick() resets pendingPick_, so a list already opened by mouse or key makes this
                // timer do nothing. Entering the other list field overwrites it likewise.
                if (pendingPick_ != index)
                    return;
                pendingPick_ = -1;
                if (!closed_ && !s_.firstActivate && imText1[size_t(index)]->hasFocus() &&
                    opensOnFocus(index))
                    pick(index);
            });
        }
        if (index == 9 || s_.variant.followUp)
            return;
    }
    if (s_.firstActivate)
        return;
    if (s_.variant.followUp && index <= 3) {
        // Read-only middle fields are passed over: from 1 the focus goes to 2, and from there to 3
        // if 2 is read-only too.
        if ((index == 1 || index == 2) && imText1[size_t(index)]->isReadOnly())
            imText1[size_t(index + 1)]->setFocus();
        return;
    }
    SSTab1->setFocus();
}

void VintraScreen::pick(int index)
{
    pendingPick_ = -1;
    ImText* t = imText1[size_t(index)];
    const QString tag = t->Tag();
    const QVariant code = QVariant(CodeTag_Code(tag));
    const QPoint at = t->mapToGlobal(QPoint(0, 0));
    const int left = at.x() * 15 + (index == 0 ? 1200 : 1300);
    const int top = at.y() * 15 + (index == 0 ? 1400 : -600);
    {
        // Held until the block ends, so the setFocus inside it is ignored by imText1_GotFocus. The
        // move to field 1 comes after the block and is handled as a normal entry.
        const QScopedValueRollback<bool> picking(picking_, true);
        if (index == 0)
            CodeField_Select(host().codeLists, left, top, QStringLiteral("支局名"), QStringLiteral("支局名"),
                             code, t);
        else
            CodeField_Select(host().codeLists, left, top, QStringLiteral("担当者"), QStringLiteral("受付者"),
                             code, t);
        t->setFocus();
    }
    // After the office, however its list was opened, the entry goes on with the class number.
    if (index == 0)
        imText1[1]->setFocus();
}

bool VintraScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SSCommand1[1] && type == QEvent::Enter)
        cancelPending_ = true;
    if (watched == SSTab1 && type == QEvent::Enter)
        cancelPending_ = false;
    // Leaving the popup's cancel button goes back to its first field while the popup is up.
    if (type == QEvent::FocusOut && watched == SSCommand2[1] && Picture4->isVisible()) {
        QWidget* first = ImDate2[0]->isVisible() ? static_cast<QWidget*>(ImDate2[0]) : ImNumber3[0];
        // Deferred until the running focus change is over. With the field as context, the call is
        // dropped if the field is destroyed first.
        QTimer::singleShot(0, first, [first] { first->setFocus(); });
    }
    if (type == QEvent::FocusOut)
        for (ImText* t : imText1)
            if (watched == t)
                Focus_Passes(watched, event);
    if (type == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == ImNumber1[size_t(i)])
                ImNumber1_GotFocus(i);
        // Entries this variant lacks are null and never match the watched object.
        for (int i = 0; i < 8; ++i)
            if (watched == imNumber2[size_t(i)])
                imNumber2_GotFocus(i);
        for (int i = 0; i < 10; ++i)
            if (watched == imText1[size_t(i)])
                imText1_GotFocus(i, Focus_Passes(watched, event));
        for (ImNumber* n : ImNumber3)
            if (watched == n)
                cancelPending_ = false;
        if (watched == imDate1)
            SSTab1->setFocus();
    }
    if (type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Down &&
            (watched == imText1[9] || (s_.variant.followUp && watched == imText1[0]))) {
            pick(watched == imText1[0] ? 0 : 9);
            return true;
        }
        // Moving the focus away makes the field report its leaving, which starts the mileage
        // check.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched == ImNumber1[1]) {
            SSTab1->setFocus();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress) {
        if (watched == imText1[9] || (s_.variant.followUp && watched == imText1[0])) {
            pick(watched == imText1[0] ? 0 : 9);
            // The press is consumed, since pick() sets the focus itself. A press on a style frame
            // below goes on to the base class.
            return true;
        }
        for (int i = 0; i < 3; ++i)
            if (watched == Picture3[size_t(i)])
                Picture3_Click(i);
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::service
