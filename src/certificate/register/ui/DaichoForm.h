#pragma once
// The issue-register screen "保安基準適合証交付簿": prints a range of issued certificates onto the register
// sheets, resets or deletes register data. The class builds the controls, lets each hand its value into
// the screen's snapshot as it changes, runs the rules of register_screen over it, shows the snapshot again
// and applies the rule's outcome.

#include "certificate/register/register_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lm
{
class ImNumber;
}

namespace lm::certificate
{

class DaichoForm : public Screen
{
    Q_OBJECT
public:
    DaichoForm();
    ~DaichoForm() override;

    // The mode the opener names: from the menu or from the certificate screen.
    void prepare(const HandOverOf<ScreenId::DaichoForm>& open);
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSOption1_Click(int index);

    const DaichoSnapshot& snapshot() const { return s_; }
    // The first activation has filled the screen (or closed it).
    bool filled() const { return !s_.firstActivate || closing_; }

    std::array<QPushButton*, 5> SSCommand1{};
    std::array<QLabel*, 2> SSPanel1{};
    std::array<QRadioButton*, 6> SSOption1{};
    std::array<ImNumber*, 3> ImNumber1{};
    std::array<QLabel*, 8> Label1{};
    std::array<QGroupBox*, 8> SSFrame1{};
    QPlainTextEdit* imText1 = nullptr;
    QLabel* Picture1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeByOutcome() override;

private:
    void build();
    void wire();
    void fillOnView();
    // Runs a rule over the snapshot with the boxes' values as they are, then applies it.
    template <class Rule> void run(Rule rule);
    void apply();
    void showHelp(int code);
    void restoreCertificateScreen();
    void showRangeMessage();

    DaichoSnapshot s_;
    // The box whose number was out of its range when the focus left it, until its message is shown.
    std::optional<int> rangePending_;
    bool closing_ = false;
    bool applying_ = false;
};

} // namespace lm::certificate
