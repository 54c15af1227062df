// The grid and popup events of the older-family screens: a row computed and drawn with its meter, the
// window following the grid's scrolling, the double-click and the check popup, the car picture's labels.

#include "service/older/ui/VintraGridModel.h"
#include "service/older/ui/VintraScreen.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvGauge.h"
#include "platform/vb/vb.h"
#include "service/screens/ui/skr_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QTableView>

namespace lm::service
{

// Serves as the row setter that scrolling, the double-click and the popup's commit call back into.
// The row is redrawn just when Vintra_RowSet returns true.
void VintraScreen::Data_Set1(int row)
{
    if (Vintra_RowSet(s_, row))
        refreshRow(row);
}

// The model is told of the change wherever the row lies, but a meter is touched only inside the
// visible window: with topRow 5, row 7 drives gauge 2, while row 4 gives -1 and moves none.
void VintraScreen::refreshRow(int row)
{
    model_->rowChanged(row);
    const int line = row - s_.grid.topRow;
    if (line >= 0 && line < VintraLines) {
        const VintraMeter& m = s_.grid.meters[row];
        LvGauge1[size_t(line)]->setMax(m.max);
        LvGauge1[size_t(line)]->setValue(m.value);
        LvGauge1[size_t(line)]->setBarColor(m.color);
    }
}

void VintraScreen::refreshMeters()
{
    for (int k = 0; k < VintraLines; ++k) {
        const int row = s_.grid.topRow + k;
        // Lines below the last row get a white bar at 0 on the default scale of years * 12, so 24
        // for two years. Otherwise they would keep the bar of a row scrolled away.
        const bool has = row < s_.grid.meters.size();
        LvGauge1[size_t(k)]->setMax(has ? s_.grid.meters[row].max : s_.grid.years * 12);
        LvGauge1[size_t(k)]->setValue(has ? s_.grid.meters[row].value : 0);
        LvGauge1[size_t(k)]->setBarColor(has ? s_.grid.meters[row].color : kVintraWhite);
    }
}

// Every row as the snapshot holds it, with the meters of the visible lines.
void VintraScreen::showRows()
{
    model_->reload(s_.gridShown);
    refreshMeters();
}

void VintraScreen::TDBGrid1_FirstRowChange(int firstRow)
{
    if (!Vintra_ScrollRows(s_, firstRow, [this](int r) { Data_Set1(r); }))
        return;
    showHead();
}

void VintraScreen::TDBGrid1_DblClick(int row, int column)
{
    if (s_.firstActivate || closed_)
        return;
    const int r = s_.engine.Grid_RowIndex(QString::number(row), 0);
    if (r < 0)
        return;
    // The click works on the snapshot alone. The boxes are filled from it afterwards, and the
    // returned focus tells which of them to fill or enter.
    const VintraEngine::ClickFocus f =
        s_.ops->click(s_.grid, r, column, s_.popup, s_.wear, s_.label1, [this](int x) { Data_Set1(x); });
    // Column 0 is redrawn here whether or not the click ran the setter for this row.
    if (column == 0)
        refreshRow(r);
    if (s_.variant.family == VintraFamily::ServiceFeature)
        for (int i = 0; i < 31; ++i)
            Label1[size_t(i)]->setText(s_.label1[size_t(i)]);
    if (f == VintraEngine::ClickFocus::AnnualKm) {
        ImNumber1[1]->setFocus();
    } else if (f == VintraEngine::ClickFocus::Popup) {
        SSPanel2->setText(s_.popup.partName);
        Label5[0]->setText(s_.popup.question);
        // While this flag is up, ImDate2_Change ignores the next date being filled in. Without it
        // the proposed date would count as edited by the user.
        s_.popup.loading = true;
        ImDate2[0]->setValue(s_.popup.checkDate.isValid() ? QVariant(s_.popup.checkDate) : QVariant());
        // The range is widened before the value goes in, so a stored mileage above the limit still
        // fits: limit 50000 and mileage 62000 give 0 to 62000.
        ImNumber3[0]->setRange(0, std::max(s_.popup.checkKmMax, s_.popup.checkKm));
        ImNumber3[0]->setValue(s_.popup.checkKm);
        ImNumber3[1]->setValue(s_.popup.measured);
        ImNumber3[1]->setEnabled(s_.popup.measuredEnabled);
        paint(ImNumber3[1], s_.popup.measuredEnabled ? kVintraWhite : kVintraGrey, 0);
        ImDate2[1]->setValue(s_.popup.nextDate.isValid() ? QVariant(s_.popup.nextDate) : QVariant());
        s_.popup.loading = false;
        Picture4->show();
        Picture4->raise();
        QWidget* focusTo = s_.popup.focus == VintraPopup::CheckDate ? static_cast<QWidget*>(ImDate2[0])
                           : s_.popup.focus == VintraPopup::CheckKm ? static_cast<QWidget*>(ImNumber3[0])
                                                                    : static_cast<QWidget*>(ImDate2[1]);
        focusTo->setFocus();
    }
}

void VintraScreen::ImDate2_Change(int index)
{
    if (index == 1 && !s_.popup.loading)
        s_.popup.nextDateEdited = true;
}

void VintraScreen::SSCommand2_Click(int index)
{
    // The boxes go back into the popup state first because commit reads from there. It is told
    // which button was pressed, and the popup closes for either.
    s_.popup.checkDate = ImDate2[0]->date();
    s_.popup.nextDate = ImDate2[1]->date();
    s_.popup.checkKm = ImNumber3[0]->Value().toDouble();
    s_.popup.measured = ImNumber3[1]->Value().toDouble();
    s_.ops->commit(s_.grid, s_.popup, index, s_.wear, [this](int r) { Data_Set1(r); });
    Picture4->hide();
    TDBGrid1->setFocus();
}

void VintraScreen::Label1_Click(int index)
{
    if (s_.variant.family != VintraFamily::ServiceFeature || s_.firstActivate)
        return;
    // Narrowing first makes a full-width slash match too; a label marked so takes no click.
    if (vb::StrConv(Label0[size_t(index)]->text(), vb::vbNarrow) == QStringLiteral("/"))
        return;
    const int row = VintraEngine::Vintra_LabelRows()[size_t(index)];
    if (row < 0 || row >= s_.grid.data.size())
        return;
    TDBGrid1->setCurrentIndex(model_->index(row, 2));
    TDBGrid1_DblClick(row, 2);
    // Read after the double-click, so the letter shows any change it made. States above 3, such as
    // 255 for a row outside the schedule, leave the label as it was.
    const uint8_t state = s_.ops->state(row);
    if (state <= 3) {
        s_.label1[size_t(index)] = VintraEngine::Vintra_StateLetters()[state];
        Label1[size_t(index)]->setText(s_.label1[size_t(index)]);
    }
}

} // namespace lm::service
