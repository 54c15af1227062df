#pragma once
// The paper chooser "OCR申請書用紙選択" of the OCR print command, which doubles as the progress board's
// online conformity-certificate menu "オンライン保適証メニュー": up to five options and 確定 / 中断. The
// opener's mode chooses the list; closing carries out the choice. The lists and the choice are the
// rules of paper_choice; the class builds the controls and applies them.

#include "forms/paper_choice.h"
#include "lmstool/ui/screen.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lm::forms
{

class OCRPaperSelForm : public Screen
{
    Q_OBJECT
public:
    OCRPaperSelForm();

    void Form_Load() override;
    // The list it offers (0 to 3, 10 the online menu), handed over before it loads.
    void prepare(const HandOverOf<ScreenId::OCRPaperSelForm>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    void SSCommand1_Click(int index);

    // The selected option (-1 when none is).
    int selectedOption() const;

    QLabel* Label1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    std::array<QRadioButton*, kPaperOptions> SSOption1{};
    std::array<QPushButton*, 2> SSCommand1{};
    // The button that closed the chooser: 1 確定, 2 中断, 0 any other way.
    int PaperChoice = 0;
    // Opens the service's page (the desktop's "Open" in the program).
    PageOpener openUrl = ServicePage_OpenOnDesktop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HandOverOf<ScreenId::OCRPaperSelForm> open_;
    void applyPlan(const PaperPlan& plan);
    // Takes the chooser's window to its shrunk size, places it and gives the focus to its first option.
    void settleWindow();
    // Opens the chosen screen once the chooser has gone; a screen that is not there gives the menus back.
    void openAfterClose(ScreenId screen);
    ScreenOpening openingOf(ScreenId screen) const;

    int formMode_ = 0;
    PaperSettings settings_;
    int focusOption_ = -1;
};

} // namespace lm::forms
