#pragma once
// The result-check screen "電子保適結果確認": lists the result files of the electronic conformity-
// certificate service, shows a file's header and rows, takes each result into the jobs the first time a
// file is shown, and archives the files dealt with when it closes. The class builds the controls and
// copies the state of the result-check logic into them; the logic lives in result_check.

#include "certificate/result/result_check.h"
#include "controls/BrowseDialog.h"
#include "lmstool/ui/screen.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace lm
{
class CSComboBox;
class ImText;
} // namespace lm

namespace lm::certificate
{

class ResultRowsModel;

class eHotekiCheckForm : public Screen
{
    Q_OBJECT
public:
    // `folderDialogs` make the dialog that chooses the result folder (empty: the file dialog).
    explicit eHotekiCheckForm(BrowseDialogFactory folderDialogs = {});
    ~eHotekiCheckForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSCheck1_Click(int value);
    void CSComboBox1_Click(int index);

    const ResultCheckState& state() const { return st_; }
    // The first filling of the list has run (it follows the showing of the screen).
    bool filled() const { return filled_; }

    CSComboBox* CSComboBox1 = nullptr;
    ImText* imText1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};
    QCheckBox* SSCheck1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QTableView* TDBGrid1 = nullptr;

protected:
    // The screen closes once the events under way are done.
    void closeByOutcome() override;

private:
    void build();
    // The opening's filling of the list, run once the screen is shown.
    void fillOnView();
    // Puts the state into the controls (no control event fires) and closes the screen when a database
    // error asked for it.
    void showState();

    ResultCheckState st_;
    ResultFolders folders_;
    const BrowseDialogFactory folderDialogs_;
    ResultRowsModel* model_ = nullptr;
    bool closing_ = false;
    bool filled_ = false;
};

} // namespace lm::certificate
