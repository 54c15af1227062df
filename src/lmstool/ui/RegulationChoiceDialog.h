#pragma once
// The exhaust-regulation choice for a model code whose identification symbol no regulation lists: the
// user picks the regulation and one of the fuels it allows, or marks the vehicle electric. The symbol
// can be registered with the chosen regulation, so the next analysis of the code finds it.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lm
{

class RegulationChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RegulationChoiceDialog(QWidget* parent = nullptr);

    // Set by the caller before Run.
    int FrameWidth = 0; // twips: the room of the main window, within which the dialog fits its content
    int FrameHeight = 0;
    QString ModelCode;
    int FuelCode = 9; // the vehicle's fuel, preselected where the chosen regulation allows it

    // Shows the dialog modally and leaves the choice below.
    void Run();

    // The choice: the regulation's engine-kind code and the fuel code, -1 when not chosen; Flag -1
    // when the vehicle was marked electric (the fuel is then 電気, no regulation).
    int EngineKind = -1;
    int SecondCode = -1;
    int Flag = 0;

    QLabel* ModelLabel = nullptr;
    // Why the choice is asked: the model code names no regulation the program can identify.
    QLabel* ReasonLabel = nullptr;
    QListWidget* RegulationList = nullptr;
    QListWidget* FuelList = nullptr;
    QCheckBox* ElectricCheck = nullptr;
    QCheckBox* RegisterCheck = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void showFuels();
    void updateButtons();
    void take();
};

// Opens the choice sized to the active main window for `model`. `fuelCode` (by value) is the vehicle's
// fuel to preselect (7 and 8 count as 0 and 1). `engineKind` gets the chosen engine kind ("00009" when
// no valid choice), `flag` the electric mark (-1 or 0), `chosenFuel` (when given) the chosen fuel
// ("00009" when none; "00006" for an electric vehicle). The settings are read again afterwards, as the
// choice may have registered a symbol. True when both a regulation and a fuel were chosen.
bool CodeList_Show2(const QString& model, QString fuelCode, QString& engineKind, int& flag,
                    QString* chosenFuel = nullptr);

} // namespace lm
