#pragma once
// The screen of the power of attorney "委任状" (or the application request "申請依頼書" in its place):
// the agent, the delegated matter, the vehicle, the submission date and the delegator with the reading of
// the name, each name and address with its print switch, and 印字 / 中断. The chooser's mode decides
// the variant; the rules live in attorney_rules, the class builds the controls and applies them.

#include "forms/attorney/attorney_rules.h"
#include "lmstool/ui/screen.h"

#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lm
{
class ImDate;
class ImText;
} // namespace lm

namespace lm::forms
{

class IninPrtForm : public Screen
{
    Q_OBJECT
public:
    IninPrtForm();

    void Form_Load() override;
    // The chooser's list it was chosen from, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::IninPrtForm>& open) { open_ = open; }
    void Form_Activate();
    void Form_Unload(int& cancel) override;
    void SSCommand1_Click(int index);

    const AttorneyState& state() const { return state_; }

    std::array<QLabel*, 8> Label1{};
    // imText1: the agent's address and name, the delegator's address and name take several lines; the
    // matter and the reading one.
    std::array<QWidget*, 6> imText1{};
    std::array<QRadioButton*, kAttorneyMatters> Option1{};
    std::array<QCheckBox*, 4> SSCheck1{};
    ImDate* imDate1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};

    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HandOverOf<ScreenId::IninPrtForm> open_;
    void build();
    void apply();
    void run(const std::function<void(AttorneyState&)>& rule);

    AttorneyState state_;
    bool applying_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

} // namespace lm::forms
