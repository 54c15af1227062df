/*
 * Asks the user for the exhaust regulation and fuel of a model code, or for the mark that the
 * vehicle is electric, and hands the answer back as five-digit codes. CodeList_Show2 fills the
 * public members of the dialog, calls Run and reads EngineKind, SecondCode and Flag once the
 * dialog has closed. Inside the dialog, a change of regulation rebuilds the fuel list through
 * showFuels, and each change ends in updateButtons, which decides whether OK can be pressed. Only
 * take writes a choice, so a cancelled dialog leaves the "not chosen" values that Run set before
 * showing it.
 */
#include "lmstool/ui/RegulationChoiceDialog.h"

#include "lmstool/exhaust_choice.h"
#include "lmstool/ui/main_frame.h"
#include "platform/vb/vb.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/model_rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm
{

namespace
{

constexpr int ElectricFuel = 6;
constexpr int Undetermined = 9;

// Pads with zeros to five places: 6 gives "00006". CodeList_Show2 replaces -1 by Undetermined
// before calling this, so the "not chosen" mark is never formatted.
QString fiveDigits(int code)
{
    return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

// The fuel column a fuel code stands for: petrol- and diesel-electric hybrids count as petrol and diesel.
int fuelColumnOf(const QString& fuelCode)
{
    // An empty code counts as 9, which is also the dialog's default FuelCode, while a text from
    // which ValInt gets no value falls back to 0, the petrol column.
    const int code = vb::ValInt(fuelCode.isEmpty() ? QStringLiteral("9") : fuelCode).value_or(0);
    if (code == 7)
        return 0;
    if (code == 8)
        return 1;
    return code;
}

} // namespace

RegulationChoiceDialog::RegulationChoiceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("排気ガス規制選択"));
    ModelLabel = new QLabel(this);
    ReasonLabel = new QLabel(QStringLiteral("この型式からは排気ガス規制を識別できません｡\n"
                                            "該当する排気ガス規制(エンジン種類)と燃料種類を選んで下さい｡"),
                             this);
    RegulationList = new QListWidget(this);
    FuelList = new QListWidget(this);
    ElectricCheck = new QCheckBox(QStringLiteral("電気自動車(排気ガス規制なし)"), this);
    RegisterCheck = new QCheckBox(this);
    OkButton = new QPushButton(QStringLiteral("決定"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    OkButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);

    for (const RegulationRow& r : Regulation_Rows()) {
        auto* item = new QListWidgetItem(r.name, RegulationList);
        // The regulation's row number travels with the item, so showFuels and take don't depend on
        // the item's position in the list.
        item->setData(Qt::UserRole, r.row);
    }
    RegulationList->setCurrentRow(-1);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("排気ガス規制(エンジン種類)"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("燃料種類"), this), 0, 1);
    lists->addWidget(RegulationList, 1, 0);
    lists->addWidget(FuelList, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ModelLabel);
    layout->addWidget(ReasonLabel);
    layout->addLayout(lists, 1);
    layout->addWidget(RegisterCheck);
    layout->addWidget(ElectricCheck);
    layout->addLayout(buttons);

    // Connected only after the list is filled and its selection cleared, so building the dialog
    // doesn't trigger showFuels.
    connect(RegulationList, &QListWidget::currentRowChanged, this, &RegulationChoiceDialog::showFuels);
    connect(FuelList, &QListWidget::currentRowChanged, this, &RegulationChoiceDialog::updateButtons);
    connect(ElectricCheck, &QCheckBox::toggled, this, &RegulationChoiceDialog::updateButtons);
    connect(OkButton, &QPushButton::clicked, this, &RegulationChoiceDialog::take);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RegulationChoiceDialog::Run()
{
    ModelLabel->setText(QStringLiteral("型式: ") + ModelCode);
    const QString symbol = Regulation_Symbol(ModelCode);
    RegisterCheck->setText(QStringLiteral("識別記号「") + symbol +
                           QStringLiteral("」を選択した排気ガス規制に登録する"));
    // Without a symbol there is nothing to register; take tests the hidden state as well, so a
    // tick left in the hidden box has no effect.
    RegisterCheck->setVisible(!symbol.isEmpty());
    // The constructor ran before the caller set FuelCode, so the fuels are built here; with no
    // regulation selected this leaves the list empty and OK disabled.
    showFuels();
    // Reset before each showing, since a cancel writes nothing and would otherwise leave an
    // earlier choice in place.
    EngineKind = SecondCode = -1;
    Flag = 0;
    // No regulation is proposed: the list would take its first row on receiving the focus.
    CancelButton->setFocus();
    // As big as what it shows needs, within the main window.
    Dialog_FitContent(this, {FrameWidth, FrameHeight});
    exec();
}

// The fuels of the chosen regulation; the vehicle's fuel stays chosen when the regulation allows it,
// else the first fuel it allows.
void RegulationChoiceDialog::showFuels()
{
    FuelList->clear();
    const QListWidgetItem* regulation = RegulationList->currentItem();
    if (regulation) {
        int chosen = 0;
        const QVector<FuelOption> fuels = Regulation_Fuels(regulation->data(Qt::UserRole).toInt());
        for (const FuelOption& fuel : fuels) {
            // The count is read before the item is added, so it is the position the item will get:
            // with fuels 0 and 1 and FuelCode 1, the second pass finds a count of 1 and row 1 is
            // selected.
            if (fuel.code == FuelCode)
                chosen = FuelList->count();
            auto* item = new QListWidgetItem(fuel.name, FuelList);
            item->setData(Qt::UserRole, fuel.code);
        }
        FuelList->setCurrentRow(fuels.isEmpty() ? -1 : chosen);
    }
    // Called directly because the fuel row need not change, for instance when no regulation is
    // selected, and the OK button must still follow.
    updateButtons();
}

void RegulationChoiceDialog::updateButtons()
{
    const bool electric = ElectricCheck->isChecked();
    RegulationList->setEnabled(!electric);
    FuelList->setEnabled(!electric);
    RegisterCheck->setEnabled(!electric);
    // The electric mark is enough by itself; otherwise both lists need a current item, the same
    // condition take checks again.
    OkButton->setEnabled(electric || (RegulationList->currentItem() && FuelList->currentItem()));
}

void RegulationChoiceDialog::take()
{
    if (ElectricCheck->isChecked()) {
        // EngineKind stays -1 although the dialog is accepted, so CodeList_Show2 returns false for
        // an electric vehicle and only the flag of -1 tells it from a cancel.
        EngineKind = -1;
        SecondCode = ElectricFuel;
        Flag = -1;
        accept();
        return;
    }
    const QListWidgetItem* regulation = RegulationList->currentItem();
    const QListWidgetItem* fuel = FuelList->currentItem();
    if (!regulation || !fuel)
        return;
    const int row = regulation->data(Qt::UserRole).toInt();
    EngineKind = EngineKind_OfRow(row);
    SecondCode = fuel->data(Qt::UserRole).toInt();
    Flag = 0;
    // The symbol is registered only on OK, with the regulation's row rather than its engine kind.
    if (!RegisterCheck->isHidden() && RegisterCheck->isChecked())
        Regulation_RegisterSymbol(row, ModelCode);
    accept();
}

// A cancel gives false, flag 0 and "00009" for both codes; an electric vehicle gives false, flag
// -1, engine kind "00009" and fuel "00006". A caller must therefore look at the flag before
// treating false as no answer.
bool CodeList_Show2(const QString& model, QString fuelCode, QString& engineKind, int& flag,
                    QString* chosenFuel)
{
    RegulationChoiceDialog dialog(QApplication::activeWindow());
    const FrameSize frame = MainFrame_Size();
    dialog.FrameWidth = frame.width;
    dialog.FrameHeight = frame.height;
    dialog.ModelCode = model;
    dialog.FuelCode = fuelColumnOf(fuelCode);
    dialog.Run();

    const bool valid = dialog.EngineKind != -1 && dialog.SecondCode != -1;
    flag = dialog.Flag;
    engineKind = fiveDigits(valid ? dialog.EngineKind : Undetermined);
    // The by-value parameter is reused for the answer, so the caller sees the fuel only through
    // chosenFuel.
    fuelCode = fiveDigits(dialog.SecondCode != -1 ? dialog.SecondCode : Undetermined);
    if (chosenFuel)
        *chosenFuel = fuelCode;
    // The choice may have registered a symbol with a regulation.
    settings::SysIni_Read();
    settings::ShikibetsuIni_Read();
    return valid;
}

} // namespace lm
