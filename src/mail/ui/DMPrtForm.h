#pragma once
// ダイレクトメール: finds the customers' vehicles due in a period of whole months for one DM kind, lists
// them with the part schedule of later maintenance, and keeps the customer message of each kind.

#include "lmstool/ui/screen.h"
#include "mail/dm_gather.h"
#include "mail/dm_mail_flow.h"
#include "mail/dm_messages.h"
#include "mail/dm_postcard.h"
#include "mail/dm_query.h"
#include "mail/dm_results.h"
#include "mail/dm_screen.h"

#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QToolButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lm
{
class ImDate;
class ImText;
class LvChoice;
class Preview;
} // namespace lm

namespace lm::mail
{

class DmResultGrids;

class DMPrtForm : public Screen
{
    Q_OBJECT
public:
    DMPrtForm();
    ~DMPrtForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    void LvChoice1_Change(int index);
    void DmGrid_Layout();
    void DmSearch_Run();
    void DmMsg_Show();
    void DmDbError_Show(int code, const QString& description);

    // Output commands: 0 the result list, 1 to 4 the postcards, 5 the e-mail, 6 exit, 7 the label start
    // panel.
    void SSCommand1_Click(int index);
    // The label start panel: 0 print, 1 preview, 2 cancel; a ribbon chooses the first label.
    void SSCommand2_Click(int index);
    void SSRibbon1_Click(int index);
    void DmMail_Send();
    // The postcard commands: 1 and 2 the address side printed or previewed, 3 and 4 the message side.
    void DmCard_Command(int index);
    void Preview_PrevBtnClick(int btnNo);

    std::array<QGroupBox*, 11> SSFrame1{};
    std::array<ImDate*, 2> imDate1{};
    std::array<LvChoice*, 3> LvChoice1{};
    std::array<ImText*, 2> imText1{};
    QPlainTextEdit* imText1Body = nullptr; // imText1(2)
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QPushButton*, 8> SSCommand1{};
    QFrame* Picture1 = nullptr;               // the label start panel
    std::array<QToolButton*, 13> SSRibbon1{}; // 1 to 12, row by row, two a row
    std::array<QPushButton*, 3> SSCommand2{};
    DmResultGrids* grids = nullptr;

    DmScreen dm; // the screen's state
    std::unique_ptr<Preview> preview;

protected:
    // A read that failed closes the screen as its close box does.
    void closeByOutcome() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int kind() const;
    // The part list read again, and the kind's message when the state made it the shown one.
    void reloadShown() override;
    // The outcome of a command applied after the message is shown: close, or the first month focused.
    void apply(const DmOutcome& outcome);
    DmPreviewPort previewPort();
    // The shown message in its boxes, when the state made it the shown one again.
    void showMessage();
    void buildConditions(QWidget* area);
    void buildMessage(QWidget* area);
    void buildResults(QWidget* area);
    void buildButtons(QWidget* area);
    void buildLabelPanel();
    void enableCommands();
    void updatePreviewButtons();
    Preview& previewObject();
    void loadPartNames();
    void fillParts(int row);
    void messageEdited();
    void messageLeft();
    void monthEnter(int index);
    bool enterInChoice(int index);

    bool firstActivation_ = true;
    bool closed_ = false;
    bool loading_ = false; // the message boxes are being filled
};

} // namespace lm::mail
