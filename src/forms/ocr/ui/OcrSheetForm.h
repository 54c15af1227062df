#pragma once
// The screen of an OCR application sheet: the sheet's boxes, panels, mark cells and printed captions
// placed from its position table on its tab pages, the option boxes and buttons beneath, and the
// change-entry window above them. One class serves every sheet: the sheet's traits name its table,
// layout and rules. The screen forwards each control event to the rule over the sheet's state and shows
// the state again.

#include "forms/ocr/ocr_sheet_state.h"
#include "lmstool/ui/screen.h"

#include <QTimer>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::forms
{

class OcrSheetForm : public Screen, public print::OcrSheet, public print::OcrChangeForm
{
    Q_OBJECT
public:
    explicit OcrSheetForm(const OcrSheetTraits& traits);
    ~OcrSheetForm() override;
    // The vehicle the opener hands over, before the screen loads.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }

    void Form_Load() override;
    void Form_Activate();
    void Form_Unload(int& cancel) override;
    void SSCommand1_Click(int index);
    void SSCommand5_Click(int index);
    void Preview_PrevBtnClick(int BtnNo);
    void Timer1_Timer();

    // print::OcrSheet and print::OcrChangeForm: the sheet's state.
    QString formName() const override { return state_.formName(); }
    QString imText1(int index) const override { return state_.imText1(index); }
    QString imText2(int index) const override { return state_.imText2(index); }
    void setImText2(int index, const QString& text) override;
    QString SSPanel2(int index) const override { return state_.SSPanel2(index); }
    void setSSPanel2(int index, const QString& caption) override;
    quint32 Label3(int index) const override { return state_.Label3(index); }
    void setLabel3(int index, quint32 backColor) override;
    void setSSPanel5Caption(int index, const QString& caption) override;
    void setLabel5Caption(int index, const QString& caption) override;
    void setImText5(int index, const print::OcrFieldSetup& setup) override;
    void setImNumber5(int index, bool visible, double value) override;
    void showPanelCentred() override;

    const OcrSheetState& state() const { return state_; }
    // Runs a rule over the sheet's state and shows the result.
    void runRule(const std::function<void(OcrSheetState&)>& rule);
    // The widget of a control of the sheet's table (nullptr for one it does not have).
    QWidget* control(const QString& name, int index) const;
    ImText* box(int index) const;
    QPlainTextEdit* field(int index) const;
    QLabel* label(const QString& name, int index) const;
    QCheckBox* check(const QString& name, int index) const;
    ImDate* date(int index) const;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QComboBox* Combo4 = nullptr;
    std::array<QPushButton*, 3> SSCommand1{};
    // The change-entry window.
    QFrame* SSPanel5 = nullptr;
    QLabel* SSPanel5Caption = nullptr;
    std::array<QLabel*, 3> Label5{};
    std::array<ImText*, 8> ImText5{};
    std::array<ImNumber*, 2> ImNumber5{};
    std::array<QPushButton*, 2> SSCommand5{};
    Preview* preview() const { return preview_.get(); }
    QTimer Timer1;

protected:
    void closeByOutcome() override { closeScreen(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    VehicleRef vehicle_; // the vehicle the screen works on, as handed over
    void build();
    QWidget* buildControl(const print::ScreenPlace& p, QWidget* page);
    QWidget* buildChangeWindow();
    QWidget* buildBottom();
    void wire(QWidget* w, const OcrControlRef& ref);
    bool controlEvent(QWidget* w, const OcrControlRef& ref, QEvent* event);
    bool keyEvent(QWidget* w, const OcrControlRef& ref, QKeyEvent* key);
    void apply();
    // The sheet opened again on the job's rows as stored now, what was typed dropped.
    void reload();
    void applyControl(const OcrControlRef& ref, const OcrCtl& c, QWidget* w);
    void applyChangeWindow();
    void applyFocus();
    QPoint listPlace(const OcrControlRef& ref) const;
    void closeScreen();

    OcrSheetState state_;
    std::map<std::pair<QString, int>, QWidget*> widgets_;
    QHash<QWidget*, OcrControlRef> refs_;
    std::vector<QWidget*> pages_;
    std::unique_ptr<Preview> preview_;
    bool applying_ = false;
    bool opened_ = false;
    bool closed_ = false;
    bool filling_ = false;
};

} // namespace lm::forms
