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
    bool DmPrint_Confirm(int index);
    void DmOutRows_Make();
    void DmList_Print();
    void DmMail_Send();
    // The postcard commands: 1 and 2 the address side printed or previewed, 3 and 4 the message side.
    void DmCard_Command(int index);
    // The mail of the postcards printed recorded in their service rows, waiting for a held database with
    // the clerk's consent; the vehicles that could not be recorded are named.
    void DmCard_Record(const QVector<DmOutSlot>& slots, int condition);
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

    bool DmMailReady = false;
    QVector<DmRow> DmRows;
    QVector<DmPart> DmParts, DmPartsOut;
    DmSearchPlan DmPlan; // the last search: its table, condition and period
    DmMessages DmMsg;
    DmMsgLines DmMsgLines_;
    QVector<int> DmOutRows;
    QString DmSideMarker; // "(左)" while postcards print two or three a sheet
    bool DmLabelMode = false;
    int DmLabelStart = 1;  // the label of the first sheet where the labels start
    int DmPreviewSide = 0; // the side of the last postcard preview: 1 address, 2 message
    std::unique_ptr<Preview> preview;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int kind() const;
    DmOutSource outSource() const;
    void buildConditions(QWidget* area);
    void buildMessage(QWidget* area);
    void buildResults(QWidget* area);
    void buildButtons(QWidget* area);
    void buildLabelPanel();
    void enableCommands();
    void updatePreviewButtons();
    Preview& previewObject();
    bool loadLayout(const QString& name);
    DmCardRun cardRun();
    QVector<DmOutSlot> gatherSlots(bool& stop);
    void loadPartNames();
    void fillParts(int row);
    void messageEdited();
    void messageLeft();
    void monthEnter(int index);
    bool enterInChoice(int index);

    bool firstActivation_ = true;
    bool closed_ = false;
    bool loading_ = false;            // the message boxes are being filled
    QVector<DmOutSlot> previewSlots_; // the places the preview shows, sheet by sheet
    int previewSheet_ = 0;
};

} // namespace lm::mail
